/*
 * Runs poppler's pdfinfo on a PDF and parses its text output line by line into an InfoPdf, with
 * lido set only after a normal exit with code 0.
 */
#include "InfoPdf.h"

#include <QProcess>
#include <QRegularExpression>

InfoPdf LerInfoPdf(const QString& arquivo) {
  InfoPdf info;
  QProcess pdfinfo;
  // The page range makes pdfinfo print one numbered size line per page instead of a single "Page
  // size:" line, which the pattern below would not match.
  pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                                            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9999"), arquivo});
  if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitStatus() != QProcess::NormalExit || pdfinfo.exitCode() != 0) {
    pdfinfo.kill();
    pdfinfo.waitForFinished(5000);
    info.erro = QStringLiteral("pdfinfo %1: %2 %3")
                    .arg(arquivo, pdfinfo.errorString(), QString::fromUtf8(pdfinfo.readAllStandardError()));
    return info;
  }
  // For example "Page    1 size: 595.28 x 841.89 pts" gives 595 x 842.
  static const QRegularExpression pagina(QStringLiteral("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
  for (const QString& linha : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    if (linha.startsWith(QLatin1String("Pages:")))
      info.paginas = linha.mid(6).trimmed().toInt();
    else if (linha.startsWith(QLatin1String("Title:")))
      info.titulo = linha.mid(6).trimmed();
    else if (const QRegularExpressionMatch m = pagina.match(linha); m.hasMatch())
      info.tamanhos << QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
  }
  info.lido = true;
  return info;
}
