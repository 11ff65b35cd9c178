#include "designer/janelas/DialogoPropriedades.h"

#include <QPushButton>

#include "designer/comum/DialogoModal.h"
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
  accept();
}

// The refill comes first, so the edit that loses the focus as the dialog
// hides has nothing of its own left to apply.
void TDialogoPropriedades::ButtonCancelarClick() {
  DescartarEdicoes();
  ProcAtualizarJanelas(true);
  TJanelaLonga::reject();
}

// Esc is Cancel.
void TDialogoPropriedades::reject() { ButtonCancelarClick(); }

int TDialogoPropriedades::ExibirModal() {
  return FuncExibirModalDialogo(*this, [this] { ButtonOkClick(); });
}

void TDialogoPropriedades::showEvent(QShowEvent* e) {
  if (ok_) ProcLegendaBotaoOk(ok_);
  TJanelaLonga::showEvent(e);
}

void TDialogoPropriedades::hideEvent(QHideEvent* e) {
  DescartarEdicoes();
  ProcAtualizarJanelas(true);
  TJanelaLonga::hideEvent(e);
}

int FuncExibirModalDialogo(TJanelaLonga& dialogo, const std::function<void()>& ok) {
  ++dialogo.QtdModal;
  dialogo.Atualizar();
  dialogo.SelecionarPagina(dialogo.PaginaPedida);
  dialogo.setResult(QDialog::Rejected);
  const int resposta = FuncExecutarDialogo(dialogo);
  // With a person the buttons decided; a confirmed box still has to pass
  // the apply and the check of the OK button.
  if (resposta != QDialog::Accepted || !FuncSemPessoa()) return resposta;
  ok();
  return dialogo.result();
}
