#pragma once
// The EAN/UPC family: EAN-8, EAN-13, UPC-A, UPC-E (number system 0 and 1) and
// the 2- and 5-digit add-ons. Each digit is seven modules in one of three
// sets: L (odd parity) and G (even parity) begin with a space, R with a bar.
//
// Lengths, with the check-sum option off / on (then the modulo-10 digit is
// appended): EAN-8 8 / 7 (the last 7 kept), EAN-13 13 / 12, UPC-A 12 / 11,
// UPC-E 7 / 6 (six digits and the check digit of the expanded UPC-A number),
// add-ons 2 and 5. Shorter texts are left-padded with "0"; any other length
// is refused.

#include "engine/barras/codificacao/SimboloBarras.h"

QString FuncNormalizarEan(TBarcodeType tipo, QString& texto, const OpcoesBarcode& opcoes);
QString FuncCodificarEan(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas);

// The 11-digit UPC-A number (number system first, without check digit) that
// six UPC-E digits stand for.
QString FuncExpandirUpcE(int sistema, const QString& seisDigitos);
