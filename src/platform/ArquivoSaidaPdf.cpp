/*
 * Picks the output path of each PDF job. Without DRAVELT_PDF the choice is left to
 * FuncArquivoNovoDocumentos; with it, ProximoNaExecucao searches against the names in Entregues,
 * and its callers hold Trava around that call. Choosing and recording a name happen under one
 * lock, so two threads cannot get the same numbered name, while FuncProximoArquivoSaidaPdf records
 * nothing.
 */
#include "platform/ArquivoSaidaPdf.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>

#include "platform/ArquivoDocumentos.h"
#include "platform/ArquivoInteiro.h"

namespace {

QMutex Trava;
// The files already given to a job of this run, per fixed name.
QHash<QString, QSet<QString>> Entregues;

// The number goes before the last extension only: "a.b.pdf" with 2 gives "a.b (2).pdf", and a name
// without an extension gains no dot.
QString Numerado(const QString& fixo, int n) {
  const QFileInfo info(fixo);
  const QString sufixo = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  return info.dir().filePath(QStringLiteral("%1 (%2)%3").arg(info.completeBaseName()).arg(n).arg(sufixo));
}

QString ProximoNaExecucao(const QString& fixo) {
  // A device or a FIFO takes every job of the run, one after the other.
  if (FuncSaidaEscritaComoE(fixo)) return fixo;
  const QSet<QString> dadas = Entregues.value(fixo);
  // Nothing handed out yet gives the fixed name, even when a file already exists there.
  if (dadas.isEmpty()) return fixo;
  QString caminho;
  for (int n = 2;; ++n) {
    caminho = Numerado(fixo, n);
    if (!dadas.contains(caminho) && !QFileInfo::exists(caminho)) return caminho;
  }
}

}  // namespace

QString ArquivoSaidaPdf(const QString& trabalho, bool* substituir) {
  const QString fixo = qEnvironmentVariable("DRAVELT_PDF");
  if (substituir) *substituir = false;
  if (fixo.isEmpty()) return FuncArquivoNovoDocumentos(trabalho, QStringLiteral("pdf"));
  const QMutexLocker bloqueio(&Trava);
  const QString caminho = ProximoNaExecucao(fixo);
  Entregues[fixo].insert(caminho);
  if (substituir) *substituir = caminho == fixo;
  return caminho;
}

QString FuncOutroArquivoSaidaPdf(const QString& trabalho, const QString& tomado) {
  const QString fixo = qEnvironmentVariable("DRAVELT_PDF");
  if (fixo.isEmpty()) return FuncArquivoNovoDocumentos(trabalho, QStringLiteral("pdf"));
  const QMutexLocker bloqueio(&Trava);
  // Recorded before the search, so the set is not empty and the fixed name, unless a device, is
  // passed over for a numbered one.
  Entregues[fixo].insert(tomado);
  const QString caminho = ProximoNaExecucao(fixo);
  Entregues[fixo].insert(caminho);
  return caminho;
}

QString FuncProximoArquivoSaidaPdf(const QString& trabalho) {
  const QString fixo = qEnvironmentVariable("DRAVELT_PDF");
  if (fixo.isEmpty()) return FuncArquivoNovoDocumentos(trabalho, QStringLiteral("pdf"));
  const QMutexLocker bloqueio(&Trava);
  return ProximoNaExecucao(fixo);
}
