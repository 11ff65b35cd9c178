#pragma once
// What encoding a text gives: the bars, and the text they hold (trimmed,
// padded and with its check digit, as the symbology normalised it), or the
// message that says why the text cannot be encoded.

#include <QString>

#include <string_view>

#include "engine/barras/codificacao/LinhasBarras.h"
#include "engine/barras/codificacao/TiposBarcode.h"

struct SimboloBarras {
  QString erro;  // empty when the text was encoded
  QString texto;
  LinhasBarras linhas;
  bool Valido() const { return erro.isEmpty(); }
};

struct OpcoesBarcode {
  bool checksum = false;  // append the check digit (EAN-8, EAN-13, UPC, EAN-128)
  TCheckSumMethod metodo = csmModulo10;
};

// The two stages that every symbology has: normalise (validate, pad, add the
// check digit) and encode the normalised text. Each returns an error message,
// empty when it worked.
using NormalizadorBarcode = QString (*)(TBarcodeType tipo, QString& texto, const OpcoesBarcode& opcoes);
using CodificadorBarcode = QString (*)(TBarcodeType tipo, const QString& texto, LinhasBarras& linhas);

inline bool FuncDigitoAscii(QChar c) { return c >= u'0' && c <= u'9'; }

// Where a character stands in a symbology's character table, or -1.
inline int FuncIndiceCaractere(std::u16string_view tabela, QChar c) {
  const auto onde = tabela.find(c.unicode());
  return onde == std::u16string_view::npos ? -1 : int(onde);
}

// The normaliser of symbologies that take their text as it is.
QString FuncSemNormalizacao(TBarcodeType tipo, QString& texto, const OpcoesBarcode& opcoes);
