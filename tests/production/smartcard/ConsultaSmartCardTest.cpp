// The poll against the scripted reader: the colours as a card comes, is read
// and goes; a card held still is not read again; a card that cannot be
// read completely or fails its login is a failed card, never a lime one;
// logins never put key digits in the log.
#include <gtest/gtest.h>

#include "production/smartcard/ConsultaSmartCard.h"
#include "production/smartcard/LeitorSmartCard.h"
#include "production/smartcard/ControleTeste.h"

namespace {

class ConsultaSmartCard : public ControleTeste {
 protected:
  void SetUp() override {
    ControleTeste::SetUp();
    leitor->Mudar(R"({"id": null})");
  }
};

TEST_F(ConsultaSmartCard, CoresDoCartaoQueChegaEVai) {
  ProcConsultarSmartCard();
  EXPECT_EQ(Novos(), QStringList({"cinza:LEITOR FECHADO : PORTA " + leitor->Terminal().toUpper() + " : BAUDRATE 9600"}));
  ASSERT_TRUE(FuncAbrirLeitor());
  Projeto.MfrLmpLei = true;
  ProcConsultarSmartCard();
  EXPECT_EQ(Novos().last(), QStringLiteral("amarelo:LEITOR OK : CARREGAR CARTÃO"));
  leitor->Mudar(R"({"id": "1A2B3C4D"})");
  ProcConsultarSmartCard();
  const QStringList leitura = Novos();
  ASSERT_FALSE(leitura.isEmpty());
  EXPECT_EQ(leitura.first(), QStringLiteral("aqua:CARTÃO DETECTADO : ID 1A2B3C4D"));
  EXPECT_TRUE(leitura.contains(QStringLiteral("aqua:LOGIN SIM : SETOR 01 : CHAVE FF")));
  EXPECT_TRUE(leitura.contains(QStringLiteral("aqua:LENDO CAMPOS : BLOCO 005")));
  EXPECT_TRUE(FuncCartaoOk());
  EXPECT_EQ(Projeto.MfrCpo[1].ValorLido, QStringLiteral("ANA"));
  EXPECT_EQ(Projeto.MfrCpo[2].ValorLido, QStringLiteral("9"));
  // Held still: lime, and not read again.
  const qsizetype leituras = leitor->Comandos(u'r').size();
  EXPECT_EQ(leituras, 3);  // the trailer, blocks 4 and 5
  ProcConsultarSmartCard();
  EXPECT_EQ(Novos(), QStringList({"lima:CARTÃO OK : ID 1A2B3C4D"}));
  EXPECT_EQ(leitor->Comandos(u'r').size(), leituras);
  // Taken away: the reading is cleared.
  leitor->Mudar(R"({"id": null})");
  ProcConsultarSmartCard();
  EXPECT_EQ(Novos(), QStringList({"amarelo:LEITOR OK : CARREGAR CARTÃO", "aqua:LIMPAR LEITURA (AUTO)"}));
  EXPECT_FALSE(FuncCartaoOk());
  EXPECT_TRUE(Projeto.MfrCpo[1].ValorLido.isEmpty());
}

// A reading that fails in one block marks the card failed: it never turns
// lime, is not taken for a card read, and shows "CARTÃO FALHOU" until it
// goes.
TEST_F(ConsultaSmartCard, LeituraQueFalhaMarcaCartaoFalho) {
  ASSERT_TRUE(FuncAbrirLeitor());
  leitor->Mudar(R"({"id": "1A2B3C4D", "ilegiveis": [5]})");
  ProcConsultarSmartCard();
  EXPECT_TRUE(Novos().contains(QStringLiteral("vermelho:LENDO CAMPOS : BLOCO 005 : ERRO E")));
  EXPECT_FALSE(FuncCartaoOk());
  EXPECT_EQ(EstadoSmartCard.IdFalhou, QStringLiteral("1A2B3C4D"));
  EXPECT_TRUE(Projeto.MfrCpo[1].ValorLido.isEmpty());
  for (int i = 0; i < 2; ++i) {
    ProcConsultarSmartCard();
    EXPECT_EQ(Novos(), QStringList({"vermelho:CARTÃO FALHOU : ID 1A2B3C4D"}));
  }
  leitor->Mudar(R"({"id": "5E6F7A8B", "ilegiveis": []})");
  ProcConsultarSmartCard();
  EXPECT_TRUE(FuncCartaoOk());
}

struct CasoLogin {
  const char* nome;
  bool chaveA, chaveB;
  const char* chaveProjeto;  // the sector's reading key A
  const char* esperado;      // the last login status
};

TEST_F(ConsultaSmartCard, LoginSemDigitosNoRegistro) {
  const CasoLogin casos[] = {
      {"chave A do projeto", true, false, "123456789ABC", "aqua:LOGIN SIM : SETOR 01 : CHAVE AA"},
      {"chave desconhecida", false, false, "", "vermelho:LOGIN NÃO : SETOR 01 : ERRO E"},
      {"só chave B", false, true, "123456789ABC", "vermelho:LOGIN NÃO : SETOR 01 : ERRO E"},
  };
  for (const CasoLogin& c : casos) {
    SCOPED_TRACE(c.nome);
    Iniciar(R"({"id": "1A2B3C4D", "chaves": {"1": "123456789ABC"}})");
    Projeto.MfrLogAAA = c.chaveA;
    Projeto.MfrLogBBB = c.chaveB;
    Projeto.MfrSet[1].MfrSetCAA = QString::fromLatin1(c.chaveProjeto);
    ASSERT_TRUE(FuncAbrirLeitor());
    registro.clear();
    ProcConsultarSmartCard();
    QStringList logins;
    for (const QString& s : Novos())
      if (s.contains(QStringLiteral("LOGIN SIM")) || s.contains(QStringLiteral("LOGIN NÃO"))) logins << s;
    EXPECT_EQ(logins, QStringList({QString::fromUtf8(c.esperado)}));
    const bool entrou = QString::fromUtf8(c.esperado).contains(QStringLiteral("SIM"));
    EXPECT_EQ(FuncCartaoOk(), entrou);
    EXPECT_EQ(EstadoSmartCard.IdFalhou.isEmpty(), entrou);
    for (const QString& linha : std::as_const(registro)) {
      EXPECT_FALSE(linha.contains(QStringLiteral("123456789ABC"))) << linha.toStdString();
      EXPECT_FALSE(linha.contains(QStringLiteral("FFFFFFFFFFFF"), Qt::CaseInsensitive)) << linha.toStdString();
    }
    ProcFecharPortas();
  }
}

}  // namespace
