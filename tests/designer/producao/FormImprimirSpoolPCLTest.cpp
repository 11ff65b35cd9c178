// The PCL spool dialog: panels and the print button follow the files, macro 2
// shows only in duplex, and a run whose output fails ends with the error,
// never with the closing notice, and leaves the dialog usable.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "designer/producao/FormImprimirSpoolPCL.h"
#include "engine/projeto/Projeto.h"
#include "production/saida/SequenciasPcl.h"
#include "support/InstalacaoTeste.h"
#include "support/TestSupport.h"

namespace {

class FormImprimirSpoolPCLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcZerarProjeto();
    GravarArquivo(dir.filePath("dados.prn"), "\x1b&l0E pagina 1\x1b&l0E pagina 2");
    GravarArquivo(dir.filePath("frente.prn"), FuncDefinicaoMacroPcl(1) + "frente");
    Projeto.ImpSpoPorta = "LPT2";
    Projeto.ImpSpoDados = dir.filePath("dados.prn");
    Projeto.ImpSpoMacro1 = dir.filePath("frente.prn");
    Projeto.ImpSpoMacro2 = "<Não>";
  }
  void TearDown() override { ProcZerarProjeto(); }
  InstalacaoTeste dir;
  RoteiroMensagens mensagens;
};

}  // namespace

TEST_F(FormImprimirSpoolPCLTest, PaineisEBotaoImprimir) {
  TFormImprimirSpoolPCL form;
  EXPECT_EQ(form.ComboBoxImpSpoPorta->currentText(), "LPT2");
  EXPECT_EQ(form.PanelImpSpoDados->text(), "OK");
  EXPECT_EQ(form.PanelImpSpoMacro1->text(), "OK");
  EXPECT_TRUE(form.EditImpSpoMacro2->isHidden());
  EXPECT_TRUE(form.ButtonImprimir->isEnabled());

  form.ComboBoxImpSpoLados->setCurrentIndex(1);  // duplex: macro 2 is asked for and missing
  form.Aplicar();
  EXPECT_EQ(Projeto.ImpSpoLados, 1);
  EXPECT_FALSE(form.EditImpSpoMacro2->isHidden());
  EXPECT_EQ(form.PanelImpSpoMacro2->text(), "AUSENTE");
  EXPECT_FALSE(form.ButtonImprimir->isEnabled());

  form.EditImpSpoMacro2->setText(dir.filePath("frente.prn"));  // macro 1's file as macro 2
  form.Aplicar();
  EXPECT_EQ(form.PanelImpSpoMacro2->text(), "ERRO");
  EXPECT_EQ(Projeto.ImpSpoMacro2, dir.filePath("frente.prn"));
  EXPECT_FALSE(form.ButtonImprimir->isEnabled());
}

TEST_F(FormImprimirSpoolPCLTest, SaidaQueFalhaNaoTerminaComoConcluido) {
  GravarArquivo(dir.filePath("Impressoras/Portas.ini"), "[Portas]\r\nLPT2=/dev/full\r\n");
  TFormImprimirSpoolPCL form;
  mensagens->Responder(BotaoMensagem::Sim);
  form.ButtonImprimir->click();
  QStringList textos;
  for (const CaixaMensagem& c : mensagens->caixas) textos << c.titulo + ": " + c.texto.section('\r', 0, 0);
  EXPECT_EQ(textos, QStringList({"Confirme: IMPRIMIR ?", QStringLiteral("Erro: ERRO DE ENTRADA/SAÍDA !")}));
  EXPECT_FALSE(form.Executando());
  EXPECT_TRUE(form.ButtonImprimir->isEnabled());
  EXPECT_TRUE(form.EditImpSpoDados->isEnabled());

  // To a file it goes through, and the notice follows.
  GravarArquivo(dir.filePath("Impressoras/Portas.ini"), "[Portas]\r\nLPT2=" + dir.filePath("lpt2.prn").toUtf8() + "\r\n");
  mensagens->caixas.clear();
  mensagens->Responder(BotaoMensagem::Sim);
  form.ButtonImprimir->click();
  ASSERT_EQ(mensagens->caixas.size(), 2);
  EXPECT_EQ(mensagens->caixas[1].texto, QStringLiteral("CONCLUÍDO !"));
  EXPECT_TRUE(LerArquivo(dir.filePath("lpt2.prn")).startsWith(FuncDefinicaoMacroPcl(1)));
}
