// The enabled and visible state of the main window's menus and of the items
// with handlers of their own: the reopen and macro items, the folders, the
// print control and the tools.
#include <QFileInfo>

#include "designer/principal/EstadoPrincipal.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"

namespace {
// Changes only the two flags, so a caption, hint or shortcut already stored under the name
// survives. The returned reference lets the caller set the caption. Since visivel defaults to
// true, most items are greyed rather than hidden.
TEstadoAcao& Item(TEstadoPrincipal& e, const QString& nome, bool habilitado, bool visivel = true) {
  TEstadoAcao& a = e.acoes[nome];
  a.habilitada = habilitado;
  a.visivel = visivel;
  return a;
}

// A reopen item shows only a caption whose path, without the hotkey mark and
// the "&n " prefix, is not blank.
bool LegendaReabrirVisivel(const QString& legenda) {
  if (FuncTextoVazio(legenda)) return false;
  // mid(3) drops the "&n " prefix: "&1 Teste" leaves "Teste" and is shown, while "&1 " has only
  // three characters and is not.
  return legenda.size() > 3 && !legenda.mid(3).trimmed().isEmpty();
}

// Each of the nine entries exists twice, in the main menu and, with "Pop" in its name, in the
// popup; both get the same state.
void Reabrir(const TSituacaoPrincipal& s, TEstadoPrincipal& e) {
  bool algum = false;
  for (int n = 1; n <= 9; ++n) {
    // Items count from 1 and the list from 0, so item 1 reads reabrir[0]. A short list or a blank
    // text gives an empty caption, which also replaces whatever the item had before.
    const QString legenda = n <= s.reabrir.size() && !FuncTextoVazio(s.reabrir[n - 1]) ? s.reabrir[n - 1] : QString();
    const bool visivel = LegendaReabrirVisivel(legenda);
    algum = algum || visivel;
    for (const QString& nome : {QStringLiteral("MenuItemReabrirProjeto%1").arg(n), QStringLiteral("MenuItemReabrirProjetoPop%1").arg(n)}) {
      TEstadoAcao& a = Item(e, nome, visivel, visivel);
      a.legenda = legenda;
    }
  }
  // The two parent entries stay visible and are only greyed when no project can be reopened.
  Item(e, QStringLiteral("MenuItemReabrirProjeto"), algum);
  Item(e, QStringLiteral("MenuItemReabrirProjetoPop"), algum);
  Item(e, QStringLiteral("MenuItemLimparMenuReabrir"), true);
  Item(e, QStringLiteral("MenuItemLimparMenuReabrirPop"), true);
}

// Macros count from 1 and one exists when its Fim is above 0. Empty ones are hidden, and the
// parent entry is greyed when there are none at all.
void Macros(const TProjeto& p, TEstadoPrincipal& e) {
  bool algum = false;
  for (int n = 1; n <= MaxMacPrd; ++n) {
    const bool tem = p.MacPrd[n].Fim > 0;
    algum = algum || tem;
    TEstadoAcao& a = Item(e, QStringLiteral("MenuItemMacroProducao%1").arg(n), tem, tem);
    // The macro's name is put in last, so a "%1" inside the name stays as typed and is not taken
    // for the number's place.
    a.legenda = QStringLiteral("&%1 : %2").arg(n).arg(p.MacPrd[n].Nom);
  }
  Item(e, QStringLiteral("MenuItemMacros"), algum);
}

void Menus(const TSituacaoPrincipal& s, const TProjeto& p, TEstadoPrincipal& e) {
  const bool aberto = p.Lados[1].ComponenteFinal > 0;
  const bool dados = p.EstiloProjetoDados != 0;
  // Visibility follows only the run mode, while an open project and the extra condition decide the
  // enabled flag. Closing a project thus greys these menus without removing them, and a hidden
  // menu is never enabled.
  auto menu = [&](const char* nome, bool visivel, bool resto) {
    const QString n = QLatin1String(nome);
    const QString legenda = e.acoes[n].legenda;  // the paper menu's, set by the actions
    Item(e, n, visivel && aberto && resto, visivel).legenda = legenda;
  };
  menu("MenuItemProjeto", true, true);
  menu("MenuItemPapel", s.modoEditar, true);
  menu("MenuItemComponentes", true, true);
  menu("MenuItemVariaveis", s.modoOperar, true);
  menu("MenuItemDados", true, true);
  menu("MenuItemSmartCard", true, true);
  // Hidden outside edit mode, but only greyed for fixed data; the reports menu below is shown in
  // every mode.
  menu("MenuItemCampos", s.modoEditar, dados);
  menu("MenuItemRelatorios", true, dados);
  // These three don't depend on a project, so one can still be created or opened when none is.
  Item(e, QStringLiteral("MenuItemArquivo"), true);
  Item(e, QStringLiteral("MenuItemFerramentas"), true);
  Item(e, QStringLiteral("MenuItemAjuda"), true);
}

// Works out open, data, text and database with the same tests as Regras uses for the actions; a
// change to one needs the other, or items and actions would disagree.
void Ferramentas(const TSituacaoPrincipal& s, const TProjeto& p, TEstadoPrincipal& e) {
  const bool aberto = p.Lados[1].ComponenteFinal > 0;
  const bool dados = p.EstiloProjetoDados != 0;
  const bool texto = p.EstiloProjetoDados == 1, banco = p.EstiloProjetoDados == 2;
  const bool registros = !s.navegacao.isEmpty();
  Item(e, QStringLiteral("MenuItemAbrirPasta"), true);
  Item(e, QStringLiteral("MenuItemAbrirPastaProjeto"), aberto && s.pastaProjeto);
  Item(e, QStringLiteral("MenuItemAbrirPastaImagensFixas"), aberto && s.pastaImagensFixas);
  Item(e, QStringLiteral("MenuItemAbrirPastaImagensDados"), aberto && s.dadosLegiveis && s.pastaImagensDados);
  Item(e, QStringLiteral("MenuItemAbrirPastaArquivoDados"), aberto && texto && s.pastaArquivoDados);
  Item(e, QStringLiteral("MenuItemAbrirPastaBancoDados"), aberto && banco && s.pastaBancoDados);
  // The program's own folders need no open project, unlike the project and data folders above.
  Item(e, QStringLiteral("MenuItemAbrirPastaExemplosPrograma"), s.pastaExemplos);
  Item(e, QStringLiteral("MenuItemAbrirPastaInstalacaoPrograma"), true);
  Item(e, QStringLiteral("MenuItemAbrirPastaTemporariaPrograma"), s.pastaTarefa);
  Item(e, QStringLiteral("MenuItemAbrirPastaTemporariaWindows"), true);
  // Needs a component on side 2. The mode decides only whether the item is shown.
  Item(e, QStringLiteral("MenuItemTrocarLados"), p.Lados[2].ComponenteFinal > 0, s.modoEditar);
  Item(e, QStringLiteral("MenuItemReconectarBaseDados"), s.dadosLegiveis);
  Item(e, QStringLiteral("MenuItemAbrirDadosImportados"),
       banco && p.Conexao.BancoConectar && !FuncTextoVazio(p.Conexao.BancoNome) && !FuncTextoVazio(p.Conexao.BancoTabela));
  const bool controle = dados && p.CtlImpExe;
  Item(e, QStringLiteral("MenuItemControleImpressao"), controle);
  // Marking needs a key to record and a record not yet printed; unmarking, below, needs one
  // already printed, so the two are never enabled together.
  Item(e, QStringLiteral("MenuItemControleImpressaoMarcarAtual"),
       controle && !FuncTextoVazio(s.chaveControleImpressao) && !s.registroImpresso);
  Item(e, QStringLiteral("MenuItemControleImpressaoMarcarTodos"), registros);
  Item(e, QStringLiteral("MenuItemControleImpressaoDesmarcarAtual"), s.registroImpresso);
  Item(e, QStringLiteral("MenuItemControleImpressaoDesmarcarTodos"), registros);
  const bool arquivo = !s.arquivoControleImpressao.trimmed().isEmpty() && s.arquivoControleExiste;
  Item(e, QStringLiteral("MenuItemControleImpressaoAbrirArquivo"), arquivo);
  Item(e, QStringLiteral("MenuItemControleImpressaoExcluirArquivo"), arquivo);
  bool caixa = false;
  // Variables count from 1. The smaller of the two limits keeps the loop inside the table even if
  // the project's count is above MaxVarPrj. One variable with ExibirCaixa above 0 is enough.
  for (int i = 1; i <= std::min<int>(p.VarPrjFinal, MaxVarPrj); ++i) caixa = caixa || p.VarPrj[i].ExibirCaixa > 0;
  Item(e, QStringLiteral("MenuItemLimparVariaveis"), caixa);
  for (const char* n : {"MenuItemCalcularDV", "MenuItemVerificarDV", "MenuItemTestarMacroTexto",
                        "MenuItemTestarExpressaoLogica", "MenuItemSobreAplicativo"})
    Item(e, QLatin1String(n), true);
}
}  // namespace

// Meant to run on a state that ProcEstadoAcoes has already filled, as the paper menu's caption
// comes from there. s.projeto must not be null.
void ProcEstadoItens(const TSituacaoPrincipal& s, TEstadoPrincipal& e) {
  const TProjeto& p = *s.projeto;
  Reabrir(s, e);
  Macros(p, e);
  Menus(s, p, e);
  Ferramentas(s, p, e);
  // Comes last, when all captions are set. It covers every entry in the map, actions included, but
  // a hint already given, such as the reason for a greyed capture, is kept.
  for (auto it = e.acoes.begin(); it != e.acoes.end(); ++it)
    if (it.value().dica.isEmpty()) it.value().dica = FuncTextoCaption(it.value().legenda);
}
