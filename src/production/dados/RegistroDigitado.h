#pragma once
// A record typed by the user and appended to the text data file: each value
// cut and filled to its typing length, the values joined into a line the
// data source reads back with the same columns, and the line appended in
// the file's own encoding.

#include <QList>
#include <QString>
#include <QStringList>

// The value cut to tamanho characters (fills 1 and 3 keep the rightmost, 2
// and 4 the leftmost) and then completed to tamanho by the fill (zeros or
// blanks, on the left or the right). Fill 0 or a length of 0 or below leave
// the value as typed.
QString FuncValorDigitadoFormatado(const QString& valor, int formato, int tamanho);

// One column as the data source reads it back: a value holding the field
// separator or the text delimiter, or with blanks at its ends, goes between
// delimiters with each delimiter inside doubled; any other value as it is.
QString FuncColunaGravada(const QString& valor, const QString& separador, const QString& delimitador);
// Without a delimiter nothing can protect a separator inside a value: such
// a value cannot be written.
bool FuncColunaGravavel(const QString& valor, const QString& separador, const QString& delimitador);
// The columns joined by the separator, each written by FuncColunaGravada.
QString FuncJuntarColunasGravadas(const QStringList& colunas, const QString& separador, const QString& delimitador);

// A fixed-column line: each value from its position (1-based) on, blanks
// filling the gaps, in order of position; a later value overwrites what an
// earlier one put beyond its own position.
struct TValorPosicao {
  int posicao = 0;
  QString valor;
};
QString FuncLinhaColunasFixas(QList<TValorPosicao> valores);

// The data file's lines as the data source reads them (UTF-8 when the whole
// file is valid UTF-8, else Windows-1252), without line ends. False with
// the reason when the file exists and cannot be read.
bool FuncLerLinhasDados(const QString& arquivo, QStringList& linhas, QString& erro);
// Appends the lines, each ended by CRLF, after a line end of its own when
// the file's last line lacks one. The file keeps its encoding: a file of
// valid UTF-8 (or a new one) is written in UTF-8, a Windows-1252 file in
// Windows-1252 unless a character does not fit it (then the append is
// refused, so the file never mixes encodings). False with the reason.
bool FuncAcrescentarLinhasDados(const QString& arquivo, const QStringList& linhas, QString& erro);
