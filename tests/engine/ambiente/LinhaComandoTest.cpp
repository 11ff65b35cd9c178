// The command line: modes, words, switches, the parameter file and the
// errors each bad argument gives (once).
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/ambiente/Shell.h"
#include "engine/ambiente/LinhaComando.h"
#include "support/TestSupport.h"

namespace {
// One reading of a command line, with its result and boxes. The recorder r is a member, so it is
// in place before the constructor body reads the arguments and lasts until the destructor body has
// run.
struct Linha {
  explicit Linha(const QStringList& argumentos) {
    // Reading leaves its results in globals such as ModoLinhaComando and ParametroProjeto. They
    // are cleared first so that nothing from an earlier reading shows up in this one.
    ProcLimparLinhaComando();
    DefinirArgumentosLinhaComando(argumentos);
    resultado = FuncLerLinhaComando();
  }
  ~Linha() {
    RestaurarArgumentosLinhaComando();
    ProcLimparLinhaComando();
  }
  RoteiroMensagens r;
  bool resultado;
  QStringList Erros() {
    QStringList t;
    for (const CaixaMensagem& c : r->caixas) t << c.texto;
    return t;
  }
};
}  // namespace

TEST(LinhaComando, Modos) {
  // Here modo is the form expected after reading: words and lower-case switches both end as an
  // upper-case switch, so "editar" gives "/C:EDT" and "/c:prc" gives "/C:PRC".
  struct {
    QStringList args;
    const char* modo;
    bool editar, operar, imprimir, interativo;
  } casos[] = {
      {{"/C:EDT"}, "/C:EDT", true, true, false, true},
      {{"editar"}, "/C:EDT", true, true, false, true},
      {{"/c:prc"}, "/C:PRC", false, true, false, true},
      {{"Operar"}, "/C:PRC", false, true, false, true},
      {{"/C:VSL"}, "/C:VSL", false, false, false, true},
      {{"RESTAURAR"}, "/C:INI", false, false, false, true},
      {{"imprimir"}, "/C:IE1", false, false, true, false},
      {{"/C:IE2"}, "/C:IE2", false, false, true, false},
      {{"/C:EDT", "/C:IE3"}, "/C:IE3", false, false, true, false},  // a later switch wins
  };
  for (const auto& c : casos) {
    // Built anew in each turn, so its destructor clears the mode and flags before the next case is
    // read.
    Linha l(c.args);
    EXPECT_TRUE(l.resultado) << c.modo;
    EXPECT_EQ(ModoLinhaComando, QString(c.modo));
    EXPECT_EQ(FlagModoEditar, c.editar) << c.modo;
    EXPECT_EQ(FlagModoOperar, c.operar) << c.modo;
    EXPECT_EQ(FuncModoImprimir(), c.imprimir) << c.modo;
    EXPECT_EQ(FuncModoInterativo(), c.interativo) << c.modo;
    EXPECT_TRUE(l.r->caixas.isEmpty()) << c.modo;
  }
}

TEST(LinhaComando, ErrosUmaCaixaCada) {
  {
    Linha l({});
    EXPECT_FALSE(l.resultado);
    EXPECT_EQ(l.Erros(), QStringList{"LINHA DE COMANDO !\r\rFALTA PARÂMETROS OU ESTÃO INCORRETOS !"});
    EXPECT_EQ(l.r->caixas.first().titulo, "Erro");
  }
  {
    // Five arguments, two boxes. EDITAR2 is neither a known word nor a switch and is quoted as
    // given; /C:xyz is a switch with an unknown mode and is shown in upper case. The other three
    // are accepted, and no general box about missing parameters is added.
    Linha l({"EDITAR2", "/C:xyz", "/D:IMG", "/T:3", "/P:a.vqp"});
    EXPECT_FALSE(l.resultado);
    EXPECT_EQ(l.Erros(), (QStringList{"LINHA DE COMANDO !\r\rPARÂMETRO: EDITAR2", "LINHA DE COMANDO !\r\r/C:XYZ"}));
  }
}

TEST(LinhaComando, ValoresMantemCaixaEPerdemAspas) {
  // Only the switch letter changes case: /p: becomes /P:, while the path keeps its own letters and
  // loses the quotes around it.
  Linha l({"/C:EDT", "/p:\"/Home/Ana/Crachá Novo.vqp\"", "/A:/dados/Lista.TXT"});
  EXPECT_TRUE(l.resultado);
  EXPECT_EQ(ParametroProjeto, "/P:/Home/Ana/Crachá Novo.vqp");
  EXPECT_EQ(FuncCaminhoParametro(ParametroProjeto), "/Home/Ana/Crachá Novo.vqp");
  EXPECT_EQ(FuncCaminhoParametro(ParametroDados), "/dados/Lista.TXT");
  EXPECT_TRUE(FuncParametroDadosInformado());
  // A switch with nothing after it gives an empty path.
  EXPECT_EQ(FuncCaminhoParametro("/P:"), "");
}

