// Edit functions that reach outside the value: the database lookups 17 and 53
// on a real SQLite file (values that try to end a literal or add a command,
// names that are not identifiers) and the converters 56 and 71 (one run per
// key, then the cache, in the converters' own folder).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicaoExternas.h"
#include "engine/edicao/ChamadaEdicao.h"
#include "engine/linguagem/ChamadasTexto.h"
#include "engine/linguagem/CondicoesProjeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "engine/ambiente/Tarefa.h"
#include "support/TarefaTeste.h"

namespace {

QString Aplicar(int tipo, const QString& v, const QString& p1, const QString& p2 = {}, const QString& p3 = {},
                const QString& p4 = {}, const QString& p5 = {}, const QString& p6 = {}) {
  return FuncAplicarFuncaoEdicao(tipo, v, p1, p2, p3, p4, p5, p6, 0, 0, 0, 0, 0, 0);
}

class ConsultaBancoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcRegistrarFuncoesEdicaoExternas();
    ASSERT_TRUE(pasta_.isValid());
    banco_ = pasta_.filePath("fixture.db");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture_externas");
      db.setDatabaseName(banco_);
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      for (const char* sql : {"CREATE TABLE pessoas (id INTEGER, nome TEXT, cidade TEXT)",
                              "INSERT INTO pessoas VALUES (1, 'Ana', 'Rio'), (2, 'O''Brien', 'Cork'), (3, 'Bia', 'Rio')",
                              "CREATE TABLE t (n INTEGER)", "INSERT INTO t VALUES (0)"})
        ASSERT_TRUE(q.exec(sql)) << sql;
    }
    QSqlDatabase::removeDatabase("fixture_externas");
    ProcZerarProjeto();
    Projeto.EstiloProjetoDados = 2;
    Projeto.Conexao.BancoConectar = true;
    Projeto.Conexao.BancoNome = banco_;
  }
  void TearDown() override { ProcZerarProjeto(); }

  QString Consultar(const QString& sql) const {
    QString r;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "leitura_externas");
      db.setDatabaseName(banco_);
      if (db.open()) {
        QSqlQuery q(db);
        if (q.exec(sql) && q.next()) r = q.value(0).toString();
      }
    }
    QSqlDatabase::removeDatabase("leitura_externas");
    return r;
  }
  void TabelasIntactas() const {
    EXPECT_EQ(Consultar("SELECT COUNT(*) FROM pessoas"), "3");
    EXPECT_EQ(Consultar("SELECT COUNT(*) FROM t"), "1");
  }

  QTemporaryDir pasta_;
  QString banco_;
};

TEST_F(ConsultaBancoTest, Funcao17LinhasEModelos) {
  EXPECT_EQ(Aplicar(17, "Rio", "pessoas", "id, nome", "cidade", "<[|]>|", "nada", "ORDER BY id"),
            "<1,Ana\r\n3,Bia>Rio");
  EXPECT_EQ(Aplicar(17, "Lima", "pessoas", "nome", "cidade", "<[|]>", "nada |"), "nada Lima");
  // A number written as text still finds an integer key.
  EXPECT_EQ(Aplicar(17, "2", "pessoas", "nome", "id", "[|]", "nada"), "O'Brien");
  EXPECT_EQ(Aplicar(17, "2", "main.pessoas", "*", "id", "[|]", ""), "2,O'Brien,Cork");
  const QString erro = Aplicar(17, "1", "nada", "x", "id", "[|]", "");
  EXPECT_TRUE(erro.startsWith("$CS?=")) << erro.toStdString();
  Projeto.Conexao.BancoConectar = false;
  EXPECT_EQ(Aplicar(17, "1", "pessoas", "nome", "id", "[|]", ""), "$CS?");
  EXPECT_EQ(Aplicar(53, "1", "SELECT 1", "[|]", ""), "$CS?");
}

