// The barcode layer's reading of a content: markers, segments, normalisation
// per standard, check digit, fill and fixed lengths.
#include <gtest/gtest.h>

#include "AuxiliaresMotor.h"
#include "engine/barras/PadroesCodigoBarras.h"
#include "support/TestSupport.h"

namespace {

enum Padrao {
  Itf = 0, Code39 = 1, C128A = 2, C128B = 3, C128C = 4, Ean8 = 5, Ean13 = 6, Ean14 = 7, Industrial = 8,
  PostNet = 9, Supl2 = 10, Supl5 = 11, Codabar = 12, Dimep = 13, C128CImpar = 14, Ean128A = 15,
  Ean128B = 16, Ean128C = 17, Ean128CImpar = 18,
};

// Segments written as "code:text" joined by "|".
QString Descrever(const SegmentosCodigoBarras& s) {
  QStringList partes;
  for (const SegmentoCodigoBarras& seg : s.segmentos) partes << QStringLiteral("%1:%2").arg(seg.codigo).arg(seg.texto);
  return partes.join(u'|');
}

TEST(SegmentosCodigoBarras, ListaDosPadroes) {
  QStringList lista{QStringLiteral("antigo")};
  ProcListarPadroesCodigoBarras(lista);
  ASSERT_EQ(lista.size(), 19);
  EXPECT_EQ(lista.front(), QStringLiteral("2 de 5 Intercalado (Code25i, ITF)"));
  EXPECT_EQ(lista[8], QStringLiteral("2 de 5 Industrial (Não Intercalado)"));
  EXPECT_EQ(lista[10], QStringLiteral("UPC Suplementar 2 Dígitos"));
  EXPECT_EQ(lista[14], QStringLiteral("Code128-C Ímpar (Shift-B)"));
  EXPECT_EQ(lista.back(), QStringLiteral("EAN128-C Ímpar (Shift-B)"));
  QStringList comProporcao;
  for (int codigo = -1; codigo <= 19; ++codigo)
    if (FuncCodigoBarrasAceitaProporcao(codigo)) comProporcao << QString::number(codigo);
  EXPECT_EQ(comProporcao.join(u','), QStringLiteral("0,1,7,8,12,13"));
  EXPECT_EQ(FuncRazaoCodigoBarras(1, 1), 3.0);  // "3 x 1"
  EXPECT_EQ(FuncRazaoCodigoBarras(1, 0), 2.0);
  EXPECT_EQ(FuncRazaoCodigoBarras(2, 1), 2.0);  // Code 128 takes no proportion
}

TEST(SegmentosCodigoBarras, MarcadoresENormalizacao) {
  struct Caso {
    int padrao;
    const char* texto;
    const char* esperado;
  };
  const Caso casos[] = {
      // Each set marker starts a segment in its set; before the first one is
      // an empty segment in the standard's own set.
      {C128B, "[COD-C]1234[COD-A]AB", "3:|4:1234|2:AB"},
      {C128B, "[cod-c]12[Cod-b]x", "3:|4:12|3:x"},  // any case
      {C128A, "ab[COD-B]cd", "2:AB|3:cd"},  // set A is upper-cased, set B kept
      {C128B, "ab[COD-C]1x3", "3:ab|4:0103"},  // set C: digits only, even length
      // The odd "Shift-B" standards put an odd text's last digit into set B.
      {C128CImpar, "12345", "14:1234|3:5"},
      {Ean128CImpar, "123", "18:12|3:3"},
      {C128CImpar, "1234", "14:1234"},
      // Segments with function markers are left alone.
      {Ean128A, "[FNC1]ab[bs]c", "15:[FNC1]ab[bs]c"},
      {C128C, "12[FNC1]3", "4:12[FNC1]3"},
      // A line break of the text itself starts a segment in the same set,
      // nothing of it removed.
      {C128B, "AB\r\nCDEFGHIJ\nK\rL", "3:AB|3:CDEFGHIJ|3:K|3:L"},
      {C128C, "[COD-A]ab\ncd", "4:|2:AB|2:CD"},
      // Outside the Code 128 family markers are text like any other.
      {Code39, "[cod-a]x", "1:[COD-A]X"},
      {Ean13, "[FNC1]2", "6:0000000000102"},
      // Digits only, fixed lengths.
      {Itf, "123", "0:0123"},
      {Itf, "12a4", "0:1204"},
      {Ean8, "12", "5:00000012"},
      {Ean13, "12345678901234", "6:2345678901234"},  // the last 13
      {Ean14, "1234567890123", "7:01234567890123"},
      {Supl2, "7", "10:07"},
      {Supl5, "1234567", "11:34567"},
      {Industrial, "1 2", "8:102"},
      {PostNet, "01310-100", "9:013100100"},
      {Dimep, "12", "13:12"},
      {C128C, "123", "4:0123"},
      {Ean128C, "12345", "17:012345"},
      // Codabar keeps digits and "$+-./:" only.
      {Codabar, "A12B", "12:0120"},
      {Codabar, "$+-./:x9", "12:$+-./:09"},
      {C128B, "Mixed case ~", "3:Mixed case ~"},
      // Accents go first (the engine's helper), then the rules of the code.
      {Code39, "ação", "1:ACAO"},
      {C128B, "Pão", "3:Pao"},
      // An empty text, or one that says "<Não>", is "0".
      {Code39, "", "1:0"},
      {Ean8, "<Não>", "5:00000000"},
  };
  for (const Caso& c : casos) {
    const SegmentosCodigoBarras s =
        FuncSegmentosCodigoBarras(QString::fromUtf8(c.texto), c.padrao, {}, AuxiliaresMotor());
    EXPECT_EQ(s.erro, QString()) << c.texto;
    EXPECT_EQ(Descrever(s), QString::fromUtf8(c.esperado)) << c.padrao << " " << c.texto;
  }
}

TEST(SegmentosCodigoBarras, QuebraDeLinhaForaDaFamilia128) {
  for (const int padrao : {Itf, Code39, Ean13, Codabar, Dimep, PostNet}) {
    const SegmentosCodigoBarras s = FuncSegmentosCodigoBarras(QStringLiteral("12\n34"), padrao);
    EXPECT_TRUE(s.segmentos.empty()) << padrao;
    EXPECT_TRUE(s.erro.contains(QStringLiteral("QUEBRA DE LINHA"))) << padrao;
  }
}

TEST(SegmentosCodigoBarras, DigitoVerificadorECompletar) {
  struct Caso {
    int padrao;
    const char* texto;
    ConteudoCodigoBarras conteudo;
    const char* esperado;
  };
  const Caso casos[] = {
      {Ean13, "789123456789", {1, 1, 0, 0}, "6:7891234567895"},           // appended
      {Ean13, "7891234567890", {1, 2, 0, 0}, "6:7891234567895"},          // replaced
      {Ean13, "789123456789", {1, 3, 0, 0}, "6:0000000000005"},           // only the digit
      {C128C, "111444777", {2, 1, 0, 0}, "4:011144477735"},  // CPF: two digits, even length
      // The digit goes to the last segment before its length is fixed.
      {C128B, "[COD-C]12", {1, 1, 0, 0}, "3:|4:0123"},
      {Code39, "12", {0, 1, 1, 6}, "1:000012"},                            // zeros before
      {C128B, "12", {0, 0, 4, 5}, "3:12   "},                              // spaces after
      {C128B, "[COD-C]12", {0, 0, 1, 5}, "3:000|4:12"},                    // before the first
      {Itf, "12", {0, 0, 3, 5}, "0:000012"},                               // spaces become zeros
      {Code39, "1234", {0, 0, 1, 3}, "1:1234"},                            // longer than the fill
  };
  for (const Caso& c : casos) {
    const SegmentosCodigoBarras s =
        FuncSegmentosCodigoBarras(QString::fromUtf8(c.texto), c.padrao, c.conteudo, AuxiliaresMotor());
    EXPECT_EQ(Descrever(s), QString::fromUtf8(c.esperado)) << c.padrao << " " << c.texto;
  }
}

}  // namespace
