#include "engine/comum/Ferramentas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/Cp1252.h"

namespace {
// The marks around a path inside a message (FuncCaminhoMensagem): two
// characters of the private-use area, which no file name or message holds.
constexpr char16_t InicioCaminho = 0xE000;
constexpr char16_t FimCaminho = 0xE001;

QChar Maiuscula(QChar c) {
  // The micro sign and the florin are Windows-1252 letters whose capitals
  // (Greek Mu, capital hooked F) are not: keep them, so a message never
  // shows a letter the user did not write.
  return (c == QChar(0x00B5) || c == QChar(0x0192)) ? c : c.toUpper();
}
}  // namespace

QString FuncMaiusculas(const QString& texto) {
  if (!texto.contains(QChar(InicioCaminho))) {
    QString r(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) r[i] = Maiuscula(texto.at(i));
    return r;
  }
  QString r;
  r.reserve(texto.size());
  bool caminho = false;
  for (const QChar c : texto) {
    if (c == QChar(InicioCaminho) || c == QChar(FimCaminho)) caminho = c == QChar(InicioCaminho);
    else r += caminho ? c : Maiuscula(c);
  }
  return r;
}

QString FuncCaminhoMensagem(const QString& caminho) {
  return QChar(InicioCaminho) + FuncSemMarcasCaminho(caminho) + QChar(FimCaminho);
}

QString FuncSemMarcasCaminho(const QString& texto) {
  if (!texto.contains(QChar(InicioCaminho)) && !texto.contains(QChar(FimCaminho))) return texto;
  QString r = texto;
  r.remove(QChar(InicioCaminho));
  r.remove(QChar(FimCaminho));
  return r;
}

QString FuncAparar(const QString& texto) {
  qsizetype inicio = 0;
  qsizetype fim = texto.size();
  while (inicio < fim && texto.at(inicio).unicode() <= 0x20) ++inicio;
  while (fim > inicio && texto.at(fim - 1).unicode() <= 0x20) --fim;
  return texto.mid(inicio, fim - inicio);
}

QLocale LocaleSistema() { return QLocale(); }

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

// Windows-1252 code of a character for the scramble; one that the code page
// cannot hold counts as "?", as a conversion to the code page would give.
int CodigoEmbaralhar(QChar c) {
  const int codigo = CodigoCp1252(c);
  return codigo < 0 ? int('?') : codigo;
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

QString FuncAspasSeEspaco(const QString& texto) {
  return texto.contains(u' ') ? FuncEntreAspas(texto) : texto;
}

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

// Each character pairs with a key character taken from the key's end
// backwards, starting again at the end when the key runs out.
QString FuncCodificarTexto(const QString& texto, const QString& chave) {
  if (chave.isEmpty()) return {};
  QString r;
  qsizetype k = chave.size() - 1;
  for (const QChar c : texto) {
    r += FuncZerosEsquerda(qint64(CodigoEmbaralhar(c)) * CodigoEmbaralhar(chave.at(k)), 5);
    k = k > 0 ? k - 1 : chave.size() - 1;
  }
  return r;
}

QString FuncDecodificarTexto(const QString& texto, const QString& chave) {
  if (chave.isEmpty()) return {};
  QString r;
  qsizetype k = chave.size() - 1;
  for (qsizetype i = 0; i < texto.size(); i += 5) {
    const QString grupo = texto.mid(i, 5);
    const int codigoChave = CodigoEmbaralhar(chave.at(k));
    k = k > 0 ? k - 1 : chave.size() - 1;
    bool ok = false;
    const qint64 produto = grupo.toLongLong(&ok);
    // Not a number, a key character of code 0 or a code out of the page:
    // the group cannot be read back.
    const qint64 codigo = (ok && codigoChave > 0) ? produto / codigoChave : -1;
    r += (codigo >= 0 && codigo <= 255) ? CaractereCp1252(int(codigo)) : QChar(u'?');
  }
  return r;
}

QString FuncZerosEsquerda(qint64 numero, int largura) {
  const quint64 modulo = numero < 0 ? quint64(0) - quint64(numero) : quint64(numero);
  const QString digitos = QString::number(modulo).rightJustified(std::max(largura, 0), u'0');
  return numero < 0 ? u'-' + digitos : digitos;
}

QString FuncZerosEsquerdaTexto(const QString& texto, int largura) {
  if (largura < texto.size()) return texto.right(std::max(largura, 0));
  return texto.rightJustified(largura, u'0');
}

qint64 FuncHexParaInteiro(const QString& texto) {
  // Unsigned arithmetic: a text longer than 16 digits wraps instead of
  // overflowing.
  quint64 soma = 0;
  quint64 peso = 1;
  for (qsizetype i = texto.size() - 1; i >= 0; --i, peso *= 16) {
    const char16_t c = texto.at(i).unicode();
    quint64 valor = 0;
    if (c >= u'0' && c <= u'9') valor = c - u'0';
    else if (c >= u'A' && c <= u'F') valor = c - u'A' + 10;
    else if (c >= u'a' && c <= u'f') valor = c - u'a' + 10;
    soma += valor * peso;
  }
  return qint64(soma);
}

QString FuncHexParaTexto(const QString& texto) {
  const QString hex = QString(texto).remove(u' ');
  if (hex.size() % 2 != 0) return {};
  QString r;
  for (qsizetype i = 0; i < hex.size(); i += 2) r += CaractereCp1252(int(FuncHexParaInteiro(hex.mid(i, 2))));
  return r;
}

QString FuncSeparadorDecimal(const QString& texto) {
  const QString separador = LocaleSistema().decimalPoint();
  QString r;
  for (const QChar c : texto) {
    if (c == u'.' || c == u',') r += separador;
    else r += c;
  }
  return r;
}

bool FuncTentarStrToFloat(const QString& texto, double& valor) {
  QLocale locale = LocaleSistema();
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double v = locale.toDouble(FuncAparar(texto), &ok);
  if (!ok || !std::isfinite(v)) return false;
  valor = v;
  return true;
}

double FuncStrToFloatDef(const QString& texto, double padrao) {
  double v = 0;
  return FuncTentarStrToFloat(FuncSeparadorDecimal(FuncAparar(texto)), v) ? v : padrao;
}

int FuncLimitarByte(qint64 valor) { return int(std::clamp<qint64>(valor, 0, 255)); }

void EstiloFonte::AplicarEm(QFont& fonte) const {
  fonte.setBold(negrito);
  fonte.setItalic(italico);
  fonte.setUnderline(sublinhado);
  fonte.setStrikeOut(riscado);
}

EstiloFonte FuncEstiloFonte(bool negrito, bool italico, bool sublinhado, bool riscado) {
  return {negrito, italico, sublinhado, riscado};
}
