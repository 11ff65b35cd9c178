// The paper checks: the grid against the sheet, the odd grid of side by
// side, the standard sizes of "tamanhos.ini", and the corrections of the
// back's print method and the break fields.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/papel/ConferenciaPapel.h"
#include "engine/papel/TamanhosPadroes.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

// Each row breaks at most one rule, so the expected text shows which check answered. Gaps lie only
// between labels, so the width is columns x (label + margin) - margin: 3 x 66.5 - 3 = 196.5,
// refused on 196 and accepted on 196.5, since an exact fit passes.
TEST(ConferenciaPapelTest, CarreirasContraAFolha) {
  const struct {
    int colunas, linhas;
    double perfilX, perfilY, margemX, margemY, papelX, papelY;
    // An empty text means the grid is accepted.
    const char* mensagem;
  } casos[] = {
      {3, 8, 63.5, 33.9, 3, 0, 196, 297, "Carreiras Colunas * Etiqueta Largura > Papel Largura"},  // 196.5 > 196
      {3, 8, 63.5, 33.9, 3, 0, 196.5, 297, ""},
      {21, 20, 5, 5, 0, 0, 210, 297, "Carreiras Linhas * Carreiras Colunas < 1 ou > 400"},  // 420
      {0, 5, 5, 5, 0, 0, 210, 297, "Carreiras Linhas * Carreiras Colunas < 1 ou > 400"},
      {20, 20, 5, 5, 0, 0, 210, 297, ""},  // 400 is allowed
      {1, 3, 50, 99, 0, 1, 210, 297, "Carreiras Linhas * Etiqueta Altura > Papel Altura"},  // 3 x 100 - 1 = 299
  };
  for (const auto& c : casos) {
    TPropriedadesPapel p;
    p.Carreiras = {c.colunas, c.linhas};
    p.TamanhoPerfil = {c.perfilX, c.perfilY};
    p.MargensPerfil = {c.margemX, c.margemY};
    p.TamanhoPapel = {c.papelX, c.papelY};
    EXPECT_EQ(FuncConferirCarreiras(p, QStringLiteral("Etiqueta")), QString::fromUtf8(c.mensagem))
        << c.colunas << "x" << c.linhas;
  }
}

// The total is the product of the second and third arguments: 3 x 1 is refused, 2 x 2 = 4 passes.
// With 0 as the first argument the same 3 x 1 passes, as parity matters only for side by side.
TEST(ConferenciaPapelTest, LadoALadoPedeTotalPar) {
  const QString recusa = QStringLiteral(
      "\"Verso - Estilo da Impressão\" não pode ser \"Lado Frente (Lado a Lado)\", porque total de \"Cartões\" na "
      "página não é par !");
  EXPECT_EQ(FuncRecusaLadoALado(1, 3, 1, QStringLiteral("Cartões")), recusa);
  EXPECT_EQ(FuncRecusaLadoALado(1, 1, 1, QStringLiteral("Cartões")), recusa);  // 1 is odd
  EXPECT_EQ(FuncRecusaLadoALado(1, 2, 2, QStringLiteral("Cartões")), QString());
  EXPECT_EQ(FuncRecusaLadoALado(0, 3, 1, QStringLiteral("Cartões")), QString());
}

