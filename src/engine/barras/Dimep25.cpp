/*
 * Builds the Dimep 25 element list and its class widths.
 */
#include "engine/barras/Dimep25.h"

#include <cmath>
#include <string>

#include "engine/barras/codificacao/Code25.h"

SimboloBarras FuncCodificarDimep25(const QString& digitos) {
  SimboloBarras r;
  // "1234" becomes "4123"; empty text stays empty.
  r.texto = digitos.isEmpty() ? digitos : digitos.right(1) + digitos.chopped(1);
  std::string padrao = "WNW";  // start
  for (const QChar c : r.texto) padrao += FuncPadrao2de5(c.unicode() - u'0');
  if (r.texto.size() % 2 != 0) padrao += 'N';  // filler
  ProcAcrescentarEstreitasLargas(r.linhas, padrao, true);
  return r;
}

LargurasClasses FuncLargurasDimep25(double razao) {
  // Ratio 3 gives 12 pixels, hence widths 4, 12, 18 and 24.
  const int largo = int(std::nearbyint(razao)) * PixelsModuloDimep25;
  return {PixelsModuloDimep25, largo, 3 * largo / 2, 2 * largo};
}
