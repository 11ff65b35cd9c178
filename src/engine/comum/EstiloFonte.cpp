/*
 * Sets all four style switches on a QFont, clearing those that are false.
 */
#include "engine/comum/EstiloFonte.h"

#include <QFont>

void EstiloFonte::AplicarEm(QFont& fonte) const {
  fonte.setBold(negrito);
  fonte.setItalic(italico);
  fonte.setUnderline(sublinhado);
  fonte.setStrikeOut(riscado);
}
