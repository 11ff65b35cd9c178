// Writing fields and access conditions against the scripted reader: each
// block counts as written only when echoed, a write that fails in one block
// fails, the card is read again after a write, and trailer keys never reach
// the log.
#include <gtest/gtest.h>

#include "production/smartcard/ConsultaSmartCard.h"
#include "production/smartcard/ControleTeste.h"
#include "production/smartcard/GravacaoSmartCard.h"
#include "production/smartcard/LeitorSmartCard.h"
#include "support/InstalacaoTeste.h"

namespace {

class GravacaoSmartCard : public ControleTeste {
 protected:
  // The card read, its field NOME written from a fixed text.
  void Ler(const char* cartao) {
    Iniciar(cartao);
    TMfrCpo& nome = Projeto.MfrCpo[1];
    nome.MfrCpoGrv = true;
    nome.MfrCpoFix = QStringLiteral("BIA");
    nome.MfrCpoCmp = 4;  // spaces on the right
    ASSERT_TRUE(FuncAbrirLeitor());
    ProcConsultarSmartCard();
    ASSERT_TRUE(FuncCartaoOk());
    Novos();
  }
};

TEST_F(GravacaoSmartCard, CamposComEco) {
  Ler(Cartao);
  EXPECT_TRUE(FuncGravarCamposSmartCard(false));
  EXPECT_EQ(leitor->Comandos(u'w'), QStringList({"w0442494120000000000000000000000000"}));
  EXPECT_TRUE(Novos().contains(QStringLiteral("aqua:GRAVANDO CAMPOS : BLOCO 004")));
  ProcConsultarSmartCard();  // read back
  EXPECT_EQ(Projeto.MfrCpo[1].ValorLido, QStringLiteral("BIA"));
}

TEST_F(GravacaoSmartCard, EcoDiferenteFalha) {
  Ler(R"({"id": "1A2B3C4D", "ecoerrado": [4]})");
  EXPECT_FALSE(FuncGravarCamposSmartCard(false));
  EXPECT_TRUE(Novos().contains(
      QStringLiteral("vermelho:GRAVANDO CAMPOS : BLOCO 004 : ERRO 00000000000000000000000000000000")));
}

// Two written blocks, the first not echoed: the write fails though the
// last block was written.
TEST_F(GravacaoSmartCard, BlocoFalhoNaoSeEscondeAtrasDoUltimo) {
  Ler(R"({"id": "1A2B3C4D", "ecoerrado": [4]})");
  TMfrCpo& qtd = Projeto.MfrCpo[2];
  qtd.MfrCpoGrv = true;
  qtd.MfrCpoFix = QStringLiteral("7");
  EXPECT_FALSE(FuncGravarCamposSmartCard(false));
  EXPECT_EQ(leitor->Comandos(u'w').size(), 2);
}

TEST_F(GravacaoSmartCard, PerguntaQuandoClicado) {
  Ler(Cartao);
  EXPECT_FALSE(FuncGravarCamposSmartCard(true));  // No is preselected
  EXPECT_EQ(roteiro.Textos().last(), QStringLiteral("GRAVAR CAMPOS ?"));
  EXPECT_TRUE(leitor->Comandos(u'w').isEmpty());
}

TEST_F(GravacaoSmartCard, CondicoesSemChavesNoRegistro) {
  InstalacaoTeste instalacao;
  GravarArquivo(instalacao.filePath(QStringLiteral("Programas/condaces.ini")), "FF078069\r\n");
  Ler(Cartao);
  TMfrSet& s = Projeto.MfrSet[1];
  s.MfrSetCnd = true;
  s.MfrSetCAA = QStringLiteral("11223344AABB");
  s.MfrSetCBA = QStringLiteral("CCDDEEFF0011");
  registro.clear();
  EXPECT_TRUE(FuncGravarCondicoesSmartCard(false));
  EXPECT_EQ(leitor->Comandos(u'w'), QStringList({"w0711223344aabb0f078f69ccddeeff0011"}));
  EXPECT_TRUE(Novos().contains(QStringLiteral("aqua:GRAVANDO CONDIÇÕES : BLOCO 007")));
  ASSERT_FALSE(registro.isEmpty());
  for (const QString& linha : std::as_const(registro)) {
    EXPECT_FALSE(linha.contains(QStringLiteral("11223344AABB"), Qt::CaseInsensitive)) << linha.toStdString();
    EXPECT_FALSE(linha.contains(QStringLiteral("CCDDEEFF0011"), Qt::CaseInsensitive)) << linha.toStdString();
  }
  EXPECT_TRUE(EstadoSmartCard.LerNovamente);
}

}  // namespace
