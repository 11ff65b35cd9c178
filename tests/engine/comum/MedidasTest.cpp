/*
 * Checks how measures in millimetres are written as text and read back from what a user types.
 * Writing gives two decimals, the locale's comma and the mm suffix, with or without zero padding.
 * Reading accepts a unit before or after the number and, for text it cannot read, shows one error
 * box and returns the caller's default.
 */
#include <gtest/gtest.h>

#include "engine/comum/Medidas.h"
#include "support/TestSupport.h"

namespace {

const QString MedidaInvalida =
    QStringLiteral("MEDIDA INVÁLIDA !\r\rMM = MILÍMETROS\rCM = CENTÍMETROS\rPO = POLEGADAS");

TEST(Medidas, TextoComSeparadorDoLocale) {
  // The test locale is pt_BR.
  EXPECT_EQ(FuncMedidaTexto(12.5), QStringLiteral("12,50mm"));
  // The value is rounded to two decimals, so 1234.567 ends in ,57.
  EXPECT_EQ(FuncMedidaTexto(1234.567), QStringLiteral("1234,57mm"));  // no digit grouping
  EXPECT_EQ(FuncMedidaTexto(0), QStringLiteral("0,00mm"));
  EXPECT_EQ(FuncMedidaTextoZeros(12.5), QStringLiteral("0012,50mm"));
  EXPECT_EQ(FuncMedidaTextoZeros(12345.5), QStringLiteral("12345,50mm"));  // not cut
  // Zero-padded measures sort as texts.
  EXPECT_LT(FuncMedidaTextoZeros(9.99), FuncMedidaTextoZeros(100));
  // The order holds up to four integer digits: 12345,50mm would sort before 9999,00mm.
  EXPECT_LT(FuncMedidaTextoZeros(100), FuncMedidaTextoZeros(1000));
}

TEST(Medidas, LerMedidaComUnidades) {
  struct Caso {
    const char* texto;
    double mm;
  };
  const Caso casos[] = {
      {"12", 12},      {"12,5", 12.5},  {"12.5", 12.5}, {"", 0},         {"   ", 0},
      {"2cm", 20},     {"1CM", 10},     {"1 po", 25.43}, {"1 PO", 25.43}, {"PO 2", 50.86},
      {"MM 7", 7},     {"7mm", 7},      {"cm 2,5", 25},  {"-3", -3},
      // "MM" goes first and stays removed: "1CMMM" -> "1CM" -> centimetres.
      {"1CMMM", 10},
  };
  RoteiroMensagens roteiro;
  // The default of -1 matches no expected value, so a silent fallback would fail the case. Empty
  // or blank text counts as 0, without a box.
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(FuncLerMedida(QString::fromUtf8(c.texto), -1), c.mm) << c.texto;
  EXPECT_TRUE(roteiro->caixas.isEmpty());
}

TEST(Medidas, MedidaInvalidaAvisaEDevolveOPadrao) {
  for (const char* texto : {"10XY", "MM", "1,2,3", "2 KM", "1POPO"}) {
    // A new script for each text, so the count of one box belongs to that text alone.
    RoteiroMensagens roteiro;
    EXPECT_DOUBLE_EQ(FuncLerMedida(QString::fromUtf8(texto), 3.25), 3.25) << texto;
    ASSERT_EQ(roteiro->caixas.size(), 1) << texto;
    EXPECT_EQ(roteiro->caixas[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(roteiro->caixas[0].texto, MedidaInvalida);
  }
}

}  // namespace
