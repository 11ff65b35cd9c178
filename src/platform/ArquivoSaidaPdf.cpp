#include "platform/ArquivoSaidaPdf.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include "platform/ArquivoDocumentos.h"

// The n-th file handed out for one fixed name: the name itself, then
// "name (n).ext".
static QString NumeradoNaExecucao(const QString& fixo) {
  static QMutex trava;
  static QHash<QString, int> entregues;
  const QMutexLocker bloqueio(&trava);
  const int n = ++entregues[fixo];
  if (n == 1) return fixo;
  const QFileInfo info(fixo);
  const QString sufixo = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  return info.dir().filePath(QStringLiteral("%1 (%2)%3").arg(info.completeBaseName()).arg(n).arg(sufixo));
}

QString ArquivoSaidaPdf(const QString& trabalho) {
  const QString fixo = qEnvironmentVariable("DRAVELT_PDF");
  if (!fixo.isEmpty()) return NumeradoNaExecucao(fixo);
  return FuncArquivoNovoDocumentos(trabalho, QStringLiteral("pdf"));
}
