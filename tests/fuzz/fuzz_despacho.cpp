// libFuzzer target for the edit-function dispatcher: the first byte picks the
// type code, the rest is "value;P1;...;P6" (UTF-8). Functions that reach
// files, databases or other programs are left out, so a run touches nothing
// outside the process.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicao.h"

static bool Externa(int tipo) {
  switch (tipo) {
    case 13: case 17: case 30: case 46: case 53: case 56: case 62: case 68: case 71: return true;
    default: return false;
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  static bool iniciado = [] {
    ProcRegistrarFuncoesEdicao();
    return true;
  }();
  (void)iniciado;
  if (tamanho < 1 || tamanho > 4096) return 0;
  const int tipo = dados[0] % 73;  // 0 and 72 exercise the unknown-code texts
  if (Externa(tipo)) return 0;
  QStringList itens =
      QString::fromUtf8(reinterpret_cast<const char*>(dados + 1), qsizetype(tamanho - 1)).split(QLatin1Char(';'));
  while (itens.size() < 7) itens << QString();
  qint32 indices[6];
  for (int k = 0; k < 6; ++k) indices[k] = itens[1 + k].trimmed().toInt();
  const QString r = FuncAplicarFuncaoEdicao(tipo, itens[0], itens[1], itens[2], itens[3], itens[4], itens[5], itens[6],
                                            indices[0], indices[1], indices[2], indices[3], indices[4], indices[5]);
  // A result may be long, but never without bound.
  if (r.size() > 4'000'000) __builtin_trap();
  return 0;
}
