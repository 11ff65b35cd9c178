/*
 * Checks the files of a spool run on disk at the moment of the call and gives each field its
 * panel.
 */
#include "production/saida/PaineisSpoolPcl.h"

#include <QFileInfo>

#include "production/saida/SequenciasPcl.h"

namespace {

TPainelSpool Painel(const QString& caminho, int macro) {
  if (caminho.isEmpty() || !QFileInfo(caminho).isFile()) return {QStringLiteral("AUSENTE"), false};
  // Macro 0 stands for the data spool, whose content is not examined; only its existence counts.
  if (macro == 0 || FuncMacroPclValida(caminho, macro)) return {QStringLiteral("OK"), true};
  return {QStringLiteral("ERRO"), false};
}

}  // namespace

TPaineisSpool FuncPaineisSpool(const TSpoolPcl& spool) {
  return {Painel(spool.Dados, 0), Painel(spool.Macro1, 1),
          spool.Duplex ? Painel(spool.Macro2, 2) : TPainelSpool{QString(), true}};
}
