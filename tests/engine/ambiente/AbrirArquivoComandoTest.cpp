// Opening a file with the configured command: the file is always one
// argument, whatever its name holds; failures are told and fall back to the
// default program.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "engine/ambiente/AbrirArquivoComando.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/EstadoExecucao.h"
#include "support/TestSupport.h"

namespace {
// Preferencias is global, so it is reset before and after each test. The googletest runner builds
// a new fixture for each test, which also gives each one its own empty pasta.
class AbrirArquivoComandoTest : public ::testing::Test {
 protected:
  void SetUp() override { Preferencias = TPreferencias{}; }
  void TearDown() override {
    Preferencias = TPreferencias{};
    // A handler set by a test may hold references to its locals, as in BotaoDesabilitadoSoBipa, so
    // it must not outlive the test.
    DefinirBipe(nullptr);
  }

  // A program that writes its arguments, one per line, beside itself.
  QString Gravador(const QString& nome) {
    const QString caminho = pasta.filePath(nome);
    // The shell expands $0 to the script's own path, so the output lands where Argumentos looks
    // for it. The quoted "$@" keeps each argument whole: one with blanks in it still gives a
    // single line.
    EXPECT_TRUE(GravarArquivo(caminho, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.txt\"\n"));
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return caminho;
  }
  // Polls for up to ten seconds, because the program may still be running when the call that
  // opened the file returns.
  QString Argumentos(const QString& programa) {
    QElapsedTimer relogio;
    relogio.start();
    while (!QFile::exists(programa + ".txt") && relogio.elapsed() < 10000) QThread::msleep(20);
    // The redirection creates the file before printf fills it, so its existence alone does not
    // mean that the lines are there yet.
    QThread::msleep(50);
    return QString::fromUtf8(LerArquivo(programa + ".txt"));
  }

  QTemporaryDir pasta;
};
}  // namespace

TEST_F(AbrirArquivoComandoTest, ArquivoEmBrancoOuAusente) {
  RoteiroMensagens r;
  ProcAbrirArquivoEditor("  ");
  ProcAbrirArquivoEditor(pasta.filePath("dados.txt"));
  // Fatal on purpose: with fewer boxes the indexing below would run past the end of the list.
  ASSERT_EQ(r->caixas.size(), 2);
  EXPECT_EQ(r->caixas[0].texto, "INFORME NOME DO ARQUIVO !");
  EXPECT_EQ(r->caixas[1].texto, QStringLiteral("ARQUIVO NÃO EXISTE !\r\r") + pasta.filePath("dados.txt"));
}

TEST_F(AbrirArquivoComandoTest, ComandoEspecificoRecebeOArquivoComoUmArgumento) {
  VariavelAmbiente iniciar("DRAVELT_PROGRAMAS", std::nullopt);  // the editor really runs
  RoteiroMensagens r;
  // Quotes, blanks, a semicolon and a variable: a shell, or a plain split at blanks, would tear
  // this name apart.
  const QString arquivo = pasta.filePath("foto \"1\"; rm -rf $HOME.jpg");
  ASSERT_TRUE(GravarArquivo(arquivo, "x"));
  const QString editor = Gravador("editor.sh");
  Preferencias.ComboBoxCmdAbrImgMetodo = MetodoComandoEspecifico;
  Preferencias.EditCmdAbrImgComando = editor;
  // The template has to give three arguments: --abrir, the bare name, and --titulo= with the name
  // joined to it. The quotes around the first %1 vanish while those inside the name stay, and the
  // unquoted second %1 is not split at the name's blanks.
  Preferencias.EditCmdAbrImgParametros = "--abrir \"%1\" --titulo=%1";
  ProcAbrirImagemEditor(arquivo);
  EXPECT_EQ(Argumentos(editor), "--abrir\n" + arquivo + "\n--titulo=" + arquivo + "\n");
  EXPECT_TRUE(r->caixas.isEmpty());
}

TEST_F(AbrirArquivoComandoTest, FalhaEInformadaEOProgramaPadraoAbre) {
  VariavelAmbiente iniciar("DRAVELT_PROGRAMAS", std::nullopt);  // the programs really run
  RoteiroMensagens r;
  const QString arquivo = pasta.filePath("dados.txt");
  ASSERT_TRUE(GravarArquivo(arquivo, "x"));
  const QString parado = pasta.filePath("parado.sh");  // exists, cannot start
  ASSERT_TRUE(GravarArquivo(parado, "#!/bin/sh\n"));
  const QString padrao = Gravador("padrao.sh");
  // Here parado is the command that fails and padrao the default to fall back on. One box together
  // with padrao's output shows that the failure is told and the file is opened all the same.
  ProcAbrirArquivoComando(true, arquivo, padrao, "%1", parado);
  EXPECT_EQ(Argumentos(padrao), arquivo + "\n");
  ASSERT_EQ(r->caixas.size(), 1);
  // Only the start is compared, since the rest of the text can vary with the system's own error
  // message.
  EXPECT_TRUE(r->caixas[0].texto.startsWith(QStringLiteral("FALHA EXECUTAR PROGRAMA !"))) << r->caixas[0].texto.toStdString();
}

// The shipped WORDPAD command on a desktop without a text editor: one box,
// about the file and where it is, not two about a Windows program.
TEST_F(AbrirArquivoComandoTest, SemEditorDeTextoUmaCaixaSobreOArquivo) {
  RoteiroMensagens r;
  const QString arquivo = pasta.filePath("dados.txt");
  ASSERT_TRUE(GravarArquivo(arquivo, "x"));
  const QString vazia = pasta.filePath("nada");
  QDir().mkpath(vazia);
  // With PATH and both XDG data variables set to an empty folder, neither a program nor a desktop
  // entry can be found there, whatever the machine has installed.
  const VariavelAmbiente path("PATH", QFile::encodeName(vazia));
  const VariavelAmbiente dados("XDG_DATA_DIRS", QFile::encodeName(vazia));
  const VariavelAmbiente casa("XDG_DATA_HOME", QFile::encodeName(vazia));
  for (const int metodo : {0, int(MetodoComandoEspecifico)}) {
    // Both turns share one recorder, so the box of the first method must go before the second is
    // counted.
    r->caixas.clear();
    Preferencias.ComboBoxCmdEdtDadMetodo = metodo;
    Preferencias.EditCmdEdtDadComando = QStringLiteral("WORDPAD");
    Preferencias.EditCmdEdtDadParametros = QStringLiteral("%1");
    ProcAbrirArquivoEditor(arquivo);
    ASSERT_EQ(r->caixas.size(), 1) << metodo;
    EXPECT_EQ(r->caixas[0].texto, QStringLiteral("NENHUM PROGRAMA DESTE COMPUTADOR ABRE ARQUIVOS \".TXT\" !\r\r"
                                                 "O ARQUIVO ESTÁ EM:\r") + arquivo)
        << metodo;
  }
}

TEST_F(AbrirArquivoComandoTest, BotaoDesabilitadoSoBipa) {
  RoteiroMensagens r;
  int bipes = 0;
  DefinirBipe([&] { ++bipes; });
  // No file name is given either, yet no box may ask for one: the beep is the whole answer.
  ProcAbrirImagemEditor(QString(), true);
  EXPECT_EQ(bipes, 1);
  EXPECT_TRUE(r->caixas.isEmpty());
}
