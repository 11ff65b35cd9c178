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
  // Mostly the folder is written as it is and only the name differs in case
  // or is missing (a picture search tries several names in one folder): the
  // name alone is looked up there, without a walk from the root. A path
  // with an empty part is left to the walk, which drops it.
  if (const qsizetype barra = c.lastIndexOf(QLatin1Char('/'));
      barra > 0 && barra + 1 < c.size() && !c.contains(QLatin1String("//"))) {
    const QString pasta = c.left(barra);
    bool pastaLida = false;
    const QString real = FuncNomeIgnorandoCaixa(pasta, c.mid(barra + 1), &pastaLida);
    if (pastaLida) {
      const QString achado = real.isEmpty() ? QString() : pasta + QLatin1Char('/') + real;
      return !achado.isEmpty() && QFileInfo::exists(achado) ? achado : c;
    }
  }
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

QString FuncMotivoPastaIlegivel(const QString& caminho) {
  QString c = caminho;
  c.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const qsizetype barra = c.lastIndexOf(QLatin1Char('/'));
  if (barra < 0) return {};
  bool lida = false;
  QString erro;
  FuncNomeIgnorandoCaixa(barra == 0 ? QStringLiteral("/") : c.left(barra), c.mid(barra + 1), &lida, &erro);
  return lida ? QString() : erro;
}
