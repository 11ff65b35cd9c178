// The print run's look ahead leaves a record ahead current on the project's
// record; the run's own record comes back only through TornarAtual.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/desenho/Impressora.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/impressao/ImagensAdiante.h"
#include "production/impressao/ProjetoImpressao.h"
#include "support/TestSupport.h"

namespace {

// MATRICULA;NOME;QTD;GRUPO
const QStringList Cadastro{"1;Ana;1;A", "2;Bia;1;A", "3;Caio;1;B", "4;Davi;1;B"};

class ImagensAdianteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcAbrirProjetoImpressao(dir.path(), Cadastro, 1);
    // The entries exist only once the project is open; before that FuncEntradaTeste would give
    // empty strings.
    for (int i = 0; i < Cadastro.size(); ++i) entradas << FuncEntradaTeste(i);
  }
  void TearDown() override { ProcLimparImpressaoTeste(); }
  QTemporaryDir dir;
  QStringList entradas;
  RoteiroMensagens mensagens;
};

}  // namespace

TEST_F(ImagensAdianteTest, ORegistroDaImpressaoVoltaSoPorTornarAtual) {
  // Makes Ana's record current, as the run does for the document it is printing; this is the state
  // that must come back at the end.
  ProcRenovarDados(entradas[0], false);
  ASSERT_EQ(Projeto.RegistroDados.Linha, Cadastro[0]);
  TImagensAdiante adiante;
  adiante.Iniciar(entradas, false, 1);
  EXPECT_FALSE(adiante.RegistroAdiante());  // nothing looked at yet
  adiante.Avancar(0, FuncImpressoraPixelsMmX(), FuncImpressoraPixelsMmY());
  EXPECT_TRUE(adiante.RegistroAdiante());
  // Which record the look ahead stops at is left open: mid(1) accepts Bia, Caio or Davi, but not
  // the run's own record.
  EXPECT_TRUE(Cadastro.mid(1).contains(Projeto.RegistroDados.Linha)) << Projeto.RegistroDados.Linha.toStdString();
  // Only now may Ana's line be current again, and the flag must drop with it.
  adiante.TornarAtual(entradas[0]);
  EXPECT_FALSE(adiante.RegistroAdiante());
  EXPECT_EQ(Projeto.RegistroDados.Linha, Cadastro[0]);
  EXPECT_EQ(mensagens.Textos(), QStringList{}) << "looking ahead shows no box";
}
