/*
 * Builds the main window's menus and popups as flat lists of entries. One-letter and short helpers
 * make a single entry each, and the list functions string them together in display order. A
 * submenu has no list of its own: it opens with Sub, closes with Fim, and what stands between
 * belongs to it. Reabrir and Componentes supply blocks used by both the menu bar and a popup. The
 * public functions build their table at the first call and return the same one afterwards. Entries
 * hold bare text pointers, so names and captions must outlive the tables, as string literals do.
 */
#include "designer/principal/TabelaMenus.h"

#include "engine/sessao/RegistrosEdicao.h"

using T = TipoEntradaMenu;

namespace {
// An action entry carries its name alone; caption and shortcut keep the struct's defaults.
TEntradaMenu A(const char* acao) { return {T::Acao, acao}; }
TEntradaMenu Oculta(const char* acao) { return {T::AcaoOculta, acao}; }
TEntradaMenu S() { return {T::Separador}; }
// The shortcut may be left out, as most items here do; only the recent projects of the main menu
// pass one.
TEntradaMenu I(const char* nome, const char* legenda, const char* atalho = "") { return {T::Item, nome, legenda, atalho}; }
// Each Sub needs a Fim after its entries. Without it, whatever follows in the list would read as
// part of the submenu.
TEntradaMenu Sub(const char* nome, const char* legenda) { return {T::Submenu, nome, legenda}; }
TEntradaMenu Fim() { return {T::FimSubmenu}; }

// The recent projects: "1" to "9", then the clear entry; the main menu's
// items carry Ctrl+Shift+F1 .. F9.
void Reabrir(std::vector<TEntradaMenu>& e, bool popup) {
  // Row 0 has the main menu's names and row 1 the popup's, so popup serves as the index itself:
  // false reads row 0, true row 1.
  static const char* const nomes[2][9] = {
      {"MenuItemReabrirProjeto1", "MenuItemReabrirProjeto2", "MenuItemReabrirProjeto3", "MenuItemReabrirProjeto4",
       "MenuItemReabrirProjeto5", "MenuItemReabrirProjeto6", "MenuItemReabrirProjeto7", "MenuItemReabrirProjeto8",
       "MenuItemReabrirProjeto9"},
      {"MenuItemReabrirProjetoPop1", "MenuItemReabrirProjetoPop2", "MenuItemReabrirProjetoPop3",
       "MenuItemReabrirProjetoPop4", "MenuItemReabrirProjetoPop5", "MenuItemReabrirProjetoPop6",
       "MenuItemReabrirProjetoPop7", "MenuItemReabrirProjetoPop8", "MenuItemReabrirProjetoPop9"}};
  static const char* const numeros[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  static const char* const atalhos[9] = {"Ctrl+Shift+F1", "Ctrl+Shift+F2", "Ctrl+Shift+F3",
                                         "Ctrl+Shift+F4", "Ctrl+Shift+F5", "Ctrl+Shift+F6",
                                         "Ctrl+Shift+F7", "Ctrl+Shift+F8", "Ctrl+Shift+F9"};
  e.push_back(Sub(popup ? "MenuItemReabrirProjetoPop" : "MenuItemReabrirProjeto", "Abrir Projeto R&ecente ..."));
  // With i = 2 the main menu gets MenuItemReabrirProjeto3, caption "3" and Ctrl+Shift+F3; the
  // popup gets MenuItemReabrirProjetoPop3 with the same caption and no shortcut, so that no key
  // combination is given twice.
  for (int i = 0; i < 9; ++i) e.push_back(I(nomes[popup][i], numeros[i], popup ? "" : atalhos[i]));
  e.push_back(S());
  e.push_back(I(popup ? "MenuItemLimparMenuReabrirPop" : "MenuItemLimparMenuReabrir",
                "&Limpar Menu Abrir Projeto Recente ..."));
  // Ends the submenu opened above, so what the caller appends next is back at the level of the
  // menu itself.
  e.push_back(Fim());
}

// Put together in steps because Reabrir appends to an existing list: the entries before the recent
// projects come first, then that submenu, then the rest.
std::vector<TEntradaMenu> Arquivo() {
  std::vector<TEntradaMenu> e = {A("ActionNovoProjeto"), S(), A("ActionAbrirProjeto")};
  Reabrir(e, false);
  // The folder submenu runs from MenuItemAbrirPasta to the Fim below. The separators in between
  // are its own; the one after Fim belongs to the file menu.
  e.insert(e.end(), {A("ActionAbrirProjetoDesconectar"),
                     I("MenuItemAbrirDadosImportados", "Abrir Arquivo Dados Impor&tados ..."),
                     Sub("MenuItemAbrirPasta", "A&brir Pasta"),
                     I("MenuItemAbrirPastaProjeto", "&Projeto ..."),
                     S(),
                     I("MenuItemAbrirPastaImagensDados", "Imagens &Dados ..."),
                     I("MenuItemAbrirPastaImagensFixas", "Imagens &Fixas ..."),
                     S(),
                     I("MenuItemAbrirPastaBancoDados", "&Banco de Dados ..."),
                     I("MenuItemAbrirPastaArquivoDados", "&Arquivo de Dados ..."),
                     S(),
                     I("MenuItemAbrirPastaExemplosPrograma", "&Exemplos do Programa ..."),
                     I("MenuItemAbrirPastaInstalacaoPrograma", "&Instalação do Programa ..."),
                     S(),
                     I("MenuItemAbrirPastaTemporariaPrograma", "&Temporária do Programa ..."),
                     I("MenuItemAbrirPastaTemporariaWindows", "Temporária do &Windows ..."),
                     Fim(),
                     S(), A("ActionFecharProjeto"), S(), A("ActionSalvarProjeto"), A("ActionSalvarComoProjeto"),
                     A("ActionSalvarComoImagem"), S(), A("ActionImprimir"), A("ActionImprimirAtual"),
                     Oculta("ActionImprimirSpoolPCL"), S(), A("ActionConfigurarImpressao"), A("ActionVisualizarModelo"),
                     S(), A("ActionSair")});
  return e;
}

// Used by the menu bar and by EntradasPopupComponentes, so a change here reaches both. Each caller
// keeps a list of its own.
std::vector<TEntradaMenu> Componentes() {
  return {A("ActionIncluirComponente"), A("ActionExcluirComponente"), A("ActionRenomearComponente"), S(),
          A("ActionIncluirRegiaoTexto"), A("ActionIncluirDesenhoCorte"), S(), A("ActionDestravarXY"),
          A("ActionDestravarLarguraAltura"), S(), A("ActionMoverSobreComponente"), A("ActionVincularXYComponente"), S(),
          A("ActionExibirCamposDados"), A("ActionAbrirImagemComponente"), A("ActionCopiarImagemComponente"), S(),
          A("ActionMarcarTodosComponentes"), A("ActionDesmarcarTodosComponentes"), A("ActionTravarTodosComponentes"),
          S(), A("ActionAssistenteComponentes"), S(), A("ActionPropriedadesComponentes")};
}

std::vector<TEntradaMenu> Macros() {
  static const char* const nomes[9] = {"MenuItemMacroProducao1", "MenuItemMacroProducao2", "MenuItemMacroProducao3",
                                       "MenuItemMacroProducao4", "MenuItemMacroProducao5", "MenuItemMacroProducao6",
                                       "MenuItemMacroProducao7", "MenuItemMacroProducao8", "MenuItemMacroProducao9"};
  static const char* const numeros[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::vector<TEntradaMenu> e;
  // Captions are bare digits and the names count from 1: i = 0 gives MenuItemMacroProducao1 with
  // caption "1".
  for (int i = 0; i < 9; ++i) e.push_back(I(nomes[i], numeros[i]));
  return e;
}
}  // namespace

// The table is a local static: built once, at the first call, and never changed afterwards. The
// reference, and pointers to its entries, stay good until the program ends.
const std::vector<TDefinicaoMenu>& TabelaMenus() {
  // The letter after & is the menu's Alt key. The twelve captions use twelve different letters, as
  // with Camp&os beside &Componentes and Aj&uda beside &Arquivo, so a new menu needs a letter
  // still free. Inside Ferramentas, the print control submenu again runs from its Sub to the Fim
  // in the same list.
  static const std::vector<TDefinicaoMenu> menus = {
      {"MenuItemArquivo", "&Arquivo", Arquivo()},
      {"MenuItemProjeto", "&Projeto", {A("ActionCaminhosPastas"), S(), A("ActionErrosProjeto"), S(), A("ActionPropriedadesProjeto")}},
      {"MenuItemPapel", "Car&tão", {A("ActionPropriedadesPapel")}},
      {"MenuItemDados",
       "&Dados",
       {A("ActionPrimeiroRegistro"), A("ActionRegistroAnterior"), A("ActionRegistroPosterior"), A("ActionUltimoRegistro"),
        S(), A("ActionUltimoImpresso"), A("ActionPosicionarDados"), A("ActionLocalizarDados"), A("ActionVisualizarDados"),
        S(), A("ActionCapturarImagens"), A("ActionAjustarImagens"), S(), A("ActionDigitarVariaveisProjeto"),
        A("ActionDigitarGravarCampos"), S(), A("ActionSelecionarArquivoDados"), A("ActionSelecionarBancoDados"),
        A("ActionSelecionarNomeTabela"), S(), A("ActionAbrirArquivoDados"), A("ActionAbrirBancoDados"), S(),
        A("ActionRenovarDados"), S(), A("ActionPropriedadesDados")}},
      {"MenuItemComponentes", "&Componentes", Componentes()},
      {"MenuItemCampos", "Camp&os",
       {A("ActionImportarCamposDados"), S(), A("ActionAssistenteCamposDados"), S(), A("ActionPropriedadesCampos")}},
      {"MenuItemVariaveis", "&Variáveis",
       {I("MenuItemLimparVariaveis", "&Limpar Variáveis do Projeto ..."), S(), A("ActionPropriedadesVariaveis")}},
      {"MenuItemSmartCard", "&SmartCard", {A("ActionControleSmartCard"), S(), A("ActionPropriedadesSmartCard")}},
      {"MenuItemRelatorios", "&Relatórios", {A("ActionGerarRelatorios")}},
      {"MenuItemMacros", "&Macros", Macros()},
      {"MenuItemFerramentas",
       "&Ferramentas",
       {I("MenuItemTrocarLados", "&Trocar Lados do Projeto ..."), S(),
        I("MenuItemReconectarBaseDados", "&Reconectar Base de Dados"), S(),
        Sub("MenuItemControleImpressao", "&Controle de Impressão"),
        I("MenuItemControleImpressaoMarcarAtual", "Marcar &Atual ..."),
        I("MenuItemControleImpressaoMarcarTodos", "Marcar &Todos ..."), S(),
        I("MenuItemControleImpressaoDesmarcarAtual", "&Desmarcar Atual ..."),
        I("MenuItemControleImpressaoDesmarcarTodos", "D&esmarcar Todos ..."), S(),
        I("MenuItemControleImpressaoAbrirArquivo", "A&brir Arquivo ..."),
        I("MenuItemControleImpressaoExcluirArquivo", "E&xcluir Arquivo ..."), Fim(), S(),
        I("MenuItemCalcularDV", "Calcular &DV ..."), I("MenuItemVerificarDV", "&Verificar DV ..."), S(),
        I("MenuItemTestarMacroTexto", "Testar &Macro de Texto ..."),
        I("MenuItemTestarExpressaoLogica", "Testar Expressão &Lógica ..."), S(), A("ActionODBCAdministrator"),
        A("ActionBDEAdministrator"), S(), A("ActionExibirCamposVariaveis"), S(), A("ActionPreferenciasAplicativo")}},
      {"MenuItemAjuda",
       "Aj&uda",
       {A("ActionTopicosAjuda"), S(), A("ActionInformacoesSistema"), S(), I("MenuItemSobreAplicativo", "&Sobre o Aplicativo ...")}},
  };
  return menus;
}

// The same sequence as Arquivo, less the imported data item and the folder submenu, and with the
// popup's names for the recent projects. The entries after those are written out in both places,
// so a command added to one list does not appear in the other.
const std::vector<TEntradaMenu>& EntradasPopupArquivo() {
  // The lambda is called on the spot, which lets a constant list be built in several steps and
  // only once.
  static const std::vector<TEntradaMenu> entradas = [] {
    std::vector<TEntradaMenu> e = {A("ActionNovoProjeto"), S(), A("ActionAbrirProjeto")};
    Reabrir(e, true);
    e.insert(e.end(), {A("ActionAbrirProjetoDesconectar"), S(), A("ActionFecharProjeto"), S(), A("ActionSalvarProjeto"),
                       A("ActionSalvarComoProjeto"), A("ActionSalvarComoImagem"), S(), A("ActionImprimir"),
                       A("ActionImprimirAtual"), Oculta("ActionImprimirSpoolPCL"), S(), A("ActionConfigurarImpressao"),
                       A("ActionVisualizarModelo"), S(), A("ActionSair")});
    return e;
  }();
  return entradas;
}

const std::vector<TEntradaMenu>& EntradasPopupComponentes() {
  static const std::vector<TEntradaMenu> entradas = Componentes();
  return entradas;
}
