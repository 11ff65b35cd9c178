/*
 * Turns the three button clicks into a call to the derived class's Aplicar, whose answer decides
 * whether the project is marked modified, checked and the dialog hidden.
 */
#include "designer/projeto/DialogoPropriedades.h"

#include <QPushButton>

#include "designer/comum/ControlesDialogo.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/VerificacaoProjeto.h"

void TDialogoPropriedades::LigarBotoes(QPushButton* ok, QPushButton* cancelar, QPushButton* aplicar) {
  ok_ = ok;
  connect(ok, &QPushButton::clicked, this, &TDialogoPropriedades::ButtonOkClick);
  connect(cancelar, &QPushButton::clicked, this, &TDialogoPropriedades::ButtonCancelarClick);
  connect(aplicar, &QPushButton::clicked, this, &TDialogoPropriedades::ButtonAplicarClick);
}

void TDialogoPropriedades::ButtonAplicarClick() {
  if (Aplicar()) ProcProjetoAlterado(true);
}

void TDialogoPropriedades::ButtonOkClick() {
  if (!Aplicar()) return;
  ProcProjetoAlterado(true);
  FuncVerificarErrosProjeto(false, false);
  hide();
}

void TDialogoPropriedades::ButtonCancelarClick() {
  ProcAtualizarJanelas(true);
  hide();
}

void TDialogoPropriedades::showEvent(QShowEvent* e) {
  // ok_ stays null until LigarBotoes has run, so the caption is skipped for a dialog shown before
  // its buttons are wired.
  if (ok_) ProcLegendaBotaoOk(ok_);
  TJanelaProvisoria::showEvent(e);
}

void TDialogoPropriedades::hideEvent(QHideEvent* e) {
  // Also reached when the window is closed without a button.
  ProcAtualizarJanelas(true);
  TJanelaProvisoria::hideEvent(e);
}
