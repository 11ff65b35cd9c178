#pragma once
// Choosing where a database source lies, shared by the main window's
// "Selecionar Banco de Dados" and the data dialog's buttons. Each asks and,
// on a choice, applies the folder options to the picture folders (the
// "assumir"/"traduzir" rules of the folder paths); storing the choice is the
// caller's. Nothing when cancelled.

#include <QString>

#include <optional>

// The folder a chooser starts in: the path when it is a folder, else the
// folder of the file it names, else the project folder.
QString FuncPastaInicialBanco(const QString& caminho);
// The dBase/Paradox folder, asked with the prompt given.
std::optional<QString> FuncEscolherPastaDBF(const QString& atual, const QString& pergunta);
// The ODBC configuration's database file for a database type (1 Access,
// 2 Excel: the file or an ".ini" configurator; 3 text: a folder), starting
// at the current one.
std::optional<QString> FuncEscolherArquivoBancoDados(int tipo, const QString& atual);
// A new data source's folder applied to the picture folders, as the folder
// options say (assumed, or translated by the preferences' term lists), and
// the folder paths window refreshed or shown as the project asks.
void ProcAplicarPastasNovosDados(const QString& pasta);
