// The real dravelt binary printing a database project from the command line
// ("/C:IE2") to the built-in "PDF" printer, read back with pdftotext: a
// folder's dBase table (written by python3-dbf) and Paradox table (written
// by pxlib) through the native access, and a PostgreSQL server of the
// test's own that needs a password, logged into through the "Database Login"
// window answered from DRAVELT_RESPOSTAS.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <csignal>

#include "designer/support/ArquivosPrograma.h"
#include "designer/support/InstalacaoPrograma.h"
#include "production/banco/ServidorPostgres.h"
#include "support/TabelaParadoxTeste.h"
#include "support/TestSupport.h"

namespace {

// A badge of four texts, one per data field; the data come from the
// database named in the companion file.
QString ProjetoBanco(const QString& tabela, const QStringList& campos) {
  QString p = QStringLiteral(
                  "[Geral]\r\nProduto.Versao=2.0.27\r\nCriadoEm=15/12/2026-09:00:00\r\nEstiloProjetoMidia=1\r\n"
                  "EstiloProjetoForma=0\r\nEstiloProjetoLados=0\r\nEstiloProjetoDados=2\r\n"
                  "Conexao.BancoConectar=1\r\nConexao.BancoTabela=%1\r\nConexao.Selecao=%2\r\nCampoFinal=%3\r\n"
                  "Papel.Papel=Cracha\r\nPapel.Carreiras.X=1\r\nPapel.Carreiras.Y=1\r\nPapel.TamanhoPapel.X=210000\r\n"
                  "Papel.TamanhoPapel.Y=297000\r\nPapel.TamanhoPerfil.X=85000\r\nPapel.TamanhoPerfil.Y=54000\r\n"
                  "Papel.MargensPapelCalcular=0\r\nPapel.MargensPapel.X=15000\r\nPapel.MargensPapel.Y=13500\r\n")
                  .arg(tabela, campos.first())
                  .arg(campos.size());
  for (int i = 0; i < campos.size(); ++i) p += QStringLiteral("[Campo%1]\r\nNome=%2\r\n").arg(i + 1).arg(campos[i]);
  p += QStringLiteral("[Lado1]\r\nComponenteFinal=%1\r\n[Lado1Componente1]\r\nTipo=0\r\nNome=Cartao\r\n"
                      "Cor.Estilo=0\r\nCor.Cor=16777215\r\n")
           .arg(campos.size() + 1);
  for (int i = 0; i < campos.size(); ++i)
    p += QStringLiteral("[Lado1Componente%1]\r\nTipo=2\r\nNome=T%2\r\nAlinhamentoX.Componente=Cartao\r\n"
                        "AlinhamentoX.Valor=5000\r\nAlinhamentoY.Componente=Cartao\r\nAlinhamentoY.Valor=%3\r\n"
                        "Cor.Estilo=1\r\nFonte.Nome=DejaVu Sans\r\nFonte.TamanhoInformado=8\r\nTipoDados=1\r\nCampo=%4\r\n")
             .arg(i + 2)
             .arg(campos[i])
             .arg(5000 + i * 10000)
             .arg(campos[i]);
  return p;
}

// The companion keys every project here shares: the picture folders and
// the "PDF" printer, with no printer dialog after printing.
const QString Pastas = QStringLiteral(
    "Conexao.ImagensDadosPasta=[PP]\r\nPastaImagensUsuario=[PP]\r\nImprimir.NomeImpressora=PDF\r\n"
    "Imprimir.ExibirCfgImpAposImp=0\r\n");

void Gravar(const QString& caminho, const QString& texto) {
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
  f.write(texto.toUtf8());
}

class ImpressaoBancoPrograma : public ::testing::Test {
 protected:
  // The project printed from its own folder (where a relative name would
  // land) with a data command the connection refuses: the run ends with 1
  // and one "FALHA CONECTAR DADOS !" box that gives the reason, and nothing
  // is printed.
  void ComandoRecusado(const QString& projeto, const char* motivo) {
    const QString pasta = QFileInfo(projeto).absolutePath();
    auto p = inst_.Iniciar({"/C:IE2", "/P:" + projeto}, 0, {},
                           [&](QProcess& processo) { processo.setWorkingDirectory(pasta); });
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitCode(), 1);
    const QStringList falhas = inst_.Textos().filter("FALHA CONECTAR DADOS !");
    EXPECT_EQ(falhas.size(), 1) << inst_.Textos().join('|').toStdString();
    EXPECT_TRUE(falhas.value(0).contains(motivo)) << falhas.join('|').toStdString();
    EXPECT_FALSE(QFile::exists(Pdf()));
  }