TEST(LinhaComando, CaminhosComBarrasInvertidasECaixaTrocada) {
  // The paths of the command line are looked up as stored paths are: "\\"
  // between folders and any letter case.
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.filePath("Projetos")));
  const QString projeto = dir.filePath("Projetos/Crachá.vqp");
  const QString parametros = dir.filePath("Projetos/param.txt");
  ASSERT_TRUE(GravarArquivo(projeto, "[Geral]\r\n"));
  ASSERT_TRUE(GravarArquivo(parametros, "/C:PRC\r\n"));
  // None of the three is spelled as on disk, yet each must come back as the real path, accented
  // letters included. No mode is given here, so the /C:PRC seen below can only come from the
  // parameter file, which proves that it was found and read.
  Linha l({"/P:" + dir.path() + "\\projetos\\CRACHÁ.VQP", "/A:" + dir.path() + "/PROJETOS/crachá.vqp",
           "/R:" + dir.path() + "\\Projetos\\PARAM.TXT"});
  EXPECT_TRUE(l.resultado);
  EXPECT_EQ(ModoLinhaComando, "/C:PRC");
  EXPECT_EQ(FuncCaminhoParametro(ParametroProjeto), projeto);
  EXPECT_EQ(FuncCaminhoParametro(ParametroDados), projeto);
  EXPECT_EQ(FuncCaminhoParametro(ParametroArquivo), parametros);
}

TEST(LinhaComando, ArquivoDeParametros) {
  QTemporaryDir dir;
  const QString arq = dir.filePath("param.txt");
  // One argument per line, blanks kept; the real arguments are read after
  // the file's lines, so they win.
  GravarArquivo(arq, "/C:PRC\r\n/P:/projetos/com espaço.vqp\r\nERRADO\r\n");
  {
    // The file asks for /C:PRC, but the real /C:EDT wins although it stands after /R:. The project
    // is named only in the file, so that value survives.
    Linha l({"/R:" + arq, "/C:EDT", "MAU"});
    EXPECT_FALSE(l.resultado);
    EXPECT_EQ(ModoLinhaComando, "/C:EDT");
    EXPECT_EQ(FuncCaminhoParametro(ParametroProjeto), "/projetos/com espaço.vqp");
    // Each bad argument is reported once, the real one first.
    EXPECT_EQ(l.Erros(), (QStringList{"LINHA DE COMANDO !\r\rPARÂMETRO: MAU", "LINHA DE COMANDO !\r\rPARÂMETRO: ERRADO"}));
  }
  {
    // The valid mode does not save the reading: a missing parameter file makes it fail, with a
    // single box.
    Linha l({"/C:EDT", "/R:" + dir.filePath("falta.txt")});
    EXPECT_FALSE(l.resultado);
    EXPECT_EQ(l.Erros(), QStringList{"LINHA DE COMANDO !\r\rARQUIVO NÃO EXISTE !\r\r" + dir.filePath("falta.txt")});
  }
}

TEST(LinhaComando, ArquivoDeParametrosSoUmArquivoComumDeAteUmMiB) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo");
  // Opening a FIFO for reading normally blocks until a writer appears, so a reader that does not
  // check the kind of file would hang here.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString grande = dir.filePath("grande.txt");
  const QString limite = dir.filePath("limite.txt");
  const QByteArray modo = "/C:PRC\n";
  // The mode line takes 7 bytes, so this file has 1048583, seven over the limit. The next one is
  // padded with 1048569 blanks to exactly 1048576 and must still be read.
  ASSERT_TRUE(GravarArquivo(grande, modo + QByteArray(1024 * 1024, ' ')));
  ASSERT_TRUE(GravarArquivo(limite, modo + QByteArray(1024 * 1024 - modo.size(), ' ')));
  const QString fechado = dir.filePath("fechado.txt");
  ASSERT_TRUE(GravarArquivo(fechado, modo));
  // Mode 0 denies reading to everyone but root, which is why the expected result below depends on
  // the effective user.
  ASSERT_EQ(::chmod(QFile::encodeName(fechado).constData(), 0), 0);

  // Should the reader ever block on the FIFO again, a writer that comes and
  // goes releases it, so the suite fails instead of hanging.
  std::mutex m;
  std::condition_variable cv;
  bool fim = false;
  std::thread guarda([&] {
    std::unique_lock<std::mutex> trava(m);
    // True means that the test finished in time, and the thread leaves without touching the FIFO.
    // Otherwise, opening it for writing releases the blocked reader and closing it gives that
    // reader end of file.
    if (cv.wait_for(trava, std::chrono::seconds(20), [&] { return fim; })) return;
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  });

  struct {
    QString arquivo;
    bool lido;
  } casos[] = {
      {limite, true},
      {grande, false},
      {fifo, false},
      {dir.path(), false},
      {"/dev/zero", false},
      {fechado, ::geteuid() == 0},  // root reads it anyway
  };
  // The checks in this loop are all non-fatal: an ASSERT would return with guarda still joinable,
  // and destroying a joinable std::thread ends the whole process.
  for (const auto& c : casos) {
    Linha l({"/R:" + c.arquivo});
    EXPECT_EQ(l.resultado, c.lido) << c.arquivo.toStdString();
    EXPECT_EQ(ModoLinhaComando, c.lido ? "/C:PRC" : "") << c.arquivo.toStdString();
    QStringList erros{"LINHA DE COMANDO !\r\rFALTA PARÂMETROS OU ESTÃO INCORRETOS !"};
    // A refused file leaves the line without a mode, so two boxes are expected: the one about the
    // file first, then the general one.
    erros.prepend("LINHA DE COMANDO !\r\rARQUIVO NÃO EXISTE !\r\r" + c.arquivo);
    EXPECT_EQ(l.Erros(), c.lido ? QStringList() : erros) << c.arquivo.toStdString();
  }
  {
    // Changed under the mutex so that the guard cannot miss the notification between testing fim
    // and going to sleep.
    std::lock_guard<std::mutex> trava(m);
    fim = true;
  }
  cv.notify_one();
  // The guard uses m, cv, fim and fifo by reference, so it has to end before they go out of scope.
  guarda.join();
}