TEST_F(ConsultaBancoTest, Funcao53Modelo) {
  EXPECT_EQ(Aplicar(53, "Rio", "SELECT nome FROM pessoas WHERE cidade = '|' ORDER BY id", "[|]", "nada"), "Ana\r\nBia");
  EXPECT_EQ(Aplicar(53, "3", "SELECT nome FROM pessoas WHERE id = |", "[|]", "nada"), "Bia");
  EXPECT_EQ(Aplicar(53, "Lima", "SELECT nome FROM pessoas WHERE cidade = |", "[|]", "sem |"), "sem Lima");
  // Inside a longer literal the value stays a literal.
  EXPECT_EQ(Aplicar(53, "O'B", "SELECT COUNT(*) FROM pessoas WHERE nome LIKE '|%'", "[|]", ""), "1");
  EXPECT_EQ(Aplicar(53, "x", "SELECT '[|]'", "[|]", ""), "$CS?");
}

// Record values never change the command, in either function.
TEST_F(ConsultaBancoTest, ValoresNaoMudamOComando) {
  const char* valores[] = {"O'Brien", "x'); DROP TABLE t; --", "x' OR '1'='1", "1 OR 1=1", "1; DROP TABLE t",
                           "'", "|", "?"};
  for (const char* valor : valores) {
    const QString v = QString::fromUtf8(valor);
    const QString esperado = v == "O'Brien" ? "1" : "0";
    EXPECT_EQ(Aplicar(17, v, "pessoas", "COUNT(*)", "nome", "[|]", "").left(1), "$") << valor;  // COUNT(*) is no name
    EXPECT_EQ(Aplicar(17, v, "pessoas", "nome", "nome", "achou", "nada"), v == "O'Brien" ? "achou" : "nada") << valor;
    EXPECT_EQ(Aplicar(17, v, "pessoas", "id", "id", "achou", "nada"), "nada") << valor;
    EXPECT_EQ(Aplicar(53, v, "SELECT COUNT(*) FROM pessoas WHERE nome = '|'", "[|]", ""), esperado) << valor;
    EXPECT_EQ(Aplicar(53, v, "SELECT COUNT(*) FROM pessoas WHERE nome = |", "[|]", ""), esperado) << valor;
    EXPECT_EQ(Aplicar(53, v, "SELECT COUNT(*) FROM pessoas WHERE nome LIKE '%|'", "[|]", ""), esperado) << valor;
    TabelasIntactas();
  }
}

// A field's value put into the SQL stays one value: its "|" is not the
// template's, and nothing in it becomes part of the command.
TEST_F(ConsultaBancoTest, CamposNoSqlSaoDados) {
  Projeto.CampoFinal = 1;
  Projeto.Campos[1].Nome = "Campo";
  struct {
    const char* campo;
    int tipo;
    const char *p1, *p6, *esperado;
  } const casos[] = {
      {"a|b", 53, "SELECT <Campo>, '|'", "", "a|b,x"},
      {"a[|]b", 53, "SELECT '<Campo>'", "", "a[|]b"},
      {"1 OR 1=1", 53, "SELECT COUNT(*) FROM pessoas WHERE id = <Campo>", "", "0"},
      {"Rio' OR '1'='1", 17, "pessoas", "AND cidade = '<Campo>'", "nada"},
      {"Rio", 17, "pessoas", "AND cidade = <Campo> -- it's", "Ana"},
  };
  for (const auto& c : casos) {
    Projeto.Campos[1].ValorOriginal = QString::fromUtf8(c.campo);
    const QString r = c.tipo == 53 ? Aplicar(53, "x", c.p1, "[|]", "nada")
                                   : Aplicar(17, "1", c.p1, "nome", "id", "[|]", "nada", c.p6);
    EXPECT_EQ(r, QString::fromUtf8(c.esperado)) << c.campo << " " << c.p1 << c.p6;
    TabelasIntactas();
  }
}

