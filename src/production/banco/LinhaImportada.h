#pragma once
// The lines of "Dados Importados.txt", the text file that a database
// source's rows are copied into and that is then read like any delimited
// data file (separator ";", delimiter the double quote, field names in the
// first line).
//
// Only the columns whose name is a data field of the project go into the
// file. Each value is its text without double quotes, trimmed; a value that
// holds ";" or a line break is enclosed in double quotes, and every line
// break becomes two double quotes (inside an enclosed value the reader takes
// them as one double quote), so every row is one line.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The indexes of the columns that are data fields (a column whose name,
// trimmed, equals a field's name, case ignored), in column order.
std::vector<int> FuncColunasDeCampos(const QStringList& colunas);

// A column's value as text, as the data reader expects it: numbers with the
// locale's decimal separator and no group separators, dates in the locale's
// short form, NULL as an empty text.
class TextoValor {
 public:
  TextoValor();
  QString operator()(const QVariant& valor) const;

 private:
  QString Numero(double numero) const;

  QLocale locale_;
  QString decimal_;
  QString menos_;
};

// One value as it stands in the file.
QString FuncValorImportado(const QString& texto);
// The line of the values, each one made by FuncValorImportado, joined by ";".
QString FuncLinhaImportada(const QStringList& valores);
// Appends one value to a line being built, after a ";" unless it is the first.
void ProcAcrescentarValorImportado(QString& linha, const QString& valor, bool primeiro);

// The line that stands for every row when no column is a data field: the
// hint of where the data fields are configured.
QString FuncDicaConfigurarCampos();
