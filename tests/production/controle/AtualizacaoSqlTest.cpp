// The SQL write-back on a real SQLite database: the command changes exactly
// the rows of the records printed, every value put into it stays data
// (apostrophes, injection-shaped values), a cancelled page writes nothing
// back, and commands of another kind or that fail are reported.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "engine/comum/FalhaExecucao.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/ConexaoBanco.h"
#include "production/controle/AtualizacaoSql.h"
#include "production/controle/MarcasTrabalho.h"
#include "production/controle/ProjetoControle.h"
#include "support/TestSupport.h"

namespace {

class AtualizacaoSqlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcInstalarProducaoTeste();
    banco = dir.filePath("pessoas.db");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "teste_atualizacao");
      db.setDatabaseName(banco);
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec("CREATE TABLE pessoas (id INTEGER PRIMARY KEY, nome TEXT, lote INTEGER, impresso INTEGER DEFAULT 0)"));
      for (const char* nome : {"Ana", "O'Brien", "x' OR '1'='1", "Bia"}) {
        q.prepare("INSERT INTO pessoas (nome) VALUES (?)");
        q.addBindValue(QString::fromUtf8(nome));
        ASSERT_TRUE(q.exec());
      }
    }
    ProcZerarProjeto();
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.EstiloProjetoDados = 2;
    Projeto.Conexao.BancoConectar = true;
    Projeto.Conexao.BancoNome = banco;
    Projeto.CampoFinal = 2;
    Projeto.Campos[1].Nome = "NOME";
    Projeto.Campos[2].Nome = "ID";
    Projeto.VarPrjFinal = 1;
    Projeto.VarPrj[1].Nome = "LOTE";
    Projeto.VarPrj[1].ConteudoAtual = "7";
    Projeto.AtuDadExe[1] = true;
    Projeto.AtuDadSql[1] =
        "UPDATE pessoas SET impresso = impresso + 1, lote = =LOTE=\r\nWHERE nome = '<NOME>' AND id = <ID>";
  }
  void TearDown() override {
    ProcFecharConexoesBanco();
    QSqlDatabase::removeDatabase("teste_atualizacao");
    ProcZerarProjeto();
  }
  // The current record, as the renewal leaves it in the fields.
  static void Registro(const QString& nome, const QString& id) {
    Projeto.Campos[1].ValorEditado = nome;
    Projeto.Campos[2].ValorEditado = id;
  }
  // id:impresso:lote of every row.
  QStringList Linhas() {
    QStringList r;
    QSqlQuery q(QSqlDatabase::database("teste_atualizacao"));
    q.exec("SELECT id, impresso, lote FROM pessoas ORDER BY id");
    while (q.next()) r << QString("%1:%2:%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return r;
  }

  RoteiroMensagens roteiro;
  TMarcasTrabalho marcas;  // the printer job in progress
  QTemporaryDir dir;
  QString banco;
};

}  // namespace

TEST(ComandoSqlPermitido, SoAlteracoesDeDados) {
  struct {
    const char* comando;
    bool permitido;
  } casos[] = {
      {"UPDATE t SET a = 1", true},        {"  update t set a = 1", true},   {"INSERT INTO t VALUES (1)", true},
      {"delete from t", true},             {"SELECT * FROM t", false},       {"UPDATEt SET a = 1", false},
      {"INSERT  INTO t VALUES (1)", false}, {"DROP TABLE t", false},         {"", false},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncComandoSqlPermitido(c.comando), c.permitido) << c.comando;
}

TEST_F(AtualizacaoSqlTest, MudaSoAsLinhasImpressasEValoresFicamDados) {
  // Printed on one page: O'Brien; then the record whose name looks like an
  // injection, and one whose id does; then Bia on a page that is cancelled.
  Registro("O'Brien", "2");
  marcas.AnotarRegistroImpresso(true);
  Registro("x' OR '1'='1", "3");
  marcas.AnotarRegistroImpresso(true);
  Projeto.VarPrj[1].ConteudoAtual = "8";  // the variable's value of that document
  Registro("Ana", "1 OR 1=1; DROP TABLE pessoas");
  marcas.AnotarRegistroImpresso(true);
  EXPECT_EQ(Linhas(), (QStringList{"1:0:", "2:0:", "3:0:", "4:0:"}));  // nothing before the page is done
  marcas.ConfirmarTrabalho();
  EXPECT_EQ(Linhas(), (QStringList{"1:0:", "2:1:7", "3:1:7", "4:0:"}));

  Registro("Bia", "4");
  marcas.AnotarRegistroImpresso(true);
  marcas.DescartarTrabalho();
  EXPECT_EQ(Linhas(), (QStringList{"1:0:", "2:1:7", "3:1:7", "4:0:"}));
  EXPECT_TRUE(roteiro->caixas.isEmpty());

  // The same for one record at once.
  ProcAtualizarDadosSql(1);
  EXPECT_EQ(Linhas(), (QStringList{"1:0:", "2:1:7", "3:1:7", "4:1:8"}));
}

