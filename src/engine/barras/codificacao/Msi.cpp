/*
 * Encodes MSI as pairs of bar and space between a start and a stop pattern; the text must already
 * be digits, since none is checked here.
 */
#include "engine/barras/codificacao/Msi.h"

QString FuncCodificarMsi(TBarcodeType, const QString& texto, LinhasBarras& linhas) {
  // Four bits of two elements per digit, plus two for the start and three for the stop.
  linhas.reserve(std::size_t(texto.size()) * 8 + 5);
  ProcAcrescentarEstreitasLargas(linhas, "WN", true);  // start
  for (const QChar c : texto) {
    const int digito = c.unicode() - u'0';
    // Digit 5 is 0101, so it gives NW, WN, NW, WN.
    for (int bit = 3; bit >= 0; --bit)
      ProcAcrescentarEstreitasLargas(linhas, (digito >> bit) & 1 ? "WN" : "NW", true);
  }
  ProcAcrescentarEstreitasLargas(linhas, "NWN", true);  // stop
  return {};
}
