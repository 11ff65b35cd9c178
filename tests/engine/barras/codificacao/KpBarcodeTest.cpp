// The encoder component's properties: defaults, the accepted module widths,
// the width read and write, the change event, the ratio each type takes.
#include <gtest/gtest.h>

#include "engine/barras/codificacao/KpBarcode.h"
#include "engine/barras/codificacao/Simbologias.h"
#include "support/TestSupport.h"

namespace {

TEST(KpBarcode, ValoresIniciais) {
  const TKpBarcode b;
  EXPECT_EQ(b.Height(), 0);
  EXPECT_EQ(b.Text(), QString());
  EXPECT_EQ(b.Top(), 0);
  EXPECT_EQ(b.Left(), 0);
  EXPECT_EQ(b.Modul(), 1);
  EXPECT_EQ(b.Ratio(), 2.0);
  EXPECT_EQ(b.Typ(), bcCodeEAN13);
  EXPECT_FALSE(b.Checksum());
  EXPECT_EQ(b.CheckSumMethod(), csmModulo10);
  EXPECT_EQ(b.Angle(), 0.0);
  EXPECT_EQ(b.ShowText(), bcoNone);
  EXPECT_EQ(b.ShowTextPosition(), stpTopLeft);
  EXPECT_EQ(b.Color(), QColor(Qt::white));
  EXPECT_EQ(b.ColorBar(), QColor(Qt::black));
}

TEST(KpBarcode, ModulSomenteDeUmA49) {
  TKpBarcode b;
  b.SetModul(49);
  EXPECT_EQ(b.Modul(), 49);
  b.SetModul(50);  // refused: the old value stays
  EXPECT_EQ(b.Modul(), 49);
  b.SetModul(0);
  EXPECT_EQ(b.Modul(), 49);
}

TEST(KpBarcode, EscreverLarguraMudaModul) {
  TKpBarcode b;
  b.SetTyp(bcCode128C);
  b.SetText(QStringLiteral("1234"));
  b.SetModul(2);
  const int largura = b.Width();
  EXPECT_EQ(largura, (11 * 4 + 13) * 2);  // start, two pairs, check, stop
  b.SetWidth(2 * largura);  // value x Modul div width
  EXPECT_EQ(b.Modul(), 4);
  EXPECT_EQ(b.Width(), 2 * largura);
}

TEST(KpBarcode, EventoDeMudancaEAssign) {
  TKpBarcode b;
  int mudancas = 0;
  b.OnChange = [&](const TKpBarcode&) { ++mudancas; };
  b.SetText(QStringLiteral("123"));
  b.SetText(QStringLiteral("123"));  // the same value changes nothing
  b.SetHeight(40);
  b.SetModul(99);  // refused
  EXPECT_EQ(mudancas, 2);

  TKpBarcode copia;
  copia.Assign(b);
  EXPECT_EQ(copia.Text(), QStringLiteral("123"));
  EXPECT_EQ(copia.Height(), 40);
  copia.SetTop(5);  // the event came along
  EXPECT_EQ(mudancas, 3);
}

TEST(KpBarcode, RazaoDeCadaTipo) {
  struct Caso {
    TBarcodeType tipo;
    double pedida, usada;
  };
  const Caso casos[] = {
      {bcCode39, 5, 3},          {bcCode39, 1, 2},          {bcCode_2_5_matrix, 2, 2.25},
      {bcCode_2_5_matrix, 4, 3}, {bcCode128B, 5, 5},        {bcCode93, 1.5, 1.5},
      {bcCodeMSI, 4, 4},         {bcCodePostNet, 0.5, 0.5}, {bcCodeEAN13, 2.5, 2.5},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncRazaoEfetiva(c.tipo, c.pedida), c.usada) << c.tipo;
}

TEST(KpBarcode, ClassesDeLargura) {
  TKpBarcode b;
  b.SetTyp(bcCode39);
  b.SetModul(3);
  b.SetRatio(2.5);  // w1 = round(7.5) = 8 (half to even), w2 = 12, w3 = 16
  EXPECT_EQ(b.Larguras(), (LargurasClasses{3, 8, 12, 16}));
  b.SetModul(5);  // round(12.5) = 12
  EXPECT_EQ(b.Larguras(), (LargurasClasses{5, 12, 18, 24}));
}

TEST(KpBarcode, Ean13SemChecksum) {
  const SimboloBarras doze = FuncCodificarBarcode(bcCodeEAN13, QStringLiteral("789123456789"));
  EXPECT_TRUE(doze.Valido());
  EXPECT_EQ(doze.texto, QStringLiteral("0789123456789"));  // left-padded to 13
  EXPECT_EQ(doze.linhas.size(), 59u);  // 3 + 6 x 4 + 5 + 6 x 4 + 3 elements
}

}  // namespace
