#pragma once
// The command line of a desktop shortcut that starts the program in a mode
// and task with the open project, one argument per line.
//
// Shortcut line. The preferences' desktop-shortcut line keeps the paths as
// they are and upper-cases only the switches: on a case-sensitive file system
// an upper-cased path names another file.

#include <QString>
#include <QStringList>

// The quoted program path; "/C:PRC" (modo 0, "OPERAR") or "/C:IE1" (modo 1,
// "IMPRIMIR"); "/T:%D" when a task is chosen (1..9); "/P:" and the quoted
// project when one is given. The switches are upper-case and the paths keep
// their case: on a file system that tells cases apart an upper-cased path
// names another file.
QStringList FuncLinhaAtalho(const QString& programa, int modo, int tarefa, const QString& projeto);
// The lines joined by single blanks, trimmed: what the clipboard receives.
QString FuncTextoLinhaAtalho(const QStringList& linhas);