TEST_F(AtualizacaoSqlTest, ComandosRecusadosEFalhasSaoDitos) {
  Registro("O'Brien", "2");
  Projeto.AtuDadSql[1] = "SELECT * FROM pessoas WHERE nome = '<NOME>'";
  ProcAtualizarDadosSql(1);
  Projeto.AtuDadExe[2] = true;
  Projeto.AtuDadSql[2] = "UPDATE nada SET a = 1 WHERE b = '<NOME>'";
  ProcAtualizarDadosSql(2);
  ASSERT_EQ(roteiro->caixas.size(), 2);
  EXPECT_EQ(roteiro->caixas[0].texto,
            QStringLiteral("FALHA ATUALIZAR DADOS ! (APÓS IMPRIMIR REGISTRO)\r\rCOMANDO SQL ESCRITO INCORRETAMENTE !"));
  EXPECT_TRUE(roteiro->caixas[1].texto.startsWith(QStringLiteral("FALHA ATUALIZAR DADOS ! (APÓS GRAVAR SMARTCARD)\r\r")));
  EXPECT_TRUE(roteiro->caixas[1].texto.contains("NO SUCH TABLE")) << roteiro->caixas[1].texto.toStdString();
  EXPECT_TRUE(roteiro->caixas[1].texto.endsWith("\r\rUPDATE NADA SET A = 1 WHERE B = 'O''BRIEN'"));
  EXPECT_EQ(Linhas(), (QStringList{"1:0:", "2:0:", "3:0:", "4:0:"}));

  // Switched off, or no database connected: nothing runs, nothing is said.
  roteiro->caixas.clear();
  Projeto.AtuDadExe[2] = false;
  ProcAtualizarDadosSql(2);
  Projeto.AtuDadSql[1] = "UPDATE pessoas SET impresso = 9";
  Projeto.Conexao.BancoConectar = false;
  ProcAtualizarDadosSql(1);
  EXPECT_TRUE(roteiro->caixas.isEmpty());
  EXPECT_EQ(Linhas(), (QStringList{"1:0:", "2:0:", "3:0:", "4:0:"}));
}

TEST_F(AtualizacaoSqlTest, TrabalhoEntregueGravaJuntoEUmaFalhaSoDesfazASua) {
  {
    // The database refuses to change row 3.
    QSqlQuery q(QSqlDatabase::database("teste_atualizacao"));
    ASSERT_TRUE(q.exec("CREATE TRIGGER travado BEFORE UPDATE ON pessoas WHEN OLD.id = 3 "
                       "BEGIN SELECT RAISE(ABORT, 'registro travado'); END"));
  }
  for (const auto& [nome, id] : {std::pair{"O'Brien", "2"}, {"x' OR '1'='1", "3"}, {"Bia", "4"}}) {
    Registro(nome, id);
    marcas.AnotarRegistroImpresso(true);
  }
  EXPECT_TRUE(marcas.ConfirmarTrabalho());
  EXPECT_EQ(Linhas(), (QStringList{"1:0:", "2:1:7", "3:0:", "4:1:7"}));
  ASSERT_EQ(roteiro->caixas.size(), 1);
  EXPECT_TRUE(roteiro->caixas[0].texto.startsWith(QStringLiteral("FALHA ATUALIZAR DADOS ! (APÓS IMPRIMIR REGISTRO)\r\r")));
  EXPECT_TRUE(roteiro->caixas[0].texto.contains("REGISTRO TRAVADO")) << roteiro->caixas[0].texto.toStdString();
  EXPECT_TRUE(roteiro->caixas[0].texto.contains("ID = '3'")) << roteiro->caixas[0].texto.toStdString();
}

// A record's value that takes the command past the longest content would
// cut the command's end, its condition here: the cut command is never run,
// the failure is said and the run counts as failed.
TEST_F(AtualizacaoSqlTest, ComandoCortadoPeloLimiteNaoRoda) {
  const bool falhouAntes = FuncExecucaoFalhou();
  Projeto.AtuDadSql[1] = "UPDATE pessoas SET impresso = 1 WHERE nome <> '<NOME>' AND id = <ID>";
  Registro(QString(TamanhoMaximoConteudo, u'x'), "1");
  ProcAtualizarDadosSql(1);
  EXPECT_EQ(Linhas(), (QStringList{"1:0:", "2:0:", "3:0:", "4:0:"}));
  EXPECT_TRUE(FuncExecucaoFalhou());
  ProcRestaurarFalhaExecucao(falhouAntes);
  const QStringList textos = roteiro.Textos();
  EXPECT_EQ(textos
                .filter(QStringLiteral("FALHA ATUALIZAR DADOS ! (APÓS IMPRIMIR REGISTRO)\r\rCOMANDO SQL COM MAIS DE "
                                       "32768 CARACTERES !"))
                .size(),
            1)
      << textos.join(" | ").left(1000).toStdString();
}
