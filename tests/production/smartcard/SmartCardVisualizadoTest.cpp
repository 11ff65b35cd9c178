// The data viewer's smart-card texts: a sector trailer read or to be
// written shows its access digits but never its keys, and a trailer that
// cannot be composed shows why instead of digits.
#include <gtest/gtest.h>

#include "engine/projeto/Projeto.h"
#include "production/smartcard/ControleTeste.h"
#include "production/smartcard/SmartCardVisualizado.h"

namespace {

// The reader's fields NOME (block 4) and QTD (block 5), both in sector 1.
class SmartCardVisualizado : public ControleTeste {};

}  // namespace

TEST_F(SmartCardVisualizado, TrailerMostraSoOsDigitosDeAcesso) {
  Projeto.MfrBlc[7].DadosLidos = "A0A1A2A3A4A5FF078069B0B1B2B3B4B5";
  const QStringList linhas = FuncLinhasBlocosLeitura();
  ASSERT_EQ(linhas.size(), 3);
  EXPECT_EQ(linhas[2], "| BLOCO 007 (SETOR 01 : CHAVE) | ************FF078069************ |");
  for (const QString& l : linhas) EXPECT_FALSE(l.contains("A0A1A2")) << l.toStdString();
}

TEST_F(SmartCardVisualizado, TrailerAGravarSemChavesOuComARecusa) {
  TMfrSet& setor = Projeto.MfrSet[1];
  setor.MfrSetCnd = true;
  // Without a key the trailer is refused: the line tells why.
  QStringList linhas = FuncLinhasBlocosGravacao();
  ASSERT_EQ(linhas.size(), 1);
  EXPECT_TRUE(linhas[0].startsWith("| BLOCO 007 (SETOR 01 : CHAVE) | ")) << linhas[0].toStdString();
  EXPECT_FALSE(linhas[0].contains("****")) << linhas[0].toStdString();
  setor.MfrSetCAA = "A0A1A2A3A4A5";
  setor.MfrSetCBA = "B0B1B2B3B4B5";
  linhas = FuncLinhasBlocosGravacao();
  ASSERT_EQ(linhas.size(), 1);
  EXPECT_FALSE(linhas[0].contains("A0A1A2")) << linhas[0].toStdString();
  EXPECT_FALSE(linhas[0].contains("B0B1B2")) << linhas[0].toStdString();
}
