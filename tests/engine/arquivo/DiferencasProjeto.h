/*
 * Compares two whole project records group by group and returns one label for each group that
 * differs, so an empty list means the records are equal. The last step compares the records as a
 * whole and catches a member that none of the named groups covers.
 */
#pragma once
// The parts of two project records that differ, named for a failure message.
#include <QStringList>

#include "engine/projeto/Projeto.h"

inline QStringList Diferencas(const TProjeto& a, const TProjeto& b) {
  QStringList d;
  if (!(a.Papel == b.Papel)) d << "Papel";
  if (!(a.Imprimir == b.Imprimir)) d << "Imprimir";
  if (!(a.Conexao == b.Conexao)) d << "Conexao";
  if (!(a.VarTxtLin == b.VarTxtLin)) d << "VarTxtLin";
  if (!(a.MfrBlc == b.MfrBlc) || !(a.MfrSet == b.MfrSet)) d << "MfrBlcDef/MfrSetDef";
  if (!(a.AtuDadExe == b.AtuDadExe) || !(a.AtuDadSql == b.AtuDadSql)) d << "AtuDad";
  for (int i = 1; i <= MaxCampos; ++i)
    if (!(a.Campos[i] == b.Campos[i])) d << QStringLiteral("Campo%1").arg(i);
  for (int i = 1; i <= MaxVarPrj; ++i)
    if (!(a.VarPrj[i] == b.VarPrj[i])) d << QStringLiteral("VarPrj%1").arg(i);
  for (int i = 1; i <= MaxMacPrd; ++i)
    if (!(a.MacPrd[i] == b.MacPrd[i])) d << QStringLiteral("MacPrd%1").arg(i);
  for (int i = 1; i <= MaxMfrCpo; ++i)
    if (!(a.MfrCpo[i] == b.MfrCpo[i])) d << QStringLiteral("MfrCpoDef%1").arg(i);
  for (int s = 1; s <= MaxLados; ++s)
    for (int k = 1; k <= MaxComponentesLado; ++k)
      if (!(a.Lados[s].Componentes[k] == b.Lados[s].Componentes[k]))
        d << QStringLiteral("Lado%1Componente%2").arg(s).arg(k);
  // Reached with an empty list only, so the catch-all label stands alone. It notices a member
  // outside the groups above as long as the record's own operator== covers it.
  if (d.isEmpty() && !(a == b)) d << "outro campo do registro";
  return d;
}
