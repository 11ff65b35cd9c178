// The card printer's commands: the bytes of the settings file's pairs reach
// the project's printer as a raw job ("DRIVER") or a port's file, the
// card-in-printer flag follows load and eject, and a key that is not set is
// told.
#include <gtest/gtest.h>

#include <QFile>

#include "engine/projeto/Projeto.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/ImpressoraSmartCard.h"
#include "support/InstalacaoTeste.h"
#include "support/TestSupport.h"

namespace {

QByteArray Ler(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ImpressoraSmartCard : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcZerarProjeto();
    EstadoSmartCard = {};
    GravarArquivo(instalacao.filePath(QStringLiteral("Impressoras/Cartoes.ini")),
                  "[Comandos]\r\nInpCrt=1B 49 4e\r\nOutCrt=1B4FZZ\r\n");
    GravarArquivo(instalacao.filePath(QStringLiteral("Impressoras/Portas.ini")),
                  "[Portas]\r\nLPT1=" + porta.toUtf8() + "\r\n");
    Projeto.MfrImpCom = QStringLiteral("Cartoes");
    Projeto.Imprimir.NomeImpressora = QStringLiteral("PDF");
  }
  void TearDown() override {
    EstadoSmartCard = {};
    ProcZerarProjeto();
  }
  InstalacaoTeste instalacao;
  const QString bruto = instalacao.filePath(QStringLiteral("bruto.prn"));
  const QString porta = instalacao.filePath(QStringLiteral("lpt1.prn"));
  VariavelAmbiente arquivoBruto{"DRAVELT_BRUTO", bruto.toUtf8()};
  RoteiroMensagens roteiro;
};

TEST_F(ImpressoraSmartCard, BytesPorPortaEFlag) {
  struct {
    const char* porta;
    QString arquivo;
  } casos[] = {{"DRIVER", bruto}, {"LPT1", porta}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.porta);
    Projeto.MfrCanImp = QString::fromLatin1(c.porta);
    EXPECT_TRUE(FuncCarregarCartao());
    EXPECT_EQ(Ler(c.arquivo), QByteArray("\x1bIN"));
    EXPECT_TRUE(EstadoSmartCard.CartaoNaImpressora);
    EXPECT_TRUE(FuncEjetarCartao());
    EXPECT_EQ(Ler(c.arquivo), QByteArray("\x1bO\x00", 3));  // an invalid pair is 0
    EXPECT_FALSE(EstadoSmartCard.CartaoNaImpressora);
  }
  EXPECT_TRUE(roteiro.Textos().isEmpty());
}

TEST_F(ImpressoraSmartCard, ComandoNaoConfigurado) {
  Projeto.MfrCanImp = QStringLiteral("DRIVER");
  EstadoSmartCard.CartaoNaImpressora = true;
  EXPECT_FALSE(FuncRejeitarCartao());
  EXPECT_EQ(roteiro.Textos(), QStringList({"COMANDO NÃO CONFIGURADO ! (REJCRT)"}));
  EXPECT_FALSE(QFile::exists(bruto));
}

}  // namespace
