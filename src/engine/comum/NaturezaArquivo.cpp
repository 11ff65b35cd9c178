/*
 * Asks stat once what stands at a path and words the answer for a message when it is not a regular
 * file.
 */
#include "engine/comum/NaturezaArquivo.h"

#include <QFile>

#include <sys/stat.h>

QString FuncNaturezaModo(mode_t modo) {
  if (S_ISDIR(modo)) return QStringLiteral("UMA PASTA");
  if (S_ISFIFO(modo)) return QStringLiteral("UM PIPE NOMEADO (FIFO)");
  if (S_ISCHR(modo) || S_ISBLK(modo)) return QStringLiteral("UM DISPOSITIVO");
  if (S_ISSOCK(modo)) return QStringLiteral("UM SOQUETE");
  return QStringLiteral("UM ARQUIVO ESPECIAL");
}

QString FuncNaoEArquivoComum(const QString& oque, const QString& caminho) {
  struct stat s {};
  // The mode is read only after stat succeeds. Any stat failure gives the empty text, so empty
  // does not prove that the file can be opened.
  if (caminho.trimmed().isEmpty() || ::stat(QFile::encodeName(caminho).constData(), &s) != 0 || S_ISREG(s.st_mode))
    return {};
  return QStringLiteral("%1 NÃO É UM ARQUIVO COMUM: É %2 !").arg(oque, FuncNaturezaModo(s.st_mode));
}
