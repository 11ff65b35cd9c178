// The SQL command of a database source: the standard command, the typed
// one, a stored query, and the expansion that keeps every value data.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Pastas.h"
#include "engine/comum/ComandoSql.h"
#include "engine/projeto/Projeto.h"
#include "production/banco/ComandoImportacao.h"
#include "production/banco/ListasBanco.h"
#include "support/TestSupport.h"

namespace {

// Each test sets fields of the global Projeto and compares the SQL text that FuncComandoSql or
// FuncComandoSqlPadrao returns, along with what the call leaves in ListasBanco and Projeto. SetUp
// starts from a cleared project with a connected source on table "pessoas", so a test states only
// what differs.
class ComandoImportacaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pasta_.isValid());
    ProcZerarProjeto();
    // Stored queries are found as .sql files in the project file's folder, so this path makes
    // pasta_ that folder.
    InformacoesSistema.EditArqProjeto = pasta_.filePath("cracha.vqp");
    Projeto.EstiloProjetoDados = 2;
    Projeto.Conexao.BancoConectar = true;
    Projeto.Conexao.BancoTabela = "pessoas";
  }
  void TearDown() override {
    ProcZerarProjeto();
    // Both globals outlive the test, and this path would name a temporary folder that is about to
    // be deleted.
    InformacoesSistema = TInformacoesSistema{};
  }
  QTemporaryDir pasta_;
};

TEST_F(ComandoImportacaoTest, ComandoPadrao) {
  struct {
    const char* tabela;
    const char* comando;
  } const casos[] = {
      {"pessoas", "SELECT * FROM pessoas"},
      {" dbo.Cadastro_2 ", "SELECT * FROM dbo.Cadastro_2"},
      {"minha tabela", "SELECT * FROM \"minha tabela\""},
      {"x\";DROP TABLE y;--", "SELECT * FROM \"x\"\";DROP TABLE y;--\""},
  };
  // Plain and dotted names are trimmed and go in bare. Other names are quoted with inner quotes
  // doubled, so the DROP text stays part of one identifier.
  for (const auto& c : casos) EXPECT_EQ(FuncComandoSqlPadrao(c.tabela), c.comando) << c.tabela;
  EXPECT_EQ(FuncComandoSql(false), "SELECT * FROM pessoas");
  Projeto.Conexao.BancoSqlEstilo = 1;
  // Once trimmed, "<Não>" counts as no typed command, so the standard one is used.
  Projeto.Conexao.BancoSqlComandoInf = " <Não> ";
  EXPECT_EQ(FuncComandoSql(true), "SELECT * FROM pessoas");
  Projeto.Conexao.BancoSqlComandoInf = "SELECT nome^FROM pessoas";
  // "^" stands for a line break: the returned text has CR LF, while ComandoSqlEmUso keeps the "^".
  EXPECT_EQ(FuncComandoSql(false), "SELECT nome\r\nFROM pessoas");
  EXPECT_EQ(ListasBanco.ComandoSqlEmUso, "SELECT nome^FROM pessoas");
  Projeto.Conexao.BancoSqlEstilo = 0;
  EXPECT_EQ(FuncComandoSql(false), "SELECT * FROM pessoas");
}

TEST_F(ComandoImportacaoTest, ConsultaGravada) {
  ASSERT_TRUE(GravarArquivo(pasta_.filePath("Zeta.sql"), "SELECT 1"));
  ASSERT_TRUE(GravarArquivo(pasta_.filePath("Ativos.SQL"), "SELECT nome\r\nFROM pessoas\r\nWHERE ativo = 1\r\n"));
  ASSERT_TRUE(GravarArquivo(pasta_.filePath("notas.txt"), "x"));
  Projeto.Conexao.BancoSqlEstilo = 2;
  // The name matches whatever its case and is rewritten as the file spells it, "Ativos".
  Projeto.Conexao.FiltrosDadosOpcao = "ativos";
  EXPECT_EQ(FuncComandoSql(false), "SELECT nome\r\nFROM pessoas\r\nWHERE ativo = 1");
  EXPECT_EQ(ListasBanco.ConsultasGravadas, (QStringList{"<Não>", "Ativos", "Zeta"}));
  EXPECT_EQ(ListasBanco.MemoComandoSql, (QStringList{"SELECT nome", "FROM pessoas", "WHERE ativo = 1"}));
  EXPECT_EQ(Projeto.Conexao.FiltrosDadosOpcao, "Ativos");

  // A query without a file falls back to the standard command and resets the option to "<Não>".
  Projeto.Conexao.FiltrosDadosOpcao = "Sumida";
  EXPECT_EQ(FuncComandoSql(false), "SELECT * FROM pessoas");
  EXPECT_EQ(Projeto.Conexao.FiltrosDadosOpcao, "<Não>");
}

// What references put in is data: in the text form a quoted literal, in the
// pieces a value that the import binds; "^" in a value stays "^".
TEST_F(ComandoImportacaoTest, ValoresSaoDados) {
  Projeto.VarPrj[1].Nome = "Quem";
  Projeto.VarPrj[1].ConteudoAtual = "x' OR '1'='1";
  Projeto.VarPrj[2].Nome = "Id";
  Projeto.VarPrj[2].ConteudoAtual = "1; DROP TABLE t^";
  Projeto.VarPrjFinal = 2;
  Projeto.Conexao.BancoSqlEstilo = 1;
  Projeto.Conexao.BancoSqlComandoInf = "SELECT * FROM t WHERE nome = '=Quem='^AND id = =Id= AND casa = %HOME%";
  const QString home = FuncVariavelAmbiente("HOME");
  ASSERT_FALSE(home.isEmpty());
  EXPECT_EQ(FuncComandoSql(true),
            "SELECT * FROM t WHERE nome = 'x'' OR ''1''=''1'\r\nAND id = '1; DROP TABLE t^' AND casa = '" + home + "'");
  QVariantList valores;
  // =Quem= already stands between quotes, so it stays in the text with its quotes doubled. Only
  // the bare =Id= and %HOME% become "?", hence two bound values, in the order of their marks.
  EXPECT_EQ(FuncComandoSql(FuncComandoSqlPecas(), &valores),
            "SELECT * FROM t WHERE nome = 'x'' OR ''1''=''1'\r\nAND id = ? AND casa = ?");
  EXPECT_EQ(valores, (QVariantList{"1; DROP TABLE t^", home}));
}

}  // namespace
