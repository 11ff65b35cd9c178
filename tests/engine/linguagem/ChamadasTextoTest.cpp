// Text calls: "$CS{" on a real SQLite database (rows, errors, one run per
// command, record values that try to end a literal or add a command, results
// that hold calls), "$EX{", "$FE{" and "$FP{".
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "engine/edicao/ChamadaEdicao.h"
#include "engine/linguagem/ChamadasTexto.h"
#include "engine/linguagem/CondicoesProjeto.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/AliasesBanco.h"
#include "platform/ConexaoBanco.h"
#include "platform/Protecao.h"
#include "support/OdbcTeste.h"
#include "support/TestSupport.h"

namespace {

class ChamadasTextoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pasta_.isValid());
    banco_ = pasta_.filePath("fixture.db");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture_chamadas");
      db.setDatabaseName(banco_);
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      for (const char* sql : {"CREATE TABLE pessoas (id INTEGER, nome TEXT)",
                              "INSERT INTO pessoas VALUES (1, 'Ana'), (2, 'O''Brien'),"
                              " (3, '$CS{DELETE FROM pessoas}'), (4, '$CS{SELECT nome FROM pessoas WHERE id = 4}')",
                              "CREATE TABLE t (n INTEGER)", "INSERT INTO t VALUES (0)"})
        ASSERT_TRUE(q.exec(sql)) << sql;
    }
    QSqlDatabase::removeDatabase("fixture_chamadas");
    ProcZerarProjeto();
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.EstiloProjetoDados = 2;
    Projeto.Conexao.BancoConectar = true;
    Projeto.Conexao.BancoNome = banco_;
    Projeto.Campos[1].Nome = "Nome";
    Projeto.CampoFinal = 1;
    Projeto.VarPrj[1].Nome = "Var";
    Projeto.VarPrjFinal = 1;
  }
  void TearDown() override { ProcZerarProjeto(); }

  QString Consultar(const QString& sql) const {
    QString r;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "leitura_chamadas");
      db.setDatabaseName(banco_);
      if (db.open()) {
        QSqlQuery q(db);
        if (q.exec(sql) && q.next()) r = q.value(0).toString();
      }
    }
    QSqlDatabase::removeDatabase("leitura_chamadas");
    return r;
  }
  // Both tables still there with every row.
  void TabelasIntactas() const {
    EXPECT_EQ(Consultar("SELECT COUNT(*) FROM pessoas"), "4");
    EXPECT_EQ(Consultar("SELECT COUNT(*) FROM t"), "1");
  }

  QTemporaryDir pasta_;
  QString banco_;
};

TEST_F(ChamadasTextoTest, LinhasDoResultado) {
  EXPECT_EQ(FuncExpandirConteudo("$CS{SELECT id, nome FROM pessoas WHERE id < 3 ORDER BY id}"), "1,Ana\r\n2,O'Brien");
  EXPECT_EQ(FuncExpandirConteudo("[$CS{SELECT id FROM pessoas WHERE id > 99}]"), "[]");
  EXPECT_EQ(FuncExpandirConteudo("$cs{SELECT NULL, 'x'}"), ",x");
  EXPECT_EQ(FuncExpandirConteudo("$CS{SELECT '$FP{123456789012345}'}"), "1234567890123452");
}

TEST_F(ChamadasTextoTest, FalhasDeixamOMarcador) {
  const QString erro = FuncExpandirConteudo("$CS{SELECT * FROM nada}");
  EXPECT_TRUE(erro.startsWith("$CS?=")) << erro.toStdString();
  EXPECT_TRUE(erro.contains("NADA")) << erro.toStdString();
  Projeto.Conexao.BancoNome = pasta_.filePath("nao-existe.db");
  EXPECT_EQ(FuncExpandirConteudo("$CS{SELECT 1}"), "$CS?");
  EXPECT_FALSE(QFile::exists(pasta_.filePath("nao-existe.db")));
  Projeto.Conexao.BancoNome = banco_;
  Projeto.Conexao.BancoConectar = false;
  EXPECT_EQ(FuncConsultaSql("SELECT 1"), "$CS?");
}

TEST_F(ChamadasTextoTest, ComandoRodaUmaVez) {
  // A command without rows is still an error for the call, but it ran once;
  // the same call written twice in a text runs once as well.
  EXPECT_EQ(FuncExpandirConteudo("$CS{UPDATE t SET n = n + 1}"), "$CS?=COMANDO SEM RESULTADO");
  EXPECT_EQ(Consultar("SELECT n FROM t"), "1");
  FuncExpandirConteudo("$CS{UPDATE t SET n = n + 1} $CS{UPDATE t SET n = n + 1}");
  EXPECT_EQ(Consultar("SELECT n FROM t"), "2");
}

