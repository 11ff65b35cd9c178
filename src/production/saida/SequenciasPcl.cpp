/*
 * Builds the byte sequences that the spool conversion searches for and inserts, and checks macro
 * files against the same definition.
 */
#include "production/saida/SequenciasPcl.h"

#include <QFile>

const QByteArray& FuncInicioPaginaPcl() {
  static const QByteArray inicio("\x1b&l0E");
  return inicio;
}

QByteArray FuncChamadaMacroPcl(int macro) {
  return FuncInicioPaginaPcl() + "\x1b&f" + QByteArray::number(macro) + "y3X";
}

QByteArray FuncDefinicaoMacroPcl(int macro) { return "\x1b&f" + QByteArray::number(macro) + "yxS"; }

bool FuncMacroPclValida(const QString& caminho, int macro) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray definicao = FuncDefinicaoMacroPcl(macro);
  // A file shorter than the sequence yields fewer bytes, compares unequal and is not valid.
  return f.read(definicao.size()) == definicao;
}
