// The ODBC side of a database source: the driver for a file type, the lists
// that the windows show (against unixODBC's own odbcinst), and a source made
// from a database file, its driver registered for this user and its data
// source created, imported through them.
#include <gtest/gtest.h>

#include <QFile>

#include "AmbienteImportacao.h"
#include "engine/projeto/Projeto.h"
#include "platform/AliasesBanco.h"
#include "production/banco/ConexoesDados.h"
#include "production/banco/DriverOdbc.h"
#include "production/banco/ImportacaoBanco.h"
#include "production/banco/ListasBanco.h"

namespace {

QStringList Nomes(QStringList linhas) {
  for (QString& l : linhas) l = l.mid(1, l.size() - 2);
  return linhas;
}

class OdbcImportacaoTest : public AmbienteImportacao {
 protected:
  void SetUp() override {
    AmbienteImportacao::SetUp();
    banco_ = CriarSqlite("pessoas.db");
    sqlite_ = OdbcTeste::BibliotecaSqlite();
    ASSERT_FALSE(sqlite_.isEmpty());
  }
  // A project whose source is the database file of type 1, through the data
  // source that the import creates.
  void FonteDeArquivo(const QString& biblioteca) {
    Projeto.Conexao.BancoNome = "DRAVELT_MDB";
    Projeto.Conexao.CfgOdbcAtv = true;
    Projeto.Conexao.CfgOdbcDrv = 1;
    Projeto.Conexao.CfgOdbcArq = banco_;
    Projeto.Conexao.InsOdbcAtv = true;
    Projeto.Conexao.InsOdbcDrv = "SQLite Teste (*.mdb)";
    Projeto.Conexao.InsOdbcArq = biblioteca;
  }

