/*
 * Gives the print pages the labels per sheet, read from the project's front side, and the
 * back-style captions, kept in a table whose order is the style number.
 */
#include "designer/impressao/OpcoesImprimir.h"

#include <iterator>

#include "engine/projeto/Projeto.h"

namespace {
const char* const EstilosVerso[] = {"Lado Oposto (Virar Manualmente)", "Lado Frente (Lado a Lado)",
                                    "Páginas Pares (Duplex ou Flip-Over)", "Páginas Pares (Sem Inverter Posições)"};
}

int FuncPosicoesFolha() { return Projeto.Lados[1].QtdEtiquetas; }

QString FuncRotuloEstiloVerso() { return QStringLiteral("Verso - Estilo da Impressão"); }

QString FuncNomeEstiloVerso(int estilo) {
  // A number outside 0..3 gives an empty string instead of reading past the table.
  if (estilo < 0 || estilo >= int(std::size(EstilosVerso))) return QString();
  return QString::fromUtf8(EstilosVerso[estilo]);
}
