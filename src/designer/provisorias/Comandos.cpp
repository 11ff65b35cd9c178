#include "designer/provisorias/Comandos.h"

#include "engine/projeto/Projeto.h"
#include "engine/sessao/SituacaoProjeto.h"

bool FlagNovoProjetoPrimeiroPasso = false;

void ActionNovoProjetoExecute() {}
bool FuncAposAbrirProjeto(bool, bool) { return true; }
void ActionSalvarComoProjetoExecute() {}
void ActionRenomearComponenteExecute() {}
void ActionTravarTodosComponentesExecute() {}
void ActionDestravarXYExecute() {}
void ActionDestravarLarguraAlturaExecute() {}
void ActionVincularXYComponenteExecute() {}
void ActionMoverSobreComponenteExecute() {}
void ActionCopiarImagemComponenteExecute() {}
void ActionAbrirImagemComponenteExecute() {}
void ActionVisualizarModeloExecute() {}
void ActionRenovarDadosExecute(bool) {}
void ActionSelecionarArquivoDadosExecute() {}
void ActionSelecionarBancoDadosExecute() {}
void ActionSelecionarNomeTabelaExecute() {}
void ActionAbrirArquivoDadosExecute() {}
void ActionAbrirBancoDadosExecute() {}
void ActionDigitarGravarCamposExecute() {}
void ActionAssistenteComponentesExecute() {}
void ActionAssistenteCamposDadosExecute() {}
void ActionImportarCamposDadosExecute() {}
void MenuItemTrocarLadosClick() {}
void MenuItemReconectarBaseDadosClick() {}
void ProcLimparVariaveisProjeto(bool) {}
void ProcTestarDigitoVerificador(const QString&, bool) {}
void MenuItemTestarMacroTextoClick() {}
void MenuItemTestarExpressaoLogicaClick() {}
void ButtonReprocessarClick() {}
void PanelNavegaDadosOrdClick() {}
void PanelNavegaDadosLinClick() {}

void ActionIncluirComponenteExecute() {}
void ActionExcluirComponenteExecute() {}
void ActionIncluirRegiaoTextoExecute() {}
void ActionIncluirDesenhoCorteExecute() {}

// The side's base component: the card itself, at the label size, named
// after the medium.
void ProcCriarComponente(int lado, quint8 tipo) {
  TLado& l = Projeto.Lados[lado];
  if (l.ComponenteFinal >= MaxComponentesLado) return;
  const double largura = Projeto.Papel.TamanhoPerfil.X, altura = Projeto.Papel.TamanhoPerfil.Y;
  ++l.ComponenteFinal;
  TPropriedadesComponente& c = l.Componentes[l.ComponenteFinal];
  c = FuncNovoComponente(tipo, largura, altura, largura, altura);
  if (tipo == TipoComponenteBase) c.Nome = FuncNomeMidia();
}

void ProcRenomearReferenciasLado(int, const QString&, const QString&) {}

bool FuncSalvarComo(bool) { return false; }

void ProcExecutarMacro(int) {}

bool FuncConferirPastaImagensDados() { return true; }
