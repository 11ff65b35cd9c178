#pragma once
// The catalogue of edit functions: one INI file per function in the
// installation's "Funcoes" folder, named after the function. The program
// implements the functions; the catalogue gives their names, parameter
// captions and defaults. It is read once, at start-up, and kept here for the
// whole run (the system-information window only shows these lists).

#include <QString>
#include <QStringList>

constexpr int MaxTiposFuncao = 71;  // type codes 1..71

struct TCatalogoFuncoes {
  QStringList FuncoesPorIdx;  // sorted "NNN=Name" (NNN the three-digit type code)
  QStringList FuncoesPorNom;  // sorted "Name=NNN"
};

extern TCatalogoFuncoes CatalogoFuncoes;

// The catalogue file of a function name: the Funcoes folder, the name and
// ".INI" (an existing entry spelled in another case is found too).
QString FuncArquivoIniFuncao(const QString& nome);
// The name's type code: 0 when the file is missing, its [Geral] Versao is not
// the program's version (first six characters) or its TipoFuncao is outside
// 1..71.
quint8 FuncTipoFuncaoEdicao(const QString& nome);
QString FuncIndiceFuncaoEdicao(int tipo);  // 7 -> "007"
// The catalogue's name for a type code; empty when the code is not loaded.
QString FuncNomeFuncaoEdicao(int tipo);
// [Geral] ParametroFinal of the code's file (0 when absent).
int FuncParametroFinal(int tipo);

// Reads the catalogue from the folder (FuncPastaFuncoes() by default) into
// CatalogoFuncoes. Every type code 1..71 must be present exactly once: a
// missing, duplicated or unusable file shows the installation-corrupted box
// (ProcAmbienteCorrompido) and returns false, and start-up must then end.
bool FuncCarregarCatalogoFuncoes();
bool FuncCarregarCatalogoFuncoes(const QString& pasta);
