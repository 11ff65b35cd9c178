#pragma once
// "Ajustar Imagens": the shift and extra size of one record's picture for
// one image component (each component with Imagem.Ajustar on gets a tab),
// written to the picture's adjustment file, never to the project. Always on
// top; Ctrl+arrows step X and Y, Ctrl+Shift+arrows the width and height.

#include <array>

#include "designer/janelas/JanelasLongas.h"

class QLineEdit;
class QPushButton;
class QTabBar;
struct TPropriedadesComponente;

class TFormAjustarImagens : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormAjustarImagens(QWidget* pai = nullptr);
  ~TFormAjustarImagens() override;

  void ProcAtualizarAjustarImagens();
  void Atualizar() override { ProcAtualizarAjustarImagens(); }
  void ButtonAplicarClick();
  void ButtonLimparClick();
  // Steps box i (0 X, 1 Y, 2 width, 3 height) by passo mm and applies.
  void ProcPasso(int caixa, double passo);

  // The component of the chosen tab on the current side, or null.
  TPropriedadesComponente* ComponenteEscolhido() const;

  QTabBar* TabControlAjustarImagens;
  QLineEdit *EditAjsImgX, *EditAjsImgY, *EditAjsImgL, *EditAjsImgA;
  QPushButton *ButtonAplicar, *ButtonLimpar, *ButtonFechar;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  // Filled from the project whenever it is shown.
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool TeclaAjuste(QKeyEvent* evento);
  std::array<QLineEdit*, 4> Caixas() const { return {EditAjsImgX, EditAjsImgY, EditAjsImgL, EditAjsImgA}; }
  QString ultimo_;  // the component chosen last (for the run)
  bool preenchendo_ = false;
};
