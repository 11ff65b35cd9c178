#pragma once
// The small always-on-top window of a print run: how far the job is, the
// time left, the page and the side, the notice about components whose paint
// method may be slow, and "&Cancelar", the only control that acts while the
// run prints. Cancelling asks first; a confirmed cancel disables the button,
// and the run sees it at its next progress update.

#include <QDateTime>
#include <QElapsedTimer>
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TFormImprimindo : public QDialog {
  Q_OBJECT
 public:
  explicit TFormImprimindo(QWidget* pai = nullptr);
  ~TFormImprimindo() override;

  // ProcIniciarImprimindo's state: the bar from primeiro to ultimo, the
  // clock started, "&Cancelar" enabled (the caller then updates and shows).
  void Iniciar(int primeiro, int ultimo);
  // ProcAtualizarImprimindo: side 1 front, 2 back, 0 none; pagina is the
  // job's page counter, previsaoPaginas the print dialog's page forecast.
  void Atualizar(int valor, int lado, int pagina, const QString& previsaoPaginas);
  // Whether a print run's update to valor on lado is worth showing: the
  // first one after Iniciar, one of another side, the last record and
  // otherwise a few a second, so that a
  // run of thousands of records does not spend its time repainting a
  // counter faster than anyone can read it.
  bool AtualizacaoDevida(int valor, int lado);
  // The operator confirmed "&Cancelar".
  bool Cancelado() const;
  // "DESEJA CANCELAR IMPRESSÃO ?"; Yes marks the run as cancelled.
  void PerguntarCancelar();

  QLabel* PanelImprimindo;
  QPushButton* ButtonCancelar;
  QProgressBar* ProgressBarImprimindo;
  QLabel* PanelStatusEfeitos;

 protected:
  // Esc and the close box ask the question instead of closing.
  void reject() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void AjustarAltura(int lentos);

  QDateTime inicio_;
  QElapsedTimer mostrada_;
  int ladoMostrado_ = 0;
  int largura_ = 0;  // the window's width in this run
};