TEST_F(ConsultaBancoTest, NomesQueNaoSaoIdentificadoresSaoRecusados) {
  struct {
    const char *tabela, *colunas, *chave;
  } const casos[] = {
      {"pessoas; DROP TABLE t", "nome", "id"}, {"pessoas", "nome FROM t; --", "id"},
      {"pessoas", "nome", "id = 1 OR 1"},      {"minha tabela", "nome", "id"},
      {"\"pessoas\"", "nome", "id"},           {"", "nome", "id"},
      {"pessoas", "", "id"},                   {"pessoas", "nome", ""},
      {"1pessoas", "nome", "id"},              {"pessoas.", "nome", "id"},
  };
  for (const auto& caso : casos) {
    const QString r = Aplicar(17, "1", caso.tabela, caso.colunas, caso.chave, "[|]", "nada");
    EXPECT_TRUE(r.startsWith(QString::fromUtf8("$CS?=NOME INVÁLIDO"))) << caso.tabela << " / " << r.toStdString();
    TabelasIntactas();
  }
}

TEST_F(ConsultaBancoTest, ValoresVaziosELongosDaoTexto) {
  const QString longo(100000, u'x');
  EXPECT_EQ(Aplicar(17, "", "pessoas", "nome", "nome", "achou", "nada"), "nada");
  EXPECT_EQ(Aplicar(17, longo, "pessoas", "nome", "nome", "achou", "nada"), "nada");
  EXPECT_EQ(Aplicar(53, longo, "SELECT COUNT(*) FROM pessoas WHERE nome = '|'", "[|]", ""), "0");
  EXPECT_EQ(Aplicar(53, "", "", "[|]", "nada").left(4), "$CS?");
  EXPECT_EQ(Aplicar(53, "a", "'''|", "[|]", "nada").left(4), "$CS?");
  EXPECT_EQ(Aplicar(17, "1", longo, longo, longo, "[|]", "").left(4), "$CS?");
  TabelasIntactas();
}

// 17, 53 and "$CS{" share one connection per database: a temporary table
// made by one command is there for the next, until the project closes.
TEST_F(ConsultaBancoTest, ConexaoDaConsultaReaproveitada) {
  EXPECT_EQ(FuncConsultaSql("CREATE TEMP TABLE marca AS SELECT 7 AS n, 'Rio' AS cidade"), "$CS?=COMANDO SEM RESULTADO");
  EXPECT_EQ(FuncConsultaSql("SELECT n FROM marca"), "7");
  EXPECT_EQ(Aplicar(17, "Rio", "marca", "n", "cidade", "[|]", "nada"), "7");
  EXPECT_EQ(Aplicar(53, "Rio", "SELECT n + 1 FROM marca WHERE cidade = |", "[|]", "nada"), "8");
  ProcLimparProjeto();
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.BancoConectar = true;
  Projeto.Conexao.BancoNome = banco_;
  EXPECT_TRUE(FuncConsultaSql("SELECT n FROM marca").startsWith("$CS?=")) << "the closed project's table";
  TabelasIntactas();
}

// ---- Converters ----

class ConversorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcRegistrarFuncoesEdicaoExternas();
    ASSERT_TRUE(raiz_.isValid());
    trabalho_ = raiz_.filePath("tarefa");
    ASSERT_TRUE(QDir().mkpath(trabalho_));
    ProcDefinirPastaConversores(trabalho_);
    contador_ = raiz_.filePath("contador");
  }
  void TearDown() override {
    ProcDefinirPastaConversores({});
    DefinirPastaPrograma({});
  }

  QString Script(const QString& caminho, const QByteArray& corpo) {
    EXPECT_TRUE(GravarArquivo(caminho, "#!/bin/sh\n" + corpo + '\n'));
    EXPECT_TRUE(QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    return caminho;
  }
  int Execucoes() const { return LerArquivo(contador_).count('\n'); }

  // Answers the key K with "AB" + K (record length 6: key of 4 digits).
  QByteArray Resposta(const QByteArray& entrada, const QByteArray& saida) const {
    return "echo x >> '" + contador_.toUtf8() + "'\nk=$(tr -d '\\r\\n' < " + entrada + ")\nprintf '%s,AB%s\\r\\n' \"$k\" \"$k\" > " +
           saida + "\n";
  }

  QTemporaryDir raiz_;
  QString trabalho_, contador_;
};