// Every inserted value is an SQL literal, whatever its kind and wherever it
// stands in the command.
TEST_F(ChamadasTextoTest, ValoresNaoMudamOComando) {
  struct {
    const char* valor;
    const char* comando;
    const char* esperado;
  } const casos[] = {
      {"O'Brien", "$CS{SELECT COUNT(*) FROM pessoas WHERE nome = '<Nome>'}", "1"},
      {"O'Brien", "$CS{SELECT COUNT(*) FROM pessoas WHERE nome = '=Var='}", "1"},
      {"x'); DROP TABLE t; --", "$CS{SELECT COUNT(*) FROM pessoas WHERE nome = '<Nome>'}", "0"},
      {"x' OR '1'='1", "$CS{SELECT COUNT(*) FROM pessoas WHERE nome = '=Var='}", "0"},
      {"1 OR 1=1", "$CS{SELECT COUNT(*) FROM pessoas WHERE id = <Nome>}", "0"},
      {"0; DROP TABLE t", "$CS{SELECT <Nome>}", "0; DROP TABLE t"},
      {"it's", "$CS{SELECT 'a''<Nome>' || '<Nome>'}", "a'it'sit's"},
  };
  for (const auto& c : casos) {
    Projeto.Campos[1].ValorEditado = c.valor;
    Projeto.VarPrj[1].ConteudoAtual = c.valor;
    EXPECT_EQ(FuncExpandirConteudo(c.comando), c.esperado) << c.comando << " / " << c.valor;
    TabelasIntactas();
  }
}

// A value that holds a call is printed as it is: nothing in it runs, and a
// row that names its own query does not loop.
TEST_F(ChamadasTextoTest, ValoresComChamadasNaoRodam) {
  Projeto.Campos[1].ValorEditado = "$CS{DELETE FROM pessoas}";
  EXPECT_EQ(FuncExpandirConteudo("Nome: <Nome>"), "Nome: $CS{DELETE FROM pessoas}");
  EXPECT_EQ(FuncExpandirConteudo("$CS{SELECT nome FROM pessoas WHERE id = 3}"), "$CS{DELETE FROM pessoas}");
  EXPECT_EQ(FuncExpandirConteudo("$CS{SELECT nome FROM pessoas WHERE id = 4}"),
            "$CS{SELECT nome FROM pessoas WHERE id = 4}");
  TabelasIntactas();
}

// The project's database named by an alias or an ODBC data source: the call
// reaches it the same way, its values still literals.
TEST_F(ChamadasTextoTest, PorAliasEFonteOdbc) {
  OdbcTeste odbc;
  DefinirPastaChaves(pasta_.filePath("config"));
  ASSERT_TRUE(FuncGravarAliasBanco({"Cadastro", "QSQLITE", banco_, {}, 0, {}, {}, {}}));
  odbc.Driver("SQLite3", OdbcTeste::BibliotecaSqlite());
  odbc.FonteDados("CadastroOdbc", "SQLite3", {"Database=" + banco_}, false);
  Projeto.VarPrj[1].ConteudoAtual = "O'Brien";
  for (const char* nome : {"Cadastro", "CadastroOdbc"}) {
    ProcFecharConexoesBanco();
    Projeto.Conexao.BancoNome = nome;
    EXPECT_EQ(FuncExpandirConteudo("$CS{SELECT id FROM pessoas WHERE nome = =Var=}"), "2") << nome;
    EXPECT_EQ(FuncExpandirConteudo("$CS{SELECT nome FROM pessoas WHERE id < 3 ORDER BY id}"), "Ana\r\nO'Brien") << nome;
  }
  Projeto.VarPrj[1].ConteudoAtual = "x'); DELETE FROM pessoas; --";
  EXPECT_EQ(FuncExpandirConteudo("$CS{SELECT COUNT(*) FROM pessoas WHERE nome = '=Var='}"), "0");
  ProcFecharConexoesBanco();
  DefinirPastaChaves(QString());
  TabelasIntactas();
}

TEST_F(ChamadasTextoTest, DigitoFP) {
  EXPECT_EQ(FuncDigitoFP("123.456.789/012-345"), "1234567890123452");
  EXPECT_EQ(FuncDigitoFP("000000000000000"), "0000000000000001");  // d = 0 becomes 1
  EXPECT_EQ(FuncDigitoFP("12345678901234"), "$FP?");
  EXPECT_EQ(FuncDigitoFP("1234567890123456"), "$FP?");
}

