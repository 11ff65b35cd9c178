/*
 * Decides whether a window's change may reach the project, and keeps the modified flag that
 * closing depends on. ProcProjetoAlterado passes through FuncAplicarNao, which looks at the lock
 * counter first and at the password last; FuncFecharProjeto then reads the resulting flag. Work on
 * the windows themselves goes out through the three hooks, set by the Definir functions.
 */
#include "engine/sessao/ProtocoloDialogo.h"

#include <cstdlib>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Gancho.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/MacroProducao.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/SalvarProjeto.h"
#include "engine/sessao/SenhaProjeto.h"

int FlagAplicarNao = 0;
bool FlagMovendoMouse = false;

static Gancho<void(bool)> GanchoAtualizarJanelas{"AtualizarJanelas"};
static Gancho<void()> GanchoAtualizarAcaoSalvar{"AtualizarAcaoSalvar"};
static Gancho<void(int)> GanchoSelecionarLado{"SelecionarLado"};

void DefinirAtualizarJanelas(std::function<void(bool)> atualizar) { GanchoAtualizarJanelas.Definir(std::move(atualizar)); }
void DefinirAtualizarAcaoSalvar(std::function<void()> atualizar) { GanchoAtualizarAcaoSalvar.Definir(std::move(atualizar)); }

void ProcAtualizarJanelas(bool reabastecer) { GanchoAtualizarJanelas(reabastecer); }
void ProcAtualizarAcaoSalvar() { GanchoAtualizarAcaoSalvar(); }

void DefinirSelecionarLado(std::function<void(int)> selecionar) { GanchoSelecionarLado.Definir(std::move(selecionar)); }

void ProcSelecionarLadoJanelas(int lado) {
  // Any value but 2 means side 1. The record gets its side and component before the hook runs, so
  // the windows read the new ones.
  Projeto.LadoAtual = lado == 2 ? 2 : 1;
  ProcDefinirComponenteAtual(Projeto.LadoAtual, 1);
  GanchoSelecionarLado(Projeto.LadoAtual);
}

// Calls nest and must be paired: after two entries the counter is 2, and the first exit still
// leaves the lock held.
void ProcAplicarNaoEntrar() {
  if (FlagAplicarNao < 0) ProcErroInterno(QStringLiteral("FlagAplicarNao<0"));
  ++FlagAplicarNao;
}

void ProcAplicarNaoSair() {
  --FlagAplicarNao;
  if (FlagAplicarNao < 0) ProcErroInterno(QStringLiteral("FlagAplicarNao<0"));
}

bool FuncAplicarNao(bool pedirSenha) {
  if (FlagAplicarNao > 0) return true;
  // The password check comes last in the chain, so it is not reached during a mouse move or when
  // the project does not protect changes.
  if (pedirSenha && !FlagMovendoMouse && Projeto.SenPrjAlt && !FuncSenhaProjetoLiberada()) {
    // The refused change goes back out of the controls.
    ProcAtualizarJanelas(true);
    return true;
  }
  return false;
}

void ProcProjetoAlterado(bool alterado) {
  // With no project open, a reported change counts as false: it asks no password and, unless the
  // lock is held, clears the flag.
  const bool registrar = alterado && FuncProjetoAberto();
  if (!FuncAplicarNao(registrar)) Projeto.FlagProjetoAlterado = registrar;
  ProcAtualizarAcaoSalvar();
}

void ProcLimparProjetoAlterado() {
  Projeto.FlagProjetoAlterado = false;
  ProcAtualizarAcaoSalvar();
}

static QString TituloProjeto() {
  const QString arquivo = InformacoesSistema.EditArqProjeto.trimmed();
  return Projeto.FlagNovoProjeto || arquivo.isEmpty() ? FuncTituloNovaMidia() : FuncCaminhoMensagem(arquivo);
}

bool FuncFecharProjeto() {
  // Comes before the question, so the macro stays ended even when the user then cancels the close.
  if (Projeto.MacroAtual > 0) ProcAbortarMacro(QStringLiteral("FECHAR PROJETO FOI ACIONADO"));
  bool fechar = true;
  if (Projeto.FlagProjetoAlterado) {
    const BotaoMensagem r = FuncConfirmarCancelar(
        FuncMaiusculas(QStringLiteral("PROJETO ALTERADO !\r\r%1\r\rSALVAR ALTERAÇÕES ?").arg(TituloProjeto())), 0);
    // No leaves `fechar` true and the changes unsaved. A save that returns false keeps the project
    // open.
    if (r == BotaoMensagem::Cancelar) fechar = false;
    else if (r == BotaoMensagem::Sim) fechar = FuncSalvarProjeto(InformacoesSistema.EditArqProjeto);
  }
  if (fechar) FuncSalvarIniProjeto(false);
  return fechar;
}

QString FuncLegendaBotaoOk() {
  return Projeto.FlagNovoProjeto ? QStringLiteral("C&ontinuar") : QStringLiteral("&OK");
}

// The data is reset first, so the refilled windows do not show the old record.
void ProcReiniciarDadosAtualizar() {
  ProcReiniciarDados();
  ProcAtualizarJanelas(true);
}

bool FuncConfirmarCheckBox(const QString& legenda, bool marcado, bool anterior) {
  if (marcado == anterior) return marcado;
  // Both texts go into one arg call, so a "%2" inside a caption is not taken for the second
  // placeholder.
  const QString pergunta = QStringLiteral("%1 -> %2 ?")
                               .arg(QString(legenda).remove(QLatin1Char('&')),
                                    marcado ? QStringLiteral("ATIVAR") : QStringLiteral("DESATIVAR"));
  return FuncConfirmar(FuncMaiusculas(pergunta), 1) ? marcado : anterior;
}

int FuncAjustarValorUpDown(int valor, int minimo, int maximo) {
  // With 1 to 100, -5 becomes 5, -200 becomes 200 and then 100, and 0 stays 0 and is raised to 1.
  if (valor < minimo) valor = std::abs(valor);
  return valor < minimo ? minimo : valor > maximo ? maximo : valor;
}