TEST_F(ConversorTest, Funcao56RodaUmaVezDepoisCache) {
  const QString cvt = Script(raiz_.filePath("CVT.EXE"), Resposta("\"$1\"", "\"$2\""));
  EXPECT_EQ(Aplicar(56, "12-34", cvt, "6"), "AB1234");
  EXPECT_EQ(Execucoes(), 1);
  EXPECT_EQ(Aplicar(56, "1234", cvt, "6"), "AB1234");
  EXPECT_EQ(Aplicar(56, "991234", cvt, "6"), "AB1234");  // the key keeps the last digits
  EXPECT_EQ(Execucoes(), 1);
  EXPECT_EQ(Aplicar(56, "7", cvt, "6"), "AB0007");
  EXPECT_EQ(Execucoes(), 2);
  // The cache lives in the converters' folder, beside nothing else; each new
  // answer is appended to it.
  EXPECT_EQ(FuncArquivoCacheConversor(cvt), QDir(trabalho_).filePath("CVT.txt"));
  EXPECT_EQ(LerArquivo(FuncArquivoCacheConversor(cvt)), "1234,AB1234\r\n0007,AB0007\r\n");
  EXPECT_EQ(QDir(trabalho_).entryList(QDir::Files), QStringList{"CVT.txt"});
  EXPECT_FALSE(QFile::exists(raiz_.filePath("CVT.txt")));
  // Deleting the cache makes it run again.
  QFile::remove(FuncArquivoCacheConversor(cvt));
  EXPECT_EQ(Aplicar(56, "1234", cvt, "6"), "AB1234");
  EXPECT_EQ(Execucoes(), 3);
}

// The cache file only grows: what it held stays byte for byte, and a miss
// adds one line. Its lines answer in any order; a line of another length
// (one cut short) does not answer.
TEST_F(ConversorTest, CacheAcrescentadoNuncaReescrito) {
  const QString cvt = Script(raiz_.filePath("CVT.EXE"), Resposta("\"$1\"", "\"$2\""));
  const QString cache = FuncArquivoCacheConversor(cvt);
  const QByteArray antigo = "5555,AB5555\r\n0001,XY0001\r\n0002,curto\r\n0003,AB0003";  // no final break
  ASSERT_TRUE(GravarArquivo(cache, antigo));
  EXPECT_EQ(Aplicar(56, "5555", cvt, "6"), "AB5555");
  EXPECT_EQ(Aplicar(56, "1", cvt, "6"), "XY0001");
  EXPECT_EQ(Aplicar(56, "3", cvt, "6"), "AB0003");
  EXPECT_EQ(Execucoes(), 0);

  EXPECT_EQ(Aplicar(56, "2", cvt, "6"), "AB0002");
  EXPECT_EQ(Execucoes(), 1);
  EXPECT_EQ(LerArquivo(cache), antigo + "\r\n0002,AB0002\r\n");
  EXPECT_EQ(Aplicar(56, "4", cvt, "6"), "AB0004");
  EXPECT_EQ(Aplicar(56, "2", cvt, "6"), "AB0002");
  EXPECT_EQ(Execucoes(), 2);
  EXPECT_EQ(LerArquivo(cache), antigo + "\r\n0002,AB0002\r\n0004,AB0004\r\n");

  // Changed by someone else: read again, not answered from memory.
  ASSERT_TRUE(GravarArquivo(cache, "0004,ZZ0004\r\n"));
  EXPECT_EQ(Aplicar(56, "4", cvt, "6"), "ZZ0004");
  EXPECT_EQ(Execucoes(), 2);
}

