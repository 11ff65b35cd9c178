#pragma once
// The standard file pickers of the main window, over the open-file dialog.

#include <QString>

// Runs the dialog until Cancel (false) or until a file is chosen (true,
// `arquivo` set); the chosen file is remembered in Conexao.LocTxt. It starts
// in the given file's folder, else in the last chosen data file's, else in
// the project folder.
bool FuncSelecionarArquivoDados(QString& arquivo);
