#pragma once
// "Visualizar Modelo": a whole sheet of the current side as it will print,
// every label position filled with successive records of the record list,
// with rulers, the paper's size and, on request, the printer's printable
// area. Created for each use, shown maximised and modal, released after.

#include <QDialog>

#include <memory>

#include "designer/comum/FormProgresso.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTabBar;
class QToolButton;

class TFormVisualizarModelo : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVisualizarModelo(QWidget* pai = nullptr);
  ~TFormVisualizarModelo() override;

  // Redraws the whole preview into its bitmap and paints it.
  void ProcDesenharVisualizarModelo();
  // The rulers and the bitmap on the screen.
  void ProcPintarVisualizarModelo();

  QPushButton* ButtonOk = nullptr;
  QToolButton* ButtonConfigurarImpressao = nullptr;
  QToolButton* ButtonMedidasProjetoImpressora = nullptr;
  QLabel* PanelConfiguradoImpressora = nullptr;
  QLabel* PanelTamPdrVisualizar = nullptr;
  QToolButton* ButtonPropriedadesPapel = nullptr;
  QList<QLabel*> StatusBarVisualizarModelo;  // four panels
  QTabBar* TabControlVisualizarModelo = nullptr;
  QWidget* PanelVisualizarModelo = nullptr;
  QWidget* PaintBoxReguaVS = nullptr;
  QWidget* PaintBoxReguaVI = nullptr;
  QWidget* PaintBoxReguaVE = nullptr;
  QWidget* PaintBoxReguaVD = nullptr;
  QWidget* PaintBoxVisualizarModelo = nullptr;
  QProgressBar* ProgressBarVisualizarModelo = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CriarBarra();
  void CriarAreaPreview();
  void ContornoPapel(bool preenchido);
  void AreaImpressora();
  void PapelAFrente();

  std::unique_ptr<BarraProgressoWidget> barra_;
  double escala_ = 0;
};

// The window while it is shown; null otherwise.
extern TFormVisualizarModelo* FormVisualizarModelo;

// Ctrl+Alt+P: the paper dialog steps aside while the preview is modal, then
// the current record is renewed and every window refreshed.
void ActionVisualizarModeloExecute();
