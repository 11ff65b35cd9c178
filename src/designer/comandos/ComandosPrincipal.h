#pragma once
// The commands of the main window whose logic lives with the window: the
// new-project sequence, what follows an opening, Save As, renaming and
// locking components, the pending picks, the data commands, typing a record
// into the data file, the navigation panels and the tools. Each ends with
// the window refresh.

#include <QString>

// While the first step of the new-project sequence is open.
extern bool FlagNovoProjetoPrimeiroPasso;
void ActionNovoProjetoExecute();
// The preferences' suggested style and paper model take the project's.
void ProcGuardarEstiloSugerido();

// After every successful opening; false when the typing of the variables
// was cancelled.
bool FuncAposAbrirProjeto(bool digitarVariaveis, bool acoesAbertura);

// Save As project (true) or picture (false); Save As project followed by
// the warning about the installation folder.
bool FuncSalvarComo(bool projeto);
bool FuncSalvarComoProjeto();
void ActionSalvarComoProjetoExecute();

void ActionRenomearComponenteExecute();
void ActionTravarTodosComponentesExecute();
void ActionDestravarXYExecute();
void ActionDestravarLarguraAlturaExecute();
void ActionVincularXYComponenteExecute();
void ActionMoverSobreComponenteExecute();
void ActionCopiarImagemComponenteExecute();
void ActionAbrirImagemComponenteExecute();

// F5, and the application's activation (ativacao).
void ActionRenovarDadosExecute(bool ativacao);
void MenuItemReconectarBaseDadosClick();
// The database reconnected: notices forgotten, database closed, the data
// companion files deleted, the data state reset with a full refresh and the
// project check.
void ProcReconectarBaseDados();
void ProcLimparVariaveisProjeto(bool perguntar);
void ActionSelecionarArquivoDadosExecute();
void ActionSelecionarNomeTabelaExecute();
void ActionAbrirArquivoDadosExecute();
void ActionAbrirBancoDadosExecute();
// Ctrl+F5 for a database reached as a file: the dBase/Paradox folder with
// native access, else the ODBC database file; each stores the choice and
// reconnects, false when cancelled.
void ActionSelecionarBancoDadosExecute();
bool FuncSelecionarPastaDBF();
bool FuncSelecionarArquivoBancoDados();
// "R&eprocessar": the converters' caches deleted on Yes; the database is
// reconnected either way.
void ButtonReprocessarClick();

void PanelNavegaDadosOrdClick();
void PanelNavegaDadosLinClick();

void ActionDigitarGravarCamposExecute();

void MenuItemTrocarLadosClick();
void ProcTestarDigitoVerificador(const QString& legenda, bool calcular);
// The tester's information text for a number: every check-digit kind's
// digits (calcular) or whether the number ends in a valid one.
QString FuncTextoTesteDigitoVerificador(const QString& numero, bool calcular);
void MenuItemTestarMacroTextoClick();
void MenuItemTestarExpressaoLogicaClick();
