// The serial-port table over pseudo-terminal pairs: reads never wait, every
// byte of a write gets out or the count says it did not, a slot reopened
// closes its old device, and only terminal devices are opened.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "platform/PortaSerial.h"
#include "platform/Protecao.h"
#include "platform/VelocidadeLivre.h"
#include "support/ParPty.h"
#include "support/TestSupport.h"

namespace {

class PortaSerial : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    DefinirPastaChaves(tmp_.path());
    ASSERT_FALSE(pty_.Terminal().isEmpty());
    ASSERT_TRUE(Abrir(1, pty_.Terminal()));
  }
  void TearDown() override {
    ProcFecharPortas();
    DefinirPastaChaves(QString());
  }
  static bool Abrir(int slot, const QString& nome, int baud = 9600) {
    return FuncAbrirPorta(slot, nome, 4096, 4096, baud, 8, ParidadeNenhuma, UmBitParada);
  }

  QTemporaryDir tmp_;
  ParPty pty_;
};

TEST_F(PortaSerial, LeituraDevolveOQueEsperaEVolteVaziaSemEsperar) {
  pty_.Enviar("1A2B3C4D\r");
  QByteArray lido;
  // The bytes are in the terminal's queue once the master's write returned;
  // the line discipline may pass them on a moment later, so allow a few tries.
  for (int i = 0; i < 1000 && lido.isEmpty(); ++i) {
    FuncLerPorta(1, lido);
    if (lido.isEmpty()) ::usleep(1000);
  }
  EXPECT_EQ(lido, QByteArray("1A2B3C4D\r"));

  QElapsedTimer relogio;
  relogio.start();
  QByteArray vazio("resto");
  EXPECT_EQ(FuncLerPorta(1, vazio), 0);
  EXPECT_TRUE(vazio.isEmpty());
  EXPECT_LT(relogio.elapsed(), 500);  // a read that waited would block here
}

TEST_F(PortaSerial, LeituraTrazNoMaximo255Bytes) {
  pty_.Enviar(QByteArray(300, 'x'));
  QByteArray lido;
  for (int i = 0; i < 1000 && lido.size() < 255; ++i) {
    QByteArray parte;
    FuncLerPorta(1, parte);
    ASSERT_LE(parte.size(), 255);
    lido += parte;
    if (parte.isEmpty()) ::usleep(1000);
  }
  EXPECT_GE(lido.size(), 255);
}

// The terminal takes a large text in pieces; every piece gets out, in order.
TEST_F(PortaSerial, EscritaParcialContinuaAteOFim) {
  QByteArray texto;
  for (int i = 0; i < 200000; ++i) texto.append(char('a' + i % 26));
  QByteArray recebido;
  std::thread leitor([&] { recebido = pty_.Receber(texto.size()); });
  EXPECT_EQ(FuncEscreverPorta(1, texto), texto.size());
  leitor.join();
  EXPECT_EQ(recebido, texto);
}

