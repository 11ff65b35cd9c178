// The commands of the "&Ferramentas" and "Aj&uda" menus.
#include <QFileInfo>

#include "designer/dados/AdministradoresBanco.h"
#include "designer/preferencias/FormPreferenciasAplicativo.h"
#include "designer/comum/DialogoModal.h"
#include "designer/comandos/FormInformacoesSistema.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/comum/TabelaAcoes.h"
#include "designer/comandos/Comandos.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/ambiente/Shell.h"
#include "engine/comum/Arquivos.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/ProgramasDesktop.h"
#include "production/controle/MenuControleImpressao.h"

namespace {
// An administrator tool may break an open database connection: it starts
// only after the user confirms (designer/dados/AdministradoresBanco.h).
void Administrador(const char* acao, AdministradorBanco qual) {
  // The caption comes from the action's definition, so it follows the menu text. The name must
  // exist in the action table, because the definition found is used without a test.
  ProcIniciarAdministradorBanco(qual, FuncDicaLegenda(QString::fromUtf8(FuncDefinicaoAcao(QLatin1String(acao))->legenda)));
}

// "Dravelt.HLP" of the program folder, else the program's own user guide:
// its path with ".html" (where Windows kept a ".CHM"), in the desktop's web
// browser.
void TopicosAjuda() {
  const QString hlp = FuncJuntarCaminho(FuncPastaPrograma(), QStringLiteral("Dravelt.HLP"));
  // isFile() also rejects a folder of that name, so such a folder leads on to the guide.
  if (QFileInfo(hlp).isFile()) {
    FuncShellExecute(hlp, QString(), true);
    return;
  }
  const QString guia = FuncArquivoProgramaSemExtensao() + QStringLiteral(".html");
  // The two failures give different messages: one when the guide is not on disk, the other when it
  // exists but the browser could not be started.
  if (!QFileInfo(guia).isFile())
    ProcErro(QStringLiteral("FALHA FUNCSHELLEXECUTE !\r\r") + guia);
  else if (!FuncAbrirNavegador(guia))
    ProcErro(FuncTextoSemPrograma(guia));
}

// The items of "&Controle de Impressão": each but opening the file asks
// "%S -> %S ?" first (the menu's and the item's captions in plain text,
// upper-cased, No as default).
void ControleImpressao(const char* item, void (*operacao)(), bool perguntar = true) {
  // Runs the operation at once when perguntar is false, otherwise only after a yes. For "Marcar
  // &Atual ..." the question begins with "CONTROLE DE IMPRESSÃO -> MARCAR ATUAL".
  if (perguntar) {
    // Both captions go into one arg() call, which replaces the two markers in a single pass. A
    // percent sign inside a caption is therefore not taken for a marker.
    const QString pergunta = QStringLiteral("%1 -> %2 ?")
                                 .arg(FuncDicaLegenda(QStringLiteral("&Controle de Impressão")),
                                      FuncDicaLegenda(QString::fromUtf8(item)));
    if (!FuncConfirmar(FuncMaiusculas(pergunta), 2)) return;
  }
  operacao();
}
}  // namespace

void ProcRegistrarAcoesFerramentas(TabelaExecutores& t) {
  t["MenuItemTrocarLados"] = MenuItemTrocarLadosClick;
  t["MenuItemReconectarBaseDados"] = MenuItemReconectarBaseDadosClick;
  // The captions in these lines are literals of their own and are used only for the question. If a
  // menu item is renamed, its text here must be changed as well.
  t["MenuItemControleImpressaoMarcarAtual"] = [] { ControleImpressao("Marcar &Atual ...", ProcMarcarAtualControleImpressao); };
  t["MenuItemControleImpressaoMarcarTodos"] = [] { ControleImpressao("Marcar &Todos ...", ProcMarcarTodosControleImpressao); };
  t["MenuItemControleImpressaoDesmarcarAtual"] = [] {
    ControleImpressao("&Desmarcar Atual ...", ProcDesmarcarAtualControleImpressao);
  };
  t["MenuItemControleImpressaoDesmarcarTodos"] = [] {
    ControleImpressao("D&esmarcar Todos ...", ProcDesmarcarTodosControleImpressao);
  };
  t["MenuItemControleImpressaoAbrirArquivo"] = [] {
    // Opening the file is the one operation of this group registered without a question.
    ControleImpressao("A&brir Arquivo ...", ProcAbrirArquivoControleImpressao, false);
  };
  t["MenuItemControleImpressaoExcluirArquivo"] = [] {
    ControleImpressao("E&xcluir Arquivo ...", ProcExcluirArquivoControleImpressao);
  };
  // Both check digit commands share one routine: true goes with calculating and false with
  // verifying, and the caption is passed along.
  t["MenuItemCalcularDV"] = [] { ProcTestarDigitoVerificador(QStringLiteral("Calcular &DV ..."), true); };
  t["MenuItemVerificarDV"] = [] { ProcTestarDigitoVerificador(QStringLiteral("&Verificar DV ..."), false); };
  t["MenuItemTestarMacroTexto"] = MenuItemTestarMacroTextoClick;
  t["MenuItemTestarExpressaoLogica"] = MenuItemTestarExpressaoLogicaClick;
  // The action name appears twice, as the table key and to look up the caption. Both must name the
  // same action, or the question would show another command's text.
  t["ActionODBCAdministrator"] = [] { Administrador("ActionODBCAdministrator", AdministradorBanco::Odbc); };
  t["ActionBDEAdministrator"] = [] { Administrador("ActionBDEAdministrator", AdministradorBanco::Bde); };
  t["ActionExibirCamposVariaveis"] = [] {
    if (FormExibirCamposVariaveis) FormExibirCamposVariaveis->Exibir();
  };
  t["ActionPreferenciasAplicativo"] = [] {
    if (FormPreferenciasAplicativo) FormPreferenciasAplicativo->Exibir();
  };
  t["ActionTopicosAjuda"] = TopicosAjuda;
  t["ActionInformacoesSistema"] = [] {
    if (FormInformacoesSistema) FormInformacoesSistema->Exibir();
  };
  t["MenuItemSobreAplicativo"] = [] {
    // The dialog is a local object, gone when the command ends. The windows are refreshed only
    // after it has been closed.
    TFormSobreAplicativo sobre(FormPrincipal);
    FuncExecutarDialogo(sobre);
    ProcAtualizarJanelas(false);
  };
}
