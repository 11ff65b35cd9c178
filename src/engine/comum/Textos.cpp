#include "engine/comum/Textos.h"

#include <QCollator>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"

QString FuncAparar(const QString& texto) {
  qsizetype inicio = 0;
  qsizetype fim = texto.size();
  while (inicio < fim && texto.at(inicio).unicode() <= 0x20) ++inicio;
  while (fim > inicio && texto.at(fim - 1).unicode() <= 0x20) --fim;
  return texto.mid(inicio, fim - inicio);
}

bool FuncTextosIguais(const QString& a, const QString& b) {
  return FuncMaiusculas(FuncAparar(a)) == FuncMaiusculas(FuncAparar(b));
}

namespace {

QChar MaiusculaAscii(QChar c) {
  return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

bool IguaisSemCaixaAscii(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (MaiusculaAscii(a.at(i)) != MaiusculaAscii(b.at(i))) return false;
  return true;
}

// The 52 accented letters and their plain forms, in the order they are
// replaced.
constexpr std::array<std::pair<char16_t, char16_t>, 52> TabelaAcentos{{
    {u'â', u'a'}, {u'ê', u'e'}, {u'î', u'i'}, {u'ô', u'o'}, {u'û', u'u'},
    {u'Â', u'A'}, {u'Ê', u'E'}, {u'Î', u'I'}, {u'Ô', u'O'}, {u'Û', u'U'},
    {u'à', u'a'}, {u'è', u'e'}, {u'ì', u'i'}, {u'ò', u'o'}, {u'ù', u'u'},
    {u'À', u'A'}, {u'È', u'E'}, {u'Ì', u'I'}, {u'Ò', u'O'}, {u'Ù', u'U'},
    {u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'}, {u'ý', u'y'},
    {u'Á', u'A'}, {u'É', u'E'}, {u'Í', u'I'}, {u'Ó', u'O'}, {u'Ú', u'U'}, {u'Ý', u'Y'},
    {u'ä', u'a'}, {u'ë', u'e'}, {u'ï', u'i'}, {u'ö', u'o'}, {u'ü', u'u'}, {u'ÿ', u'y'},
    {u'Ä', u'A'}, {u'Ë', u'E'}, {u'Ï', u'I'}, {u'Ö', u'O'}, {u'Ü', u'U'}, {u'Ÿ', u'Y'},
    {u'ã', u'a'}, {u'ñ', u'n'}, {u'õ', u'o'}, {u'Ã', u'A'}, {u'Ñ', u'N'}, {u'Õ', u'O'},
    {u'ç', u'c'}, {u'Ç', u'C'},
}};

// Every character that an accent table entry names lies below this code
// (the highest is 'Ÿ', U+0178).
constexpr std::size_t FimTabelas = 0x180;

// The character itself, or its plain form.
const std::array<char16_t, FimTabelas>& TabelaSemAcento() {
  static const std::array<char16_t, FimTabelas> tabela = [] {
    std::array<char16_t, FimTabelas> t{};
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = char16_t(k);
    for (const auto& [acentuada, simples] : TabelaAcentos) t[acentuada] = simples;
    return t;
  }();
  return tabela;
}

// FuncLetra for every character below FimTabelas: A-Z once the accent is
// removed and the character upper-cased.
const std::array<bool, FimTabelas>& TabelaLetras() {
  static const std::array<bool, FimTabelas> tabela = [] {
    std::array<bool, FimTabelas> t{};
    for (std::size_t k = 0; k < t.size(); ++k) {
      const QChar m = FuncMaiusculas(QString(QChar(TabelaSemAcento()[k]))).at(0);
      t[k] = m >= u'A' && m <= u'Z';
    }
    return t;
  }();
  return tabela;
}
}  // namespace

int FuncIndiceTexto(const QString& texto, const QStringList& lista) {
  for (qsizetype i = 0; i < lista.size(); ++i)
    if (IguaisSemCaixaAscii(texto, lista.at(i))) return int(i);
  return -1;
}

bool FuncLetra(QChar c) {
  if (c.unicode() < TabelaLetras().size()) return TabelaLetras()[c.unicode()];
  // Beyond the table no accent is removed and FuncMaiusculas upper-cases as
  // QChar does.
  const QChar m = c.toUpper();
  return m >= u'A' && m <= u'Z';
}

QString FuncRetirarAcentos(const QString& texto) {
  // Each accented letter maps to a plain one that maps to nothing, so one
  // pass gives what the replacements one after another would.
  QString r = texto;
  for (QChar& c : r)
    if (c.unicode() < TabelaSemAcento().size()) c = QChar(TabelaSemAcento()[c.unicode()]);
  return r;
}

QString FuncSomenteDigitos(const QString& texto) {
  QString r;
  for (const QChar c : texto)
    if (c >= u'0' && c <= u'9') r += c;
  return r;
}

QString FuncCompactarEspacos(const QString& texto) {
  const QString aparado = FuncAparar(texto);
  QString r;
  r.reserve(aparado.size());
  for (const QChar c : aparado)
    if (c != u' ' || !r.endsWith(u' ')) r += c;
  return r;
}

QString FuncTextoCaption(const QString& caption) {
  QString r = caption;
  r.remove(QStringLiteral(" ...")).remove(QStringLiteral("...")).remove(u'&');
  return FuncAparar(r);
}

QString FuncEntreAspas(const QString& texto) { return u'"' + texto + u'"'; }

QString FuncAspasSeEspaco(const QString& texto) { return texto.contains(u' ') ? FuncEntreAspas(texto) : texto; }

QString FuncVirgulasParaLinhas(const QString& texto) {
  QString r = texto;
  return r.replace(u',', QStringLiteral("\r\n"));
}

QString FuncRetirarDelimitadores(const QString& valor, const QString& abertura,
                                 const QString& fechamento) {
  QString r = valor;
  if (!abertura.isEmpty() && r.startsWith(abertura, Qt::CaseInsensitive)) r.remove(0, abertura.size());
  if (!fechamento.isEmpty() && r.endsWith(fechamento, Qt::CaseInsensitive)) r.chop(fechamento.size());
  return r;
}

QString FuncSemPrimeiraPalavra(const QString& texto) {
  const qsizetype espaco = texto.indexOf(u' ');
  return FuncAparar(espaco < 0 ? texto : texto.mid(espaco));
}

namespace {

bool TiradoDoVazio(QChar c) { return c == u'"' || c == u'\'' || c == u'^'; }

}  // namespace

bool FuncTextoVazio(const QString& texto) {
  // Most texts are told without a copy (this runs for every property of
  // every component drawn): blank once the quotes and carets are out, or
  // too long or too short to be "<Não>" with its case changed.
  qsizetype inicio = 0, fim = texto.size();
  while (inicio < fim && (TiradoDoVazio(texto.at(inicio)) || texto.at(inicio).unicode() <= 0x20)) ++inicio;
  while (fim > inicio && (TiradoDoVazio(texto.at(fim - 1)) || texto.at(fim - 1).unicode() <= 0x20)) --fim;
  if (inicio == fim) return true;
  qsizetype mantidos = 0;
  bool marcas = false;
  for (qsizetype i = inicio; i < fim; ++i) {
    const QChar c = texto.at(i);
    if (!TiradoDoVazio(c)) ++mantidos;
    // A path's marks leave the case change, which shortens the text.
    marcas = marcas || FuncMarcaCaminho(c);
  }
  if (!marcas && mantidos != 5) return false;
  QString r = texto;
  r.remove(u'"').remove(u'\'').remove(u'^');
  r = FuncAparar(r);
  return r.isEmpty() || FuncTextosIguais(r, QStringLiteral("<Não>"));
}

QString FuncPadraoSeVazio(const QString& texto, const QString& padrao) {
  return FuncTextoVazio(texto) ? padrao : texto;
}

QString FuncSubstituirSemCaixa(const QString& texto, const QString& antigo, const QString& novo) {
  // An empty pattern would match between every two characters.
  if (antigo.isEmpty()) return texto;
  return QString(texto).replace(antigo, novo, Qt::CaseInsensitive);
}

QString FuncRestaurarCircunflexo(const QString& texto) {
  return QString(texto).replace(QChar(0x00A4), u'^');
}

void ProcOrdenarDecrescente(QStringList& lista) {
  QCollator collator(LocaleSistema());
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(lista.begin(), lista.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(b, a) < 0; });
}
