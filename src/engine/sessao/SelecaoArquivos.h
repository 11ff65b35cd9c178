#pragma once
// The standard file pickers of the main window, over the open-file dialog.

#include <QString>

// Runs the dialog until Cancel (false) or until a file is chosen (true,
// `arquivo` set); the chosen file is remembered in Conexao.LocTxt. It starts
// in the given file's folder, else in the last chosen data file's, else in
// the project folder.
bool FuncSelecionarArquivoDados(QString& arquivo);

// The program picker: starts at the given program's folder and name (blank
// or "<Não>" counts as none); true with `programa` set when one is chosen.
// Programs here have no ".exe", so every file can be chosen besides the
// Windows kinds.
bool FuncSelecionarPrograma(QString& programa);

// The library picker (ODBC drivers and their set-up libraries): starts at the
// given library's folder and name like the program picker. Libraries here are
// shared objects, offered beside the Windows kind.
bool FuncSelecionarBiblioteca(QString& biblioteca);
