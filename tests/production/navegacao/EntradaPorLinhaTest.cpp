// The record of a data line is found by its whole line number: lines past
// 99,999 never match a line that ends in the same five digits.
#include <gtest/gtest.h>

#include "production/navegacao/EntradaPorLinha.h"

TEST(EntradaPorLinha, ComparaONumeroInteiroDaLinha) {
  const QStringList entradas{QStringLiteral("Ana : 23456"), QStringLiteral("Bia : 00001"),
                             QStringLiteral("Caio : Setor : 123456"), QStringLiteral("Davi : 223456")};
  const struct {
    qint32 linha;
    int indice;
  } casos[] = {{123456, 2}, {23456, 0}, {223456, 3}, {1, 1}, {3456, -1}, {0, -1}, {999999, -1}};
  for (const auto& c : casos) EXPECT_EQ(FuncIndiceEntradaLinha(entradas, c.linha), c.indice) << c.linha;
}

TEST(EntradaPorLinha, LinhaContadaDesdeAPrimeira) {
  const QStringList entradas{QStringLiteral("Ana : 00005"), QStringLiteral("Caio : 123460")};
  // With the first counted line at 5, line 5 is the first.
  EXPECT_EQ(FuncIndiceEntradaLinhaContada(entradas, 1, 5), 0);
  EXPECT_EQ(FuncIndiceEntradaLinhaContada(entradas, 123456, 5), 1);
  EXPECT_EQ(FuncIndiceEntradaLinhaContada(entradas, 2, 5), -1);
}