TEST_F(ChamadasTextoTest, EdicaoPeloDespachante) {
  // A stand-in for function 6 shows what reaches a handler: the value item
  // untrimmed, the parameters, their integers, line breaks kept.
  ProcRegistrarFuncaoEdicao(6, [](const TChamadaFuncao& c) {
    return QStringLiteral("[%1|%2|%3]").arg(c.V.toUpper(), c.P[1]).arg(c.I[2]);
  });
  RoteiroMensagens r;
  EXPECT_EQ(FuncEdicaoTexto(" rua azul ;6"), QStringLiteral("[ RUA AZUL ||0]"));
  EXPECT_EQ(FuncEdicaoTexto("a\r\nb;6;x; 7 "), QStringLiteral("[A\r\nB|x|7]"));
  EXPECT_EQ(FuncEdicaoTexto("abc;262"), QStringLiteral("[ABC||0]"));  // the code's low 8 bits
  EXPECT_EQ(FuncEdicaoTexto("$FE?ERRO;6"), QStringLiteral("$FE?ERRO;6"));
  EXPECT_TRUE(r->caixas.isEmpty());
  ProcRegistrarFuncaoEdicao(6, nullptr);

  // A failure is shown once as a warning, however often it happens.
  EXPECT_EQ(FuncEdicaoTexto("abc;999"), QStringLiteral("$FE? : ERRO FUNÇÃO DE EDIÇÃO (231)"));
  EXPECT_EQ(FuncEdicaoTexto("abc;999"), QStringLiteral("$FE? : ERRO FUNÇÃO DE EDIÇÃO (231)"));
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].titulo, "Aviso");
}

// A value put into "$FE{...}" is one item, or part of one: its ";" never
// choose the function or add parameters, and it reaches the lookups and
// converters only as data.
// Calls are taken from the last to the first, and an inner call that failed
// is passed on as it is.
TEST_F(ChamadasTextoTest, FalhaInternaDeEdicaoPassaAdiante) {
  ProcRegistrarFuncoesEdicao();
  EXPECT_EQ(FuncExpandirConteudo("$FE{$FE{x;0};6}"), QStringLiteral("$FE? : ERRO FUNÇÃO DE EDIÇÃO (0);6"));
}

TEST_F(ChamadasTextoTest, ValoresNaoEscolhemFuncaoNemParametros) {
  ProcRegistrarFuncoesEdicao();
  RoteiroMensagens r;
  struct {
    const char* valor;
    const char* texto;
    const char* esperado;  // the whole result, or a part of it after "~"
  } const casos[] = {
      {"ANA;70", "$FE{<Nome>;7}", "ana;70"},
      {"1;17;pessoas;nome;id;[|];;OR 1=1", "$FE{<Nome>;7}", "1;17;pessoas;nome;id;[|];;or 1=1"},
      {"a;b", "$FE{v;38;<Nome>;z}", "a;bvz"},
      {"a;b", "$FE{v;38;x<Nome>y;z}", "xa;byvz"},
      {"2", "$FE{<Nome>;17;pessoas;nome;id;[|];nada}", "O'Brien"},
      {"1 OR 1=1", "$FE{1;17;pessoas;nome;id;[|];nada;OR id = <Nome>}", "Ana"},
      {"1 OR 1=1", "$FE{x;53;SELECT COUNT(*) FROM pessoas WHERE id = <Nome>;[|];nada}", "0"},
      {"Ana' OR '1'='1", "$FE{x;53;SELECT COUNT(*) FROM pessoas WHERE nome = '<Nome>';[|];nada}", "0"},
      {"a|b", "$FE{x;53;SELECT <Nome>, '|';[|];nada}", "a|b,x"},
      {"pessoas", "$FE{1;17;<Nome>;nome;id;[|];nada}", "~NÃO ACEITA DADOS DO REGISTRO"},
      {"nome", "$FE{1;17;pessoas;<Nome>;id;[|];nada}", "~NÃO ACEITA DADOS DO REGISTRO"},
      {"/bin/sh", "$FE{1;56;<Nome>;6}", "~NÃO ACEITA DADOS DO REGISTRO"},
      {"/etc/passwd", "$FE{1;71;<Nome>;6}", "~NÃO ACEITA DADOS DO REGISTRO"},
  };
  for (const auto& c : casos) {
    Projeto.Campos[1].ValorEditado = QString::fromUtf8(c.valor);
    const QString resultado = FuncExpandirConteudo(QString::fromUtf8(c.texto));
    const QString esperado = QString::fromUtf8(c.esperado);
    if (esperado.startsWith(u'~'))
      EXPECT_TRUE(resultado.startsWith("$FE?") && resultado.contains(esperado.mid(1))) << c.texto << " -> " << resultado.toStdString();
    else
      EXPECT_EQ(resultado, esperado) << c.texto << " / " << c.valor;
    TabelasIntactas();
  }
}

