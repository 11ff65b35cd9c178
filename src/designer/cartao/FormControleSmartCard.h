#pragma once
// "Controle do SmartCard": the always-on-top window of the smart-card
// control. It shows the reader's status in its colour, polls the reader
// every 100 ms while shown, and offers the reader, card-printer, writing,
// positioning and clearing commands and the control's switches; with
// "Exibir Controles" and "Exibir Status" its two memos show the log and the
// red statuses. The control's logic is production's (production/smartcard):
// the window installs itself as its window hooks.

#include <QString>

#include "designer/janelas/JanelasLongas.h"
#include "production/smartcard/JanelaSmartCard.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;

class TFormControleSmartCard : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormControleSmartCard(QWidget* pai = nullptr);
  ~TFormControleSmartCard() override;

  // One poll, as the timer does; skipped while an operation runs.
  void TimerSmartCardTimer();
  // The buttons' and check boxes' enabled states and the memos' visibility.
  void AtualizarBotoes();
  void Atualizar() override;
  bool TimerAtivo() const;

  void ButtonImprimirCartaoClick();
  void ButtonLimparStatusClick();

  QLabel* PanelStatusSelect;
  QPushButton *ButtonAbrirLeitor, *ButtonFecharLeitor, *ButtonCarregarCartao, *ButtonEjetarCartao,
      *ButtonRejeitarCartao, *ButtonTerminarControle, *ButtonGravarCampos, *ButtonGravarCondicoes,
      *ButtonImprimirCartao, *ButtonPosicionarDados, *ButtonLimparLeitura, *ButtonLimparStatus;
  QCheckBox *CheckBoxExibirControles, *CheckBoxExibirStatus, *CheckBoxLoginA, *CheckBoxLoginB,
      *CheckBoxPosicionarDados, *CheckBoxLimparLeitura;
  QPlainTextEdit *MemoControleSmartCardAll, *MemoControleSmartCardErr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Status(const QString& texto, CorSmartCard cor);
  void Registrar(const QString& linha, bool erro);
  void Marcar(QCheckBox* caixa, bool& valor, bool limpar);
  // The poll timer stopped around a question; started again after the
  // outermost one when it ran before and the window is still shown.
  void PausarConsulta(bool pausar);

  QTimer* timer_;
  int pausas_ = 0;
  bool retomar_ = false;
  QWidget *controles_, *memos_;
};
