/*
 * Checks how several running instances share numbered task folders. A slot counts as taken while
 * its LOCK file is held by a lock, not because the file exists. FuncPastaTarefa takes the first
 * free slot or the one asked for with /T:, keeps answering with it, and ProcFinalizarTarefa
 * removes the folder and frees it, so a test that needs a second slot must finish the first. Other
 * instances are played by locks held in this process and, in the last test, by child processes.
 * The fixture gives each test its own runtime folder, so all slots start free.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/ambiente/Shell.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Tarefa.h"
#include "support/TestSupport.h"

namespace {


// Another instance holding slot n: its folder, and its LOCK locked on an
// open file of its own.
class TarefaOcupada {
 public:
  explicit TarefaOcupada(int n) {
    // Opening with O_CREAT makes the file but not its folder, so the folder comes first.
    QDir().mkpath(FuncPastaTarefaNumero(n));
    // O_CLOEXEC keeps the descriptor, and with it the lock, from passing to a program started
    // meanwhile.
    fd_ = ::open(QFile::encodeName(FuncArquivoTravaTarefa(n)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // flock belongs to the open file rather than to the process, so this lock also shuts out
    // another open of the same LOCK made by this very process. LOCK_NB fails at once instead of
    // waiting.
    travada_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  // Closing the descriptor releases the lock; the folder and the LOCK file stay on disk.
  ~TarefaOcupada() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  TarefaOcupada(const TarefaOcupada&) = delete;
  TarefaOcupada& operator=(const TarefaOcupada&) = delete;
  // The constructor does not report a failure, so a test that relies on the slot being held asks
  // here.
  bool Travada() const { return travada_; }

 private:
  int fd_ = -1;
  bool travada_ = false;
};

QStringList TextosCaixas(const ServicoMensagensRoteiro& r) {
  QStringList textos;
  for (const CaixaMensagem& c : r.caixas) textos.append(c.texto);
  return textos;
}

class TarefaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    // Replaces the test program's own arguments, so no /T: from outside can choose the slot.
    DefinirArgumentosLinhaComando({});
  }
  void TearDown() override {
    // Runs while the runtime folder and its variable still exist, as members are destroyed after
    // TearDown.
    ProcFinalizarTarefa();
    RestaurarArgumentosLinhaComando();
  }

  // Declared before the variable because that initialiser needs its path.
  QTemporaryDir runtime;
  VariavelAmbiente xdg{"XDG_RUNTIME_DIR", QFile::encodeName(runtime.path())};
};

TEST_F(TarefaTest, TomaAPrimeiraLivreEGuardaATravaAteFinalizar) {
  RoteiroMensagens r;
  // This first call takes the slot and sets the globals checked below.
  const QString pasta = FuncPastaTarefa();
  EXPECT_EQ(pasta, runtime.path() + QStringLiteral("/TESTS_ENGINE[1]"));
  EXPECT_EQ(pasta, FuncPastaTarefaNumero(1));
  EXPECT_EQ(NumeroTarefa, 1);
  // Zero means that no number was asked for, even though slot 1 was taken.
  EXPECT_EQ(TarefaSolicitada, 0);
  EXPECT_TRUE(FlagTarefaAberta);
  struct stat info {};
  // lstat describes the entry itself, so a link in the folder's place would not pass for its
  // target. The mask below leaves the permission bits without the file type.
  ASSERT_EQ(::lstat(QFile::encodeName(pasta).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(LerArquivo(FuncArquivoTravaTarefa(1)), QFile::encodeName(FuncArquivoTravaTarefa(1)) + '\n');

  EXPECT_FALSE(FuncLiberarTarefa(1));  // held, even when asked from this very process
  EXPECT_TRUE(FuncLiberarTarefa(2));
  // A second call hands back the slot already held instead of taking slot 2.
  EXPECT_EQ(FuncPastaTarefa(), pasta);
  EXPECT_TRUE(r->caixas.isEmpty());

  // One more file in the folder shows that finishing removes the contents too.
  ASSERT_TRUE(GravarArquivo(pasta + QStringLiteral("/lista.vqn"), "x"));
  ProcFinalizarTarefa();
  EXPECT_FALSE(QFileInfo::exists(pasta));
  EXPECT_TRUE(FuncLiberarTarefa(1));
  EXPECT_FALSE(FlagTarefaAberta);
  EXPECT_EQ(NumeroTarefa, 1);  // the run's numbers stay for the settings file
}

TEST_F(TarefaTest, TravaAbandonadaNaoPrendeATarefa) {
  // What a program killed in slot 1 leaves behind: the folder, its files
  // and a LOCK that nobody holds any more.
  const QString pasta = FuncPastaTarefaNumero(1);
  ASSERT_TRUE(QDir().mkpath(pasta));
  ASSERT_TRUE(GravarArquivo(FuncArquivoTravaTarefa(1), "velho\n"));
  ASSERT_TRUE(GravarArquivo(pasta + QStringLiteral("/dados.vqx"), "x"));
  ASSERT_TRUE(GravarArquivo(pasta + QStringLiteral("/.oculto"), "x"));
  // The LOCK file exists, but nobody holds a lock on it, so the slot is free.
  EXPECT_TRUE(FuncLiberarTarefa(1));

  RoteiroMensagens r;
  EXPECT_EQ(FuncPastaTarefa(), pasta);
  // Taking the slot empties it. The Hidden filter is needed for .oculto to show up if it had been
  // left behind.
  EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("LOCK")});
  // The old text "velho" is replaced by the file's own path and a newline.
  EXPECT_EQ(LerArquivo(FuncArquivoTravaTarefa(1)), QFile::encodeName(FuncArquivoTravaTarefa(1)) + '\n');
  EXPECT_TRUE(r->caixas.isEmpty());
}

TEST_F(TarefaTest, TarefasOcupadasSaoPuladasOuRecusadas) {
  const TarefaOcupada um(1);
  const TarefaOcupada dois(2);
  ASSERT_TRUE(um.Travada() && dois.Travada());
  EXPECT_FALSE(FuncLiberarTarefa(1));
  {
    RoteiroMensagens r;
    EXPECT_EQ(FuncPastaTarefa(), FuncPastaTarefaNumero(3));
    EXPECT_EQ(NumeroTarefa, 3);
    EXPECT_TRUE(r->caixas.isEmpty());
  }
  // Gives up slot 3; otherwise the next call would return it and never look at the new arguments.
  ProcFinalizarTarefa();

  DefinirArgumentosLinhaComando({QStringLiteral("/T:2")});
  RoteiroMensagens r;
  // Slot 3 is free again, yet a number asked for with /T: does not fall back to another one.
  EXPECT_EQ(FuncPastaTarefa(), QString());
  EXPECT_EQ(TextosCaixas(*r), QStringList{QStringLiteral("NÚMERO DA TAREFA JÁ EM USO ! (2)")});
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].icone, IconeMensagem::Erro);
}

TEST_F(TarefaTest, TodasEmUso) {
  // Held by pointer because TarefaOcupada cannot be copied or moved, which a growing vector would
  // require.
  std::vector<std::unique_ptr<TarefaOcupada>> ocupadas;
  for (int n = 1; n <= MaxTarefas; ++n) ocupadas.push_back(std::make_unique<TarefaOcupada>(n));
  RoteiroMensagens r;
  EXPECT_EQ(FuncPastaTarefa(), QString());
  EXPECT_EQ(TextosCaixas(*r), QStringList{QStringLiteral("TODAS AS TAREFAS ESTÃO EM USO ! (MÁXIMO 9)")});
}

TEST_F(TarefaTest, NumeroPedidoComT) {
  // The argument is quoted in capitals, so "/t:x" is reported as "/T:X".
  const QString faixa = QStringLiteral("NÚMERO DA TAREFA DEVE SER DE \"1\" A \"9\" ! (%1)");
  struct Caso {
    QStringList argumentos;
    int numero;        // 0: refused
    int solicitada;
    QString mensagem;
  } casos[] = {
      {{"/T:0"}, 0, 0, faixa.arg("/T:0")},
      {{"/t:10"}, 0, 0, faixa.arg("/T:10")},
      {{"/t:x"}, 0, 0, faixa.arg("/T:X")},
      {{"/T:"}, 1, 0, {}},  // nothing after it: ignored
      {{"/T:  "}, 1, 0, {}},
      {{"/T:4"}, 4, 4, {}},
      {{"EDITAR", "/T:2", "/t:5"}, 5, 5, {}},  // the last one wins
      // Only an argument that starts with the switch is one: a folder named
      // "t:1" inside a path is not a task number.
      {{"/P:/projetos/t:1/a.vqp", "x/T:3"}, 1, 0, {}},
  };
  for (const Caso& c : casos) {
    DefinirArgumentosLinhaComando(c.argumentos);
    RoteiroMensagens r;
    const QString pasta = FuncPastaTarefa();
    const std::string nome = c.argumentos.join(u' ').toStdString();
    EXPECT_EQ(pasta, c.numero ? FuncPastaTarefaNumero(c.numero) : QString()) << nome;
    // For a refused row the globals are left unchecked, as no slot was taken.
    if (c.numero) {
      EXPECT_EQ(NumeroTarefa, c.numero) << nome;
      EXPECT_EQ(TarefaSolicitada, c.solicitada) << nome;
    }
    EXPECT_EQ(TextosCaixas(*r), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << nome;
    // Frees the slot before the next row, which would otherwise get the same folder back whatever
    // its arguments say.
    ProcFinalizarTarefa();
  }
}

TEST_F(TarefaTest, PastaQueNaoEDoUsuarioERecusada) {
  QTemporaryDir alheia;
  ASSERT_TRUE(alheia.isValid());
  const QString pasta = FuncPastaTarefaNumero(1);
  // Puts a link to somebody else's folder where the folder of slot 1 belongs.
  ASSERT_TRUE(QFile::link(alheia.path(), pasta));
  {
    // Asked for with /T:, the slot is refused and no other is taken.
    DefinirArgumentosLinhaComando({QStringLiteral("/T:1")});
    RoteiroMensagens r;
    EXPECT_EQ(FuncPastaTarefa(), QString());
    ASSERT_EQ(r->caixas.size(), 1);
    EXPECT_TRUE(r->caixas[0].texto.startsWith(QStringLiteral("PASTA DA TAREFA RECUSADA"))) << r->caixas[0].texto.toStdString();
    EXPECT_TRUE(QDir(alheia.path()).isEmpty());  // nothing made through the link
  }
  {
    // Chosen automatically, the refused slot is reported and the next one taken.
    DefinirArgumentosLinhaComando({});
    RoteiroMensagens r;
    EXPECT_EQ(FuncPastaTarefa(), FuncPastaTarefaNumero(2));
    EXPECT_EQ(NumeroTarefa, 2);
    // Exactly one box: the refusal of slot 1 is told, and taking slot 2 adds none.
    ASSERT_EQ(r->caixas.size(), 1);
    EXPECT_TRUE(r->caixas[0].texto.startsWith(QStringLiteral("PASTA DA TAREFA RECUSADA")));
    EXPECT_TRUE(QDir(alheia.path()).isEmpty());
    ProcFinalizarTarefa();
  }
  if (::geteuid() == 0) {
    // Only root can give a folder to another user.
    ASSERT_TRUE(QFile::remove(pasta));
    ASSERT_TRUE(QDir().mkpath(pasta));
    // A real folder this time, so its owner is the one reason left to refuse it.
    ASSERT_EQ(::chown(QFile::encodeName(pasta).constData(), 65534, 65534), 0);
    DefinirArgumentosLinhaComando({QStringLiteral("/T:1")});
    RoteiroMensagens r;
    EXPECT_EQ(FuncPastaTarefa(), QString());
    EXPECT_EQ(r->caixas.size(), 1);
    // Root could write here, so the missing LOCK shows that the refusal came before anything was
    // created.
    EXPECT_FALSE(QFileInfo::exists(FuncArquivoTravaTarefa(1)));
  }
}

TEST_F(TarefaTest, SemPastaDeExecucaoUsaUmaPastaDoUsuarioNoTemporario) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  // std::nullopt removes the variable the fixture set, which forces the fallback to the temporary
  // folder.
  const VariavelAmbiente semRuntime("XDG_RUNTIME_DIR", std::nullopt);
  const VariavelAmbiente tmpdir("TMPDIR", QFile::encodeName(temp.path()));
  // The user number in the name gives users who share one temporary folder a base folder each.
  const QString base = temp.filePath(QStringLiteral("dravelt-%1").arg(::geteuid()));
  // Gives 0 when the entry cannot be examined, which no expected mode equals.
  auto modo = [](const QString& pasta) {
    struct stat info {};
    return ::lstat(QFile::encodeName(pasta).constData(), &info) == 0 ? info.st_mode & 07777 : 0u;
  };
  {
    RoteiroMensagens r;
    EXPECT_EQ(FuncPastaTarefa(), base + QStringLiteral("/TESTS_ENGINE[1]"));
    EXPECT_EQ(modo(base), 0700u);
    EXPECT_TRUE(r->caixas.isEmpty());
    // Ends the task so that the next block opens the base folder afresh and has its mode checked
    // again.
    ProcFinalizarTarefa();
  }
  {
    // Ours but open to others: closed again before use.
    ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0777), 0);
    RoteiroMensagens r;
    EXPECT_EQ(FuncPastaTarefa(), base + QStringLiteral("/TESTS_ENGINE[1]"));
    EXPECT_EQ(modo(base), 0700u);
    // Must happen inside the test: the temporary folder and both variables are gone by the time
    // TearDown runs.
    ProcFinalizarTarefa();
  }
  // A link planted under the folder's name is refused and nothing is made
  // behind it.
  QTemporaryDir alheia;
  // The real folder has to go first, since a link cannot be created over an existing name.
  ASSERT_TRUE(QDir(base).removeRecursively());
  ASSERT_TRUE(QFile::link(alheia.path(), base));
  {
    RoteiroMensagens r;
    EXPECT_EQ(FuncPastaTarefa(), QString());
    // One box, not nine: the base folder is common to all slots, so its refusal ends the search,
    // and the message names the base instead of a slot.
    ASSERT_EQ(r->caixas.size(), 1);
    EXPECT_EQ(r->caixas[0].texto, QStringLiteral("PASTA DA TAREFA RECUSADA (LINK SIMBÓLICO OU DE OUTRO USUÁRIO) !\r\rPASTA: ") +
                                      base);
    EXPECT_TRUE(QDir(alheia.path()).isEmpty());
  }
  if (::geteuid() == 0) {
    // Only root can give a folder to another user.
    ASSERT_TRUE(QFile::remove(base));
    ASSERT_TRUE(QDir().mkpath(base));
    ASSERT_EQ(::chown(QFile::encodeName(base).constData(), 65534, 65534), 0);
    RoteiroMensagens r;
    EXPECT_EQ(FuncPastaTarefa(), QString());
    EXPECT_EQ(r->caixas.size(), 1);
    // Nothing may be created inside a folder that belongs to another user.
    EXPECT_TRUE(QDir(base).isEmpty());
  }
}

TEST_F(TarefaTest, RemoverPasta) {
  const QString pasta = runtime.path() + QStringLiteral("/r");
  const QString erro = QStringLiteral("REMOVER PASTA ! (TALVEZ ACESSADA POR OUTRO PROGRAMA)\r\r") + pasta;
  QTemporaryDir alvo;
  ASSERT_TRUE(GravarArquivo(alvo.filePath(QStringLiteral("fica.txt")), "x"));

  ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("/sub")));
  // The names cover a plain extension, none at all, a leading dot and a file one level down.
  for (const char* nome : {"/a.txt", "/sem_extensao", "/.oculto", "/sub/b.txt"})
    ASSERT_TRUE(GravarArquivo(pasta + QLatin1String(nome), "x"));
  ASSERT_TRUE(QFile::link(alvo.path(), pasta + QStringLiteral("/link")));
  {
    RoteiroMensagens r;
    // The second argument decides whether a failure is reported: false stays silent, true shows
    // the box checked below.
    ProcRemoverPasta(pasta, false);  // the sub-folder stays, so the folder does
    EXPECT_TRUE(r->caixas.isEmpty());
    ProcRemoverPasta(pasta, true);
    EXPECT_EQ(TextosCaixas(*r), QStringList{erro});
  }
  // The files and the link at the top level are gone; the sub-folder is kept, and it is what stops
  // the folder itself from being removed.
  EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("sub")});
  EXPECT_TRUE(QFileInfo::exists(alvo.filePath(QStringLiteral("fica.txt"))));  // links are not followed

  // Starts again with a folder that holds a single file, the case in which the removal succeeds.
  ASSERT_TRUE(QDir(pasta).removeRecursively());
  ASSERT_TRUE(QDir().mkpath(pasta));
  ASSERT_TRUE(GravarArquivo(pasta + QStringLiteral("/a.txt"), "x"));
  RoteiroMensagens r;
  ProcRemoverPasta(pasta, true);
  EXPECT_FALSE(QFileInfo::exists(pasta));
  EXPECT_TRUE(r->caixas.isEmpty());

  // A link to a folder is not a folder: nothing behind it is deleted.
  ASSERT_TRUE(QFile::link(alvo.path(), pasta));
  ProcRemoverPasta(pasta, true);
  // The box list was empty up to here, so this one box comes from the refused link.
  EXPECT_EQ(r->caixas.size(), 1);
  EXPECT_TRUE(QFileInfo::exists(alvo.filePath(QStringLiteral("fica.txt"))));
}

TEST_F(TarefaTest, ArquivoIniAoLadoDoProgramaOuNaConfiguracaoDoUsuario) {
  QTemporaryDir raiz;
  ASSERT_TRUE(raiz.isValid());
  // Sends the user's configuration to the test's folder, away from the real one.
  const VariavelAmbiente config("XDG_CONFIG_HOME", QFile::encodeName(raiz.filePath(QStringLiteral("cfg"))));
  const QString pessoal = raiz.filePath(QStringLiteral("cfg/dravelt/tests_engine[3].ini"));

  DefinirPastaPrograma(raiz.path());
  // The program folder exists and can be written to, so the settings file goes beside the program;
  // 0 is a valid number there, the one in use when no task was asked for.
  EXPECT_EQ(FuncArquivoIniTarefa(3), raiz.filePath(QStringLiteral("tests_engine[3].ini")));
  EXPECT_EQ(FuncArquivoIniTarefa(0), raiz.filePath(QStringLiteral("tests_engine[0].ini")));

  DefinirPastaPrograma(raiz.filePath(QStringLiteral("nao_existe")));
  EXPECT_EQ(FuncArquivoIniTarefa(3), pessoal);
  // Asking for the path also created the folder it lies in.
  EXPECT_TRUE(QFileInfo(pessoal).absoluteDir().exists());

  if (::geteuid() != 0) {  // root writes into a read-only folder anyway
    const QString somenteLeitura = raiz.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(somenteLeitura));
    // Takes away write permission, so the existing folder is passed over just like the missing
    // one.
    ASSERT_EQ(::chmod(QFile::encodeName(somenteLeitura).constData(), 0555), 0);
    DefinirPastaPrograma(somenteLeitura);
    EXPECT_EQ(FuncArquivoIniTarefa(3), pessoal);
    ::chmod(QFile::encodeName(somenteLeitura).constData(), 0755);
  }
  // TearDown does not reset the program folder, so this test does it.
  DefinirPastaPrograma(QString());
}

// One instance of the program, as another process (tests/support/PortadorTarefa.cpp).
struct Instancia {
  // A pointer because QProcess cannot be copied or moved.
  std::unique_ptr<QProcess> processo = std::make_unique<QProcess>();
  int tarefa = -1;  // -1 until it told; 0 when it took none
  QString pasta;
  QStringList caixas;
};

// Returns as soon as the process is launched, which lets several instances compete for slots at
// the same time; Resultado does the waiting.
std::unique_ptr<Instancia> Iniciar(const QString& runtime, const QStringList& argumentos) {
  auto instancia = std::make_unique<Instancia>();
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  instancia->processo->setProcessEnvironment(ambiente);
  // The child's error output goes straight to the test's own, leaving standard output for the
  // lines Resultado parses.
  instancia->processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Another test may have left this process in a folder that is gone.
  instancia->processo->setWorkingDirectory(QDir::tempPath());
  instancia->processo->start(QStringLiteral(DRAVELT_PORTADOR_TAREFA), argumentos);
  return instancia;
}

// Reads what the instance told, up to the line with its slot.
bool Resultado(Instancia& instancia) {
  QProcess& p = *instancia.processo;
  while (instancia.tarefa < 0) {
    // Lines already buffered are used before waiting, as no new data may come after them. False
    // means 60 seconds without output or a process that ended before naming its slot.
    if (!p.canReadLine() && !p.waitForReadyRead(60000)) return false;
    while (p.canReadLine()) {
      // Drops the newline that ends the line.
      const QString linha = QString::fromUtf8(p.readLine()).chopped(1);
      if (linha.startsWith(QStringLiteral("CAIXA:")))
        instancia.caixas.append(linha.mid(6).replace(QStringLiteral("\\r"), QStringLiteral("\r")));
      if (linha.startsWith(QStringLiteral("TAREFA:"))) {
        instancia.tarefa = linha.section(u':', 1, 1).toInt();
        // Takes all that follows the second colon, so a path with colons stays whole:
        // "TAREFA:2:/a:b" gives slot 2 and "/a:b".
        instancia.pasta = linha.section(u':', 2);
      }
    }
  }
  return true;
}

// Closing the child's standard input is the signal to end. True requires a normal exit with code 0
// within 60 seconds.
bool Terminar(Instancia& instancia) {
  instancia.processo->closeWriteChannel();
  return instancia.processo->waitForFinished(60000) && instancia.processo->exitStatus() == QProcess::NormalExit &&
         instancia.processo->exitCode() == 0;
}

TEST_F(TarefaTest, VariasInstanciasAoMesmoTempo) {
  // Three instances started at the same instant each get a slot of their own.
  std::vector<std::unique_ptr<Instancia>> instancias;
  // All three are started before any answer is read, so that their searches for a slot can
  // overlap.
  for (int i = 0; i < 3; ++i) instancias.push_back(Iniciar(runtime.path(), {}));
  std::map<int, Instancia*> porTarefa;
  for (auto& i : instancias) {
    ASSERT_TRUE(Resultado(*i));
    EXPECT_TRUE(i->caixas.isEmpty()) << i->caixas.join(u'|').toStdString();
    // Two instances reporting the same slot would share one entry, so a size of 3 proves the slots
    // differ; with 1 as the lowest and 3 as the highest, they are 1, 2 and 3.
    porTarefa[i->tarefa] = i.get();
  }
  ASSERT_EQ(porTarefa.size(), 3u);
  EXPECT_EQ(porTarefa.begin()->first, 1);
  EXPECT_EQ(porTarefa.rbegin()->first, 3);
  for (const auto& [n, i] : porTarefa) EXPECT_EQ(i->pasta, FuncPastaTarefaNumero(n));

  auto quarta = Iniciar(runtime.path(), {QStringLiteral("/T:2")});
  ASSERT_TRUE(Resultado(*quarta));
  // Zero tells that the instance ended up without a slot.
  EXPECT_EQ(quarta->tarefa, 0);
  EXPECT_EQ(quarta->caixas, QStringList{QStringLiteral("NÚMERO DA TAREFA JÁ EM USO ! (2)")});
  EXPECT_TRUE(Terminar(*quarta));

  // Killed outright, the holder of slot 2 leaves its LOCK behind, unlocked.
  porTarefa[2]->processo->kill();
  // The lock is dropped by the system when the process ends, so the checks below have to wait for
  // that.
  ASSERT_TRUE(porTarefa[2]->processo->waitForFinished(60000));
  EXPECT_TRUE(QFileInfo::exists(FuncArquivoTravaTarefa(2)));
  EXPECT_TRUE(FuncLiberarTarefa(2));

  auto nova = Iniciar(runtime.path(), {QStringLiteral("/T:2")});
  ASSERT_TRUE(Resultado(*nova));
  EXPECT_EQ(nova->tarefa, 2);
  EXPECT_TRUE(nova->caixas.isEmpty()) << nova->caixas.join(u'|').toStdString();
  // Asked from this process while the new instance holds the lock in another one.
  EXPECT_FALSE(FuncLiberarTarefa(2));

  // Slots 1, 2 and 3 are now ended in the orderly way; the killed process is not asked again, and
  // its folder was taken over by the new instance, which removes it.
  EXPECT_TRUE(Terminar(*nova));
  EXPECT_TRUE(Terminar(*porTarefa[1]));
  EXPECT_TRUE(Terminar(*porTarefa[3]));
  // Every instance that ended removed its work folder.
  EXPECT_TRUE(QDir(runtime.path()).isEmpty())
      << QDir(runtime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
}

}  // namespace
