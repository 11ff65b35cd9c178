// "Controle do SmartCard" offscreen against the scripted reader, on a clock
// of the test's own: the status panel goes yellow, aqua and lime as a card
// arrives and is read, the buttons write fields and conditions with their
// echo checks, the log keeps key digits out, and hiding the window closes
// the reader. A picture of it goes to the build folder's "screenshots".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "designer/cartao/FormControleSmartCard.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/projeto/Projeto.h"
#include "platform/Mensagens.h"
#include "platform/PortaSerial.h"
#include "production/smartcard/CicloCartao.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/GravacaoSmartCard.h"
#include "production/smartcard/LeitorSmartCard.h"
#include "production/smartcard/TempoSmartCard.h"
#include "support/InstalacaoTeste.h"
#include "support/LeitorRoteirizado.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

namespace {

// Answers every box No and notes, for each, whether the poll timer was
// running while it was open.
class PerguntasDoControle : public ServicoMensagens {
 public:
  explicit PerguntasDoControle(std::function<bool()> timerAtivo) : timerAtivo_(std::move(timerAtivo)) {}
  BotaoMensagem Mostrar(const CaixaMensagem& caixa) override {
    perguntas.append(caixa.texto + (timerAtivo_() ? QStringLiteral(" [timer]") : QString()));
    return BotaoMensagem::Nao;
  }
  QStringList perguntas;

 private:
  std::function<bool()> timerAtivo_;
};

class FormControleSmartCardTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarJanelas"};

