/*
 * Small helpers that build a command's caption, confirmation and text question from the shared
 * dialogs.
 */
#include "designer/comum/AuxiliaresComandos.h"

#include <QAction>

#include "designer/comum/PerguntaTexto.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/comum/TabelaAcoes.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"

// The live action is asked first; without a main window or that action the caption comes from the
// action table, and an unknown name gives an empty string.
QString FuncDicaAcao(const QString& nome) {
  QAction* a = JanelaPrincipal ? JanelaPrincipal->Acao(nome) : nullptr;
  if (a) return FuncDicaLegenda(a->text());
  const TDefinicaoAcao* d = FuncDefinicaoAcao(nome);
  return d ? FuncDicaLegenda(QString::fromUtf8(d->legenda)) : QString();
}

bool FuncConfirmarDica(const QString& dica) { return FuncConfirmar(FuncMaiusculas(dica) + QStringLiteral(" ?"), 1); }

std::optional<QString> FuncPerguntarComando(const QString& titulo, const QString& rotulo, const QString& inicial) {
  return FuncPerguntarTexto(titulo, rotulo, inicial);
}
