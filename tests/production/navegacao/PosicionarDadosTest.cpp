// The position window's matching over the fixture's record list, in its
// five modes, with and without "Todos".
#include <gtest/gtest.h>

#include "production/dados/EstadoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/navegacao/ApoioNavegacao.h"
#include "production/navegacao/PosicionarDados.h"
#include "support/GanchosDispensados.h"

TEST(PosicionarDados, ModosSobreAListaDosDados) {
  const GanchosDispensados dispensados{"CargaControleImpressao"};  // the program's, not there
  RoteiroMensagens r;
  ListaPessoas pessoas;
  const TEntradasNavegacao& e = ListaNavegacao.Entradas;
  ASSERT_EQ(e, QStringList({"Ana Souza : 00001", "bruno lima : 00002", "Carla : 00003", "Diego : 00004",
                            "Elisa : 00005", QStringLiteral("Fábio : 00006"),
                            "Gil \"Gigante\" : 00007"}));
  ASSERT_EQ(EstadoDados.PrimeiraLinhaContada, 1);
  struct Caso {
    const char* texto;
    int modo;
    bool todos;
    qint32 primeira;
    QList<int> achadas;
  };
  const Caso casos[] = {
      {"a", TextoQualquerParte, true, 1, {0, 1, 2, 4, 6}},  // "Á" is not "A"
      {"a", TextoQualquerParte, false, 1, {0}},
      {"BRUNO", TextoInicio, true, 1, {1}},
      {"ouza", TextoInicio, true, 1, {}},
      {"c,fáb", TextoInicio, true, 1, {2, 5}},          // several items, accented capitals
      {"LIMA,ELI", TextoQualquerParte, true, 1, {1, 4}},
      {"3", OrdemNavegacao, true, 1, {2}},
      {"8", OrdemNavegacao, true, 1, {}},
      {"1", LinhaDados, true, 1, {0}},
      {"1", LinhaDados, true, 3, {2}},                   // counted from the first counted line
      {"2,5", LinhaArquivo, true, 1, {1, 4}},
      {"2,5", LinhaArquivo, false, 1, {1}},
      {"", LinhaArquivo, true, 1, {}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncPosicionarEntradas(e, QString::fromUtf8(c.texto), c.modo, c.todos, c.primeira), c.achadas)
        << c.texto << " mode " << c.modo;
}

TEST(PosicionarDados, LinhaContadaRejeitadaNaoLista) {
  // The record of the first counted data line was rejected: "1" finds no
  // entry; file lines 12 and 15 are found by their numbers.
  const QStringList e{"B : 00012", "C : 00013", "D : 00015"};
  EXPECT_EQ(FuncPosicionarEntradas(e, "1", LinhaDados, true, 11), QList<int>());
  EXPECT_EQ(FuncPosicionarEntradas(e, "2", LinhaDados, true, 11), QList<int>({0}));
  EXPECT_EQ(FuncPosicionarEntradas(e, "12,15", LinhaArquivo, true, 11), QList<int>({0, 2}));
  EXPECT_EQ(FuncModosPosicionar().size(), 5);
  EXPECT_TRUE(FuncModoPosicionarNumerico(LinhaDados));
  EXPECT_FALSE(FuncModoPosicionarNumerico(TextoInicio));
}
