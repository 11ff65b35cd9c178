// The data settings' canonical form after opening and after the dialog.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"

namespace {

// The settings live in the global Projeto, so it is zeroed on both sides of each test: a test
// starts from blank settings and leaves none behind.
class NormalizacaoDadosTest : public ::testing::Test {
 protected:
  void SetUp() override { ProcZerarProjeto(); }
  void TearDown() override { ProcZerarProjeto(); }
};

}  // namespace

TEST_F(NormalizacaoDadosTest, CamposDepoisDeUmVazioEValoresVazios) {
  TConexao& c = Projeto.Conexao;
  c.Selecao = "";  // clearing the navigation field clears the details after it
  c.CampoDetalhes1 = "UF";
  c.CampoDetalhes2 = "Cidade";
  Projeto.CpoUniNom1 = "Doc";
  // A blank alone counts as an empty slot, so "Nome" moves from the third to the second.
  Projeto.CpoUniNom2 = " ";
  Projeto.CpoUniNom3 = "Nome";
  c.Arquivo = "dados.txt";
  // A pair of quotes with nothing between them is an empty value too, and becomes "<Não>".
  c.CmdTxtPar = "\"\"";
  ProcNormalizarPropriedadesDados();
  EXPECT_EQ(c.CampoDetalhes1, "<Não>");
  EXPECT_EQ(c.CampoDetalhes2, "<Não>");
  EXPECT_EQ(c.CampoDetalhes3, "<Não>");
  // The unique fields move up into an empty slot before them: the key is
  // the same whichever slot the user filled first.
  EXPECT_EQ(Projeto.CpoUniNom1, "Doc");
  EXPECT_EQ(Projeto.CpoUniNom2, "Nome");
  EXPECT_EQ(Projeto.CpoUniNom3, "<Não>");
  EXPECT_EQ(c.Arquivo, "dados.txt");
  EXPECT_EQ(c.CmdTxtExe, "<Não>");
  EXPECT_EQ(c.CmdTxtPar, "<Não>");
  EXPECT_EQ(c.BancoNome, "<Não>");
  EXPECT_EQ(c.BancoTabela, "<Não>");
}

TEST_F(NormalizacaoDadosTest, CampoUnicoNaSegundaCaixaSobeParaAPrimeira) {
  const struct {
    QString antes[3], depois[3];
  } casos[] = {
      {{"<Não>", "Nome", "<Não>"}, {"Nome", "<Não>", "<Não>"}},
      {{"", "", "Setor"}, {"Setor", "<Não>", "<Não>"}},
      {{"Doc", "<Não>", "Setor"}, {"Doc", "Setor", "<Não>"}},
      {{"<Não>", "<Não>", "<Não>"}, {"<Não>", "<Não>", "<Não>"}},
  };
  // All three slots are written each round, since the call before left its own result in them.
  // "<Não>" on input counts as empty just like "", so normalising settings that are already normal
  // changes nothing, as the last row shows; filled slots keep their order, "Doc" before "Setor".
  for (const auto& k : casos) {
    Projeto.CpoUniNom1 = k.antes[0];
    Projeto.CpoUniNom2 = k.antes[1];
    Projeto.CpoUniNom3 = k.antes[2];
    ProcNormalizarPropriedadesDados();
    EXPECT_EQ(QStringList({Projeto.CpoUniNom1, Projeto.CpoUniNom2, Projeto.CpoUniNom3}),
              QStringList({k.depois[0], k.depois[1], k.depois[2]}))
        << k.antes[0].toStdString() << " / " << k.antes[1].toStdString() << " / " << k.antes[2].toStdString();
  }
}

TEST_F(NormalizacaoDadosTest, CriacaoOdbcDaNomeAoBanco) {
  // The expected name is built from the running executable's own name in capitals, so the test
  // holds whatever the test program is called.
  const QString programa = FuncMaiusculas(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  const struct {
    int tipo;
    QString nome;
  } casos[] = {{0, "<Não>"}, {1, programa + "_MDB"}, {2, programa + "_XLS"}, {3, programa + "_CSV"}};
  // BancoNome is not cleared between rounds: the name ending in "_MDB" from type 1 is still there
  // when type 2 runs, and must give way to the one ending in "_XLS".
  for (const auto& k : casos) {
    Projeto.Conexao.CfgOdbcAtv = true;
    // Set again each round because the normalisation turns it off, for type 0 as well, where no
    // bank name is given.
    Projeto.Conexao.SuporteDBF = true;
    Projeto.Conexao.CfgOdbcDrv = quint8(k.tipo);
    ProcNormalizarPropriedadesDados();
    EXPECT_EQ(Projeto.Conexao.BancoNome, k.nome);
    EXPECT_FALSE(Projeto.Conexao.SuporteDBF);  // creation turns native access off
  }
}
