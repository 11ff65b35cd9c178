/*
 * Loads the two filter lists from text files into FiltrosSelecao, and creates a missing file on
 * request.
 */
#include "production/navegacao/FiltrosSelecao.h"

#include <QFile>

#include "engine/ambiente/Tarefa.h"
#include "platform/Cp1252.h"

TFiltrosSelecao FiltrosSelecao;

QString FuncArquivoFiltrosSelecao(int n) {
  return FuncPastaArquivosPrograma() + QStringLiteral("/FILTROS%1.TXT").arg(n);
}

bool FuncLerFiltrosSelecao(int n, QStringList& lista) {
  QFile f(FuncArquivoFiltrosSelecao(n));
  if (!f.open(QIODevice::ReadOnly)) return false;
  QString texto = DecodificarTextoDados(f.readAll());
  // Checked after reading, since a failure midway can still return part of the text; lista is
  // assigned only past this point.
  if (f.error() != QFileDevice::NoError) return false;
  // Leaves "\n" as the one separator, whichever line ending the file uses.
  texto.remove(QLatin1Char('\r'));
  QStringList linhas = texto.split(QLatin1Char('\n'));
  // The line break after the last line does not start another.
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  lista = linhas;
  return true;
}

void ProcLerFiltrosSelecao() {
  FuncLerFiltrosSelecao(1, FiltrosSelecao.Inicial);
  FuncLerFiltrosSelecao(2, FiltrosSelecao.Final);
}

QString FuncCriarArquivoFiltrosSelecao(int n) {
  const QString arquivo = FuncArquivoFiltrosSelecao(n);
  // Opening for writing truncates, so an existing list must not reach it.
  if (!QFile::exists(arquivo)) {
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly)) f.close();
  }
  return arquivo;
}
