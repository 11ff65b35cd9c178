#include "platform/Caminhos.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/IndicePastas.h"

QString FuncEntradaNaPasta(const QString& pasta, const QString& nome) {
  const QString escrito = pasta + QLatin1Char('/') + nome;
  if (QFileInfo::exists(escrito)) return escrito;
  const QString real = FuncNomeIgnorandoCaixa(pasta, nome);
  return real.isEmpty() ? escrito : pasta + QLatin1Char('/') + real;
}

QString FuncCaminhoReal(const QString& caminho) {
  QString c = caminho;
  c.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (c.isEmpty() || QFileInfo::exists(c)) return c;
  const bool absoluto = c.startsWith(QLatin1Char('/'));
  const QStringList partes = c.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString atual = absoluto ? QString() : QStringLiteral(".");
  for (int i = 0; i < partes.size(); ++i) {
    const QString proxima = FuncEntradaNaPasta(atual.isEmpty() ? QStringLiteral("/") : atual, partes[i]);
    if (!QFileInfo::exists(proxima)) return c;
    atual = atual.isEmpty() ? proxima.mid(proxima.startsWith(QLatin1String("//")) ? 1 : 0) : proxima;
  }
  return absoluto ? atual : atual.mid(2);
}