// The condition of function 69 is expanded with the value in it as data: a
// call in a record runs nothing.
// A call keeps to the expansion's limit: a fill that a record's value asks
// for gives no more than a content holds, and is said once; a value too long
// for it is cut, the call's parameters kept; a command whose value the limit
// would cut is never run, since it is not the command the record asks for.
TEST_F(ChamadasTextoTest, ChamadasNoLimiteDoConteudo) {
  constexpr qsizetype L = TamanhoMaximoConteudo;
  ProcRegistrarFuncoesEdicao();
  RoteiroMensagens r;
  const struct {
    const char* texto;
    QString valor;
    QString esperado;
  } casos[] = {
      // The first L characters of the fill.
      {"$FE{x;21;<Nome>}", QStringLiteral("2147483647"), QString(L, u' ')},
      {"$FE{x;22;<Nome>;1}", QStringLiteral("99999999999"), u'x' + QString(L - 1, u'0')},
      {"$FE{<Nome>;20;3;1}", QString(3 * L, u'y'), QStringLiteral("yyy")},
      {"$CS{DELETE FROM pessoas WHERE nome <> '<Nome>' AND id = 99}", QString(2 * L, u'v'),
       QStringLiteral("$CS?=COMANDO SQL COM MAIS DE 32768 CARACTERES")},
      // Within the limit the whole command runs: nothing has that name and id.
      {"$CS{DELETE FROM pessoas WHERE nome <> '<Nome>' AND id = 99}", QString(L - 100, u'v'),
       QStringLiteral("$CS?=COMANDO SEM RESULTADO")},
  };
  for (const auto& c : casos) {
    Projeto.Campos[1].ValorEditado = c.valor;
    for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(FuncExpandirConteudo(c.texto), c.esperado) << c.texto;
  }
  TabelasIntactas();
  // Each call that was cut said so once, whatever the record.
  EXPECT_EQ(r->caixas.size(), 4) << r.Textos().join(" | ").toStdString();
}

TEST_F(ChamadasTextoTest, CondicaoNaoRodaChamadasDoValor) {
  ProcRegistrarFuncoesEdicao();
  Projeto.Campos[1].ValorOriginal = "$CS{UPDATE t SET n = n + 1}";
  for (const char* condicao : {"SE(|=1)", "SE(<Nome>=1)", "SE([|]=1) OU(1=1)"}) {
    (void)FuncAplicarFuncaoEdicao(69, "$CS{UPDATE t SET n = n + 1}", condicao, "sim", "nao", "", "", "", 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Consultar("SELECT n FROM t"), "0") << condicao;
  }
  // The condition's own calls and references still work.
  Projeto.VarPrj[1].ConteudoAtual = "2";
  EXPECT_EQ(FuncAplicarFuncaoEdicao(69, "3", "SE(|=$EX{=Var=+1})", "sim", "nao", "", "", "", 0, 0, 0, 0, 0, 0), "sim");
}

TEST_F(ChamadasTextoTest, Expressao) {
  EXPECT_EQ(FuncExpressao(""), "");
  EXPECT_EQ(FuncExpressao("?"), "");
#if __has_include("engine/linguagem/Avaliador.h")
  EXPECT_EQ(FuncExpandirConteudo("$EX{1,5*2}"), "3");
  EXPECT_EQ(FuncExpandirConteudo("$EX{1.5*2}"), "3");
  EXPECT_EQ(FuncExpandirConteudo("$EX{?}$EX{}"), "");
  EXPECT_EQ(FuncExpandirConteudo("$EX{abc}"), "$EX?");
  EXPECT_EQ(FuncExpandirConteudo("$EX{2*$EX{1+2}}"), "6");
#else
  EXPECT_EQ(FuncExpressao("1+2"), "$EX?");
#endif
}

}  // namespace

// Conditions over the record with the real expansion and evaluator.
TEST(CondicoesProjeto, ExpandemEAvaliam) {
  ProcZerarProjeto();
  Projeto.VarTxtQtd = 1;
  Projeto.VarTxtLin[0] = "Idade=20";
  struct {
    const char* texto;
    bool resultado;
  } casos[] = {{"SE(#Idade#>18)", true},
               {"SE(#Idade#<18) OU(1=1)", true},
               {"SE(1=2) OU(1=2) E(1=1)", false},
               {"SE(2,5+2,5=5)", true}};
  for (const auto& c : casos) {
    QString mensagem;
    bool erro = false;
    EXPECT_EQ(FuncAvaliarCondicoesProjeto(c.texto, mensagem, erro), c.resultado) << c.texto << " " << mensagem.toStdString();
    EXPECT_FALSE(erro) << c.texto << " " << mensagem.toStdString();
  }
  QString mensagem;
  bool erro = false;
  EXPECT_FALSE(FuncAvaliarCondicoesProjeto("SE(1=", mensagem, erro));
  EXPECT_TRUE(erro);
  EXPECT_TRUE(mensagem.startsWith("ERRO DE SINTAXE")) << mensagem.toStdString();
  ProcZerarProjeto();
}
