#include "platform/Caminhos.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

#include "platform/IndicePastas.h"

QString FuncEntradaNaPasta(const QString& pasta, const QString& nome) {
  const QString escrito = pasta + QLatin1Char('/') + nome;
  if (QFileInfo::exists(escrito)) return escrito;
  const QString real = FuncNomeIgnorandoCaixa(pasta, nome);
  return real.isEmpty() ? escrito : pasta + QLatin1Char('/') + real;
}

namespace {

// What stands at the path, with one file-status call (links followed, as
// QFileInfo's exists and isFile follow them).
TipoCaminho TipoEm(const QString& caminho) {
  struct stat s {};
  if (::stat(QFile::encodeName(caminho).constData(), &s) != 0) return TipoCaminho::Nenhum;
  if (S_ISREG(s.st_mode)) return TipoCaminho::Arquivo;
  return S_ISDIR(s.st_mode) ? TipoCaminho::Pasta : TipoCaminho::Outro;
}

QString ComTipo(const QString& caminho, TipoCaminho achado, TipoCaminho* tipo) {
  if (tipo) *tipo = achado;
  return caminho;
}

}  // namespace

QString FuncCaminhoReal(const QString& caminho, TipoCaminho* tipo) {
  if (tipo) *tipo = TipoCaminho::Nenhum;
  QString c = caminho;
  c.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (c.isEmpty()) return c;
  if (const TipoCaminho e = TipoEm(c); e != TipoCaminho::Nenhum) return ComTipo(c, e, tipo);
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
      if (real.isEmpty()) return c;
      const QString achado = pasta + QLatin1Char('/') + real;
      const TipoCaminho e = TipoEm(achado);
      return e == TipoCaminho::Nenhum ? c : ComTipo(achado, e, tipo);
    }
  }
  const bool absoluto = c.startsWith(QLatin1Char('/'));
  const QStringList partes = c.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString atual = absoluto ? QString() : QStringLiteral(".");
  TipoCaminho ultimo = TipoCaminho::Pasta;  // "/" or "." when there are no parts
  for (int i = 0; i < partes.size(); ++i) {
    const QString proxima = FuncEntradaNaPasta(atual.isEmpty() ? QStringLiteral("/") : atual, partes[i]);
    ultimo = TipoEm(proxima);
    if (ultimo == TipoCaminho::Nenhum) return c;
    atual = atual.isEmpty() ? proxima.mid(proxima.startsWith(QLatin1String("//")) ? 1 : 0) : proxima;
  }
  return ComTipo(absoluto ? atual : atual.mid(2), ultimo, tipo);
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
