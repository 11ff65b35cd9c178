/*
 * Resolves the separator and delimiter settings to the characters they stand for and cuts record
 * lines with them. FuncDividirColunas walks the line once, keeping the delimiters in the column
 * being gathered; Coluna strips the outer pair when the column is complete.
 */
#include "production/dados/DivisaoColunas.h"

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"

namespace {

// Trimming as the data file's columns are trimmed: control characters and
// blanks at both ends.
QString Aparar(const QString& t) { return FuncAparar(t); }

// Trims before looking for the delimiters, so blanks outside them do not hide them, and again for
// the blanks they enclosed: with the double quote, ' " ab " ' gives 'ab'.
QString Coluna(const QString& bruta, const QString& d) {
  QString c = Aparar(bruta);
  if (!d.isEmpty()) {
    if (c.startsWith(d, Qt::CaseInsensitive)) c.remove(0, d.size());
    if (c.endsWith(d, Qt::CaseInsensitive)) c.chop(d.size());
  }
  return Aparar(c);
}

}  // namespace

QString FuncResolverSeparador(const QString& nome) {
  const QString n = FuncMaiusculas(nome.trimmed());
  if (n == QStringLiteral("NÃO")) return {};
  if (n == QStringLiteral("ESPAÇO")) return QStringLiteral(" ");
  if (n == QStringLiteral("TABULAÇÃO")) return QStringLiteral("\t");
  if (n.startsWith(QLatin1String("CHR("))) {
    const QString digitos = FuncSomenteDigitos(n);
    if (digitos.isEmpty()) return QStringLiteral("CHR(?)");
    bool ok = false;
    // Nine digits at most always fit a uint, and the mask keeps one UTF-16 unit: CHR(65) gives
    // "A", and so does CHR(65601), as 65601 - 65536 = 65.
    const uint codigo = digitos.right(9).toUInt(&ok);
    return QString(QChar(char16_t(ok ? codigo & 0xFFFF : 0)));
  }
  return n;
}

QString FuncSeparadorCampos() {
  return FuncDadosBancoDados() ? QStringLiteral(";") : FuncResolverSeparador(Projeto.Separador);
}

QString FuncDelimitadorTexto() {
  return FuncDadosBancoDados() ? QStringLiteral("\"") : FuncResolverSeparador(Projeto.Delimitador);
}

QStringList FuncDividirColunas(const QString& linha, const QString& s, const QString& d) {
  QString texto = Aparar(linha);
  if (s == QLatin1String(" ")) {
    // One pass only halves a run of blanks (four become two), so it repeats until no pair is left.
    while (texto.contains(QLatin1String("  "))) {
      texto.replace(QLatin1String("  "), QLatin1String(" "));
      texto = Aparar(texto);
    }
  }
  if (texto.isEmpty()) return {};
  // An empty separator would match everywhere in the loop below without moving p, so it is settled
  // here.
  if (s.isEmpty()) return {Coluna(texto, d)};

  QStringList colunas;
  QString atual;
  bool dentro = false;
  const QString dd = d + d;
  const qsizetype n = texto.size();
  qsizetype p = 0;
  // With ";" and the double quote, a;"b;c";d gives a, b;c and d. The order of the tests matters: a
  // doubled delimiter must be seen before a single one, which would close the text.
  while (p < n) {
    const QStringView resto = QStringView(texto).mid(p);
    if (!d.isEmpty()) {
      if (dentro && resto.startsWith(s)) {  // a separator inside delimiters is text
        atual += s;
        p += s.size();
        continue;
      }
      if (dentro && resto.startsWith(dd)) {  // a doubled delimiter is one delimiter of text
        atual += d;
        p += dd.size();
        continue;
      }
      if (resto.startsWith(d)) {
        dentro = !dentro;
        atual += d;
        p += d.size();
        continue;
      }
    }
    if (resto.startsWith(s)) {
      colunas.append(Coluna(atual, d));
      atual.clear();
      p += s.size();
      continue;
    }
    atual += texto.at(p);
    ++p;
  }
  // The last column has no separator after it; "a;" therefore gives "a" and an empty column.
  colunas.append(Coluna(atual, d));
  return colunas;
}
