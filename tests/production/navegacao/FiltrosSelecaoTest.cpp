// The filter lists of the move-selection window come from FILTROS1.TXT and
// FILTROS2.TXT in the program folder, one filter a line (CRLF or LF, blank
// lines kept as items); a list whose file cannot be read stays as it was;
// "Editar Filtros" creates a missing file empty.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/ambiente/Pastas.h"
#include "production/navegacao/FiltrosSelecao.h"
#include "support/TestSupport.h"

namespace {

class FiltrosSelecaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirPastaPrograma(dir.path());
    FiltrosSelecao = {};
  }
  void TearDown() override {
    DefinirPastaPrograma(QString());
    FiltrosSelecao = {};
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(FiltrosSelecaoTest, ListasLidasDosArquivos) {
  for (const char* nome : {"FILTROS1.TXT", "FILTROS2.TXT"})
    ASSERT_TRUE(QFile::copy(CaminhoFixture(QStringLiteral("navegacao/") + nome), dir.filePath(nome)));
  EXPECT_EQ(FuncArquivoFiltrosSelecao(1), dir.filePath("FILTROS1.TXT"));
  ProcLerFiltrosSelecao();
  EXPECT_EQ(FiltrosSelecao.Inicial, QStringList({"AB*,*ZZ", "Santos"}));
  EXPECT_EQ(FiltrosSelecao.Final, QStringList({"*Campinas", "", QStringLiteral("Zé*")}));

  // A file gone leaves its list as it was; the other is read again.
  ASSERT_TRUE(QFile::remove(dir.filePath("FILTROS1.TXT")));
  GravarArquivo(dir.filePath("FILTROS2.TXT"), "X*\r\n");
  ProcLerFiltrosSelecao();
  EXPECT_EQ(FiltrosSelecao.Inicial, QStringList({"AB*,*ZZ", "Santos"}));
  EXPECT_EQ(FiltrosSelecao.Final, QStringList({"X*"}));
}

TEST_F(FiltrosSelecaoTest, EditarCriaArquivoVazio) {
  const QString arquivo = FuncCriarArquivoFiltrosSelecao(2);
  EXPECT_EQ(arquivo, dir.filePath("FILTROS2.TXT"));
  EXPECT_EQ(LerArquivo(arquivo), QByteArray());
  GravarArquivo(arquivo, "A*\r\n");
  FuncCriarArquivoFiltrosSelecao(2);  // an existing file is kept
  EXPECT_EQ(LerArquivo(arquivo), QByteArray("A*\r\n"));
}