// The stages share one project and run in order: what a call corrects stays corrected for the
// next, and the messages pile up.
TEST(ConferenciaPapelTest, CorrecoesDoVersoEDosCamposDeQuebra) {
  RoteiroMensagens mensagens;
  ProcZerarProjeto();
  Projeto.EstiloProjetoLados = 1;
  Projeto.CampoFinal = 2;
  Projeto.Campos[1].Nome = QStringLiteral("NOME");
  Projeto.Campos[2].Nome = QStringLiteral("CIDADE");
  Projeto.SaltoPagCpo2 = QStringLiteral("NOME");  // field 1 empty: 2 and 3 go
  Projeto.SaltoPagCpo3 = QStringLiteral("CIDADE");
  Projeto.Imprimir.PrefPosQuebra1 = QStringLiteral("NOME");
  Projeto.Imprimir.PrefPosQuebra2 = QStringLiteral("UF");  // no such field
  // This field exists, yet it is cleared too: the unknown name before it leaves a gap, and nothing
  // after a gap is kept.
  Projeto.Imprimir.PrefPosQuebra3 = QStringLiteral("CIDADE");
  Projeto.Papel.Carreiras = {1, 1};
  Projeto.Imprimir.ImprimirMetodo = 1;
  // The call returns false although it empties four break names, so the result does not tell of
  // those corrections.
  EXPECT_FALSE(ProcConferirOpcoesVerso());  // an empty back keeps its method
  EXPECT_EQ(Projeto.Imprimir.ImprimirMetodo, 1);
  EXPECT_EQ(Projeto.SaltoPagCpo2, QString());
  EXPECT_EQ(Projeto.SaltoPagCpo3, QString());
  EXPECT_EQ(Projeto.Imprimir.PrefPosQuebra2, QString());
  EXPECT_EQ(Projeto.Imprimir.PrefPosQuebra3, QString());

  // One component makes the back count as not empty, so method 1 on a 1 x 1 grid is now refused.
  Projeto.Lados[2].ComponenteFinal = 1;
  // Landscape is set already but draws no message in the next call, where the method falls to 0.
  // It is refused only with method 2 below, and then the orientation gives way.
  Projeto.Lados[2].Orientacao = 1;
  EXPECT_TRUE(ProcConferirOpcoesVerso());
  EXPECT_EQ(Projeto.Imprimir.ImprimirMetodo, 0);
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("\"Verso - Estilo da Impressão\" não pode ser \"Lado Frente "
                                                            "(Lado a Lado)\" !\r\r\"Carreiras Linhas x Colunas\" igual \"1\" !")}));
  Projeto.Imprimir.ImprimirMetodo = 2;
  EXPECT_TRUE(ProcConferirOpcoesVerso());
  EXPECT_EQ(Projeto.Lados[2].Orientacao, 0);
  EXPECT_EQ(mensagens.Textos().last(),
            QStringLiteral("\"Verso - Orientação da Página\" não pode ser \"Paisagem (Horizontal)\" !\r\r\"Verso - Estilo "
                           "da Impressão\" igual \"Páginas Pares (Duplex ou Flip-Over)\" !"));
  // With this style at 0 the method goes back to 0 from the 2 set above.
  Projeto.EstiloProjetoLados = 0;
  ProcConferirOpcoesVerso();
  EXPECT_EQ(Projeto.Imprimir.ImprimirMetodo, 0);
  ProcZerarProjeto();
}

TEST(ConferenciaPapelTest, TamanhosPadroes) {
  RoteiroMensagens mensagens;
  ProcLerTamanhosPadroes(CaminhoFixture(QStringLiteral("tamanhos/tamanhos.ini")));
  ASSERT_EQ(TamanhosPadroes().size(), 3);  // "Modelo4" is missing: the reading stops there
  EXPECT_EQ(FuncNomeTamanhoPadrao(210, 297), QStringLiteral("A4"));
  EXPECT_TRUE(FuncTamanhoPadraoEncontrado(210, 297));
  // Half a millimetre off is already another size.
  EXPECT_EQ(FuncNomeTamanhoPadrao(210.5, 297), QStringLiteral("Outro Tamanho"));
  EXPECT_FALSE(FuncTamanhoPadraoEncontrado(210.5, 297));
  EXPECT_EQ(mensagens.Textos(), QStringList());

  // The new folder holds no such file. Reading it drops the three sizes loaded before, and the
  // name becomes empty instead of "Outro Tamanho".
  QTemporaryDir vazia;
  ProcLerTamanhosPadroes(vazia.filePath(QStringLiteral("tamanhos.ini")));
  EXPECT_TRUE(TamanhosPadroes().isEmpty());
  EXPECT_EQ(FuncNomeTamanhoPadrao(210, 297), QString());
  EXPECT_EQ(mensagens.Textos(),
            QStringList({QStringLiteral("ENTRE EM CONTATO COM SUPORTE TÉCNICO !\r\rERRO: TamPdr.DefFim=0")}));
}
