#pragma once
// The texts of "Informações do Sistema": the program, its environment and
// limits; the open project; the selected printer; and the machine's lists
// (installed printers, screen fonts, ODBC data sources and drivers), each
// sorted.

#include <QStringList>

QStringList FuncLinhasSobreAplicativo();
// "Novo Projeto" when the project file does not exist.
QStringList FuncLinhasDetalhesProjeto();
QStringList FuncLinhasImpressoraSelecionada();

QStringList FuncListaImpressorasInstaladas();
QStringList FuncListaFontesInstaladas();
// One line per data source, "[SISTEMA] name = driver" or "[USUÁRIO] ...".
QStringList FuncListaConexoesOdbc();
QStringList FuncListaDriversOdbc();
