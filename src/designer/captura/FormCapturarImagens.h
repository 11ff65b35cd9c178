#pragma once
// "Capturar Imagens": one tab per picture field of the project; the chosen
// field's method, its current picture (the capture waiting in the task work
// folder, else the record's picture) and the commands that capture, treat,
// undo and remove. Modeless and long-lived; "&OK" commits and hides,
// "&Aplicar" commits, "&Cancelar" drops the captures and hides.

#include "designer/janelas/JanelasLongas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
struct TPropriedadesCampo;

class TFormCapturarImagens : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormCapturarImagens(QWidget* pai = nullptr);
  ~TFormCapturarImagens() override;

  void ProcAtualizarCapturarImagens();
  void Atualizar() override { ProcAtualizarCapturarImagens(); }
  void ProcExibirCapturaCampo(const QString& campo);
  // The field of the chosen tab (Conexao.Capturar), empty when none.
  QString CampoEscolhido() const;

  void ButtonCapturarClick(bool todas);
  void ButtonTratarClick();
  void ButtonDesfazerClick(bool todas);
  void ButtonRemoverClick(bool todas);
  void ButtonSelecionarClick();
  void ButtonOkClick();
  void ButtonAplicarClick();
  void ButtonCancelarClick();
  // The picture on show: "Abrir" in the image editor, "Pasta" its folder,
  // "Detalhes" its details; a double click on the preview opens it, or
  // captures when nothing is shown.
  void ButtonAbrirImagemClick();
  void ButtonPastaImagemClick();
  void ButtonDetalhesImagemClick();
  void ImageCapturarImagensDblClick();
  // The path and details text of the picture on show, empty when none.
  QString ImagemExibida() const { return caminhoImagem_; }
  QString DetalhesExibidos() const { return detalhesImagem_; }

  QTabBar* TabControlCapturarImagens;
  QLabel *LabelCapturarImagensComplemento, *ImageCapturarImagens, *LabelProporcao, *StatusBarCapturarImagens,
      *LabelRotacao;
  QLineEdit* EditCapturarImagensComplemento;
  QCheckBox *CheckBoxTratar, *CheckBoxAbrir, *CheckBoxInterfaces;
  // The turn of every capture of the field (Imagem.Rotacao): "Não", "90º",
  // "180º", "270º"; a workstation setting like the check boxes.
  QComboBox* ComboBoxRotacao;
  QPushButton *ButtonCapturar, *ButtonTratar, *ButtonDesfazer, *ButtonRemover, *ButtonSelecionar, *ButtonOk,
      *ButtonCancelar, *ButtonAplicar, *ButtonAbrirImagem, *ButtonPastaImagem, *ButtonDetalhesImagem;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  // Filled from the project whenever it is shown.
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QStringList ConcernidosPor(bool todas) const;
  bool Perguntar(const char* acao, bool todas);
  void ExibirImagem(const TPropriedadesCampo* campo);
  QString caminhoImagem_, detalhesImagem_;
  // The video device chosen with "Selecionar" in this window, shown in place
  // of "SELECIONE ->".
  QString videoEscolhido_;
  bool preenchendo_ = false;
  bool capturando_ = false;
};
