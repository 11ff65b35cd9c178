#pragma once
// The rules of the project properties that need no window: the text
// variables as the project keeps them, the question asked before the back
// side is dropped, and when the password may be switched on.

#include <QString>
#include <QStringList>

// One text-variable line "NAME=VALUE": trimmed; an empty line stays empty;
// without "=" the line gets "=?"; a line starting with "=" gets "?" in
// front; blanks around the first "=" are removed.
QString FuncNormalizarVariavelTexto(const QString& linha);

// The lines of a multi-line box as the user sees them: an empty box has no
// line, and a final line break starts no new line.
QStringList FuncLinhasMemo(const QString& texto);

// The project's text variables, each line normalised.
QStringList FuncVariaveisTextoProjeto();
// Stores the lines as the project's text variables, each normalised. The
// project holds at most MaxVarTxt of them: the lines beyond are dropped, and
// then the warning "MÁXIMO INCLUÍDO ! (100)" is shown and false returned.
bool FuncAplicarVariaveisTexto(const QStringList& linhas);

// Before the project becomes front only (estiloLados 0): the back's
// component count when it holds more than its base component (those would
// be deleted and the user is asked), else 0.
int FuncComponentesVersoExcluidos(int estiloLados);
// "TODOS COMPONENTES DO VERSO SERÃO EXCLUÍDOS ! (n)..." for the style "Frente",
// upper-cased, No preselected; true on Yes.
bool FuncConfirmarExclusaoVerso(int componentes);

// "Ativar Senha do Projeto" is allowed while the password is off, at least
// one of the three occasions is ticked and the typed password is not blank.
bool FuncPodeAtivarSenha(const QString& texto, bool abrir, bool editar, bool alterar);
