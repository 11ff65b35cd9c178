// The data state words on the main window's navigation panels, offscreen:
// what the panels are painted with while the data of a long text file are
// loaded, reindexed and renewed, while the project is saved and while it is
// closed.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "designer/comandos/ApoioComandos.h"
#include "designer/support/PaineisPintados.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/dados/ListasRegistros.h"

namespace {

class StatusDadosTest : public ComandosTeste {};

}  // namespace

TEST_F(StatusDadosTest, PalavrasDuranteRenovacaoSalvamentoEFechamento) {
  AbrirCracha();
  // A data file long enough that the renewal is a step the operator waits for.
  QByteArray dados = "Nome;Setor\r\n";
  constexpr int Linhas = 20000;
  for (int i = 1; i <= Linhas; ++i) dados += "Pessoa " + QByteArray::number(i) + ";TI\r\n";
  GravarArquivo(PastaTeste("Projetos/cracha.txt"), dados);

  PaineisPintados paineis(*janela);
  Acao("ActionRenovarDados")->trigger();
  ASSERT_EQ(ListaNavegacao.Entradas.size(), Linhas);
  ASSERT_TRUE(paineis.textos.contains(QStringLiteral("Carregando"))) << paineis.textos.join(" | ").toStdString();
  // The word came before the new count, and the count is what stays. The
  // file changed under its lists: while they are built again the panels
  // read the index being built, then the renewal, never the old count.
  const qsizetype carregando = paineis.textos.indexOf(QStringLiteral("Carregando"));
  const qsizetype reindexando = paineis.textos.indexOf(QStringLiteral("Reindexando"));
  const qsizetype renovando = paineis.textos.indexOf(QStringLiteral("Renovando"));
  const qsizetype contagem = paineis.textos.lastIndexOf(QStringLiteral("1 : %1").arg(Linhas));
  EXPECT_LT(carregando, reindexando) << paineis.textos.join(" | ").toStdString();
  EXPECT_LT(reindexando, renovando) << paineis.textos.join(" | ").toStdString();
  EXPECT_LT(renovando, contagem) << paineis.textos.join(" | ").toStdString();
  EXPECT_EQ(janela->PanelNavegaDadosOrd->text(), QStringLiteral("1 : %1").arg(Linhas));

  paineis.textos.clear();
  ProcProjetoAlterado(true);
  Atualizar();
  ASSERT_TRUE(Acao("ActionSalvarProjeto")->isEnabled());
  Acao("ActionSalvarProjeto")->trigger();
  EXPECT_TRUE(paineis.textos.contains(QStringLiteral("Salvando"))) << paineis.textos.join(" | ").toStdString();
  EXPECT_NE(janela->PanelNavegaDadosOrd->text(), QStringLiteral("Salvando"));  // the refresh put the count back

  paineis.textos.clear();
  Acao("ActionFecharProjeto")->trigger();
  EXPECT_TRUE(paineis.textos.contains(QStringLiteral("Fechando"))) << paineis.textos.join(" | ").toStdString();
  EXPECT_FALSE(FuncProjetoAberto());
}
