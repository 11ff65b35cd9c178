#pragma once
// The Linux desktop's programs where the system names Windows ones: a file
// opened "with its program" goes to the desktop's default application for
// its type, "WORDPAD" and "NOTEPAD" are the default text editor, "MSPAINT"
// the program of the picture's type, and the help file opens in the web
// browser (platform/AplicacoesDesktop.h finds them). Without a default the
// desktop's own opener, xdg-open, takes the file.
//
// Every program started without waiting goes through one starter. When
// DRAVELT_PROGRAMAS names a file, nothing is started: each program that
// would run is appended to that file as one line, the program and then each
// argument, separated by tabs. Tests and unattended runs check there what a
// person would have seen open.
//
// The desktop's programs: (platform/ProgramasDesktop.h,
// platform/AplicacoesDesktop.h) stand where the Windows ones were named:
// "Padrão Windows" and the shell's open take the desktop's default application
// for the file's type, found in the freedesktop.org associations
// (mimeapps.list in the XDG configuration and data folders, the applications'
// .desktop files and their Exec lines), else xdg-open; "WORDPAD" and "NOTEPAD"
// are the default text editor (the application of text/plain), "MSPAINT" the
// application of the picture's type, the ODBC administrator's files open in
// the text editor, and the help is the program's own HTML guide beside it
// (dravelt.html, in place of the ".CHM") in the web browser. Every program
// started without waiting goes through one starter; when DRAVELT_PROGRAMAS
// names a file, nothing starts and each program is appended to that file (the
// program and its arguments, tab-separated, one line), which is what the tests
// check.

#include <QString>
#include <QStringList>

// Starts a program (an absolute path) with its arguments, without a shell
// and without waiting; its input is empty. True once it started (or was
// recorded).
bool FuncIniciarDesacoplado(const QString& programa, const QStringList& argumentos, QString* erro = nullptr);

// Opens a file, a folder or an address (https:, mailto:) with the desktop's
// default application for it. False when the desktop has none.
bool FuncAbrirNoDesktop(const QString& caminho);
// Opens a file in the desktop's default text editor (the application of
// "text/plain"), else with the default application of its own type.
bool FuncAbrirEditorTexto(const QString& arquivo);
// Opens a page (a local HTML file) in the desktop's web browser.
bool FuncAbrirNavegador(const QString& arquivo);

// The Windows programs that the defaults of the system name, and what they
// stand for here.
enum class ProgramaWindows { Nenhum, Imagens, Texto };
// "MSPAINT" and "PBRUSH" are the picture program, "WORDPAD", "WRITE" and
// "NOTEPAD" the text editor (any case, with or without ".EXE").
ProgramaWindows FuncProgramaWindows(const QString& nome);
// Opens the files with what the Windows program stands for. False when the
// desktop has nothing for them (or there is no file to open).
bool FuncAbrirComoProgramaWindows(ProgramaWindows programa, const QStringList& arquivos);
