#pragma once
// Splitting a delimited record line into its columns by the field separator
// and the text delimiter, and the names these settings may be given by.

#include <QString>
#include <QStringList>

// A separator or delimiter setting, trimmed and upper-cased: "NÃO" none,
// "ESPAÇO" a blank, "TABULAÇÃO" the tab, "CHR(" followed by digits the
// character of that code ("CHR(?)" when there are none); anything else as
// it stands.
QString FuncResolverSeparador(const QString& nome);
// The project's separator and delimiter: ";" and the double quote for a
// database (its import writes them), else the text layout's settings.
QString FuncSeparadorCampos();
QString FuncDelimitadorTexto();

// The columns of a line. The line is trimmed; a blank separator takes runs
// of blanks as one. Inside delimiters a separator is text, and two
// delimiters in a row are one delimiter of text. Each column is trimmed,
// loses one delimiter at its start and one at its end (case ignored), and
// is trimmed again. Without a separator the whole line is column 1; an
// empty line has no columns.
QStringList FuncDividirColunas(const QString& linha, const QString& separador, const QString& delimitador);