TEST_F(ConversorTest, Funcao56Falhas) {
  EXPECT_EQ(Aplicar(56, "", "", "6"), "");
  EXPECT_EQ(Aplicar(56, "1", "", "6"), QString::fromUtf8("OSRCVT : CVT.EXE NÃO INFORMADO"));
  const QString ausente = raiz_.filePath("NADA.EXE");
  EXPECT_EQ(Aplicar(56, "1", ausente, "6"), "OSRCVT : AUSENTE : " + ausente);
  const QString mudo = Script(raiz_.filePath("MUDO.EXE"), "exit 0");
  EXPECT_EQ(Aplicar(56, "1", mudo, "6"), "OSRCVT : AUSENTE : " + QDir(trabalho_).filePath("~2MUDO.txt"));
  // Answers of the wrong length are dropped, so the key stays unanswered.
  const QString torto = Script(raiz_.filePath("TORTO.EXE"), "printf '0001,X\\r\\nlixo\\r\\n' > \"$2\"");
  EXPECT_EQ(Aplicar(56, "1", torto, "6"), "");
  EXPECT_EQ(LerArquivo(QDir(trabalho_).filePath("TORTO.txt")), "");
  // Malformed record lengths give a text, never a crash or a huge key.
  for (const char* n : {"0", "2", "-5", "x", "99999999999"}) {
    const QString r = Aplicar(56, "1", mudo, n);
    EXPECT_TRUE(r.startsWith("$FE?")) << n << " " << r.toStdString();
  }
  EXPECT_EQ(Execucoes(), 0);
}

// The converter's answers and the cache are Windows-1252, byte for byte.
TEST_F(ConversorTest, RespostasEmWindows1252) {
  const QString cvt = Script(raiz_.filePath("CVT.EXE"),
                             "k=$(tr -d '\\r\\n' < \"$1\")\nprintf '%s,\\200\\223%s\\r\\n' \"$k\" \"$k\" > \"$2\"");
  const QString esperado = QString::fromUtf8("\u20AC\u201C0001");
  EXPECT_EQ(Aplicar(56, "1", cvt, "6"), esperado);
  EXPECT_EQ(LerArquivo(FuncArquivoCacheConversor(cvt)), QByteArray("0001,\x80\x93" "0001\r\n"));
  EXPECT_EQ(Aplicar(56, "1", cvt, "6"), esperado);
}

// A cache that cannot be written whole is a failure, and the old cache stays.
TEST_F(ConversorTest, CacheQueNaoGravaFalha) {
  const QString cvt = Script(raiz_.filePath("CVT.EXE"), Resposta("\"$1\"", "\"$2\""));
  QByteArray antigo;
  for (int k = 1000; k < 1100; ++k) antigo += QByteArray::number(k) + ",AB" + QByteArray::number(k) + "\r\n";
  const QString cache = FuncArquivoCacheConversor(cvt);
  ASSERT_TRUE(GravarArquivo(cache, antigo));
  QString r;
  {
    // Files of this process may not grow past 1 KiB while the cache is
    // rewritten; the converter's own small files still fit.
    LimiteDeTamanho limite(1024);
    ASSERT_TRUE(limite.ok());
    r = Aplicar(56, "1", cvt, "6");
  }
  EXPECT_EQ(r, "OSRCVT : FALHOU : " + cache);
  EXPECT_EQ(LerArquivo(cache), antigo);
}

