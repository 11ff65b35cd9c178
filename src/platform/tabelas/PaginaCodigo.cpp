/*
 * Chooses the iconv name of a table's code page and converts text from and to it. Choosing does
 * not ask whether iconv knows the name: DecodificadorTexto falls back to the default page when it
 * does not, while FuncCodificarTexto returns false. Decoding keeps one converter open for the
 * object's life and goes on past bytes it cannot convert; encoding opens a converter for each call
 * and gives the whole text or nothing.
 */
#include "platform/tabelas/PaginaCodigo.h"

#include <QRegularExpression>

#include <cerrno>

namespace {

const QByteArray Padrao = QByteArrayLiteral("CP1252");

// The language driver bytes of the dBase header (byte 29) that name a code
// page iconv knows, as dBase, FoxPro and the BDE wrote them.
struct IdiomaDbf {
  int idioma;
  int pagina;
};
constexpr IdiomaDbf Idiomas[] = {
    {0x01, 437},  {0x02, 850},  {0x03, 1252}, {0x08, 865},  {0x09, 437},  {0x0A, 850},  {0x0B, 437},
    {0x0D, 437},  {0x0E, 850},  {0x0F, 437},  {0x10, 850},  {0x11, 437},  {0x12, 850},  {0x13, 932},
    {0x14, 850},  {0x15, 437},  {0x16, 850},  {0x17, 865},  {0x18, 437},  {0x19, 437},  {0x1A, 850},
    {0x1B, 437},  {0x1C, 863},  {0x1D, 850},  {0x1F, 852},  {0x22, 852},  {0x23, 852},  {0x24, 860},
    {0x25, 850},  {0x26, 866},  {0x37, 850},  {0x40, 852},  {0x4D, 936},  {0x4E, 949},  {0x4F, 950},
    {0x50, 874},  {0x57, 1252}, {0x58, 1252}, {0x59, 1252}, {0x64, 852},  {0x65, 866},  {0x66, 865},
    {0x67, 861},  {0x6A, 737},  {0x6B, 857},  {0x6C, 863},  {0x78, 950},  {0x79, 949},  {0x7A, 936},
    {0x7B, 932},  {0x7C, 874},  {0x7D, 1255}, {0x7E, 1256}, {0x86, 737},  {0x87, 852},  {0x88, 857},
    {0xC8, 1250}, {0xC9, 1251}, {0xCA, 1254}, {0xCB, 1253}, {0xCC, 1257},
};

QByteArray PaginaNumero(int pagina) { return pagina > 0 ? "CP" + QByteArray::number(pagina) : Padrao; }

}  // namespace

QByteArray FuncPaginaCodigoDbf(int idioma, const QString& cpg) {
  const QString texto = cpg.trimmed().toUpper();
  // The number after "LDID/" is not taken for a code page; with such a text the header byte
  // decides.
  if (!texto.isEmpty() && !texto.startsWith(QLatin1String("LDID/"))) {
    if (texto.contains(QLatin1String("UTF")) && texto.contains(u'8')) return QByteArrayLiteral("UTF-8");
    // Tested before the search for digits, which would take 8859 out of "ISO 8859-1" and answer
    // CP8859.
    if (texto == QLatin1String("88591") || texto.contains(QLatin1String("8859-1"))) return QByteArrayLiteral("ISO-8859-1");
    // "1252", "CP1252", "ANSI 1252", "OEM 850": the number is the page.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d{3,5})")).match(texto);
    // A text without three digits in a row falls through to the header byte.
    if (m.hasMatch()) return PaginaNumero(m.captured(1).toInt());
  }
  for (const IdiomaDbf& i : Idiomas)
    if (i.idioma == idioma) return PaginaNumero(i.pagina);
  return Padrao;
}

QByteArray FuncPaginaCodigoParadox(int pagina) { return PaginaNumero(pagina); }

DecodificadorTexto::DecodificadorTexto(const QByteArray& pagina) : pagina_(pagina) {
  conversor_ = iconv_open("UTF-8", pagina_.constData());
  // The name is replaced together with the converter, so Pagina() tells the page really in use.
  // Should the default fail to open too, the decoding reads the bytes as Latin-1.
  if (conversor_ == reinterpret_cast<iconv_t>(-1)) {
    pagina_ = Padrao;
    conversor_ = iconv_open("UTF-8", pagina_.constData());
  }
}

DecodificadorTexto::~DecodificadorTexto() {
  if (conversor_ != reinterpret_cast<iconv_t>(-1)) iconv_close(conversor_);
}

// Though const, a call changes the state of the shared converter, so two threads must not use the
// same object at once.
QString DecodificadorTexto::operator()(const char* bytes, qsizetype tamanho) const {
  if (tamanho <= 0) return QString();
  if (conversor_ == reinterpret_cast<iconv_t>(-1)) return QString::fromLatin1(bytes, tamanho);
  iconv(conversor_, nullptr, nullptr, nullptr, nullptr);  // a fresh state for each text
  QByteArray saida(tamanho * 4 + 16, Qt::Uninitialized);
  char* entrada = const_cast<char*>(bytes);
  size_t resta = size_t(tamanho);
  char* escrita = saida.data();
  size_t livre = size_t(saida.size());
  while (resta > 0) {
    if (iconv(conversor_, &entrada, &resta, &escrita, &livre) != size_t(-1)) break;
    // The output is full, but iconv has already moved entrada and resta past what it converted, so
    // the loop resumes there. The write pointer is rebuilt because resize may move the buffer.
    if (errno == E2BIG) {
      const qsizetype feito = escrita - saida.data();
      saida.resize(saida.size() * 2);
      escrita = saida.data() + feito;
      livre = size_t(saida.size() - feito);
      continue;
    }
    // An undefined or cut byte: the replacement character, then go on.
    if (livre < 3) {
      const qsizetype feito = escrita - saida.data();
      saida.resize(saida.size() + 16);
      escrita = saida.data() + feito;
      livre = size_t(saida.size() - feito);
    }
    // One input byte is given up for each U+FFFD, so every pass shortens resta and the loop ends.
    // In CP1252 the bytes 41 81 42 become "A", U+FFFD, "B".
    for (char c : {'\xEF', '\xBF', '\xBD'}) *escrita++ = c;
    livre -= 3;
    ++entrada;
    --resta;
  }
  saida.truncate(escrita - saida.data());
  return QString::fromUtf8(saida);
}

bool FuncCodificarTexto(const QByteArray& pagina, const QString& texto, QByteArray& bytes) {
  bytes.clear();
  const iconv_t conversor = iconv_open(pagina.constData(), "UTF-8");
  if (conversor == reinterpret_cast<iconv_t>(-1)) return false;
  QByteArray entrada = texto.toUtf8();
  QByteArray saida(entrada.size() * 4 + 4, '\0');
  char* de = entrada.data();
  char* para = saida.data();
  size_t resta = size_t(entrada.size()), livre = size_t(saida.size());
  // Both tests must hold, or bytes stays empty. An empty text also gives empty bytes, so the
  // return value alone tells a failure.
  const bool ok = iconv(conversor, &de, &resta, &para, &livre) != size_t(-1) && resta == 0;
  iconv_close(conversor);
  if (ok) bytes = saida.left(para - saida.data());
  return ok;
}