  QString banco_;
  QString sqlite_;
};

TEST_F(OdbcImportacaoTest, DriverDoTipo) {
  odbc_.Driver("Qualquer", sqlite_);
  odbc_.Driver("Planilha (*.XLS)", sqlite_);
  odbc_.Driver("Outra (*.xls)", sqlite_);
  EXPECT_EQ(FuncDriverOdbc(2, true), "Planilha (*.XLS)");
  EXPECT_EQ(FuncDriverOdbc(0, true), "<Não>");
  EXPECT_EQ(Caixas(), QStringList());
  EXPECT_EQ(FuncDriverOdbc(3, false), "<Não>");
  EXPECT_EQ(Caixas(), QStringList());
  EXPECT_EQ(FuncDriverOdbc(3, true), "<Não>");
  const QStringList caixas = Caixas();
  ASSERT_EQ(caixas.size(), 1);
  EXPECT_TRUE(caixas.first().startsWith("DRIVER ODBC NÃO INSTALADO OU USUÁRIO SEM PERMISSÃO !\r\rCHAVE REGEDIT: " +
                                        (odbc_.Sistema() + "/odbcinst.ini")))
      << caixas.first().toStdString();
  EXPECT_TRUE(caixas.first().endsWith("\r\rTIPO ESPERADO: TEXTO (*.CSV)")) << caixas.first().toStdString();
}

TEST_F(OdbcImportacaoTest, ListasDasConexoes) {
  odbc_.Driver("SQLite3", sqlite_);
  odbc_.FonteDados("Maquina", "SQLite3", {"Database=" + banco_}, true);
  odbc_.FonteDados("Minha", "SQLite3", {"Database=" + banco_}, false);
  ASSERT_TRUE(FuncGravarAliasBanco({"Alias1", "QSQLITE", banco_, {}, 0, {}, {}, {}}));
  Projeto.Conexao.BancoNome = "Minha";
  ProcListarConexoesDados();
  EXPECT_EQ(ListasBanco.MemoOdbc, (QStringList{"[SISTEMA] Maquina = SQLite3", "[USUÁRIO] Minha = SQLite3"}));
  QStringList fontes;
  for (const QString& linha : ListasBanco.MemoOdbc) fontes << linha.section(' ', 1, 1);
  QStringList doOdbcinst = Nomes(odbc_.Odbcinst({"-q", "-s"}));
  doOdbcinst.sort();
  EXPECT_EQ(fontes, doOdbcinst);
  EXPECT_EQ(ListasBanco.DriversOdbc, Nomes(odbc_.Odbcinst({"-q", "-d"})));
  EXPECT_EQ(ListasBanco.BancosDados, (QStringList{"Alias1", "Maquina", "Minha"}));
  EXPECT_EQ(ListasBanco.TabelasBanco, QStringList{"pessoas"});

  Projeto.Conexao.SuporteDBF = true;
  Projeto.Conexao.BancoConectar = false;
  ProcListarConexoesDados();
  EXPECT_EQ(ListasBanco.BancosDados, QStringList());
  EXPECT_EQ(ListasBanco.TabelasBanco, QStringList());
  EXPECT_EQ(ListasBanco.MemoOdbc.size(), 2);
}

// No driver of the type is installed: the project's driver, a library the
// system installed, is registered in the user's file, the data source is
// created there, and the file is imported through them.
TEST_F(OdbcImportacaoTest, FonteCriadaParaOArquivo) {
  FonteDeArquivo(sqlite_);
  const QByteArray sistema = LerArquivo(odbc_.Sistema() + "/odbcinst.ini");
  ProcImportarBancoDados();
  EXPECT_EQ(Caixas(), QStringList{"INSTALAR DRIVER ODBC - CONCLUÍDO !"});
  EXPECT_EQ(Importado(), Esperado());
  EXPECT_TRUE(LerArquivo(odbc_.Home() + "/.odbcinst.ini").contains("[SQLite Teste (*.mdb)]"));
  const QByteArray fonte = LerArquivo(odbc_.ArquivoUsuario());
  EXPECT_TRUE(fonte.contains("[DRAVELT_MDB]")) << fonte.constData();
  EXPECT_TRUE(fonte.contains("Database=" + banco_.toUtf8())) << fonte.constData();
  EXPECT_EQ(LerArquivo(odbc_.Sistema() + "/odbcinst.ini"), sistema);

  // Once installed, the driver is found and not registered again.
  ProcFecharBancoDados();
  ProcImportarBancoDados();
  EXPECT_EQ(Caixas(), QStringList());
  EXPECT_EQ(Importado(), Esperado());
}

// A library that the project names but the system did not install is
// neither copied nor registered: the import then finds no driver.
TEST_F(OdbcImportacaoTest, BibliotecaDoProjetoNaoERegistrada) {
  const QString copia = Pasta() + "/projeto/driver.so";
  ASSERT_TRUE(QFile::copy(sqlite_, copia));
  FonteDeArquivo(copia);
  ProcImportarBancoDados();
  const QStringList caixas = Caixas();
  ASSERT_EQ(caixas.size(), 3) << caixas.join(" | ").toStdString();
  EXPECT_TRUE(caixas.at(0).startsWith("Instalar Driver ODBC - FALHA INSTALAÇÃO !\r\rSQLite Teste (*.mdb)"));
  EXPECT_TRUE(caixas.at(0).contains(copia)) << caixas.at(0).toStdString();
  EXPECT_TRUE(caixas.at(1).startsWith("DRIVER ODBC NÃO INSTALADO")) << caixas.at(1).toStdString();
  EXPECT_TRUE(caixas.at(2).startsWith("FALHA CONECTAR DADOS !\r\rBANCO DE DADOS NÃO ENCONTRADO: DRAVELT_MDB"));
  EXPECT_FALSE(QFile::exists(odbc_.Home() + "/.odbcinst.ini"));
  EXPECT_FALSE(LerArquivo(odbc_.ArquivoUsuario()).contains("DRAVELT_MDB"));
  EXPECT_FALSE(QFile::exists(FuncArquivoDadosImportados()));
}

// An SQLite file reached through an ODBC data source: its commands reach
// no other file and change nothing, as on an SQLite file opened directly,
// and a query still imports.
TEST_F(OdbcImportacaoTest, SqlitePorOdbcSoConsulta) {
  odbc_.Driver("SQLite3", sqlite_);
  // A name of its own: unixODBC keeps what it read of another test's file.
  odbc_.FonteDados("SoConsulta", "SQLite3", {"Database=" + banco_}, false);
  Projeto.Conexao.BancoNome = "SoConsulta";
  Projeto.Conexao.BancoSqlEstilo = 1;
  const QString anexo = Pasta() + "/anexo.db";
  const struct {
    QString comando;
    const char* erro;
  } casos[] = {
      {QStringLiteral("ATTACH DATABASE '%1' AS a").arg(anexo),
       "COMANDO RECUSADO: A IMPORTAÇÃO SÓ CONSULTA O BANCO DE DADOS (ATTACH)"},
      {QStringLiteral("VACUUM INTO '%1'").arg(anexo), "COMANDO RECUSADO"},
      {QStringLiteral("PRAGMA query_only = 0"), "COMANDO RECUSADO"},
      {QStringLiteral("DELETE FROM pessoas"), "READONLY DATABASE"},
      {QStringLiteral("SELECT * FROM pessoas; DELETE FROM pessoas"), "COMANDO COM MAIS DE UMA INSTRUÇÃO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.comando.toStdString());
    Projeto.Conexao.BancoSqlComandoInf = c.comando;
    ProcImportarBancoDados();
    const QStringList caixas = Caixas();
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_TRUE(caixas[0].startsWith("FALHA CONECTAR DADOS !\r\r")) << caixas[0].toStdString();
    EXPECT_TRUE(caixas[0].contains(QString::fromUtf8(c.erro))) << caixas[0].toStdString();
    EXPECT_FALSE(QFile::exists(anexo));
    EXPECT_FALSE(QFile::exists(FuncArquivoDadosImportados()));
  }
  // A name in quotes or a word inside a literal is no command.
  Projeto.Conexao.BancoSqlComandoInf = "SELECT * FROM pessoas WHERE nome <> 'ATTACH' -- PRAGMA";
  ProcImportarBancoDados();
  EXPECT_EQ(Caixas(), QStringList());
  EXPECT_EQ(Importado(), Esperado());
}

}  // namespace
