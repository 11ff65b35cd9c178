// Every message of the encoder component and of the barcode layer, each for
// its cause.
#include <gtest/gtest.h>

#include <functional>

#include "engine/barras/codificacao/Code128.h"
#include "engine/barras/GeracaoCodigoBarras.h"
#include "engine/barras/codificacao/Simbologias.h"
#include "support/TestSupport.h"

namespace {

// Encodes the text through the component's function and keeps only the error, so a case is one
// call and one string. The text is read as UTF-8, so "é" reaches the encoder as one character and
// the message can quote it whole. The check digit, when asked for, is modulo 10.
QString Componente(TBarcodeType tipo, const char* texto, bool checksum = false) {
  return FuncCodificarBarcode(tipo, QString::fromUtf8(texto), {checksum, csmModulo10}).erro;
}

// Runs the whole layer, markers and checks included, and returns its error; the bitmap is thrown
// away. An unknown standard such as 19 is passed on as it is, since refusing it is the layer's
// part.
QString Camada(int padrao, const QString& texto) {
  ParametrosCodigoBarras p;
  p.Padrao = padrao;
  p.Texto = texto;
  p.AlturaBarras = 10;
  TKpBarcode b;
  // The size quoted by the "bitmap too wide" case depends on this module and on the height of 10
  // above; change either and the expected text changes too.
  b.SetModul(4);
  QImage bitmap;
  return ProcGerarCodigoBarras(bitmap, b, p);
}

// The cases enter at four levels: the component's function, single encoders called directly, the
// component object with its widths, and the layer. Each one must give its message exactly,
// punctuation included.
TEST(MensagensBarras, CadaMensagemPorSuaCausa) {
  struct Caso {
    const char* causa;
    // A function and not a ready string: the case runs only when the loop calls it, and lambdas of
    // different types fit the same field.
    std::function<QString()> erro;
    const char* mensagem;
  };
  // Where a message quotes a character, it is the first one refused: "ab" in Code 93 names a, "Ab"
  // in Code 39 names b. A check digit takes one place of the fixed length, so EAN-13 refuses 14
  // digits without it and already 13 with it. The component quotes a tab raw, the layer writes it
  // as #9.
  const Caso casos[] = {
      // The component's messages.
      {"numeric type with a letter", [] { return Componente(bcCodeEAN13, "12a"); }, "Barcode must be numeric"},
      {"numeric type, inner space", [] { return Componente(bcCode_2_5_interleaved, " 12 3 "); },
       "Barcode must be numeric"},
      {"type above 22", [] { return Componente(TBarcodeType(23), "1"); }, "TKpBarcode: wrong BarcodeType"},
      {"Code 93 outside its table", [] { return Componente(bcCode93, "ab"); }, "TKpBarcode:Code93 bad Data <a>"},
      {"Code 93 full ASCII beyond 127", [] { return Componente(bcCode93Extended, "aé"); },
       "TKpBarcode:Code93 bad Data <é>"},
      {"EAN-8 of 9 digits", [] { return Componente(bcCodeEAN8, "123456789"); }, "Invalid Text len (EAN8)"},
      {"EAN-13 of 14 digits", [] { return Componente(bcCodeEAN13, "12345678901234"); }, "Invalid Text len (EAN13)"},
      {"EAN-13 of 13 digits and a check digit", [] { return Componente(bcCodeEAN13, "1234567890123", true); },
       "Invalid Text len (EAN13)"},
      {"another type in the Code 128 encoder",
       [] {
         LinhasBarras linhas;
         // Called directly because the type would otherwise lead to the Code 39 encoder, and this
         // message could not appear.
         return FuncCodificarCode128(bcCode39, QStringLiteral("A"), linhas);
       },
       "TKpBarcode: wrong BarcodeType in Code_128"},
      {"line code outside the table",
       [] {
         LinhasBarras linhas;
         // The line code goes straight to its reader, with no symbology in between to build it.
         return FuncLerCodigosLinha(QStringLiteral("504"), linhas);
       },
       "TKpBarcode: internal Error"},
      {"width class beyond a signed byte",
       [] {
         TKpBarcode b;
         b.SetTyp(bcCode39);
         b.SetText(QStringLiteral("A"));
         // 49 is the widest module the setter accepts, and a ratio of 3 is one Code 39 takes
         // unchanged. Each value is valid alone; only their product passes 127, so the error shows
         // when the widths are worked out.
         b.SetModul(49);
         b.SetRatio(3);  // w1 = 147
         return b.Erro();
       },
       "Range check error"},
      {"ratio making a zero-width class",
       [] {
         TKpBarcode b;
         b.SetTyp(bcCode128B);
         b.SetText(QStringLiteral("A"));
         // Needs a type that uses the ratio as given: Code 39 would raise 0.1 to 2. The module
         // stays at its default of 1; with 10 the class would be 1 and no longer zero.
         b.SetRatio(0.1);  // w1 = round(0.1) = 0
         return b.Erro();
       },
       "Range check error"},
      // Characters that the symbology cannot hold are refused, never replaced.
      {"Code 39 small letter", [] { return Componente(bcCode39, "Ab"); }, "TKpBarcode:Code39 bad Data <b>"},
      {"Code 39 start character", [] { return Componente(bcCode39, "A*"); }, "TKpBarcode:Code39 bad Data <*>"},
      {"Code 39 full ASCII beyond 127", [] { return Componente(bcCode39Extended, "€"); },
       "TKpBarcode:Code39 bad Data <€>"},
      {"Code 128 A small letter", [] { return Componente(bcCode128A, "Ab"); }, "TKpBarcode:Code128 bad Data <b>"},
      {"Code 128 B control character", [] { return Componente(bcCode128B, "A\tB"); },
       "TKpBarcode:Code128 bad Data <\t>"},
      {"EAN-128 B beyond ASCII", [] { return Componente(bcCodeEAN128B, "ç"); }, "TKpBarcode:Code128 bad Data <ç>"},
      {"Codabar letter inside", [] { return Componente(bcCodeCodabar, "1A2"); }, "TKpBarcode:Codebar bad Data <A>"},
      {"Codabar outside its table", [] { return Componente(bcCodeCodabar, "A1*B"); }, "TKpBarcode:Codebar bad Data <*>"},
      {"UPC-A too long", [] { return Componente(bcCodeUPC_A, "1234567890123"); }, "Invalid Text len (UPC_A)"},
      {"UPC-E too long", [] { return Componente(bcCodeUPC_E0, "12345678"); }, "Invalid Text len (UPC_E0)"},
      {"UPC-E1 too long", [] { return Componente(bcCodeUPC_E1, "1234567", true); }, "Invalid Text len (UPC_E1)"},
      {"2-digit add-on too long", [] { return Componente(bcCodeUPC_Supp2, "123"); }, "Invalid Text len (UPC Supp2)"},
      {"5-digit add-on too long", [] { return Componente(bcCodeUPC_Supp5, "123456"); }, "Invalid Text len (UPC Supp5)"},
      // The layer's messages, and the component's passing through it.
      {"line break outside the Code 128 family", [] { return Camada(0, QStringLiteral("12\r\n34")); },
       "O PADRÃO DE CÓDIGO DE BARRAS \"2 de 5 Intercalado (Code25i, ITF)\" NÃO ACEITA O CARACTERE QUEBRA DE LINHA !"},
      {"own Code 128, control character in set A", [] { return Camada(2, QStringLiteral("[FNC1]A\tB")); },
       "O PADRÃO DE CÓDIGO DE BARRAS \"Code128-A\" NÃO ACEITA O CARACTERE #9 !"},
      {"own Code 128, letter in set C", [] { return Camada(17, QStringLiteral("12[FNC1]x")); },
       "O PADRÃO DE CÓDIGO DE BARRAS \"EAN128-C\" NÃO ACEITA O CARACTERE \"x\" !"},
      {"standard outside 0..18", [] { return Camada(19, QStringLiteral("1")); },
       "PADRÃO DE CÓDIGO DE BARRAS DESCONHECIDO (19) !"},
      // (1000 values, start and check) x 11 + 13 modules of 4 pixels, and the
      // extra column of the bitmap.
      {"bitmap too wide", [] { return Camada(3, QString(1000, u'a')); },
       "O CÓDIGO DE BARRAS É GRANDE DEMAIS PARA SER DESENHADO (44141 x 10 PIXELS) !"},
      {"component message through the layer", [] { return Camada(1, QStringLiteral("A@")); },
       "TKpBarcode:Code39 bad Data <@>"},
  };
  // A mismatch does not stop the loop, so one run shows each failing case by its cause.
  for (const Caso& c : casos) EXPECT_EQ(c.erro(), QString::fromUtf8(c.mensagem)) << c.causa;
}

}  // namespace
