#pragma once
// "Tratar Imagem - <field>": the modal window in which a captured picture is
// cropped to the field's proportion, turned by a few degrees and given more
// contrast and brightness, then saved over the capture file. The crop frame
// is drawn on the fitted picture with four handles; the drawing keeps it in
// proportion and, once a drag ends, inside the picture.

#include <QImage>
#include <QPoint>
#include <QRect>

#include "designer/janelas/JanelasLongas.h"
#include "engine/projeto/RegistrosProjeto.h"
#include "production/captura/JanelasCaptura.h"

class QLabel;
class QPushButton;
class QSlider;
class QWidget;

class TFormTratarImagem : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormTratarImagem(QWidget* pai = nullptr);

  // Resets the window for a picture (the "&Desfazer" state, the field's
  // settings) without showing it.
  void Preparar(const QString& origem, const QString& destino, const QString& campo, const TCampoImagem& imagem);
  // Preparar, then modal: OK, Cancel or recapture.
  TResultadoTratamento FuncTratarImagem(const QString& origem, const QString& destino, const QString& campo,
                                        const TCampoImagem& imagem);
  TResultadoTratamento Resultado() const { return resultado_; }

  void ProcAplicarAjustesImagem();
  void ProcDesenharTratamento();
  void ButtonOkClick();
  void ButtonDesfazerClick();

  // Picture state, for the paint box and tests.
  const QImage& Trabalho() const { return trabalho_; }
  QRect Recorte() const { return recorte_; }
  bool RecorteExiste() const { return existe_; }

  QWidget* PanelTratarImagem;
  QWidget* PaintBoxTratarImagem;
  QSlider *TrackBarRotacao, *TrackBarContraste, *TrackBarBrilho;
  QLabel *LabelRotacao, *LabelContraste, *LabelBrilho, *LabelDimCrop;
  QPushButton *ButtonOk, *ButtonCancelar, *ButtonCapturar, *ButtonDesfazer;

  // The paint box's mouse, in its own pixels.
  void Pressionar(QPoint p);
  void Mover(QPoint p, bool botao);
  void Soltar();
  void Pintar(QWidget* caixa);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  int Alca(QPoint p) const;  // 1..4 on a handle, 0 inside the crop, -1 elsewhere
  QRect RecorteProposto() const;
  void Terminar(TResultadoTratamento r);

  QString origem_, destino_, campo_;
  TCampoImagem imagem_;
  QImage trabalho_;
  QSize limite_;
  QRect recorte_;
  bool existe_ = false;
  int arrasto_ = -1;  // -1 none, 0 moving, 1..4 a handle
  QPoint inicio_, ponto_;
  TResultadoTratamento resultado_ = TResultadoTratamento::Cancelar;
};

