/*
 * Runs small shell scripts through FuncExecutarPrograma, which can wait for the program, and
 * FuncIniciarPrograma, which returns without waiting. The tests judge a run by the files its
 * script leaves in the temporary folder and by the message boxes recorded meanwhile. Command-line
 * arguments are shared state that changes what is shown, so the fixture empties them before each
 * test and restores them afterwards. Process states are read from /proc, which ties these tests to
 * Linux.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

#include "engine/ambiente/Shell.h"
#include "engine/ambiente/ExecutarPrograma.h"
#include "engine/ambiente/IniciarPrograma.h"
#include "support/TestSupport.h"

namespace {

class ExecutarProgramaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes googletest skip the test body, so no script is written to a
    // folder that could not be created.
    ASSERT_TRUE(pasta.isValid());
    DefinirArgumentosLinhaComando({});
  }
  void TearDown() override { RestaurarArgumentosLinhaComando(); }

  // The default mode lets the owner execute the script. Passing a mode without ExeOwner gives a
  // program that exists but cannot start.
  QString Script(const QString& nome, const QByteArray& corpo, QFileDevice::Permissions modo = QFileDevice::ReadOwner |
                                                                                                QFileDevice::WriteOwner |
                                                                                                QFileDevice::ExeOwner) {
    const QString caminho = pasta.filePath(nome);
    EXPECT_TRUE(GravarArquivo(caminho, "#!/bin/sh\n" + corpo + '\n'));
    EXPECT_TRUE(QFile::setPermissions(caminho, modo));
    return caminho;
  }

  QTemporaryDir pasta;
};

// The state letter of a process in /proc, or 0 when it is gone.
char EstadoProcesso(const QByteArray& pid) {
  // The pid comes from a file written by echo, so its line break has to be trimmed before it goes
  // into the path.
  const QByteArray stat = LerArquivo(QStringLiteral("/proc/") + QString::fromLatin1(pid.trimmed()) + "/stat");
  // The line reads like "812 (sleep) S 1 ...". The name in parentheses may itself hold blanks or
  // parentheses, so the search is for the last ")": here it is at index 10 and the state letter at
  // 12. An empty read finds none and gives 0.
  const qsizetype fim = stat.lastIndexOf(')');
  return fim < 0 || fim + 2 >= stat.size() ? 0 : stat.at(fim + 2);
}

TEST_F(ExecutarProgramaTest, ArgumentosChegamInteirosNaPastaDoPrograma) {
  // The script prints the argument count, then one argument per line, then its working folder. The
  // relative name saida.txt also needs that folder to be pasta, or the file would not be found
  // below.
  const QString script = Script(QStringLiteral("mostra.sh"),
                                "printf '%s\\n' \"$#\" \"$@\" > saida.txt; pwd >> saida.txt; exit 3");
  DefinirArgumentosLinhaComando({QStringLiteral("/D:CMD")});
  RoteiroMensagens r;
  const QStringList parametros{QStringLiteral("a b;c"), QStringLiteral("$HOME"), QStringLiteral("d")};
  EXPECT_TRUE(FuncExecutarPrograma(script, parametros, QString(), 1, QString()));  // a failing exit still ran
  int codigo = 0;
  // The second run replaces saida.txt, because ">" truncates it, so the file holds the output of
  // one run only.
  EXPECT_TRUE(FuncExecutarPrograma(script, parametros, QString(), 1, QString(), &codigo));
  EXPECT_EQ(codigo, 3);
  // The shell reports the resolved folder, which differs from pasta.path() when the temporary
  // directory is reached through a symbolic link.
  const QString esperado = QStringLiteral("3\na b;c\n$HOME\nd\n") + QFileInfo(pasta.path()).canonicalFilePath() + u'\n';
  EXPECT_EQ(QString::fromUtf8(LerArquivo(pasta.filePath(QStringLiteral("saida.txt")))), esperado);
  ASSERT_EQ(r->caixas.size(), 2);
  // One box per run, brought up by /D:CMD. Its text joins the arguments with blanks and does not
  // quote them, so "a b;c" cannot be told apart there; saida.txt is what proves the real split.
  EXPECT_EQ(r->caixas[0].texto, QStringLiteral("CHAVE: CMD\r\r\"") + script + QStringLiteral("\" a b;c $HOME d"));
}

TEST_F(ExecutarProgramaTest, ProgramaAusenteOuQueNaoParte) {
  RoteiroMensagens r;
  const QString ausente = pasta.filePath(QStringLiteral("captura.sh"));
  EXPECT_FALSE(FuncExecutarPrograma(ausente, {}, QString(), 1, QString()));
  EXPECT_FALSE(FuncExecutarPrograma(pasta.path(), {}, QString(), 1, QString()));  // a folder is no program
  ASSERT_EQ(r->caixas.size(), 2);
  EXPECT_EQ(r->caixas[0].texto, QStringLiteral("PROGRAMA NÃO EXISTE !\r\r") + ausente);
  EXPECT_EQ(r->caixas[0].icone, IconeMensagem::Erro);

  // Not executable: it exists but cannot start, and the user is told why.
  const QString parado = Script(QStringLiteral("parado.sh"), "exit 0", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_FALSE(FuncExecutarPrograma(parado, {}, QString(), 1, QString()));
  ASSERT_EQ(r->caixas.size(), 3);
  // The text after "ERRO: " depends on the system, so only the fixed beginning is compared.
  EXPECT_TRUE(r->caixas[2].texto.startsWith(QStringLiteral("FALHA EXECUTAR PROGRAMA !\r\rPROGRAMA: ") +
                                           parado + QStringLiteral("\r\rERRO: ")))
      << r->caixas[2].texto.toStdString();
  EXPECT_EQ(r->caixas[2].icone, IconeMensagem::Erro);
}

TEST_F(ExecutarProgramaTest, IniciarSemEsperaPassaOsArgumentosComoLista) {
  VariavelAmbiente iniciar("DRAVELT_PROGRAMAS", std::nullopt);  // the script really runs
  RoteiroMensagens r;
  const QString script = Script(QStringLiteral("editor.sh"), "printf '%s\\n' \"$@\" > \"$0.txt\"");
  // A file name made of data: quotes, a separator and a substitution stay
  // inside one argument.
  const QStringList argumentos{QStringLiteral("foto \"x\"; rm -rf $HOME.jpg"), QStringLiteral("/F")};
  ASSERT_TRUE(FuncIniciarPrograma(script, argumentos));
  // The wait is for two line breaks, one per argument, and not just for the file, which exists
  // before it is filled. After ten seconds the loop gives up and the comparison below fails.
  QElapsedTimer relogio;
  relogio.start();
  while (LerArquivo(script + ".txt").count('\n') < 2 && relogio.elapsed() < 10000) QThread::msleep(20);
  EXPECT_EQ(QString::fromUtf8(LerArquivo(script + ".txt")), argumentos.join('\n') + '\n');
  EXPECT_TRUE(r->caixas.isEmpty());

  const QString parado = Script(QStringLiteral("parado.sh"), "exit 0", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_FALSE(FuncIniciarPrograma(parado, {}));
  // A name that cannot be found gets the box for a missing program, while parado, which is there,
  // gets the one for a failed start.
  EXPECT_FALSE(FuncIniciarPrograma(QStringLiteral("programa-que-nao-existe-em-lugar-algum"), {}));
  ASSERT_EQ(r->caixas.size(), 2);
  EXPECT_TRUE(r->caixas[0].texto.startsWith(QStringLiteral("FALHA EXECUTAR PROGRAMA !")));
  EXPECT_EQ(r->caixas[1].texto, QStringLiteral("PROGRAMA NÃO EXISTE !\r\rprograma-que-nao-existe-em-lugar-algum"));
}

TEST_F(ExecutarProgramaTest, ArquivoSinalEncerraAEspera) {
  // The program starts a child of its own, writes the signal file and would
  // wait for the child for ten minutes.
  const QString script = Script(QStringLiteral("captura.sh"),
                                "sleep 600 & echo $! > filho.pid; printf x > \"$1\"; wait");
  const QString sinal = pasta.filePath(QStringLiteral("sinal.txt"));
  RoteiroMensagens r;
  // The signal path goes in twice: as the script's argument, so it knows where to write, and as
  // the file to watch. With a title and a signal that has content, the call returns although the
  // script is still in its wait.
  EXPECT_TRUE(FuncExecutarPrograma(script, {sinal}, QStringLiteral("Captura"), 7, sinal));
  EXPECT_TRUE(r->caixas.isEmpty());

  // What it started ends with it.
  const QByteArray filho = LerArquivo(pasta.filePath(QStringLiteral("filho.pid")));
  // The script writes filho.pid before the signal, so it is complete once the call returns.
  ASSERT_FALSE(filho.trimmed().isEmpty());
  QElapsedTimer prazo;
  prazo.start();
  char estado = EstadoProcesso(filho);
  // A killed child can stay listed as a zombie (Z) until its parent collects it, so Z and X count
  // as ended just as a missing entry does. Thirty seconds is far below the child's 600, so it
  // cannot pass by ending on its own.
  while (estado != 0 && estado != 'Z' && estado != 'X' && prazo.elapsed() < 30000) {
    QThread::msleep(20);
    estado = EstadoProcesso(filho);
  }
  EXPECT_TRUE(estado == 0 || estado == 'Z' || estado == 'X') << estado;
}

TEST_F(ExecutarProgramaTest, SemTituloOuSinalVazioEsperaOFim) {
  struct Caso {
    const char* titulo;
    const char* sinal;  // what the program writes into the signal file
  } casos[] = {{"Captura", ""}, {"", "x"}};
  // Each case lacks one of the two things that end the wait early: the first has a title but an
  // empty signal file, the second a filled signal but no title.
  for (const Caso& c : casos) {
    const QString fim = pasta.filePath(QStringLiteral("fim.txt"));
    // Without this, the marker left by the first case would let the second pass even if its wait
    // ended too soon.
    QFile::remove(fim);
    // The marker comes 0.3 s after the signal, so it is missing if the call returns at the signal
    // instead of at the end.
    const QString script = Script(QStringLiteral("lento.sh"),
                                  QByteArray("printf '") + c.sinal + "' > \"$1\"; sleep 0.3; echo fim > fim.txt");
    const QString sinal = pasta.filePath(QStringLiteral("sinal.txt"));
    RoteiroMensagens r;
    EXPECT_TRUE(FuncExecutarPrograma(script, {sinal}, QString::fromUtf8(c.titulo), 1, sinal));
    EXPECT_TRUE(QFileInfo::exists(fim)) << c.titulo;
    EXPECT_TRUE(r->caixas.isEmpty());
  }
}

}  // namespace