// Output suspended: the line takes nothing, and the count tells the caller.
TEST_F(PortaSerial, EscritaComSaidaSuspensaNaoContaComoCompleta) {
  // Stop the terminal's output through its device, as a reader that takes
  // no bytes would.
  ProcFecharPorta(1);
  const int fd = ::open(QFile::encodeName(pty_.Terminal()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::tcflow(fd, TCOOFF), 0);
  ::close(fd);
  ASSERT_TRUE(Abrir(1, pty_.Terminal()));
  const int escritos = FuncEscreverPorta(1, "s");
  EXPECT_LT(escritos, 1);
}

TEST_F(PortaSerial, ReabrirFechaOAntigoEFecharEsvazia) {
  EXPECT_TRUE(FuncPortaAberta(1));
  EXPECT_EQ(FuncNomePorta(1), pty_.Terminal());
  // The same device again in the same slot: the old handle is closed first,
  // or the exclusive lock would refuse it.
  EXPECT_TRUE(Abrir(1, pty_.Terminal()));
  // Another slot cannot take a device that is in use.
  EXPECT_FALSE(Abrir(2, pty_.Terminal()));
  EXPECT_FALSE(FuncPortaAberta(2));
  ProcFecharPorta(1);
  EXPECT_FALSE(FuncPortaAberta(1));
  EXPECT_TRUE(FuncNomePorta(1).isEmpty());
  QByteArray lido;
  EXPECT_EQ(FuncEscreverPorta(1, "s"), 0);
  EXPECT_EQ(FuncLerPorta(1, lido), 0);
  EXPECT_TRUE(Abrir(2, pty_.Terminal()));
}

TEST_F(PortaSerial, RecusaOQueNaoEhTerminalOuLinhaImpossivel) {
  const QString arquivo = tmp_.filePath(QStringLiteral("arquivo"));
  ASSERT_TRUE(GravarArquivo(arquivo, "x"));
  struct Caso {
    QString nome;
    int baud;
  };
  const Caso casos[] = {
      {arquivo, 9600},                                   // a regular file
      {tmp_.filePath(QStringLiteral("nao-existe")), 9600},  // existing only
      {QStringLiteral("/dev/null"), 9600},               // a device that is no terminal
      {QStringLiteral("LPT1"), 9600},                    // not a serial port name
      {pty_.Terminal(), 12345},                          // a speed the line cannot run
  };
  for (const Caso& c : casos) {
    EXPECT_FALSE(Abrir(3, c.nome, c.baud)) << c.nome.toStdString();
    EXPECT_FALSE(FuncPortaAberta(3));
  }
  EXPECT_FALSE(QFile::exists(tmp_.filePath(QStringLiteral("nao-existe"))));
  EXPECT_THROW(FuncPortaAberta(0), std::out_of_range);
  EXPECT_THROW(FuncPortaAberta(33), std::out_of_range);
}

// The rates termios names and the three it has none for (set as free rates)
// reach the line as asked, and the line carries bytes at each.
TEST_F(PortaSerial, VelocidadesComESemNomeChegamALinha) {
  {
    // Whether this kernel keeps a free rate on a pseudo-terminal at all.
    ParPty sonda;
    const int fd = ::open(QFile::encodeName(sonda.Terminal()).constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    const bool livre = FuncDefinirVelocidadeLivre(fd, 7200);
    ::close(fd);
    if (!livre) GTEST_SKIP() << "this kernel does not set a free line rate (termios2) on a pseudo-terminal";
  }
  for (const int baud : {9600, 7200, 14400, 115200, 128000}) {
    ASSERT_TRUE(Abrir(1, pty_.Terminal(), baud)) << baud;
    EXPECT_EQ(FuncVelocidadePorta(1), baud);
    EXPECT_EQ(FuncEscreverPorta(1, "s"), 1) << baud;
    EXPECT_EQ(pty_.Receber(1), QByteArray("s")) << baud;
  }
  EXPECT_TRUE(FuncVelocidadeLivre(14400));
  EXPECT_FALSE(FuncVelocidadeLivre(12345));
  ProcFecharPorta(1);
  EXPECT_EQ(FuncVelocidadePorta(1), 0);
}

TEST_F(PortaSerial, NomesComApontamParaDispositivos) {
  ASSERT_TRUE(GravarArquivo(tmp_.filePath(QStringLiteral("PortasSeriais.ini")), "[Portas]\r\nCOM3=/dev/ttyUSB0\r\n"));
  EXPECT_EQ(FuncDispositivoPorta(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
  EXPECT_EQ(FuncDispositivoPorta(QStringLiteral("com3")), QStringLiteral("/dev/ttyUSB0"));
  EXPECT_EQ(FuncDispositivoPorta(QStringLiteral("COM32")), QStringLiteral("/dev/ttyS31"));
  EXPECT_TRUE(FuncDispositivoPorta(QStringLiteral("COM33")).isEmpty());
  EXPECT_TRUE(FuncDispositivoPorta(QStringLiteral("COM0")).isEmpty());
  EXPECT_EQ(FuncDispositivoPorta(QStringLiteral("/dev/ttyACM0")), QStringLiteral("/dev/ttyACM0"));
}

// A command and its reply through the scripted reader on the other end.
TEST(LeitorSmartCard, ComandoEResposta) {
  QProcess leitor;
  leitor.start(QStringLiteral(DRAVELT_PYTHON_EXE),
               {QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/support/leitor_smartcard.py"), QStringLiteral("{\"id\": \"1a2b3c4d\"}")});
  ASSERT_TRUE(leitor.waitForStarted(10000));
  ASSERT_TRUE(leitor.waitForReadyRead(10000));
  const QString terminal = QString::fromLocal8Bit(leitor.readLine()).trimmed();
  ASSERT_TRUE(FuncAbrirPorta(1, terminal, 4096, 4096, 9600, 8, ParidadeNenhuma, UmBitParada));
  ASSERT_EQ(FuncEscreverPorta(1, "s"), 1);
  QByteArray resposta;
  QDeadlineTimer prazo(10000);
  while (!resposta.endsWith('\r') && !prazo.hasExpired()) {
    QByteArray parte;
    FuncLerPorta(1, parte);
    resposta += parte;
    if (parte.isEmpty()) ::usleep(1000);
  }
  EXPECT_EQ(resposta, QByteArray("1a2b3c4d\r"));
  ProcFecharPortas();
  leitor.closeWriteChannel();
  EXPECT_TRUE(leitor.waitForFinished(10000));
}

}  // namespace
