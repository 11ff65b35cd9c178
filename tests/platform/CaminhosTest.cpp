// Windows-written paths found on a case-sensitive file system.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/Caminhos.h"
#include "support/TestSupport.h"

TEST(Caminhos, AchaCadaParteIgnorandoACaixa) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("Dados/Fotos 2026"));
  GravarArquivo(dir.filePath("Dados/Fotos 2026/Ana.JPG"), "x");
  const QString real = dir.filePath("Dados/Fotos 2026/Ana.JPG");
  EXPECT_EQ(FuncCaminhoReal(dir.path() + "\\dados\\FOTOS 2026\\ana.jpg"), real);
  EXPECT_EQ(FuncCaminhoReal(real), real);
  // A part that cannot be found leaves the path as written (slashes turned).
  EXPECT_EQ(FuncCaminhoReal(dir.path() + "\\dados\\falta\\ana.jpg"), dir.path() + "/dados/falta/ana.jpg");
  EXPECT_EQ(FuncEntradaNaPasta(dir.filePath("Dados"), "fotos 2026"), dir.filePath("Dados/Fotos 2026"));
  EXPECT_EQ(FuncEntradaNaPasta(dir.filePath("Dados"), "nada"), dir.filePath("Dados/nada"));
}
