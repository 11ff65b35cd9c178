// Bar patterns checked against zint's symbols of the same data and against
// patterns worked out by hand from the published definitions, for every
// symbology and in particular for those that zbar cannot read.
#include <gtest/gtest.h>

#include "LeitorExterno.h"
#include "engine/barras/codificacao/Simbologias.h"
#include "support/TestSupport.h"

namespace {

// Run lengths, bar first ("3111"), as a string of modules ("111010").
QString Modulos(const QString& larguras) {
  QString r;
  bool barra = true;
  for (const QChar c : larguras) {
    r += QString(c.unicode() - u'0', barra ? u'1' : u'0');
    barra = !barra;
  }
  return r;
}

SimboloBarras Codificar(TBarcodeType tipo, const QString& texto, bool checksum = false) {
  return FuncCodificarBarcode(tipo, texto, {checksum, csmModulo10});
}

TEST(PadroesBarras, IguaisAosDoZint) {
  struct Caso {
    TBarcodeType tipo;
    const char* texto;
    bool checksum;
    // zint's wide element in modules; 2 for the symbologies of module
    // counts, whose classes are then 1 to 4 modules.
    int razao;
    QStringList zint;
  };
  const Caso casos[] = {
      {bcCode_2_5_interleaved, "1234", false, 3, {"-b", "3", "-d", "1234"}},
      {bcCode_2_5_interleaved, "17891234567894", false, 3, {"-b", "3", "-d", "17891234567894"}},
      {bcCode_2_5_industrial, "1234", false, 3, {"-b", "7", "-d", "1234"}},
      {bcCode_2_5_industrial, "9876543210", false, 3, {"-b", "7", "-d", "9876543210"}},
      {bcCode39, "CODE 39-$/+%.", false, 2, {"-b", "8", "-d", "CODE 39-$/+%."}},
      {bcCode39, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", false, 2,
       {"-b", "8", "-d", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"}},
      {bcCode39Extended, "abc{}~!@", false, 2, {"-b", "9", "-d", "abc{}~!@"}},
      {bcCode93, "TEST93", false, 2, {"-b", "25", "-d", "TEST93"}},
      {bcCode93, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", false, 2,
       {"-b", "25", "-d", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"}},
      {bcCode93Extended, "abc{}~!@", false, 2, {"-b", "25", "-d", "abc{}~!@"}},
      {bcCode128B, "Hello World", false, 2, {"-b", "20", "-d", "Hello World"}},
      {bcCode128C, "123456", false, 2, {"-b", "20", "-d", "123456"}},
      {bcCodeEAN128C, "0112345678901231", false, 2, {"-b", "16", "-d", "[01]12345678901231"}},
      {bcCodeEAN13, "789123456789", true, 2, {"-b", "13", "-d", "789123456789"}},
      {bcCodeEAN13, "590123412345", true, 2, {"-b", "13", "-d", "590123412345"}},
      {bcCodeEAN8, "1234567", true, 2, {"-b", "13", "-d", "1234567"}},
      {bcCodeUPC_A, "03600029145", true, 2, {"-b", "34", "-d", "03600029145"}},
      {bcCodeUPC_E0, "123456", true, 2, {"-b", "37", "-d", "123456"}},
      {bcCodeUPC_E0, "654323", true, 2, {"-b", "37", "-d", "654323"}},
      {bcCodeUPC_E1, "123456", true, 2, {"-b", "37", "-d", "1123456"}},
      {bcCodeUPC_Supp2, "12", false, 2, {"-b", "13", "-d", "12"}},
      {bcCodeUPC_Supp2, "99", false, 2, {"-b", "13", "-d", "99"}},
      {bcCodeUPC_Supp5, "52495", false, 2, {"-b", "13", "-d", "52495"}},
      {bcCodeUPC_Supp5, "86104", false, 2, {"-b", "13", "-d", "86104"}},
      {bcCodeCodabar, "A40156B", false, 2, {"-b", "18", "-d", "A40156B"}},
      {bcCodeCodabar, "0123456789-$:/.+", false, 2, {"-b", "18", "-d", "A0123456789-$:/.+B"}},
      {bcCodeMSI, "1234567890", false, 2, {"-b", "47", "-d", "1234567890"}},
  };
  for (const Caso& c : casos) {
    const SimboloBarras s = Codificar(c.tipo, QString::fromLatin1(c.texto), c.checksum);
    ASSERT_TRUE(s.Valido()) << c.texto << ": " << s.erro.toStdString();
    const QStringList zint = FuncModulosZint(c.zint);
    ASSERT_EQ(zint.size(), 1) << "zint " << c.zint.join(u' ').toStdString();
    EXPECT_EQ(FuncModulos(s.linhas, c.razao), zint.front()) << c.texto;
  }
}

// PostNet in two rows, as zint writes it: the tall bars' upper part, then
// every bar's lower part. The check digit is the text's own.
TEST(PadroesBarras, PostNetIgualAoDoZint) {
  const SimboloBarras s = Codificar(bcCodePostNet, QStringLiteral("123455"));  // 1+2+3+4+5 = 15: digit 5
  ASSERT_TRUE(s.Valido());
  const QStringList zint = FuncModulosZint({"-b", "40", "-d", "12345"});
  ASSERT_EQ(zint.size(), 2);
  EXPECT_EQ(FuncModulos(s.linhas, 1, true), zint[0]);
  EXPECT_EQ(FuncModulos(s.linhas, 1), zint[1]);
}

// Worked out by hand from the published definitions, as run lengths at a
// wide element of 3 modules (2 for MSI): the start, the characters and the
// stop.
TEST(PadroesBarras, DefinicoesPublicadas) {
  struct Caso {
    TBarcodeType tipo;
    const char* texto;
    int razao;
    const char* larguras;
  };
  const Caso casos[] = {
      // Matrix 2 of 5: start and stop one wide and two narrow bars, each digit
      // b s b s b in its 2 of 5 pattern followed by a narrow space.
      {bcCode_2_5_matrix, "1234", 3,
       "311111"   // start WNNNN and gap
       "311131"   // 1 WNNNW
       "131131"   // 2 NWNNW
       "331111"   // 3 WWNNN
       "113131"   // 4 NNWNW
       "31111"},  // stop
      {bcCode_2_5_matrix, "0", 3, "311111" "113311" "31111"},
      // Industrial 2 of 5: only the bars carry the pattern.
      {bcCode_2_5_industrial, "12", 3,
       "313111"      // start: bars W W N
       "3111111131"  // 1: bars W N N N W
       "1131111131"  // 2: bars N W N N W
       "31113"},     // stop: bars W N W
      // Interleaved 2 of 5: the first digit of a pair in the bars, the second
      // in the spaces.
      {bcCode_2_5_interleaved, "12", 3, "1111" "3113111133" "311"},
      // MSI: start 21, four bits per digit (0 = 12, 1 = 21), stop 121.
      {bcCodeMSI, "12", 2, "21" "12121221" "12122112" "121"},
  };
  for (const Caso& c : casos) {
    const SimboloBarras s = Codificar(c.tipo, QString::fromLatin1(c.texto));
    ASSERT_TRUE(s.Valido()) << c.texto;
    EXPECT_EQ(FuncModulos(s.linhas, c.razao), Modulos(QString::fromLatin1(c.larguras))) << c.texto;
  }
}

// Line codes: "0".."3" spaces, "5".."8" bars, "A".."D" short bars.
TEST(PadroesBarras, CodigosDeLinha) {
  struct Caso {
    TBarcodeType tipo;
    const char* texto;
    const char* codigos;
  };
  const Caso casos[] = {
      // PostNet 12: frame, 1 = short short short tall tall, 2 = s s T s T, frame.
      {bcCodePostNet, "12", "5" "0A0A0A0505" "0A0A050A05" "05"},
      // Code 128-C with 123 is encoded as 01 23: start C 211232, 01 222122,
      // 23 312131, check (105 + 1 + 2 x 23) mod 103 = 49 211331, stop
      // 2331112; bars 1..4 are "5".."8", spaces "0".."3".
      {bcCode128C, "123", "605171" "616061" "706070" "605270" "6270506"},
  };
  for (const Caso& c : casos) {
    const SimboloBarras s = Codificar(c.tipo, QString::fromLatin1(c.texto));
    ASSERT_TRUE(s.Valido());
    EXPECT_EQ(FuncCodigosLinha(s.linhas), QString::fromLatin1(c.codigos)) << c.texto;
  }
  LinhasBarras lidas;
  EXPECT_EQ(FuncLerCodigosLinha(QStringLiteral("5A0D83"), lidas), QString());
  EXPECT_EQ(FuncCodigosLinha(lidas), QStringLiteral("5A0D83"));
}

}  // namespace
