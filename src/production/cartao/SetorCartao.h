#pragma once
// A sector's keys and its trailer: keys checked and masked, the access
// condition templates of "condaces.ini", and the trailer composed for
// writing with its access bytes checked.
//
// Key digits are never shown: every text meant for a person (the trailer
// panel, the messages) masks them.

#include <QString>
#include <QStringList>

#include "production/cartao/ResultadoCartao.h"

// A key as typed: blank (no key), or exactly 12 hexadecimal digits, kept
// upper-cased. Anything else is refused with a message that names the
// sector and the key but never shows what was typed.
TResultadoCartao FuncValidarChaveCartao(const QString& texto, int setor, const QString& legenda);

// "<Não>" for a blank key, else twelve "*".
QString FuncMascararChave(const QString& chave);

// The templates of the file, in file order: the lines of 8 hexadecimal
// digits (upper-cased). Every other non-blank line is left out and told in
// erros; a missing file gives an empty list and says so.
QStringList FuncLerCondicoesAcesso(const QString& arquivo, QStringList* erros = nullptr);
// "condaces.ini" in the program folder.
QString FuncArquivoCondicoesAcesso();

// True when the 8 access digits hold the card's three complement pairs
// (digits 1 and 6, 2 and 3, 4 and 5 add up to 15): a trailer whose access
// bits do not would lock its sector for good.
bool FuncCondicoesConsistentes(const QString& acesso);

// The access digits of a sector: f = BL0 + 2 x BL1 + 4 x BL2 in hexadecimal,
// the template's digits 2 to 5, 15 - f, the template's digits 7 and 8; empty
// when the template index is outside the list.
QString FuncDigitosAcesso(int setor, const QStringList& modelos);

// The trailer to write: the writing key A (blank: the reading key A), the
// access digits, the writing key B (blank: the reading key B). Refused when
// a key is missing or invalid, the template is missing, or the access bits
// fail the complement check.
TResultadoCartao FuncComporTrailer(int setor, const QStringList& modelos);

// The dialog's panel: "BLOCO %S = %S + %S + %S" with both keys masked
// ("????????????" when there is none) and "????????" for a missing template.
QString FuncTextoTrailer(int setor, const QStringList& modelos);
