// The print selection when the typed variables change the data source's SQL
// command: the records are read again, so the selection goes back to the
// available list, and the user is told rather than getting an empty print.
#include <gtest/gtest.h>

#include "production/controle/SelecaoImpressao.h"
#include "production/dados/ListasRegistros.h"
#include "support/TestSupport.h"

TEST(SelecaoImpressao, ComandoSqlAlteradoDevolveASelecaoEAvisa) {
  RoteiroMensagens roteiro;
  ListaNavegacao.Entradas = {"Ana : 00001", "Bia : 00002", "Caio : 00003"};
  TEntradasNavegacao disponiveis{"Bia : 00002"};
  TEntradasNavegacao selecionados{"Caio : 00003", "Ana : 00001"};

  const QString antes = "SELECT * FROM pessoas WHERE lote = 7";
  EXPECT_FALSE(FuncComandoSqlReiniciouSelecao(antes, antes, disponiveis, selecionados));
  EXPECT_EQ(selecionados.size(), 2);

  EXPECT_TRUE(FuncComandoSqlReiniciouSelecao(antes, "SELECT * FROM pessoas WHERE lote = 8", disponiveis, selecionados));
  EXPECT_TRUE(selecionados.isEmpty());
  EXPECT_EQ(disponiveis, ListaNavegacao.Entradas);
  ASSERT_EQ(roteiro->caixas.size(), 1);
  EXPECT_EQ(roteiro->caixas[0].texto,
            QStringLiteral("COMANDO SQL DOS DADOS ALTERADO PELAS VARIÁVEIS DIGITADAS !\r\r2 REGISTROS SELECIONADOS "
                           "VOLTARAM PARA OS DISPONÍVEIS, POIS OS DADOS SERÃO LIDOS NOVAMENTE.\r\rSELECIONE OS "
                           "REGISTROS PARA IMPRIMIR !"));

  // Nothing was selected: nothing is lost, nothing to say.
  EXPECT_FALSE(FuncComandoSqlReiniciouSelecao(antes, "SELECT 1", disponiveis, selecionados));
  EXPECT_EQ(roteiro->caixas.size(), 1);
  ListaNavegacao = {};
}
