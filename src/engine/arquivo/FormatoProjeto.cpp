// Names and text forms of the project file, shared by its reader and writer.
#include <QRegularExpression>

#include <cmath>
#include <limits>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/ambiente/Pastas.h"

// Builds section and key names by appending a plain decimal number to a fixed prefix, and turns
// values into the one-line form an INI key can hold and back. Several lines share one key with "^"
// between them. Only the list pair, FuncLinhasParaTexto and FuncTextoParaLinhas, keeps a "^" typed
// inside a line.
QString FuncVersaoArquivoProjeto() { return FuncVersaoPrograma(); }

static QString Numerado(const char* prefixo, int n) { return QLatin1String(prefixo) + QString::number(n); }

QString FuncSecaoCampo(int n) { return Numerado("Campo", n); }
QString FuncSecaoVarPrj(int n) { return Numerado("VarPrj", n); }
QString FuncSecaoLado(int lado) { return Numerado("Lado", lado); }
QString FuncSecaoAtuDad(int n) { return Numerado("AtuDad", n); }
// Side 2, component 1 gives "Lado2Componente1", the section LerEstilo looks up to tell a two-sided
// project.
QString FuncSecaoComponente(int lado, int k) { return FuncSecaoLado(lado) + Numerado("Componente", k); }
QString FuncSecaoMacPrd(int m) { return Numerado("MacPrd", m); }
QString FuncSecaoMfrCpo(int n) { return Numerado("MfrCpoDef", n); }
QString FuncSecaoMfrBlc(int n) { return Numerado("MfrBlcDef", n); }
QString FuncSecaoMfrSet(int n) { return Numerado("MfrSetDef", n); }
QString FuncChaveDef(int i) { return Numerado("Def", i); }
QString FuncChaveArg(int i) { return Numerado("Arg", i); }
QString FuncChaveTarMag(const QString& parte, int trilha) {
  return QLatin1String("TarMag") + parte + QString::number(trilha);
}
QString FuncChaveMacFon(const QString& parte, int n) { return QLatin1String("MacFon") + parte + QString::number(n); }
QString FuncChaveFuncao(int j) { return Numerado("Edicao.Funcao", j); }
QString FuncChaveParametro(int k) { return Numerado("Parametro", k); }
QString FuncChaveFuncaoParametro(int j, int k) { return FuncChaveFuncao(j) + FuncChaveParametro(k); }

QString FuncApostrofar(const QString& t) { return QLatin1Char('\'') + t + QLatin1Char('\''); }

// Takes at most one apostrophe from each end, each tested on its own, so unquoted text passes
// unchanged.
QString FuncDesapostrofar(const QString& t) {
  QString r = t;
  if (r.startsWith(QLatin1Char('\''))) r.remove(0, 1);
  if (r.endsWith(QLatin1Char('\''))) r.chop(1);
  return r;
}

// Qt's editors break lines with LF alone; Windows texts with CR LF.
QString FuncLinhasParaIni(const QString& t) {
  // CR LF is tried first, so the pair becomes one "^" and not two.
  static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
  return QString(t).replace(quebra, QStringLiteral("^"));
}

QString FuncIniParaLinhas(const QString& t) { return QString(t).replace(QLatin1Char('^'), QLatin1String("\r\n")); }

QString FuncLinhasParaTexto(const QStringList& linhas) {
  QStringList marcadas;
  marcadas.reserve(linhas.size());
  // Swapped before the join, so "a^b" and "c" give "a¤b^c".
  for (const QString& linha : linhas) marcadas.append(QString(linha).replace(QLatin1Char('^'), QChar(0x00A4)));
  return marcadas.join(QLatin1Char('^'));
}

QStringList FuncTextoParaLinhas(const QString& t) {
  // Splitting an empty text would give one empty line instead of none.
  if (t.isEmpty()) return {};
  // "»" also separates lines on reading, though FuncLinhasParaTexto joins with "^" alone.
  static const QRegularExpression quebra(QStringLiteral("[\\^\u00BB]"));
  QStringList linhas = t.split(quebra);
  // Done after the split, or the restored "^" would cut the line.
  for (QString& linha : linhas) linha.replace(QChar(0x00A4), QLatin1Char('^'));
  return linhas;
}

QString FuncRetirarCircunflexoFinal(const QString& t) {
  return t.endsWith(QLatin1Char('^')) ? t.left(t.size() - 1) : t;
}

std::optional<qint32> FuncMilesimosArquivo(double mm) {
  // NaN would pass both range comparisons below, which are false for it.
  if (!std::isfinite(mm)) return std::nullopt;
  // nearbyint rounds in the current mode, ties to even by default.
  const double milesimos = std::nearbyint(mm * 1000.0);
  // Checked while still a double, because converting an out-of-range value to qint32 is undefined;
  // 12.3456 mm gives 12346.
  if (milesimos < double(std::numeric_limits<qint32>::min()) || milesimos > double(std::numeric_limits<qint32>::max()))
    return std::nullopt;
  return qint32(milesimos);
}
