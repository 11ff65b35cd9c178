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
bool ProcDigitarVariaveisProjeto() { return true; }
void MenuItemTrocarLadosClick() {}
void MenuItemReconectarBaseDadosClick() {}
void ProcLimparVariaveisProjeto(bool) {}
void ProcTestarDigitoVerificador(const QString&, bool) {}
void MenuItemTestarMacroTextoClick() {}
void MenuItemTestarExpressaoLogicaClick() {}
void ButtonReprocessarClick() {}
void PanelNavegaDadosOrdClick() {}
void PanelNavegaDadosLinClick() {}

bool FuncSalvarComo(bool) { return false; }

void ProcExecutarMacro(int) {}

bool FuncConferirPastaImagensDados() { return true; }
