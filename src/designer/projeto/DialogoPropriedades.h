#pragma once
// The buttons of a long-lived property dialog over the whole project:
// "&Aplicar" applies and marks the project modified; "&OK" does the same,
// then checks the project and hides (a refused apply keeps the dialog
// open); "&Cancelar" refills every window and hides. Showing sets the OK
// caption of the new-project sequence; hiding refills every window.

#include "designer/provisorias/JanelasProvisorias.h"

class QPushButton;

class TDialogoPropriedades : public TJanelaProvisoria {
  Q_OBJECT
 public:
  using TJanelaProvisoria::TJanelaProvisoria;

  void ButtonAplicarClick();
  void ButtonOkClick();
  void ButtonCancelarClick();

 protected:
  // The dialog's apply; false when refused.
  virtual bool Aplicar() = 0;
  // Connects the three buttons.
  void LigarBotoes(QPushButton* ok, QPushButton* cancelar, QPushButton* aplicar);
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QPushButton* ok_ = nullptr;
};
