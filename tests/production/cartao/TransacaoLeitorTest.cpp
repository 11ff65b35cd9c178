// One reader command and its reply over a pseudo-terminal, on a clock of the
// test's own: stale bytes are drained first, a silent reader gets the command
// at 0, 2 and 4 seconds and the question at 6, a reply begun is awaited
// without resending, a line that keeps sending without a carriage return
// gets the question at the command's deadline or the reply's length limit,
// and the log never holds key digits.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

#include "engine/projeto/Projeto.h"
#include "platform/PortaSerial.h"
#include "production/cartao/TransacaoLeitor.h"
#include "support/ParPty.h"
#include "support/TestSupport.h"

namespace {

class TransacaoLeitor : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcZerarProjeto();
    Projeto.MfrCanLei = QStringLiteral("COM1");
    Projeto.MfrVelCom = 9600;
    ASSERT_TRUE(FuncAbrirPorta(SlotLeitorSmartCard, pty.Terminal(), 4096, 4096, 9600, 8, ParidadeNenhuma, UmBitParada));
    // Every wait is 100 ms on the test's clock; the reader (the test) acts
    // on what was sent so far.
    ganchos.Relogio = [this] { return agora; };
    ganchos.Esperar = [this] {
      agora += 100;
      const QByteArray chegou = pty.Pendente(5);
      for (char c : chegou) {
        envios << QString(QChar(c));
        instantes << agora;
      }
      if (leitor) leitor(chegou);
    };
    ganchos.PerguntarNovamente = [this](const QString& texto) {
      perguntas << QStringLiteral("%1@%2").arg(texto).arg(agora);
      return respostas.isEmpty() ? false : respostas.takeFirst();
    };
  }
  void TearDown() override {
    ProcFecharPortas();
    ProcZerarProjeto();
  }

  ParPty pty;
  TGanchosLeitor ganchos;
  qint64 agora = 0;
  // What reached the reader, and when it was seen (within the wait after
  // it was sent: the kernel hands it on a moment later).
  QStringList envios, perguntas;
  QList<qint64> instantes;
  void ConferirInstantes(const QList<qint64>& enviados) const {
    ASSERT_EQ(instantes.size(), enviados.size());
    for (qsizetype i = 0; i < enviados.size(); ++i) {
      EXPECT_GT(instantes[i], enviados[i]) << i;
      EXPECT_LT(instantes[i], enviados[i] + 1000) << i;
    }
  }
  QList<bool> respostas;
  std::function<void(const QByteArray&)> leitor;
};

TEST_F(TransacaoLeitor, LeitorMudoRecebeTresVezesEPergunta) {
  EXPECT_EQ(FuncComandoLeitor(QStringLiteral("S"), ganchos), QString());
  EXPECT_EQ(envios, QStringList({"s", "s", "s"}));
  ConferirInstantes({0, 2000, 4000});
  ASSERT_EQ(perguntas.size(), 1);
  EXPECT_EQ(perguntas[0], QStringLiteral("LEITOR SMARTCARD NÃO RESPONDE ! (PORTA COM1 : BAUDRATE 9600)\r\rDESEJA "
                                         "TENTAR COMUNICAR NOVAMENTE ?@6000"));
  EXPECT_FALSE(FuncPortaAberta(SlotLeitorSmartCard));  // No closes the port
}

TEST_F(TransacaoLeitor, SimContaDeNovoEReenvia) {
  respostas = {true};
  EXPECT_EQ(FuncComandoLeitor(QStringLiteral("S"), ganchos), QString());
  EXPECT_EQ(envios.size(), 6);
  ConferirInstantes({0, 2000, 4000, 6000, 8000, 10000});
  EXPECT_EQ(perguntas.size(), 2);
  EXPECT_TRUE(perguntas[1].endsWith(QStringLiteral("@12000")));
}

TEST_F(TransacaoLeitor, DrenaAntesERespostaComecadaNaoReenvia) {
  pty.Enviar("N\rlixo");  // left over from an earlier command
  leitor = [this](const QByteArray& chegou) {
    if (chegou == "s") pty.Enviar("1a2b");
    if (agora == 5000) pty.Enviar("3c4d\rN\r");
  };
  EXPECT_EQ(FuncComandoLeitor(QStringLiteral("S"), ganchos), QStringLiteral("1A2B3C4D"));
  EXPECT_EQ(envios, QStringList({"s"}));
  EXPECT_TRUE(perguntas.isEmpty());
}