  QString Pasta(const QString& relativo) const { return inst_.Pasta(relativo); }
  QString Pdf() const { return inst_.Pasta("saida.pdf"); }
  int Imprimir(const QString& projeto, const QStringList& extras = {}) {
    return inst_.Rodar({"/C:IE2", "/P:" + projeto}, extras);
  }

  // A badge project over the server's table "pessoas" (NOME, CARGO) through
  // the alias PG, which names the server and the database but keeps no
  // login: the project gives the user, the "Database Login" window the
  // password. The environment the program needs for it is put in ambiente.
  QString ProjetoPostgres(const ServidorPostgres& servidor, QStringList& ambiente) {
    const QString config = Pasta("config");
    QDir().mkpath(config + "/dravelt");
    Gravar(config + "/dravelt/Aliases.ini",
           QStringLiteral("[PG]\r\nDriver=QPSQL\r\nBanco=dados\r\nServidor=%1\r\nPorta=%2\r\n"
                          "Opcoes=connect_timeout=5\r\n")
               .arg(servidor.PastaSocket())
               .arg(servidor.Porta()));
    const QString pasta = Pasta("pg");
    QDir().mkpath(pasta);
    const QString projeto = pasta + "/pg.vqp";
    Gravar(projeto, ProjetoBanco("pessoas", {"NOME", "CARGO"}));
    Gravar(pasta + "/pg.ini", "[Geral]\r\nConexao.BancoNome=PG\r\nConexao.BancoUsuario=" + ServidorPostgres::Usuario() +
                                  "\r\nConexao.BancoLogin=0\r\n" + Pastas);
    ambiente = {"XDG_CONFIG_HOME=" + config, "DRAVELT_RESPOSTAS=" + Respostas()};
    return projeto;
  }
  QString Respostas() const { return Pasta("respostas.txt"); }

  Instalacao inst_;
};

TEST_F(ImpressaoBancoPrograma, TabelasDBaseEParadoxDeUmaPasta) {
  const QString pasta = Pasta("cracha");
  ASSERT_TRUE(QDir().mkpath(pasta + "/tabelas"));
  QProcess p;
  p.start(DRAVELT_PYTHON_EXE, {DRAVELT_TESTS_SOURCE_DIR "/support/gerar_dbf.py", pasta + "/tabelas"});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  ASSERT_TRUE(GravarTabelaParadoxTeste(pasta + "/tabelas/PESSOASPX.db"));
  const QStringList campos = {"NOME", "CARGO", "NASC", "SALARIO"};
  // The folder written as the Windows program stores it, and with "/".
  const struct {
    const char* tabela;
    const char* banco;
  } casos[] = {{"PESSOAS", "[PP]\\tabelas"}, {"PESSOASPX", "[PP]/tabelas"}};
  for (const auto& [tabela, banco] : casos) {
    SCOPED_TRACE(tabela);
    QFile::remove(Pdf());
    const QString projeto = pasta + "/" + tabela + ".vqp";
    Gravar(projeto, ProjetoBanco(tabela, campos));
    Gravar(pasta + "/" + tabela + ".ini",
           "[Geral]\r\nConexao.SuporteDBF=1\r\nConexao.BancoNome=" + QString::fromLatin1(banco) + "\r\n" + Pastas);
    EXPECT_EQ(Imprimir(projeto), 0);
    for (const QString& t : inst_.Textos()) ADD_FAILURE() << t.toStdString();
    const QString texto = TextoPdf(Pdf());
    // Every row that is not deleted, decoded from its code page, with the
    // locale's dates and numbers as the import writes them.
    for (const char* esperado : {"José Conceição", "Analista; TI", "Ângela Müller", "Diretora", "Ênio Çarvalho",
                                 "Técnico", "1234", "98765"})
      EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains("1990") && texto.contains("1985")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Apagado")) << texto.toStdString();
  }
}

