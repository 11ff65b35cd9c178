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

enum class TipoEntrada { Nenhuma, Arquivo, Outra };

// What stands at the path, with one file-status call (links followed, as
// QFileInfo's exists and isFile follow them).
TipoEntrada TipoEntradaEm(const QString& caminho) {
  struct stat s {};
  if (::stat(QFile::encodeName(caminho).constData(), &s) != 0) return TipoEntrada::Nenhuma;
  return S_ISREG(s.st_mode) ? TipoEntrada::Arquivo : TipoEntrada::Outra;
}

QString ComEntrada(const QString& caminho, TipoEntrada entrada, bool* arquivo) {
  if (arquivo) *arquivo = entrada == TipoEntrada::Arquivo;
  return caminho;
}

}  // namespace

QString FuncCaminhoReal(const QString& caminho, bool* arquivo) {
  if (arquivo) *arquivo = false;
  QString c = caminho;
  c.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (c.isEmpty()) return c;
  if (const TipoEntrada e = TipoEntradaEm(c); e != TipoEntrada::Nenhuma) return ComEntrada(c, e, arquivo);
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
      const TipoEntrada e = TipoEntradaEm(achado);
      return e == TipoEntrada::Nenhuma ? c : ComEntrada(achado, e, arquivo);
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
  const QString real = absoluto ? atual : atual.mid(2);
  return arquivo ? ComEntrada(real, TipoEntradaEm(real), arquivo) : real;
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
