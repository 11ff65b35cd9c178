#pragma once
// Commands of the main window whose logic other parts of the designer and of
// production bring (the new-project sequence and the other commands of the
// window, including and deleting components, Save As, the production
// macros), each under its own name. Until their parts are in,
// these least forms do nothing that could change a project, and say so
// where a command answers.

#include <QString>

// The print run (ProcImprimir) and a side's printer set-up
// (FuncConfigurarImpressora) are production's.
#include "production/impressao/ExecucaoImpressao.h"

// The commands of the main window.
// While the first step of the new-project sequence is open.
extern bool FlagNovoProjetoPrimeiroPasso;
void ActionNovoProjetoExecute();
// After every successful opening; false when the typing of the variables
// was cancelled.
bool FuncAposAbrirProjeto(bool digitarVariaveis, bool acoesAbertura);
void ActionSalvarComoProjetoExecute();
void ActionRenomearComponenteExecute();
void ActionTravarTodosComponentesExecute();
void ActionDestravarXYExecute();
void ActionDestravarLarguraAlturaExecute();
void ActionVincularXYComponenteExecute();
void ActionMoverSobreComponenteExecute();
void ActionCopiarImagemComponenteExecute();
void ActionAbrirImagemComponenteExecute();
void ActionVisualizarModeloExecute();
// F5, and the application's activation (ativacao).
void ActionRenovarDadosExecute(bool ativacao);
void ActionSelecionarArquivoDadosExecute();
void ActionSelecionarBancoDadosExecute();
void ActionSelecionarNomeTabelaExecute();
void ActionAbrirArquivoDadosExecute();
void ActionAbrirBancoDadosExecute();
void ActionDigitarGravarCamposExecute();
void ActionAssistenteComponentesExecute();
void ActionAssistenteCamposDadosExecute();
void ActionImportarCamposDadosExecute();
void MenuItemTrocarLadosClick();
void MenuItemReconectarBaseDadosClick();
void ProcLimparVariaveisProjeto(bool perguntar);
void ProcTestarDigitoVerificador(const QString& legenda, bool calcular);
void MenuItemTestarMacroTextoClick();
void MenuItemTestarExpressaoLogicaClick();
void ButtonReprocessarClick();
void PanelNavegaDadosOrdClick();
void PanelNavegaDadosLinClick();

// Including and deleting components.
void ActionIncluirComponenteExecute();
void ActionExcluirComponenteExecute();
void ActionIncluirRegiaoTextoExecute();
void ActionIncluirDesenhoCorteExecute();
// Creates a component of a kind at the end of a side.
void ProcCriarComponente(int lado, quint8 tipo);

// Every reference to a component's old name in a side follows its new name.
void ProcRenomearReferenciasLado(int lado, const QString& antigo, const QString& novo);

// Save As project (true) or picture (false).
bool FuncSalvarComo(bool projeto);

// Production macro n (1..9).
void ProcExecutarMacro(int n);

// The data-images folder exists (its check speaks when it does not).
bool FuncConferirPastaImagensDados();
