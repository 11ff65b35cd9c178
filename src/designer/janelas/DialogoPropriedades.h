#pragma once
// The buttons of a long-lived property dialog over the whole project:
// "&Aplicar" applies and marks the project modified; "&OK" does the same,
// then checks the project and hides (a refused apply keeps the dialog
// open); "&Cancelar" refills every window and hides. Showing sets the OK
// caption of the new-project sequence; hiding refills every window.
// Shown modally it is filled, turned to the asked page and run until "&OK"
// (or "C&ontinuar") accepts it or "&Cancelar"/Esc rejects it.

#include <functional>

#include "designer/janelas/JanelasLongas.h"

class QPushButton;

class TDialogoPropriedades : public TJanelaLonga {
  Q_OBJECT
 public:
  using TJanelaLonga::TJanelaLonga;

  void ButtonAplicarClick();
  void ButtonOkClick();
  void ButtonCancelarClick();
  int ExibirModal() override;
  void reject() override;

 protected:
  // The dialog's apply; false when refused.
  virtual bool Aplicar() = 0;
  // What was typed and not applied is given up: Cancel and hiding refill
  // the dialog from the project.
  virtual void DescartarEdicoes() {}
  // Connects the three buttons.
  void LigarBotoes(QPushButton* ok, QPushButton* cancelar, QPushButton* aplicar);
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QPushButton* ok_ = nullptr;
};

// The modal run of a long-lived dialog: the fill, the page of PaginaPedida,
// then the dialog through FuncExecutarDialogo. `ok` is the dialog's OK
// routine, which accepts the dialog once its apply and check pass; when no
// person answers and the box is confirmed, `ok` runs as the button would.
// QDialog::Accepted or QDialog::Rejected.
int FuncExibirModalDialogo(TJanelaLonga& dialogo, const std::function<void()>& ok);
