#pragma once
// What the PCL spool dialog shows beside each file: a status panel and the
// edit's colour. A hidden field (macro 2 outside duplex) is lime and empty; a
// missing file "AUSENTE" in red; an existing data spool "OK" in lime; a macro
// "OK" in lime when it defines its macro number, else "ERRO" in red. Printing
// may start when all three panels are lime.

#include <QString>

#include "production/saida/ImpressaoSpoolPcl.h"

struct TPainelSpool {
  QString Texto;
  bool Valido = false;  // lime, else red
  bool operator==(const TPainelSpool&) const = default;
};

struct TPaineisSpool {
  TPainelSpool Dados, Macro1, Macro2;
  bool Pronto() const { return Dados.Valido && Macro1.Valido && Macro2.Valido; }
};

TPaineisSpool FuncPaineisSpool(const TSpoolPcl& spool);
