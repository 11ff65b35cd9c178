// The project properties' rules without windows: the text-variable line,
// the memo's lines, the 100-variable limit and the back components the
// sides question counts.
#include <gtest/gtest.h>

#include "engine/projeto/Projeto.h"
#include "engine/sessao/PropriedadesProjeto.h"
#include "support/TestSupport.h"

TEST(PropriedadesProjetoTest, LinhaDeVariavelDeTexto) {
  const struct {
    const char* linha;
    const char* normalizada;
  } casos[] = {
      {"NOME  =  ANA", "NOME=ANA"},  // blanks around the first "=" go
      {"CIDADE", "CIDADE=?"},        // no "=": no value
      {"=X", "?=X"},                 // no name
      {"   ", ""},                   // an empty line stays an empty entry
      {" A = B = C ", "A=B = C"},    // only the first "=" is the separator
      {"=", "?="},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncNormalizarVariavelTexto(QString::fromUtf8(c.linha)), QString::fromUtf8(c.normalizada)) << c.linha;
}

TEST(PropriedadesProjetoTest, LinhasDoMemo) {
  EXPECT_EQ(FuncLinhasMemo(QString()), QStringList());
  EXPECT_EQ(FuncLinhasMemo(QStringLiteral("A=1\n")), QStringList({QStringLiteral("A=1")}));
  EXPECT_EQ(FuncLinhasMemo(QStringLiteral("A=1\r\n\nB")),
            QStringList({QStringLiteral("A=1"), QString(), QStringLiteral("B")}));
}

TEST(PropriedadesProjetoTest, CemVariaveisDeTextoNoMaximo) {
  RoteiroMensagens mensagens;
  ProcZerarProjeto();
  QStringList linhas;
  for (int i = 0; i < 100; ++i) linhas << QStringLiteral("V%1").arg(i);
  EXPECT_TRUE(FuncAplicarVariaveisTexto(linhas));
  EXPECT_EQ(mensagens.Textos(), QStringList());
  linhas << QStringLiteral("V100") << QStringLiteral("V101");
  EXPECT_FALSE(FuncAplicarVariaveisTexto(linhas));
  EXPECT_EQ(Projeto.VarTxtQtd, 100);
  EXPECT_EQ(Projeto.VarTxtLin[99], QStringLiteral("V99=?"));
  EXPECT_EQ(FuncVariaveisTextoProjeto().size(), 100);
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("MÁXIMO INCLUÍDO ! (100)")}));
  FuncAplicarVariaveisTexto({QStringLiteral("X=1")});
  EXPECT_EQ(Projeto.VarTxtLin[1], QString());  // the lines dropped leave nothing behind
  ProcZerarProjeto();
}

TEST(PropriedadesProjetoTest, ComponentesDoVersoPerguntados) {
  ProcZerarProjeto();
  Projeto.Lados[2].ComponenteFinal = 1;  // only the base component: nothing to ask
  EXPECT_EQ(FuncComponentesVersoExcluidos(0), 0);
  Projeto.Lados[2].ComponenteFinal = 5;
  EXPECT_EQ(FuncComponentesVersoExcluidos(0), 5);
  EXPECT_EQ(FuncComponentesVersoExcluidos(1), 0);  // staying front and back
  ProcZerarProjeto();
}
