// The commands of the "&Arquivo" menu and its popup.
#include <QAction>
#include <QCoreApplication>

#include "designer/comum/DialogoModal.h"
#include "designer/principal/ComandoImprimir.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/producao/FormImprimirSpoolPCL.h"
#include "designer/comandos/Comandos.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/ambiente/Shell.h"
#include "engine/ambiente/AbrirArquivoComando.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/ListaReabrir.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SalvarProjeto.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "production/impressao/ExecucaoImpressao.h"

namespace {
// Both open commands pass an empty path, while Reabrir passes one taken from the recent list. The
// follow-up step runs only when the opening reports success.
void Abrir(const QString& arquivo, bool desconectado) {
  if (FuncAbrirProjeto(arquivo, true, desconectado)) FuncAposAbrirProjeto(Projeto.DigVarAbrir, true);
}

void Fechar() {
  // A false result ends the command before anything is cleared. After a true one, the project is
  // emptied before the refresh, so the windows are updated from the empty state.
  if (!FuncFecharProjeto()) return;
  ProcLimparProjeto();
  ProcAtualizarJanelas(true);
}

// n counts from 1, as in the menu item names. An empty path for that number gives a beep and opens
// nothing.
void Reabrir(int n) {
  const QString caminho = FuncCaminhoReabrir(n);
  if (caminho.isEmpty()) {
    ProcBipe();
    return;
  }
  Abrir(caminho, false);
}

void LimparReabrir() {
  // The question is built from the menu item's own caption, so the two texts should be changed
  // together.
  const QString dica = FuncTextoCaption(QStringLiteral("&Limpar Menu Abrir Projeto Recente ..."));
  if (!FuncConfirmar(FuncMaiusculas(dica) + QStringLiteral(" ?"), 1)) return;
  ProcLimparMenuReabrir();
  // The record is written directly, not through ProcGravarPreferenciasAplicativo. Values being
  // edited in the preferences window are therefore not read into the record by this command.
  ProcGravarPreferencias();
  ProcAtualizarJanelaPrincipal();
}

void MedidasProjetoImpressora() {
  // A printer name made only of blanks counts as none, and the configuration is then offered
  // first. Its result is not used: the option below is switched either way.
  if (Projeto.Imprimir.NomeImpressora.trimmed().isEmpty()) FuncConfigurarImpressora(FuncLadoAtual(), true, false);
  QAction* a = FormPrincipal->Acao(QStringLiteral("ActionMedidasProjetoImpressora"));
  // The mark is inverted before the refresh, so whatever reads it during the update finds the new
  // state.
  a->setChecked(!a->isChecked());
  ProcAtualizarJanelas(true);
}

// "Sair" closes the main window as its close box does: the window asks
// about a modified project (once), and its closing ends the program.
void Sair() {
  // With no main window to ask the question, the project is closed here, and the program quits
  // only if that closing succeeds.
  if (FormPrincipal) FormPrincipal->close();
  else if (FuncFecharProjeto()) QCoreApplication::quit();
}

void AbrirPasta(const QString& pasta) { ProcAbrirShell(pasta); }
}  // namespace

// Fills the table with one executor per action name. A name assigned twice keeps only the last
// executor. Paths and project values are read inside the lambdas, when the command runs, so they
// follow the project open at that moment.
void ProcRegistrarAcoesArquivo(TabelaExecutores& t) {
  t["ActionNovoProjeto"] = ActionNovoProjetoExecute;
  t["ActionAbrirProjeto"] = [] { Abrir(QString(), false); };
  t["ActionAbrirProjetoDesconectar"] = [] { Abrir(QString(), true); };
  t["ActionFecharProjeto"] = Fechar;
  t["ActionSalvarProjeto"] = [] { FuncSalvarProjeto(InformacoesSistema.EditArqProjeto); };
  t["ActionSalvarComoProjeto"] = ActionSalvarComoProjetoExecute;
  t["ActionSalvarComoImagem"] = [] { FuncSalvarComo(false); };
  t["ActionImprimir"] = [] { ProcComandoImprimir(false, false); };
  t["ActionImprimirAtual"] = [] { ProcComandoImprimir(true, false); };
  t["ActionImprimirSpoolPCL"] = [] {
    // The dialog lives on the stack and is destroyed when the lambda ends, so it exists only for
    // the duration of FuncExecutarDialogo.
    TFormImprimirSpoolPCL janela(FormPrincipal);
    FuncExecutarDialogo(janela);
  };
  t["ActionVisualizarModelo"] = ActionVisualizarModeloExecute;
  t["ActionConfigurarImpressao"] = [] { FuncConfigurarImpressora(FuncLadoAtual(), true, false); };
  t["ActionMedidasProjetoImpressora"] = MedidasProjetoImpressora;
  t["ActionSair"] = Sair;
  // Each number serves two items, in the menu and in the popup: for 3 they are
  // MenuItemReabrirProjeto3 and MenuItemReabrirProjetoPop3. n is captured by value because the
  // loop variable is gone by the time the command runs.
  for (int n = 1; n <= QtdReabrir; ++n) {
    t[QStringLiteral("MenuItemReabrirProjeto%1").arg(n)] = [n] { Reabrir(n); };
    t[QStringLiteral("MenuItemReabrirProjetoPop%1").arg(n)] = [n] { Reabrir(n); };
  }
  t["MenuItemLimparMenuReabrir"] = LimparReabrir;
  t["MenuItemLimparMenuReabrirPop"] = LimparReabrir;
  t["MenuItemAbrirDadosImportados"] = [] { ProcAbrirArquivoEditor(FuncArquivoDados()); };
  t["MenuItemAbrirPastaProjeto"] = [] { AbrirPasta(InformacoesSistema.EditDirProjeto); };
  t["MenuItemAbrirPastaImagensDados"] = [] { AbrirPasta(Projeto.Conexao.ImagensDadosPasta); };
  t["MenuItemAbrirPastaImagensFixas"] = [] { AbrirPasta(Projeto.PastaImagensUsuario); };
  t["MenuItemAbrirPastaBancoDados"] = [] { AbrirPasta(FuncPastaBancoDados()); };
  t["MenuItemAbrirPastaArquivoDados"] = [] { AbrirPasta(FuncPastaArquivoDados()); };
  t["MenuItemAbrirPastaExemplosPrograma"] = [] { AbrirPasta(FuncPastaExemplos()); };
  t["MenuItemAbrirPastaInstalacaoPrograma"] = [] { AbrirPasta(FuncPastaInstalacao()); };
  t["MenuItemAbrirPastaTemporariaPrograma"] = [] {
    // Until FlagTarefaEscolhida is set the command does nothing and gives no message.
    if (FlagTarefaEscolhida) AbrirPasta(FuncPastaTarefa());
  };
  t["MenuItemAbrirPastaTemporariaWindows"] = [] { AbrirPasta(FuncPastaTemp()); };
}
