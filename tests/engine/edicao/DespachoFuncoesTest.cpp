// Data-field references in parameters: values are inserted once and never
// searched again, and in SQL parameters they are SQL string literals.
#include <gtest/gtest.h>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"

TEST(DespachoFuncoes, ReferenciasNosParametros) {
  ProcZerarProjeto();
  Projeto.CampoFinal = 2;
  Projeto.Campos[1].Nome = "Nome";
  Projeto.Campos[1].ValorOriginal = "O'Brien <Cidade>";
  Projeto.Campos[2].Nome = "Cidade";
  Projeto.Campos[2].ValorOriginal = "x'); DROP TABLE t; --";
  auto eco = [](const TChamadaFuncao& c) { return c.P[1] + QLatin1Char('|') + c.P[6]; };
  ProcRegistrarFuncaoEdicao(38, eco);
  ProcRegistrarFuncaoEdicao(17, eco);
  ProcRegistrarFuncaoEdicao(53, eco);

  // Plain parameters: the raw value, its own "<Cidade>" left as it is.
  EXPECT_EQ(FuncAplicarFuncaoEdicao(38, "", "<nome>", "", "", "", "", "", 0, 0, 0, 0, 0, 0),
            QStringLiteral("O'Brien <Cidade>|"));
  // Function 17's further condition is SQL: bare and quoted references alike
  // become string literals.
  EXPECT_EQ(FuncAplicarFuncaoEdicao(17, "", "t", "", "", "", "", "AND c = <Cidade> AND n = '<Nome>'", 0, 0, 0, 0, 0, 0),
            QStringLiteral("t|AND c = 'x''); DROP TABLE t; --' AND n = 'O''Brien <Cidade>'"));
  EXPECT_EQ(FuncAplicarFuncaoEdicao(53, "", "SELECT * FROM t WHERE a = <Nome>", "", "", "", "", "", 0, 0, 0, 0, 0, 0),
            QStringLiteral("SELECT * FROM t WHERE a = 'O''Brien <Cidade>'|"));

  ProcRegistrarFuncoesEdicao();  // the real handlers back for the rest of the run
  ProcZerarProjeto();
}

TEST(DespachoFuncoes, TodasAsFuncoesTemManipulador) {
  ProcRegistrarFuncoesEdicao();
  for (int tipo = 1; tipo <= 71; ++tipo) EXPECT_TRUE(FuncFuncaoEdicaoRegistrada(tipo)) << tipo;
  EXPECT_FALSE(FuncFuncaoEdicaoRegistrada(0));
  EXPECT_FALSE(FuncFuncaoEdicaoRegistrada(72));
}
