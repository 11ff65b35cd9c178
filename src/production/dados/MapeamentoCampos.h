#pragma once
// The current record's line turned into field values: a delimited line is
// split into columns (Projeto.RegistroDados), a header line's names give
// the fields their columns, and every field gets its raw value (the column
// text, or the characters at its position in a fixed-column line) and its
// edited value (the raw value through its edit functions, with "^" made
// "¤" so that data never break a text into lines).

#include <QString>

// Layouts 0 and 1 and databases are delimited; layout 2 has fixed columns.
bool FuncDadosDelimitados();

// Splits Projeto.RegistroDados.Linha into its columns (delimited layouts).
// Throws ErroDados for a line of more than 500 columns.
void ProcDividirColunas();
// Fills every data field's raw and edited value from the current record,
// then initialises the project variables of the record-loaded event.
void ProcMapearCampos();
// Gives each data field the column whose header name matches its own.
void ProcMapearNomesColunas();

// The characters tamanho from position posicao (1-based, counting
// characters, not bytes or UTF-16 units); empty when the text is shorter
// than posicao.
QString FuncRecortarCaracteres(const QString& texto, int posicao, int tamanho);
