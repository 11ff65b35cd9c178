// The print run in card mode against the scripted reader and the recording
// printer: each card job first loads a card, reads (and on the front writes)
// it and only then prints; a card already processed is overwritten only
// when the operator says so; a card that fails is rejected and, when the
// operator gives up, nothing of it is printed.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "production/impressao/ExecucaoImpressao.h"
#include "production/impressao/GravadorImpressao.h"
#include "production/impressao/JanelasImpressao.h"
#include "production/impressao/ProjetoImpressao.h"
#include "production/smartcard/ControleTeste.h"
#include "support/InstalacaoTeste.h"

namespace {

const QStringList Cadastro{"1;Ana;1;A", "2;Bia;1;A"};

class CicloCartao : public ControleTeste {
 protected:
  void SetUp() override {}
  void Abrir(const char* cartao) {
    GravarArquivo(instalacao.filePath(QStringLiteral("Impressoras/Cartoes.ini")),
                  "[Comandos]\r\nInpCrt=1B49\r\nRejCrt=1B52\r\n");
    ProcAbrirProjetoImpressao(dir.path(), Cadastro, 1);
    ProcSelecionarTodos();
    Iniciar(cartao, false);
    Projeto.AcionarMfrSmtCrd = true;
    Projeto.AcionarMfrCarCrt = true;
    Projeto.MfrImpCom = QStringLiteral("Cartoes");
    Projeto.MfrCanImp = QStringLiteral("DRIVER");
  }
  void TearDown() override {
    ProcLimparImpressaoTeste();
    ControleTeste::TearDown();
  }
  QString Imprimir() {
    ProcImprimir(QStringLiteral("/C:IE2"), false, false);
    return gravador.Sequencia();
  }
  // The printer commands sent, in order.
  QStringList Comandos() const {
    QStringList l;
    for (const QString& s : statuses)
      if (s.startsWith(QStringLiteral("aqua:COMANDO DRIVER : "))) l << s.mid(22);
    return l;
  }

  InstalacaoTeste instalacao;
  VariavelAmbiente arquivoBruto{"DRAVELT_BRUTO", instalacao.filePath(QStringLiteral("bruto.prn")).toUtf8()};
  QTemporaryDir dir;
  GravadorImpressao gravador;
};

TEST_F(CicloCartao, CarregaLeGravaEImprimeCadaCartao) {
  Abrir(Cartao);
  TMfrCpo& nome = Projeto.MfrCpo[1];
  nome.MfrCpoGrv = true;
  nome.MfrCpoFix = QStringLiteral("BIA");
  nome.MfrCpoCmp = 4;
  Projeto.AcionarMfrGrvCpo = true;
  roteiro->Responder(BotaoMensagem::Nao);  // the second job: not over the card just printed
  roteiro->Responder(BotaoMensagem::Sim);  // then yes
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana ] [ F1:Bia ]"));
  EXPECT_EQ(roteiro.Textos(), QStringList({"CARTÃO JÁ PROCESSADO ! (1A2B3C4D)\r\rDESEJA SOBREPOR ?",
                                           "CARTÃO JÁ PROCESSADO ! (1A2B3C4D)\r\rDESEJA SOBREPOR ?"}));
  EXPECT_EQ(Comandos(), QStringList({"CARREGAR CARTÃO", "CARREGAR CARTÃO", "REJEITAR CARTÃO", "CARREGAR CARTÃO"}));
  // Written on each front and read back before printing.
  EXPECT_EQ(leitor->Comandos(u'w').size(), 2);
  EXPECT_EQ(EstadoSmartCard.IdProcessado, QStringLiteral("1A2B3C4D"));
}

TEST_F(CicloCartao, CartaoFalhoERejeitadoENadaImpresso) {
  Abrir(R"({"id": "1A2B3C4D", "ilegiveis": [5]})");
  Projeto.AcionarMfrRejCrt = true;
  roteiro->Responder(BotaoMensagem::Nao);  // CARTÃO FALHOU ! DESEJA CONTINUAR ?
  EXPECT_EQ(Imprimir(), QString());
  EXPECT_EQ(roteiro.Textos(), QStringList({"CARTÃO FALHOU !\r\rDESEJA CONTINUAR ?"}));
  // Rejected at once the first time, then after the operator gave up.
  EXPECT_EQ(Comandos(), QStringList({"CARREGAR CARTÃO", "REJEITAR CARTÃO", "CARREGAR CARTÃO", "REJEITAR CARTÃO"}));
  EXPECT_TRUE(statuses.contains(QStringLiteral("amarelo:AGUARDANDO CARTÃO : 5 SEGS")));
  EXPECT_TRUE(statuses.contains(QStringLiteral("vermelho:CARTÃO FALHOU : ID 1A2B3C4D")));
}

TEST_F(CicloCartao, ImprimirCartaoMantemOControle) {
  Abrir(Cartao);
  ProcImprimir(QStringLiteral("/C:IE2"), false, true);
  EXPECT_EQ(gravador.Sequencia(), QStringLiteral("[ F1:Ana ] [ F1:Bia ]"));
  EXPECT_TRUE(leitor->Comandos().isEmpty());  // the card in place is printed as it is
}

}  // namespace
