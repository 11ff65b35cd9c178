// Every symbology that zbar decodes, drawn by the component at module widths
// 2 to 4 and turned 90 degrees, is read back with exactly the text its bars
// hold.
#include <gtest/gtest.h>

#include "LeitorExterno.h"
#include "support/TestSupport.h"
#include "engine/barras/codificacao/Simbologias.h"

namespace {

// zbar reports Code 39 in its basic characters; the published full ASCII
// pairs give the text back.
QString DecodificarAsciiCompleto(const QString& basicos) {
  QString r;
  for (qsizetype i = 0; i < basicos.size(); ++i) {
    const QChar c = basicos.at(i);
    // At the last character the lookahead is 0, which matches no pair, so a shift character
    // standing there is copied as it is.
    const char16_t l = i + 1 < basicos.size() ? basicos.at(i + 1).unicode() : 0;
    // Zero means that no pair was found. The pair for NUL therefore carries 0xFFFF through the
    // chain and becomes 0 only when it is appended.
    char16_t v = 0;
    // Each range maps by its offset from the first letter: "$A" gives 1, "+H" gives "h", "/C"
    // gives "#" and "%G" gives "<".
    if (c == u'$' && l >= u'A' && l <= u'Z') v = l - u'A' + 1;
    else if (c == u'+' && l >= u'A' && l <= u'Z') v = l - u'A' + u'a';
    else if (c == u'/' && l >= u'A' && l <= u'L') v = l - u'A' + u'!';
    else if (c == u'/' && l == u'O') v = u'/';
    else if (c == u'/' && l == u'Z') v = u':';
    else if (c == u'%' && l == u'U') v = 0xFFFF;  // NUL
    else if (c == u'%' && l >= u'A' && l <= u'E') v = l - u'A' + 27;
    else if (c == u'%' && l >= u'F' && l <= u'J') v = l - u'F' + u';';
    else if (c == u'%' && l >= u'K' && l <= u'O') v = l - u'K' + u'[';
    else if (c == u'%' && l >= u'P' && l <= u'T') v = l - u'P' + u'{';
    else if (c == u'%' && l == u'V') v = u'@';
    else if (c == u'%' && l == u'W') v = u'`';
    if (v == 0) {
      r += c;
    } else {
      r += QChar(v == 0xFFFF ? 0 : v);
      // The pair's second character is used up here, on top of the loop's own step; without this
      // "+a" style pairs would leave their letter in the result.
      ++i;
    }
  }
  return r;
}

QString Identidade(const QString& t) { return t; }

// One symbology's run: each value is drawn, `lido` turns the symbol's text into the report
// expected, and `traduzir` is applied to what zbar really reported. Both default to no change, so
// a case names them only where zbar's report differs from the text.
struct CasoLeitura {
  const char* nome;
  TBarcodeType tipo;
  QStringList zbar;  // decoder settings
  bool checksum;
  std::vector<QString> valores;
  // What zbar reports for the text the bars hold.
  QString (*lido)(const QString& texto) = Identidade;
  // zbar's report turned back into text.
  QString (*traduzir)(const QString& relatado) = Identidade;
};

QString Todos(char16_t primeiro, char16_t ultimo) {
  QString r;
  for (char16_t c = primeiro; c <= ultimo; ++c) r += QChar(c);
  return r;
}

// The order matters, as zbar applies its settings in turn: everything is switched off first, then
// the one decoder is enabled, then the extras adjust it. A symbol misread as another symbology
// thus cannot pass for a result.
const QStringList Somente(const char* simbologia, QStringList extra = {}) {
  return QStringList{QStringLiteral("-Sdisable"), QStringLiteral("-S%1.enable").arg(QLatin1String(simbologia))} + extra;
}

// With the checksum on, the EAN and UPC values omit their check digit; the "com digito" EAN cases
// bring it themselves. Short values such as "55" and odd lengths such as "123" exercise the
// component's completion of the text. The minimum lengths are lowered for zbar to accept short
// symbols such as the interleaved "12".
std::vector<CasoLeitura> Casos() {
  return {
      {"EAN-8", bcCodeEAN8, Somente("ean8"), true, {"1234567", "0000000", "9638507", "55"}},
      {"EAN-8 com digito", bcCodeEAN8, Somente("ean8"), false, {"96385074", "00000000"}},
      {"EAN-13", bcCodeEAN13, Somente("ean13"), true,
       {"789123456789", "000000000000", "978014300723", "590123412345", "123"}},
      {"EAN-13 com digito", bcCodeEAN13, Somente("ean13"), false, {"7891234567895", "4006381333931"}},
      {"UPC-A", bcCodeUPC_A, Somente("ean13", {"-Supca.enable"}), true, {"03600029145", "12345678901", "00000000000"}},
      {"UPC-E", bcCodeUPC_E0, Somente("upce"), true,
       {"123456", "654321", "123450", "123451", "123452", "123453", "123454", "000000"},
       [](const QString& t) { return QStringLiteral("0") + t; }},
      {"EAN-2", bcCodeUPC_Supp2, Somente("ean2"), false, {"00", "01", "02", "03", "12", "99", "7"}},
      {"EAN-5", bcCodeUPC_Supp5, Somente("ean5"), false, {"52495", "00000", "12345", "98765", "24680", "13579"}},
      {"Code 39", bcCode39, Somente("code39"), false,
       {"0123456789", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "-. $/+%", "CODE 39", "A"}},
      {"Code 39 ASCII", bcCode39Extended, Somente("code39"), false,
       {Todos(u'!', u'/'), Todos(u':', u'@'), Todos(u'[', u'`'), Todos(u'a', u'z'), Todos(u'{', u'~'),
        QStringLiteral("Mixed Case 123")},
       Identidade,
       DecodificarAsciiCompleto},
      {"Code 93", bcCode93, Somente("code93"), false, {"0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "-. $/+%", "TEST93"}},
      {"Code 93 ASCII", bcCode93Extended, Somente("code93"), false,
       {Todos(u'!', u'/'), Todos(u':', u'@'), Todos(u'[', u'`'), Todos(u'a', u'z'), Todos(u'{', u'~'),
        QStringLiteral("Mixed Case 123")}},
      {"Code 128 A", bcCode128A, Somente("code128"), false, {Todos(u' ', u'?'), Todos(u'@', u'_'), "ABC123"}},
      {"Code 128 B", bcCode128B, Somente("code128"), false,
       {Todos(u' ', u'?'), Todos(u'@', u'_'), Todos(u'`', u'~'), "Dravelt 2.0"}},
      {"Code 128 C", bcCode128C, Somente("code128"), false, {"1234", "123", "00", "9876543210", "0"}},
      {"EAN-128 C", bcCodeEAN128C, Somente("code128"), false,
       {"0112345678901231", "10123456"},
       [](const QString& t) { return QStringLiteral("]C1") + t; }},
      {"EAN-128 C com digito", bcCodeEAN128C, Somente("code128"), true,
       {"0012345678901234567"},
       [](const QString& t) { return QStringLiteral("]C1") + t; }},
      {"EAN-128 A", bcCodeEAN128A, Somente("code128"), false, {"10ABC123"},
       [](const QString& t) { return QStringLiteral("]C1") + t; }},
      {"EAN-128 B", bcCodeEAN128B, Somente("code128"), false, {"10abc123"},
       [](const QString& t) { return QStringLiteral("]C1") + t; }},
      {"2 de 5 intercalado", bcCode_2_5_interleaved, Somente("i25", {"-Si25.min-length=2"}), false,
       {"12", "1234567890", "00000000000000", "123", "17891234567894"}},
      {"Codabar", bcCodeCodabar, Somente("codabar", {"-Scodabar.min-length=1"}), false,
       {"0123456789", "-$:/.+", "A40156B", "C1234D", "31117013206375"}},
  };
}

// Images, expected texts and descriptions grow together, so one index names the same drawing in
// all three and in zbar's answers.
TEST(LeituraZbar, CadaSimbologiaLidaDeVolta) {
  for (const CasoLeitura& caso : Casos()) {
    std::vector<QImage> imagens;
    std::vector<QString> esperados;
    std::vector<QString> descricoes;
    for (const QString& valor : caso.valores) {
      TKpBarcode b;
      b.SetTyp(caso.tipo);
      b.SetText(valor);
      b.SetChecksum(caso.checksum);
      b.SetHeight(60);
      // The symbol is taken once per value, before the width and angle vary, and its text serves
      // all the drawings of that value.
      const SimboloBarras s = b.Simbolo();
      // An encoding error ends the whole test here, whereas a wrong reading further down is
      // reported and the comparison goes on.
      ASSERT_TRUE(s.Valido()) << caso.nome << " " << valor.toStdString() << ": " << s.erro.toStdString();
      // Three widths at two angles make six images per value; the four EAN-8 values make 24.
      for (int modul = 2; modul <= 4; ++modul)
        for (const double angulo : {0.0, 90.0}) {
          b.SetModul(modul);
          b.SetAngle(angulo);
          imagens.push_back(FuncImagemBarcode(b));
          // The expectation starts from the symbol's text, not from the value typed: Code 128-C
          // draws "123" as the pairs 01 23, so zbar reads "0123".
          esperados.push_back(caso.lido(s.texto));
          descricoes.push_back(QStringLiteral("%1 \"%2\" modul %3 a %4").arg(QLatin1String(caso.nome), valor).arg(modul).arg(angulo));
        }
    }
    // One call reads all the images of the symbology, since they share its decoder settings. The
    // loop below relies on one answer per image, in the same order, with an empty one where
    // nothing was read.
    const std::vector<QString> lidos = FuncLerComZbar(imagens, caso.zbar);
    for (std::size_t i = 0; i < imagens.size(); ++i)
      EXPECT_EQ(caso.traduzir(lidos[i]), esperados[i]) << descricoes[i].toStdString();
  }
}

}  // namespace
