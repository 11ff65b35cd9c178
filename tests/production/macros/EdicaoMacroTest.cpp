// The step rules of the macro editor: the wait step's seconds, the step
// found by its label, and include, exclude and move around the selected
// step.
#include <gtest/gtest.h>

#include "production/macros/EdicaoMacro.h"
#include "production/macros/PassosMacro.h"
#include "support/TestSupport.h"

namespace {

TEST(EdicaoMacroTest, SegundosDoPassoAguardar) {
  // Only command 13 takes seconds, a whole number from 1 to 9 with blanks around it ignored. For
  // another command the answer is also false, but no message appears: there was nothing to
  // validate.
  const struct {
    int passo;
    const char* parametro;
    bool valido;
    bool erro;
  } casos[] = {{13, "5", true, false},  {13, " 9 ", true, false}, {13, "1", true, false},
               {13, "10", false, true}, {13, "0", false, true},   {13, "abc", false, true},
               {13, "", false, true},   {12, "5", false, false},  {0, "", false, false}};
  for (const auto& c : casos) {
    // A new message script for each row, so that the count below starts from zero.
    RoteiroMensagens mensagens;
    EXPECT_EQ(FuncValidarSegundosMacro(c.passo, QLatin1String(c.parametro)), c.valido) << c.parametro;
    EXPECT_EQ(mensagens.Textos().size(), c.erro ? 1 : 0) << c.parametro;
    if (c.erro) {
      EXPECT_EQ(mensagens.Textos().value(0), QStringLiteral("MACRO : AGUARDAR X SEGUNDOS\r\rINFORME SEGUNDOS DE 1 A 9 !"));
    }
  }
}

TEST(EdicaoMacroTest, ComandoPeloRotulo) {
  // The label is made without an argument and must lead back to the same code. Once "5" is filled
  // in, as tested below, the text is no longer a command's label and gives -1.
  for (int codigo : {0, 7, 13, 19, 37}) EXPECT_EQ(FuncIndiceComandoMacro(FuncNomeComandoMacro(codigo, {})), codigo);
  EXPECT_EQ(FuncIndiceComandoMacro(QStringLiteral("? (CLIQUE AQUI PARA ESCOLHER UM COMANDO E CLIQUE NO ÍCONE INCLUIR)")),
            -1);
  EXPECT_EQ(FuncIndiceComandoMacro(FuncNomeComandoMacro(13, QStringLiteral("5"))), -1);
  EXPECT_EQ(FuncLinhaPassoMacro([] {
              TMacPrd m;
              m.Def[1] = 13;
              m.Arg[1] = QStringLiteral("5");
              m.Fim = 1;
              return m;
            }(),
                                1),
            QStringLiteral("01 : MACRO : AGUARDAR 5 SEGUNDOS"));
}

// Steps are numbered from 1 and Fim is the last one in use, so an empty macro gives an empty list.
QList<int> Codigos(const TMacPrd& m) {
  QList<int> r;
  for (int i = 1; i <= m.Fim; ++i) r << m.Def[i];
  return r;
}

TEST(EdicaoMacroTest, IncluirExcluirMoverEmTornoDoSelecionado) {
  TMacPrd m;
  ASSERT_TRUE(FuncIncluirPassoMacro(m, 2));  // an empty macro starts at step 1
  ASSERT_TRUE(FuncIncluirPassoMacro(m, 3));
  m.PassoSelecionado = 1;
  ASSERT_TRUE(FuncIncluirPassoMacro(m, 13));  // after the selected one
  EXPECT_EQ(Codigos(m), QList<int>({2, 13, 3}));
  EXPECT_EQ(m.PassoSelecionado, 2);
  // A code past the last command is refused, and the macro stays as it was.
  EXPECT_FALSE(FuncIncluirPassoMacro(m, 38));

  // The selection travels with the step: 13 goes from second to first and stays selected. At
  // either end a further move is refused.
  EXPECT_TRUE(FuncMoverPassoMacro(m, -1));
  EXPECT_EQ(Codigos(m), QList<int>({13, 2, 3}));
  EXPECT_EQ(m.PassoSelecionado, 1);
  EXPECT_FALSE(FuncMoverPassoMacro(m, -1));
  m.PassoSelecionado = 3;
  EXPECT_FALSE(FuncMoverPassoMacro(m, 1));

  ProcExcluirPassoMacro(m);  // the last: the selection follows the new end
  EXPECT_EQ(Codigos(m), QList<int>({13, 2}));
  EXPECT_EQ(m.PassoSelecionado, 2);
  m.PassoSelecionado = 1;
  // Removing the first of two steps leaves the selection at 1, which is now the step that
  // followed.
  ProcExcluirPassoMacro(m);
  EXPECT_EQ(Codigos(m), QList<int>({2}));
  EXPECT_EQ(m.PassoSelecionado, 1);

  while (m.Fim < MaxPassosMacro) ASSERT_TRUE(FuncIncluirPassoMacro(m, 0));
  // A full macro refuses another step and keeps its length; the same code 0 was accepted while
  // there was room.
  EXPECT_FALSE(FuncIncluirPassoMacro(m, 0));
  EXPECT_EQ(m.Fim, MaxPassosMacro);
}

}  // namespace