// A data source that the user defined in the .odbc.ini of the home the
// program runs in ($HOME, not the account's home folder), with ODBCINI
// unset: the program finds it and prints its rows, the drivers and the data
// sources of one home.
TEST_F(ImpressaoBancoPrograma, FonteOdbcDoHomeEmUsoSemOdbcini) {
  const QString casa = Pasta("casa");
  const QString pasta = Pasta("odbc");
  ASSERT_TRUE(QDir().mkpath(casa) && QDir().mkpath(pasta));
  QString driver;
  for (const char* d : {"/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so",
                        "/usr/lib/aarch64-linux-gnu/odbc/libsqlite3odbc.so", "/usr/lib/odbc/libsqlite3odbc.so"})
    if (QFile::exists(QString::fromLatin1(d))) driver = QString::fromLatin1(d);
  if (driver.isEmpty()) GTEST_SKIP() << "no SQLite ODBC driver";
  const QString banco = pasta + "/pessoas.db";
  QProcess py;
  py.start(DRAVELT_PYTHON_EXE,
           {"-c",
            "import sqlite3,sys\nc=sqlite3.connect(sys.argv[1])\n"
            "c.execute('create table pessoas (NOME text, CARGO text)')\n"
            "c.executemany('insert into pessoas values (?,?)',[('Ana Odbc','Gerente'),('Rui Casa','Analista')])\n"
            "c.commit()",
            banco});
  ASSERT_TRUE(py.waitForFinished(60000));
  ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
  Gravar(casa + "/.odbc.ini", QStringLiteral("[DSNCASA]\nDriver=%1\nDatabase=%2\n").arg(driver, banco));
  const QString projeto = pasta + "/casa.vqp";
  Gravar(projeto, ProjetoBanco("pessoas", {"NOME", "CARGO"}));
  Gravar(pasta + "/casa.ini", "[Geral]\r\nConexao.BancoNome=DSNCASA\r\n" + Pastas);
  auto p = inst_.Iniciar({"/C:IE2", "/P:" + projeto}, 0, {}, [&](QProcess& processo) {
    QProcessEnvironment env = processo.processEnvironment();
    env.remove("ODBCINI");
    env.insert("HOME", casa);
    // The driver and its manager are unloaded as the program ends: the
    // leak checker of a sanitizer build can no longer name their library,
    // so its suppressions cannot apply, and this run is not checked for
    // leaks (the other runs of the program are).
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    processo.setProcessEnvironment(env);
  });
  ASSERT_TRUE(p->waitForFinished(60000));
  EXPECT_EQ(p->exitCode(), 0);
  EXPECT_TRUE(inst_.Textos().isEmpty()) << inst_.Textos().join(" | ").toStdString();
  const QString texto = TextoPdf(Pdf());
  for (const char* esperado : {"Ana Odbc", "Rui Casa"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                             << inst_.Textos().join(" | ").toStdString();
}

TEST_F(ImpressaoBancoPrograma, TabelaParadoxCifradaSoComASenhaDoLogin) {
  // PESSOAS.DB encrypted with the password "segredo", its memo file too.
  const QString pasta = Pasta("cifrada");
  ASSERT_TRUE(QDir().mkpath(pasta + "/tabelas"));
  ASSERT_TRUE(GravarTabelaParadoxTeste(pasta + "/tabelas/PESSOAS.DB", "segredo"));
  const QString projeto = pasta + "/cifrada.vqp";
  Gravar(projeto, ProjetoBanco("PESSOAS", {"NOME", "CARGO", "OBS"}));
  const QString respostas = Respostas();
  // The password from the "Database Login" window or from the project's own
  // login; the box of a refused one tells why, never the password.
  const struct {
    const char* caso;
    const char* login;
    const char* resposta;  // nullptr: no answer, the window is cancelled
    int codigo;
    const char* erro;
  } casos[] = {
      {"janela com a senha", "Conexao.BancoLogin=0", "OK:segredo", 0, nullptr},
      {"janela com outra senha", "Conexao.BancoLogin=0", "OK:errada", 1, "SENHA INCORRETA PARA A TABELA PARADOX"},
      {"janela com a senha vazia", "Conexao.BancoLogin=0", "OK:", 1, "TABELA PARADOX PROTEGIDA POR SENHA"},
      {"janela sem resposta", "Conexao.BancoLogin=0", nullptr, 1, "LOGIN CANCELADO"},
      {"login guardado", "Conexao.BancoLogin=1\r\nConexao.BancoSenha=segredo", nullptr, 0, nullptr},
      {"login guardado errado", "Conexao.BancoLogin=1\r\nConexao.BancoSenha=Segredo", nullptr, 1,
       "SENHA INCORRETA PARA A TABELA PARADOX"},
      {"login guardado sem senha", "Conexao.BancoLogin=1", nullptr, 1, "TABELA PARADOX PROTEGIDA POR SENHA"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QFile::remove(Pdf());
    QFile::remove(inst_.Log());
    Gravar(pasta + "/cifrada.ini", "[Geral]\r\nConexao.SuporteDBF=1\r\nConexao.BancoNome=[PP]\\tabelas\r\n" +
                                       QString::fromLatin1(c.login) + "\r\n" + Pastas);
    QFile::remove(respostas);
    if (c.resposta) Gravar(respostas, QString::fromLatin1(c.resposta) + "\n");
    EXPECT_EQ(Imprimir(projeto, {"DRAVELT_RESPOSTAS=" + respostas}), c.codigo);
    const QStringList falhas = inst_.Textos().filter("FALHA CONECTAR DADOS !");
    if (c.erro) {
      EXPECT_EQ(falhas.size(), 1) << inst_.Textos().join('|').toStdString();
      EXPECT_TRUE(falhas.value(0).contains(c.erro)) << falhas.join('|').toStdString();
      EXPECT_FALSE(QFile::exists(Pdf()));
    } else {
      EXPECT_EQ(falhas, QStringList());
      // The records and the memo, decrypted.
      const QString texto = TextoPdf(Pdf());
      for (const char* esperado :
           {"José Conceição", "Analista; TI", "Ângela Müller", "Ênio Çarvalho", "Curto", "Linha um"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    }
    // Neither the password nor the wrong one is logged.
    const QByteArray log = LerArquivo(inst_.Log());
    EXPECT_FALSE(log.contains("segredo") || log.contains("Segredo") || log.contains("errada")) << log.toStdString();
  }
}

TEST_F(ImpressaoBancoPrograma, ComandoDaPastaDeTabelasNaoAlcancaOutroArquivo) {
  const QString pasta = Pasta("anexo");
  ASSERT_TRUE(QDir().mkpath(pasta + "/tabelas"));
  ASSERT_TRUE(GravarTabelaParadoxTeste(pasta + "/tabelas/PESSOAS.DB"));
  const QString projeto = pasta + "/anexo.vqp";
  Gravar(projeto, ProjetoBanco("PESSOAS", {"NOME", "CARGO"}));
  // Run from the project's folder, where a relative name would land.
  const QString fora = Pasta("fora.db");
  // The authorizer's reason; VACUUM meets the import's transaction first.
  const struct {
    QString comando;
    const char* motivo;
  } casos[] = {
      {QStringLiteral("ATTACH 'anexo.db' AS anexo"), "COMANDO RECUSADO"},
      {QStringLiteral("ATTACH DATABASE '%1' AS fora").arg(fora), "COMANDO RECUSADO"},
      {QStringLiteral("VACUUM INTO 'anexo.db'"), "CANNOT VACUUM FROM WITHIN A TRANSACTION"},
      {QStringLiteral("DETACH DATABASE main"), "COMANDO RECUSADO"},
      {QStringLiteral("PRAGMA query_only = 0"), "COMANDO RECUSADO"},
      {QStringLiteral("SELECT load_extension('anexo')"), "COMANDO RECUSADO"},
  };
  for (const auto& [comando, motivo] : casos) {
    SCOPED_TRACE(comando.toStdString());
    QFile::remove(inst_.Log());
    Gravar(pasta + "/anexo.ini",
           "[Geral]\r\nConexao.SuporteDBF=1\r\nConexao.BancoNome=[PP]/tabelas\r\n"
           "Conexao.BancoSqlEstilo=1\r\nConexao.BancoSqlComandoInf=" +
               comando + "\r\n" + Pastas);
    ASSERT_NO_FATAL_FAILURE(ComandoRecusado(projeto, motivo));
    EXPECT_EQ(QDir(pasta).entryList({"*.db"}, QDir::Files), QStringList());
    EXPECT_FALSE(QFile::exists(fora));
  }
}

TEST_F(ImpressaoBancoPrograma, PostgresComSenhaPelaJanelaDeLogin) {
  const QString senha = "Senha-Do-Login-31";
  ServidorPostgres servidor(senha);
  if (!servidor.Ativo()) GTEST_SKIP() << "PostgreSQL não pôde iniciar: " << servidor.Erro().toStdString();
  ASSERT_TRUE(servidor.Executar("postgres", {"CREATE DATABASE dados"})) << servidor.Erro().toStdString();
  ASSERT_TRUE(servidor.Executar("dados", {"CREATE TABLE pessoas (nome TEXT, cargo TEXT)",
                                          "INSERT INTO pessoas VALUES ('Júlia Prado', 'Gerente'), ('Otávio Reis', 'Auxiliar')"}))
      << servidor.Erro().toStdString();
  QStringList ambiente;
  const QString projeto = ProjetoPostgres(servidor, ambiente);
  const QString respostas = Respostas();
  const QString pasta = Pasta("pg");
  const QString config = Pasta("config");

  // OK with the password: one window, the records printed.
  Gravar(respostas, "OK:" + senha + "\n");
  EXPECT_EQ(Imprimir(projeto, ambiente), 0);
  EXPECT_EQ(inst_.Campos("título"), QStringList({"Database Login"}));
  EXPECT_EQ(inst_.Campos("resposta"), QStringList({"OK"}));
  EXPECT_TRUE(inst_.Textos().value(0).startsWith("Banco de Dados: PG")) << inst_.Textos().join('|').toStdString();
  const QString texto = TextoPdf(Pdf());
  for (const char* esperado : {"Júlia Prado", "Gerente", "Otávio Reis", "Auxiliar"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

  // Cancel ends the connection with its message, and nothing is printed.
  QFile::remove(Pdf());
  QFile::remove(inst_.Log());
  Gravar(respostas, "Cancelar\n");
  Imprimir(projeto, ambiente);
  EXPECT_EQ(inst_.Campos("título").value(0), "Database Login");
  EXPECT_EQ(inst_.Campos("resposta").value(0), "Cancelar");
  EXPECT_TRUE(inst_.Textos().filter("FALHA CONECTAR DADOS !").value(0).contains("LOGIN CANCELADO"))
      << inst_.Textos().join('|').toStdString();
  EXPECT_FALSE(QFile::exists(Pdf()));

  // The password typed is nowhere: not in the log, the companion file, the
  // project or the settings.
  for (const QString& arquivo : {inst_.Log(), pasta + "/pg.ini", projeto, inst_.Ini(0), config + "/dravelt/Aliases.ini"})
    EXPECT_FALSE(LerArquivo(arquivo).contains(senha.toUtf8())) << arquivo.toStdString();
}

TEST_F(ImpressaoBancoPrograma, SigtermTerminaOProgramaPresoNumaConsultaDoBanco) {
  // Another session holds the table locked: the program's query waits in
  // the database driver, which never comes back to the program. SIGTERM
  // ends it all the same, its task slot released.
  const QString senha = "Senha-Da-Espera-7";
  ServidorPostgres servidor(senha);
  if (!servidor.Ativo()) GTEST_SKIP() << "PostgreSQL não pôde iniciar: " << servidor.Erro().toStdString();
  ASSERT_TRUE(servidor.Executar("postgres", {"CREATE DATABASE dados"})) << servidor.Erro().toStdString();
  ASSERT_TRUE(servidor.Executar("dados", {"CREATE TABLE pessoas (nome TEXT, cargo TEXT)",
                                          "INSERT INTO pessoas VALUES ('Júlia Prado', 'Gerente')"}))
      << servidor.Erro().toStdString();
  QStringList ambiente;
  const QString projeto = ProjetoPostgres(servidor, ambiente);
  const QString respostas = Respostas();
  Gravar(respostas, "OK:" + senha + "\n");

  bool esperou = false, terminou = false;
  int codigo = -1;
  ASSERT_TRUE(servidor.ComBanco("dados", [&](QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec("BEGIN") || !q.exec("LOCK TABLE pessoas IN ACCESS EXCLUSIVE MODE")) return false;
    auto p = inst_.Iniciar({"/C:IE2", "/P:" + projeto}, 0, ambiente);
    // Until the program's query waits for the lock.
    for (int i = 0; i < 1500 && !esperou && p->state() == QProcess::Running; ++i) {
      esperou = q.exec("SELECT count(*) FROM pg_locks WHERE NOT granted") && q.next() && q.value(0).toInt() > 0;
      if (!esperou) QThread::msleep(20);
    }
    ::kill(pid_t(p->processId()), SIGTERM);
    terminou = p->waitForFinished(15000);
    if (!terminou) {
      p->kill();
      p->waitForFinished();
    }
    codigo = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    q.exec("ROLLBACK");
    return true;
  })) << servidor.Erro().toStdString();
  EXPECT_TRUE(esperou) << "the query never waited for the lock";
  ASSERT_TRUE(terminou) << "SIGTERM did not end the program";
  EXPECT_EQ(codigo, 1);
  EXPECT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1)));
  EXPECT_FALSE(QFile::exists(Pdf()));
}

// The companion file of the PostgreSQL project with a typed command ("^"
// for a line break).
void GravarComandoPostgres(const QString& pasta, const QString& comando) {
  Gravar(pasta + "/pg.ini", "[Geral]\r\nConexao.BancoNome=PG\r\nConexao.BancoUsuario=" + ServidorPostgres::Usuario() +
                                "\r\nConexao.BancoLogin=0\r\nConexao.BancoSqlEstilo=1\r\nConexao.BancoSqlComandoInf=" +
                                comando + "\r\n" + Pastas);
}

TEST_F(ImpressaoBancoPrograma, ImportacaoNuncaAlteraOPostgres) {
  const QString senha = "Senha-Da-Leitura-5";
  ServidorPostgres servidor(senha);
  if (!servidor.Ativo()) GTEST_SKIP() << "PostgreSQL não pôde iniciar: " << servidor.Erro().toStdString();
  ASSERT_TRUE(servidor.Executar("postgres", {"CREATE DATABASE dados"})) << servidor.Erro().toStdString();
  ASSERT_TRUE(servidor.Executar(
      "dados", {"CREATE TABLE pessoas (nome TEXT, cargo TEXT)",
                "INSERT INTO pessoas SELECT 'Pessoa ' || g, 'Cargo ' || g FROM generate_series(1, 30) g",
                "CREATE FUNCTION apagar() RETURNS integer LANGUAGE sql AS 'DELETE FROM pessoas RETURNING 1'"}))
      << servidor.Erro().toStdString();
  QStringList ambiente;
  const QString projeto = ProjetoPostgres(servidor, ambiente);
  const QString pasta = Pasta("pg");
  // A text of several statements never runs; one statement that writes,
  // itself or through a function, meets the server's read-only transaction.
  // A ";" inside a literal, a dollar quote or a comment separates nothing.
  const struct {
    const char* comando;
    int codigo;
    const char* erro;  // nullptr: the 30 badges are printed
  } casos[] = {
      {"SELECT * FROM pessoas; COMMIT; DELETE FROM pessoas", 1, "COMANDO COM MAIS DE UMA INSTRUÇÃO"},
      {"COMMIT; DELETE FROM pessoas; SELECT * FROM pessoas", 1, "COMANDO COM MAIS DE UMA INSTRUÇÃO"},
      {"SELECT * FROM pessoas;^COMMIT;^DELETE FROM pessoas;", 1, "COMANDO COM MAIS DE UMA INSTRUÇÃO"},
      {"DELETE FROM pessoas RETURNING nome, cargo", 1, "CANNOT EXECUTE DELETE IN A READ-ONLY TRANSACTION"},
      {"SELECT nome, cargo FROM pessoas, apagar()", 1, "CANNOT EXECUTE DELETE IN A READ-ONLY TRANSACTION"},
      {"SELECT nome, cargo FROM pessoas WHERE nome <> 'a;b' AND cargo <> $$; DELETE FROM pessoas;$$ -- x; y^;", 0,
       nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.comando);
    QFile::remove(Pdf());
    QFile::remove(inst_.Log());
    GravarComandoPostgres(pasta, QString::fromUtf8(c.comando));
    Gravar(Respostas(), "OK:" + senha + "\n");
    EXPECT_EQ(Imprimir(projeto, ambiente), c.codigo);
    const QStringList falhas = inst_.Textos().filter("FALHA CONECTAR DADOS !");
    if (c.erro) {
      EXPECT_EQ(falhas.size(), 1) << inst_.Textos().join('|').toStdString();
      EXPECT_TRUE(falhas.value(0).contains(QString::fromUtf8(c.erro))) << falhas.join('|').toStdString();
      EXPECT_FALSE(QFile::exists(Pdf()));
    } else {
      EXPECT_EQ(falhas, QStringList());
      const QString texto = TextoPdf(Pdf());
      for (const char* esperado : {"Pessoa 1", "Pessoa 17", "Pessoa 30", "Cargo 30"})
        EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << texto.toStdString();
    }
    EXPECT_EQ(servidor.Valor("dados", "SELECT count(*) FROM pessoas"), "30");
  }
}

TEST_F(ImpressaoBancoPrograma, ComandoDeUmArquivoSqliteNaoAlcancaOutroArquivo) {
  const QString pasta = Pasta("sqlite");
  ASSERT_TRUE(QDir().mkpath(pasta));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "teste_sqlite");
    db.setDatabaseName(pasta + "/pessoas.db");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE pessoas (nome TEXT, cargo TEXT)"));
    ASSERT_TRUE(q.exec("INSERT INTO pessoas VALUES ('Júlia Prado', 'Gerente'), ('Otávio Reis', 'Auxiliar')"));
  }
  QSqlDatabase::removeDatabase("teste_sqlite");
  const QString projeto = pasta + "/sqlite.vqp";
  Gravar(projeto, ProjetoBanco("pessoas", {"NOME", "CARGO"}));
  const QString fora = Pasta("fora.db");
  const struct {
    QString comando;
    const char* motivo;
  } casos[] = {
      {QStringLiteral("ATTACH DATABASE '%1/anexo.db' AS a").arg(pasta), "COMANDO RECUSADO"},
      {QStringLiteral("ATTACH DATABASE '%1' AS fora").arg(fora), "COMANDO RECUSADO"},
      {QStringLiteral("ATTACH 'anexo.db' AS anexo"), "COMANDO RECUSADO"},
      {QStringLiteral("PRAGMA query_only = 0"), "COMANDO RECUSADO"},
      {QStringLiteral("SELECT load_extension('anexo')"), "COMANDO RECUSADO"},
      {QStringLiteral("VACUUM INTO '%1/copia.db'").arg(pasta), "CANNOT VACUUM FROM WITHIN A TRANSACTION"},
      {QStringLiteral("DELETE FROM pessoas RETURNING nome, cargo"), "ATTEMPT TO WRITE A READONLY DATABASE"},
      {QStringLiteral("SELECT * FROM pessoas; DELETE FROM pessoas"), "COMANDO COM MAIS DE UMA INSTRUÇÃO"},
  };
  for (const auto& [comando, motivo] : casos) {
    SCOPED_TRACE(comando.toStdString());
    QFile::remove(inst_.Log());
    Gravar(pasta + "/sqlite.ini",
           "[Geral]\r\nConexao.BancoNome=[PP]/pessoas.db\r\nConexao.BancoSqlEstilo=1\r\n"
           "Conexao.BancoSqlComandoInf=" +
               comando + "\r\n" + Pastas);
    ASSERT_NO_FATAL_FAILURE(ComandoRecusado(projeto, motivo));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList({"pessoas.db", "sqlite.ini", "sqlite.vqp"}));
    EXPECT_FALSE(QFile::exists(fora));
  }
  // The table as it was.
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "teste_sqlite");
    db.setDatabaseName(pasta + "/pessoas.db");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("SELECT count(*) FROM pessoas") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
  }
  QSqlDatabase::removeDatabase("teste_sqlite");
}