TEST_F(ConversorTest, Funcao71CopiaPrivadaRodaUmaVez) {
  // The installation's "Pgm" folder, beside the program folder.
  const QDir instalacao(raiz_.filePath("inst"));
  ASSERT_TRUE(QDir().mkpath(instalacao.filePath("Programas")));
  ASSERT_TRUE(QDir().mkpath(instalacao.filePath("Pgm")));
  DefinirPastaPrograma(instalacao.filePath("Programas"));
  Script(instalacao.filePath("Pgm/PGM.EXE"),
         "[ \"$1 $2\" = '/A /C' ] || exit 1\ngrep -q CLIENTE CLIENTE.CFG || exit 1\n"
         "e=$(sed -n 1p FILES.CFG | tr -d '\\r')\ns=$(sed -n 2p FILES.CFG | tr -d '\\r')\n" +
             Resposta("\"$e\"", "\"$s\""));
  const QString cliente = raiz_.filePath("CLIENTE.CFG");
  ASSERT_TRUE(GravarArquivo(cliente, "CLIENTE\n"));

  EXPECT_EQ(Aplicar(71, "", cliente, "6"), "");
  EXPECT_EQ(Aplicar(71, "5", "", "6"), QString::fromUtf8("OSRPGM : CLIENTE.CFG NÃO INFORMADO"));
  EXPECT_EQ(Aplicar(71, "5", raiz_.filePath("X.CFG"), "6"), "OSRPGM : AUSENTE : " + raiz_.filePath("X.CFG"));
  EXPECT_EQ(Aplicar(71, "5", cliente, "6"), "AB0005");
  EXPECT_EQ(Aplicar(71, "0005", cliente, "6"), "AB0005");
  EXPECT_EQ(Execucoes(), 1);
  // The copy and its fixed names are inside the converters' folder.
  const QDir pgm(QDir(trabalho_).filePath("PGM"));
  EXPECT_TRUE(QFile::exists(pgm.filePath("PGM.EXE")));
  EXPECT_EQ(LerArquivo(pgm.filePath("FILES.CFG")),
            (pgm.filePath("~ENT.TXT") + "\r\n" + pgm.filePath("~SAI.TXT") + "\r\n").toUtf8());
  EXPECT_EQ(LerArquivo(QDir(trabalho_).filePath("CLIENTE.txt")), "0005,AB0005\r\n");
}

// Two instances with their own folders keep their own caches.
TEST_F(ConversorTest, PastasSeparadasNaoSeMisturam) {
  const QString cvt = Script(raiz_.filePath("CVT.EXE"), Resposta("\"$1\"", "\"$2\""));
  EXPECT_EQ(Aplicar(56, "1", cvt, "6"), "AB0001");
  const QString outra = raiz_.filePath("outra");
  ASSERT_TRUE(QDir().mkpath(outra));
  ProcDefinirPastaConversores(outra);
  EXPECT_EQ(Aplicar(56, "2", cvt, "6"), "AB0002");
  EXPECT_EQ(LerArquivo(QDir(outra).filePath("CVT.txt")), "0002,AB0002\r\n");
  EXPECT_EQ(LerArquivo(QDir(trabalho_).filePath("CVT.txt")), "0001,AB0001\r\n");
}

// Without a folder of its own the converter works in the task's folder.
TEST(ConversorTarefaTest, UsaAPastaDaTarefa) {
  ProcRegistrarFuncoesEdicaoExternas();
  {
    TarefaTeste tarefa;
    const QDir runtime(tarefa.Runtime());
    const QString pasta = FuncPastaTarefa();
    ASSERT_TRUE(pasta.startsWith(runtime.path())) << pasta.toStdString();
    EXPECT_EQ(FuncPastaConversores(), pasta);
    const QString cvt = runtime.filePath("CVT.EXE");
    ASSERT_TRUE(GravarArquivo(cvt, "#!/bin/sh\nk=$(tr -d '\\r\\n' < \"$1\")\nprintf '%s,ZZ%s\\r\\n' \"$k\" \"$k\" > \"$2\"\n"));
    ASSERT_TRUE(QFile::setPermissions(cvt, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(Aplicar(56, "42", cvt, "6"), "ZZ0042");
    EXPECT_TRUE(QFile::exists(QDir(pasta).filePath("CVT.txt")));
    EXPECT_FALSE(QFile::exists(runtime.filePath("CVT.txt")));
    ProcFinalizarTarefa();
  }
}

}  // namespace