// A noisy line, or another device on the reader's port, sends bytes without
// a carriage return for 10 seconds: slowly, the command gives up at its
// 6-second deadline; fast, at the reply's length limit, long before it.
// Either way the operator was asked, and No ends the command with at most 64
// of the bytes. The command's clock runs ten times faster than the real one,
// so the 10 seconds of streaming take one.
TEST_F(TransacaoLeitor, LinhaQueNaoTerminaARespostaPergunta) {
  constexpr qint64 Escala = 10;
  struct {
    const char* linha;
    int pausaMs;            // real time between two writes
    qint64 desde, ate;      // when the command ends, on its clock
    qsizetype tamanho;      // of the reply; 0: some, but less than the limit
  } casos[] = {
      {"lenta", 20, 6000, 8000, 0},
      {"rapida", 0, 0, 6000, 64},
  };
  ASSERT_EQ(::fcntl(pty.Mestre(), F_SETFL, ::fcntl(pty.Mestre(), F_GETFL) | O_NONBLOCK), 0);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linha);
    ASSERT_TRUE(FuncAbrirPorta(SlotLeitorSmartCard, pty.Terminal(), 4096, 4096, 9600, 8, ParidadeNenhuma, UmBitParada));
    RoteiroMensagens roteiro;
    roteiro->Responder(BotaoMensagem::Nao);
    QElapsedTimer real;
    real.start();
    TGanchosLeitor g;  // the program's own waits and question
    g.Relogio = [&real] { return real.elapsed() * Escala; };
    std::atomic<bool> parar = false;
    std::thread escritor([&] {
      const char ruido[] = "7777777777777777777777777777777777777777777777777777777777777777";
      while (!parar && real.elapsed() * Escala < 10000) {
        if (::write(pty.Mestre(), ruido, c.pausaMs ? 1 : sizeof ruido - 1) < 0) ::usleep(200);
        if (c.pausaMs) ::usleep(c.pausaMs * 1000);
      }
    });
    const QString resposta = FuncComandoLeitor(QStringLiteral("S"), g);
    const qint64 fim = g.Relogio();
    parar = true;
    escritor.join();
    pty.Pendente();  // what the command sent
    EXPECT_GE(fim, c.desde);
    EXPECT_LT(fim, c.ate);
    EXPECT_EQ(roteiro.Textos(), QStringList({QStringLiteral("LEITOR SMARTCARD NÃO RESPONDE ! (PORTA COM1 : BAUDRATE "
                                                            "9600)\r\rDESEJA TENTAR COMUNICAR NOVAMENTE ?")}));
    EXPECT_FALSE(FuncPortaAberta(SlotLeitorSmartCard));
    EXPECT_EQ(resposta, QString(resposta.size(), u'7'));
    if (c.tamanho) EXPECT_EQ(resposta.size(), c.tamanho);
    else EXPECT_TRUE(!resposta.isEmpty() && resposta.size() < 64) << resposta.size();
  }
}

// Against the scripted reader: a login with a key, logged without its digits.
TEST_F(TransacaoLeitor, LoginComOLeitorRoteirizado) {
  ProcFecharPortas();
  QProcess leitorPy;
  leitorPy.start(QStringLiteral(DRAVELT_PYTHON_EXE),
                 {QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/support/leitor_smartcard.py"),
                  QStringLiteral("{\"id\": \"1A2B3C4D\", \"chaves\": {\"1\": \"A0A1A2A3A4A5\"}}")});
  ASSERT_TRUE(leitorPy.waitForReadyRead(10000));
  ASSERT_TRUE(FuncAbrirPorta(SlotLeitorSmartCard, QString::fromLocal8Bit(leitorPy.readLine()).trimmed(), 4096, 4096,
                             9600, 8, ParidadeNenhuma, UmBitParada));
  TGanchosLeitor reais;  // the real clock and waits
  QStringList registro;
  reais.Registrar = [&](QChar sentido, const QString& texto) { registro << sentido + texto; };
  EXPECT_EQ(FuncComandoLeitor(QStringLiteral("S"), reais), QStringLiteral("1A2B3C4D"));
  EXPECT_EQ(FuncComandoLeitor(QStringLiteral("L01AAA0A1A2A3A4A5"), reais), QStringLiteral("L"));
  EXPECT_EQ(FuncComandoLeitor(QStringLiteral("L01AAB0B1B2B3B4B5"), reais), QStringLiteral("E"));
  EXPECT_EQ(registro, QStringList({">s", "<1A2B3C4D", ">l01aa", "<L", ">l01aa", "<E"}));
  ProcFecharPortas();
  leitorPy.closeWriteChannel();
  EXPECT_TRUE(leitorPy.waitForFinished(10000));
}

}  // namespace
