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

// A parameter that names what runs or is read (the table and columns of 17,
// the programs and files of 56 and 71) never takes a record's value; the
// handler is not even called.
TEST(DespachoFuncoes, ParametrosQueNomeiamOQueRodaNaoAceitamDados) {
  ProcZerarProjeto();
  Projeto.CampoFinal = 1;
  Projeto.Campos[1].Nome = "Prog";
  Projeto.Campos[1].ValorOriginal = "/bin/sh";
  auto eco = [](const TChamadaFuncao& c) { return QStringLiteral("rodou ") + c.P[1] + c.P[2] + c.P[3] + c.P[4]; };
  for (int tipo : {17, 56, 71}) ProcRegistrarFuncaoEdicao(tipo, eco);
  struct {
    int tipo, parametro;
    bool aceita;
  } const casos[] = {
      {17, 1, false}, {17, 2, false}, {17, 3, false}, {17, 4, true},
      {56, 1, false}, {56, 2, true},  {71, 1, false}, {71, 3, true},
  };
  for (const auto& c : casos) {
    std::array<QString, 6> p{"x", "x", "x", "x", "x", "x"};
    p[c.parametro - 1] = "a<PROG>";
    const QString r = FuncAplicarFuncaoEdicao(c.tipo, "v", p[0], p[1], p[2], p[3], p[4], p[5], 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(r.startsWith("rodou "), c.aceita) << c.tipo << " P" << c.parametro << " " << r.toStdString();
    if (!c.aceita) {
      EXPECT_TRUE(r.startsWith("$FE?") && r.contains(QString::fromUtf8("NÃO ACEITA DADOS"))) << r.toStdString();
    }
  }
  // Written by the project itself, the same parameter is taken.
  EXPECT_EQ(FuncAplicarFuncaoEdicao(56, "v", "/opt/cvt", "6", "", "", "", "", 0, 0, 0, 0, 0, 0), "rodou /opt/cvt6");
  ProcRegistrarFuncoesEdicao();
  ProcZerarProjeto();
}

TEST(DespachoFuncoes, TodasAsFuncoesTemManipulador) {
  ProcRegistrarFuncoesEdicao();
  for (int tipo = 1; tipo <= 71; ++tipo) EXPECT_TRUE(FuncFuncaoEdicaoRegistrada(tipo)) << tipo;
  EXPECT_FALSE(FuncFuncaoEdicaoRegistrada(0));
  EXPECT_FALSE(FuncFuncaoEdicaoRegistrada(72));
}
