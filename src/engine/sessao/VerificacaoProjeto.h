#pragma once
// The project check: finds settings of the open project that are incomplete
// or name something that does not exist, one numbered line per finding in
// the project record (Projeto.ErrosQtd, Projeto.ErrosLinhas, at most 99),
// and shows them in the window "Erros do Projeto". It never changes a
// setting. It runs after every property dialog's OK, after data changes, at
// the end of an opening, before printing and on demand.
//
// The engine runs the check's frame; the findings come from the checks that
// production installs (they need the data source), the window from the
// designer and the action's state from the main window. Without checks every
// project passes.

#include <QString>

#include <functional>

// True from the creation of the error window to its destruction: a check
// started meanwhile (a refresh) stops at once and leaves the list alone.
extern bool FlagErrosProjetoAberto;

// Runs every check and refills the list. The result is False when the check
// could not run (the window is open, a new project is being created, no
// project is open) or, with perguntarFontes, when the user answered No to
// "EXISTEM FONTES NÃO INSTALADAS ! ..."; otherwise True. With findings the
// window is shown unless "Desativar Temporariamente" is ticked, which
// exibirSempre overrides (the main window's "Erros do Projeto").
bool FuncVerificarErrosProjeto(bool exibirSempre, bool perguntarFontes);

// While one lives, the check runs as usual (the list and the action's state
// follow the project) but shows no window and asks nothing: a dialog that
// applies at every click of its controls is in the middle of a setting the
// user has not finished; it checks once the user applies or leaves it.
class ErrosProjetoSemJanela {
 public:
  ErrosProjetoSemJanela();
  ~ErrosProjetoSemJanela();
  ErrosProjetoSemJanela(const ErrosProjetoSemJanela&) = delete;
  ErrosProjetoSemJanela& operator=(const ErrosProjetoSemJanela&) = delete;
};

// Appends "%3.3D -> %S" (its number, the text) with the accelerator marks
// taken out ("&" dropped, "&&" kept as one "&"); nothing once 99 lines are
// stored.
void ProcIncluirErroProjeto(const QString& texto);
QString FuncRetirarAceleradores(const QString& texto);

// The checks of the list (the data source, fields, variables, components and
// references); temFonteDados tells whether the project's data style is not
// fixed data. Installed by production; an empty function removes them.
void DefinirItensVerificacao(std::function<void(bool temFonteDados)> verificar);
// The modal window that shows the list; installed by the designer.
void DefinirJanelaErrosProjeto(std::function<void()> exibir);
// The main window's ActionErrosProjeto, enabled exactly while the list has lines.
void DefinirAcaoErrosProjeto(std::function<void(bool habilitada)> habilitar);