 protected:
  void SetUp() override {
    ProcZerarProjeto();
    EstadoSmartCard = {};
    GravarArquivo(instalacao.filePath(QStringLiteral("Programas/condaces.ini")), "FF078069\r\n");
    ASSERT_FALSE(leitor.Terminal().isEmpty());
    Projeto.MfrCanLei = leitor.Terminal();
    Projeto.MfrVelCom = 9600;
    Projeto.MfrMaxLog = 1;
    Projeto.MfrExbCtl = Projeto.MfrExbSts = Projeto.MfrLmpLei = true;
    TMfrCpo& c = Projeto.MfrCpo[++Projeto.MfrCpoFim];
    c.MfrCpoNom = QStringLiteral("NOME");
    c.MfrCpoBlc = 4;
    c.MfrCpoPos = 1;
    c.MfrCpoTam = 4;
    c.MfrCpoFmt = 1;  // ASCII
    c.MfrCpoGrv = true;
    c.MfrCpoFix = QStringLiteral("BIA");
    c.MfrCpoCmp = 4;
    TMfrSet& s = Projeto.MfrSet[1];
    s.MfrSetCnd = true;
    s.MfrSetCAA = QStringLiteral("11223344AABB");
    s.MfrSetCBA = QStringLiteral("CCDDEEFF0011");
    FlagModoOperar = true;
    DefinirTempoSmartCard({[this] { return agora; }, [this](int ms) { agora += ms; }});
    janela = std::make_unique<TFormControleSmartCard>();
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  }
  void TearDown() override {
    janela.reset();
    DefinirTempoSmartCard({});
    FlagModoOperar = false;
    EstadoSmartCard = {};
    ProcFecharPortas();
    ProcZerarProjeto();
  }
  // One poll; the panel's colour and text after it.
  QString Consultar() {
    janela->TimerSmartCardTimer();
    return janela->PanelStatusSelect->property("cor").toString() + u':' + janela->PanelStatusSelect->text();
  }
  void Capturar(const QString& nome) {
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    EXPECT_TRUE(janela->grab().toImage().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/%1.png").arg(nome)));
  }

  InstalacaoTeste instalacao;
  RoteiroMensagens roteiro;
  LeitorRoteirizado leitor{QStringLiteral(R"({"id": null, "blocos": {"4": "414E4120000000000000000000000000"}})")};
  qint64 agora = 0;
  std::unique_ptr<TFormControleSmartCard> janela;
};

TEST_F(FormControleSmartCardTest, CartaoChegaELeGravaCamposECondicoes) {
  EXPECT_TRUE(janela->TimerAtivo());
  EXPECT_TRUE(FuncLeitorAberto());
  EXPECT_EQ(Consultar(), QStringLiteral("yellow:LEITOR OK : CARREGAR CARTÃO"));
  EXPECT_FALSE(janela->ButtonGravarCampos->isEnabled());
  leitor.Mudar(R"({"id": "1A2B3C4D"})");
  EXPECT_EQ(Consultar(), QStringLiteral("aqua:LENDO CAMPOS : BLOCO 004"));
  EXPECT_EQ(Consultar(), QStringLiteral("lime:CARTÃO OK : ID 1A2B3C4D"));
  EXPECT_EQ(Projeto.MfrCpo[1].ValorLido, QStringLiteral("ANA"));
  EXPECT_TRUE(janela->ButtonGravarCampos->isEnabled());
  EXPECT_TRUE(janela->ButtonGravarCondicoes->isEnabled());
  EXPECT_TRUE(janela->ButtonImprimirCartao->isEnabled());
  Capturar(QStringLiteral("controle_smartcard"));

  roteiro->Responder(BotaoMensagem::Sim);
  QTest::mouseClick(janela->ButtonGravarCampos, Qt::LeftButton);
  EXPECT_EQ(roteiro.Textos().last(), QStringLiteral("GRAVAR CAMPOS ?"));
  EXPECT_EQ(leitor.Comandos(u'w'), QStringList({"w0442494120000000000000000000000000"}));
  Consultar();  // read again after the write
  EXPECT_EQ(Consultar(), QStringLiteral("lime:CARTÃO OK : ID 1A2B3C4D"));
  EXPECT_EQ(Projeto.MfrCpo[1].ValorLido, QStringLiteral("BIA"));

  roteiro->Responder(BotaoMensagem::Sim);
  QTest::mouseClick(janela->ButtonGravarCondicoes, Qt::LeftButton);
  EXPECT_EQ(roteiro.Textos().last(), QStringLiteral("GRAVAR CONDIÇÕES ?"));
  EXPECT_EQ(leitor.Comandos(u'w').last(), QStringLiteral("w0711223344aabb0f078f69ccddeeff0011"));
  EXPECT_EQ(janela->PanelStatusSelect->property("cor").toString(), QStringLiteral("aqua"));

  const QString log = janela->MemoControleSmartCardAll->toPlainText();
  EXPECT_TRUE(log.contains(QStringLiteral("> w0442494120000000000000000000000000")));
  EXPECT_FALSE(log.contains(QStringLiteral("11223344"), Qt::CaseInsensitive));
  EXPECT_FALSE(log.contains(QStringLiteral("CCDDEEFF"), Qt::CaseInsensitive));
  EXPECT_TRUE(janela->MemoControleSmartCardErr->toPlainText().isEmpty());

  leitor.Mudar(R"({"id": null})");
  EXPECT_EQ(Consultar(), QStringLiteral("aqua:LIMPAR LEITURA (AUTO)"));
  EXPECT_FALSE(janela->ButtonImprimirCartao->isEnabled());
  janela->hide();
  EXPECT_FALSE(janela->TimerAtivo());
  EXPECT_FALSE(FuncLeitorAberto());
}

// A card whose block cannot be read turns red and stays a failed card.
TEST_F(FormControleSmartCardTest, LeituraFalhaFicaVermelho) {
  leitor.Mudar(R"({"id": "1A2B3C4D", "ilegiveis": [4]})");
  EXPECT_EQ(Consultar(), QStringLiteral("red:LENDO CAMPOS : BLOCO 004 : ERRO E"));
  EXPECT_EQ(Consultar(), QStringLiteral("red:CARTÃO FALHOU : ID 1A2B3C4D"));
  EXPECT_FALSE(janela->ButtonImprimirCartao->isEnabled());
  EXPECT_FALSE(janela->MemoControleSmartCardErr->toPlainText().isEmpty());
  Capturar(QStringLiteral("controle_smartcard_falhou"));
}

// Every question the control asks is asked with the poll timer stopped, so
// no tick can poll the reader or ask again under the open box; the timer
// runs again once the question is answered.
TEST_F(FormControleSmartCardTest, PerguntasParamOTimerDaConsulta) {
  auto* servico = new PerguntasDoControle([this] { return janela->TimerAtivo(); });
  auto anterior = DefinirServicoMensagens(std::unique_ptr<ServicoMensagens>(servico));
  const std::pair<const char*, std::function<void()>> casos[] = {
      {"GRAVAR CAMPOS ?", [] { FuncGravarCamposSmartCard(true); }},
      {"GRAVAR CONDIÇÕES ?", [] { FuncGravarCondicoesSmartCard(true); }},
      {"IMPRIMIR CARTÃO ?", [this] { janela->ButtonImprimirCartaoClick(); }},
      {"LOGIN CHAVE A -> ATIVAR ?", [this] { janela->CheckBoxLoginA->click(); }},
      // No card arrives within the card cycle's wait (on the test's clock).
      {"CARTÃO FALHOU !\r\rDESEJA CONTINUAR ?", [] { EXPECT_FALSE(FuncAlimentarCartao(true, false)); }},
  };
  for (const auto& [pergunta, acao] : casos) {
    servico->perguntas.clear();
    ASSERT_TRUE(janela->TimerAtivo()) << pergunta;
    acao();
    EXPECT_EQ(servico->perguntas, QStringList{QString::fromUtf8(pergunta)});
    EXPECT_TRUE(janela->TimerAtivo()) << pergunta;
  }
  EXPECT_FALSE(Projeto.MfrLogAAA);
  // Hidden while the question is open: the timer stays stopped.
  servico->perguntas.clear();
  {
    const PausaConsultaSmartCard pausa;
    janela->hide();
  }
  EXPECT_FALSE(janela->TimerAtivo());
  DefinirServicoMensagens(std::move(anterior));
}

}  // namespace
