#pragma once
// The data formats of a card field ("Formato Leitura") and how a value
// becomes the bytes of the field and back. Pure functions over texts: the
// field's place in the project is CampoCartao.h's concern.
//
// Nothing is cut or replaced silently: a value that does not fit its field,
// is not a number where one is needed, is not hexadecimal where digits are
// written as they are, or holds a character the card's one-byte code cannot
// hold is refused with a message naming the field.
//
// Smart cards: (production/cartao/): the card fields' formats, the data blocks
// and sector trailers composed for writing, the keys and the access templates
// of "condaces.ini". Nothing is cut or zero-filled silently: a value longer
// than its field, a non-number in a binary field, a non-hexadecimal key or
// block, a missing key or template, and access bytes whose complement pairs do
// not match (which would lock the sector for good) are refused with a message.
// A blank writing key is the sector's reading key. Keys are typed masked and
// never shown in the clear (the trailer panel and every message mask them).
// They are kept in the project file's [MfrSetDef<n>] sections as before, since
// a project carries its card's keys to every workstation; a per-user seal as
// for the database password would make the project unusable elsewhere.

#include <QString>
#include <QStringList>

#include "production/cartao/ResultadoCartao.h"

enum FormatoCartao : int {
  FormatoOriginal = 0,              // the bytes as hexadecimal digits
  FormatoAscii = 1,                 // one character per byte (Windows-1252)
  FormatoBinarioSinalizado = 2,     // a binary integer, read as signed 32-bit
  FormatoBinarioNaoSinalizado = 3,  // a binary integer, read as 64-bit
  FormatoCompactadoSinalizado = 4,  // packed decimal digits and a sign digit (C plus, D minus)
  FormatoCompactadoNaoSinalizado = 5,
};

// The items of "Formato Leitura", by code.
const QStringList& FuncItensFormatoCartao();

// The size x 2 hexadecimal digits of a value for a field of that size, in
// card order (with inverter, the bytes reversed). A binary value must fit
// the field's bytes as a signed or an unsigned number (at 4 bytes and more
// any 32-bit value, at 8 any 64-bit value) and is written as its low bytes
// in two's complement.
TResultadoCartao FuncCodificarValorCartao(const QString& nome, const QString& valor, int formato, int tamanho,
                                          bool inverter);

// The value of a field from its block's digits: the size bytes from byte
// posicao (1-based; a byte past the data is skipped), decoded by the format,
// leading zeros dropped with limparZeros. Block digits that are not
// hexadecimal are refused rather than read as zero bytes.
TResultadoCartao FuncDecodificarValorCartao(const QString& nome, const QString& digitosBloco, int posicao,
                                            int tamanho, int formato, bool inverter, bool limparZeros);
