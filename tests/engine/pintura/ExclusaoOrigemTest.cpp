// Deleting a component that others are laid out on leaves them drawn where
// they were: the side drawn again is the same picture, pixel for pixel.
#include <gtest/gtest.h>

#include "AmbientePintura.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "support/TestSupport.h"

TEST(ExclusaoOrigem, ExcluirGrupoInvisivelNaoMudaOLadoDesenhado) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  const int grupo = ProcCriarComponente(1, 1, TipoComponenteGrupo);
  ASSERT_GT(grupo, 0);
  const TPropriedadesComponente& g = Projeto.Lados[1].Componentes[grupo];
  ASSERT_EQ(g.Nome, QStringLiteral("Grupo 2"));  // the badge has a "Grupo" already
  Projeto.Lados[1].Componentes[grupo].AlinhamentoX.Valor = 31.3;
  Projeto.Lados[1].Componentes[grupo].AlinhamentoY.Valor = 17.7;
  const char* textos[] = {"UM", "DOIS", "TRÊS"};
  for (const char* texto : textos) {
    const int n = ProcCriarComponente(1, grupo, TipoComponenteTexto);
    ASSERT_GT(n, 0);
    Projeto.Lados[1].Componentes[n].Texto = QString::fromUtf8(texto);
    Projeto.Lados[1].Componentes[n].AlinhamentoY.Valor *= 6;
  }
  const QSize tamanho(862, 548);
  const QImage antes = FuncDesenharLado(1, 3, tamanho, 10, Projeto.Conexao.NavegaDados);
  ASSERT_TRUE(ProcExcluirComponente(1, g.Nome));
  for (int k = grupo; k < grupo + 3; ++k)
    EXPECT_EQ(Projeto.Lados[1].Componentes[k].AlinhamentoX.Componente, Projeto.Lados[1].Componentes[1].Nome);
  const QImage depois = FuncDesenharLado(1, 3, tamanho, 10, Projeto.Conexao.NavegaDados);
  ProcGuardarTela(depois, QStringLiteral("exclusao-origem"));
  EXPECT_GT(FuncPixelsNaoBrancos(antes, QRect(300, 170, 300, 260)), 50);
  EXPECT_TRUE(antes == depois);
}