TEST_F(ImpressaoBancoPrograma, CaminhoNaCaixaGuardaSuasLetras) {
  // A damaged dBase table and an encrypted Paradox table with a wrong
  // password, in a folder whose name has small letters; and a PostgreSQL
  // server that is gone, named by its socket folder.
  const QString pasta = Pasta("Caixa Mista");
  ASSERT_TRUE(QDir().mkpath(pasta + "/Tabelas"));
  ASSERT_TRUE(GravarArquivo(pasta + "/Tabelas/Pessoas.dbf", QByteArray("isto não é uma tabela dBase")));
  ASSERT_TRUE(GravarTabelaParadoxTeste(pasta + "/Tabelas/Cifrada.db", "segredo"));
  const struct {
    const char* tabela;
    const char* erro;
    const char* arquivo;
  } casos[] = {
      {"Pessoas", "TABELA DBASE DANIFICADA OU ILEGÍVEL: ", "/Tabelas/Pessoas.dbf"},
      {"Cifrada", "SENHA INCORRETA PARA A TABELA PARADOX ", "/Tabelas/Cifrada.db"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    QFile::remove(inst_.Log());
    const QString projeto = pasta + "/" + c.tabela + ".vqp";
    Gravar(projeto, ProjetoBanco(c.tabela, {"NOME", "CARGO"}));
    Gravar(pasta + "/" + c.tabela + ".ini",
           "[Geral]\r\nConexao.SuporteDBF=1\r\nConexao.BancoNome=[PP]/Tabelas\r\nConexao.BancoLogin=1\r\n"
           "Conexao.BancoSenha=errada\r\n" +
               Pastas);
    EXPECT_EQ(Imprimir(projeto), 1);
    const QStringList falhas = inst_.Textos().filter("FALHA CONECTAR DADOS !");
    ASSERT_EQ(falhas.size(), 1) << inst_.Textos().join('|').toStdString();
    EXPECT_TRUE(falhas.value(0).contains(QString::fromUtf8(c.erro) + pasta + QString::fromUtf8(c.arquivo)))
        << falhas.value(0).toStdString();
  }

  ServidorPostgres servidor("Senha-Do-Socket-9");
  if (!servidor.Ativo()) GTEST_SKIP() << "PostgreSQL não pôde iniciar: " << servidor.Erro().toStdString();
  QStringList ambiente;
  const QString projeto = ProjetoPostgres(servidor, ambiente);
  ASSERT_TRUE(servidor.Parar()) << servidor.Erro().toStdString();
  QFile::remove(inst_.Log());
  Gravar(Respostas(), "OK:Senha-Do-Socket-9\n");
  EXPECT_EQ(Imprimir(projeto, ambiente), 1);
  const QStringList falhas = inst_.Textos().filter("FALHA CONECTAR DADOS !");
  ASSERT_EQ(falhas.size(), 1) << inst_.Textos().join('|').toStdString();
  EXPECT_TRUE(falhas.value(0).contains(servidor.PastaSocket() + "/.s.PGSQL.5432")) << falhas.value(0).toStdString();
}

TEST_F(ImpressaoBancoPrograma, AtualizacaoNaPastaDeTabelasDizUmaVezQueSaoSomenteLeitura) {
  const QString pasta = Pasta("atualizar");
  ASSERT_TRUE(QDir().mkpath(pasta + "/tabelas"));
  ASSERT_TRUE(GravarTabelaParadoxTeste(pasta + "/tabelas/PESSOAS.DB"));
  const QString projeto = pasta + "/atualizar.vqp";
  QString texto = ProjetoBanco("PESSOAS", {"NOME", "CARGO"});
  // Print control by name and a write-back after each printed record.
  texto.replace("[Geral]\r\n", "[Geral]\r\nCtlImpExe=1\r\nCtlImpCpo=NOME\r\n");
  texto += "[AtuDad1]\r\nAtuDadExe=1\r\nAtuDadSql=UPDATE PESSOAS SET CARGO = 'Impresso' WHERE NOME = <NOME>\r\n";
  Gravar(projeto, texto);
  Gravar(pasta + "/atualizar.ini", "[Geral]\r\nConexao.SuporteDBF=1\r\nConexao.BancoNome=[PP]/tabelas\r\n" + Pastas);
  const QByteArray antes = LerArquivo(pasta + "/tabelas/PESSOAS.DB");
  EXPECT_EQ(Imprimir(projeto), 1);
  // The three badges are printed; the write-back is told once, with why.
  const QString pdf = TextoPdf(Pdf());
  for (const char* esperado : {"José Conceição", "Ângela Müller", "Ênio Çarvalho"})
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pdf.toStdString();
  const QStringList falhas = inst_.Textos().filter("FALHA ATUALIZAR DADOS !");
  ASSERT_EQ(falhas.size(), 1) << inst_.Textos().join('|').toStdString();
  EXPECT_TRUE(falhas.value(0).contains("SÃO SOMENTE PARA LEITURA")) << falhas.value(0).toStdString();
  EXPECT_TRUE(falhas.value(0).contains(pasta + "/tabelas")) << falhas.value(0).toStdString();
  EXPECT_FALSE(falhas.value(0).contains("TRANSACTION")) << falhas.value(0).toStdString();
  EXPECT_EQ(LerArquivo(pasta + "/tabelas/PESSOAS.DB"), antes);
}

}  // namespace
