/*
 * Turns a job title into the path of a file that does not exist yet, creating the folder but not
 * the file.
 */
#include "platform/ArquivoDocumentos.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString FuncNomeArquivoTrabalho(const QString& trabalho) {
  // A job title comes from project and data names: keep it a plain file name.
  QString nome = trabalho;
  for (QChar& c : nome)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32) c = QLatin1Char('_');
  // Trimmed before the dots are looked at, so " .nota" loses its dot too and gives "nota".
  nome = nome.trimmed();
  while (nome.startsWith(QLatin1Char('.'))) nome.remove(0, 1);
  return nome.isEmpty() ? QStringLiteral("Dravelt") : nome;
}

QString FuncPastaDocumentos() {
  QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (pasta.isEmpty()) pasta = QDir::homePath();
  QDir().mkpath(pasta);
  return pasta;
}

QString FuncArquivoNovoDocumentos(const QString& trabalho, const QString& extensao) {
  const QString pasta = FuncPastaDocumentos();
  const QString base = FuncNomeArquivoTrabalho(trabalho);
  QString caminho = QDir(pasta).filePath(base + QLatin1Char('.') + extensao);
  // The bare name counts as the first: with "a.pdf" and "a (2).pdf" there, "a (3).pdf" is
  // returned.
  for (int n = 2; QFileInfo::exists(caminho); ++n)
    caminho = QDir(pasta).filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(extensao));
  return caminho;
}
