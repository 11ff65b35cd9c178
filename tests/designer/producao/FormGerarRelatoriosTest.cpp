// The reports dialog: kinds enabled by what the data allow, and the CSV box
// asks before it changes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "designer/producao/FormGerarRelatorios.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EstadoDados.h"
#include "support/TestSupport.h"

TEST(FormGerarRelatorios, TiposHabilitadosEConfirmacaoDoCsv) {
  ProcZerarProjeto();
  RoteiroMensagens mensagens;
  EstadoDados.QtdRegistrosRejeitados = 3;
  Projeto.GerarRelIDX = 4;
  TFormGerarRelatorios form;
  EXPECT_EQ(form.ItensGerarRelIDX[0]->text(), QStringLiteral("&1  Barra de Navegação"));
  // Without a data source only the rejected records can be reported.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(form.ItensGerarRelIDX[i]->isEnabled()) << i;
  EXPECT_TRUE(form.ItensGerarRelIDX[4]->isEnabled());
  EXPECT_TRUE(form.ItensGerarRelIDX[4]->isChecked());
  EXPECT_TRUE(form.ButtonGerar->isEnabled());

  mensagens->Responder(BotaoMensagem::Nao);
  form.CheckBoxGerarRelCSV->click();
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_EQ(mensagens->caixas[0].texto, "EXCEL -> CSV -> ATIVAR ?");
  EXPECT_EQ(mensagens->caixas[0].padrao, 1);  // No is the default
  EXPECT_FALSE(form.CheckBoxGerarRelCSV->isChecked());
  EXPECT_FALSE(Projeto.GerarRelCSV);
  mensagens->Responder(BotaoMensagem::Sim);
  form.CheckBoxGerarRelCSV->click();
  EXPECT_TRUE(form.CheckBoxGerarRelCSV->isChecked());
  EXPECT_TRUE(Projeto.GerarRelCSV);

  EstadoDados.QtdRegistrosRejeitados = 0;
  form.Preencher();
  EXPECT_FALSE(form.ButtonGerar->isEnabled());
  ProcZerarProjeto();
}
