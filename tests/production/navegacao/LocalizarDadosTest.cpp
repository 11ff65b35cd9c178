// The find over the fixture's records: by field or any field, the four
// comparisons, case, the four buttons' directions, a field that does not
// exist, the stop, and the recent texts.
#include <gtest/gtest.h>

#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/navegacao/ApoioNavegacao.h"
#include "production/navegacao/LocalizarDados.h"
#include "support/GanchosDispensados.h"

namespace {

TLocalizar Criterio(const char* campo, const char* texto, quint8 comparar, bool caseSens = false) {
  TLocalizar c;
  c.LocCampo = QString::fromUtf8(campo);
  c.Conteudo = QString::fromUtf8(texto);
  c.Comparar = comparar;
  c.CaseSens = caseSens;
  return c;
}

}  // namespace

TEST(LocalizarDados, EncontraAsEntradasEsperadas) {
  const GanchosDispensados dispensados{"CargaControleImpressao"};  // the program's, not there
  RoteiroMensagens r;
  ListaPessoas pessoas;
  const TEntradasNavegacao& e = ListaNavegacao.Entradas;
  ASSERT_EQ(e.size(), 7);
  using B = TBotaoLocalizar;
  struct Caso {
    TLocalizar criterio;
    int atual;
    B botao;
    int achada;
  };
  const Caso casos[] = {
      {Criterio("CIDADE", "campinas", TodoCampo), 0, B::Primeiro, 1},    // differs only in case
      {Criterio("CIDADE", "campinas", TodoCampo, true), 0, B::Primeiro, -1},
      {Criterio("CIDADE", "Campinas", TodoCampo, true), 0, B::Primeiro, 1},
      {Criterio("CIDADE", "CAMPINAS", TodoCampo), 1, B::Posterior, 5},
      {Criterio("CIDADE", "SANTOS", TodoCampo), 5, B::Ultimo, 3},
      {Criterio("CIDADE", "SANTOS", TodoCampo), 3, B::Anterior, 0},
      {Criterio("<Não>", "Santos", TodoCampo), 0, B::Anterior, -1},     // nothing before the first
      {Criterio("NOME", "LIMA", FinalCampo), 0, B::Primeiro, 1},
      {Criterio("NOME", "LIMA", InicioCampo), 0, B::Primeiro, -1},
      {Criterio("NOME", "BRU", InicioCampo), 0, B::Primeiro, 1},
      {Criterio("NOME", "ARL", QualquerParte), 0, B::Primeiro, 2},
      {Criterio("NOME", "ARL", TodoCampo), 0, B::Primeiro, -1},
      {Criterio("<Não>", "0005", TodoCampo), 0, B::Primeiro, 4},         // any field
      {Criterio("<Não>", "são", QualquerParte), 0, B::Primeiro, 2},      // accented capitals
      {Criterio("IDADE", "Santos", QualquerParte), 0, B::Primeiro, -1},  // no such field
      // The value has the delimiter the line doubles.
      {Criterio("NOME", "il \"gig", QualquerParte), 0, B::Primeiro, 6},
      {Criterio("<Não>", "rio claro", TodoCampo), 6, B::Anterior, 4},
  };
  for (const Caso& c : casos) {
    const int achada = FuncLocalizarEntrada(e, c.atual, c.botao, c.criterio);
    EXPECT_EQ(achada, c.achada) << c.criterio.LocCampo.toStdString() << " " << c.criterio.Conteudo.toStdString();
    // The record found is the current one.
    if (achada >= 0) {
      EXPECT_EQ(FuncExpandirConteudo("<ID>"), QStringLiteral("%1").arg(achada + 1, 4, 10, QLatin1Char('0')));
    }
  }
  // The next renewal reads the record again: the scan's fields never pass
  // for a renewed record.
  ProcRenovarDados(e[2], false);
  EXPECT_EQ(FuncExpandirConteudo("<NOME>"), "Carla");
}

TEST(LocalizarDados, PararETextosRecentes) {
  const GanchosDispensados dispensados{"CargaControleImpressao"};  // the program's, not there
  RoteiroMensagens r;
  ListaPessoas pessoas;
  int perguntas = 0;
  const int achada = FuncLocalizarEntrada(ListaNavegacao.Entradas, 0, TBotaoLocalizar::Primeiro,
                                          Criterio("NOME", "Fábio", TodoCampo), [&](int testados) {
                                            ++perguntas;
                                            return testados < 3;
                                          });
  EXPECT_EQ(achada, -1);
  EXPECT_EQ(perguntas, 4);

  TLocalizar c;
  for (int i = 1; i <= 9; ++i) c.Anterior[i] = QStringLiteral("T%1").arg(i);
  ProcGuardarTextoLocalizar(c, "T5");
  EXPECT_EQ(c.Anterior[1], "T5");
  EXPECT_EQ(c.Anterior[2], "T1");
  EXPECT_EQ(c.Anterior[6], "T6");
  ProcGuardarTextoLocalizar(c, "NOVO");
  EXPECT_EQ(c.Anterior[1], "NOVO");
  EXPECT_EQ(c.Anterior[2], "T5");
  EXPECT_EQ(c.Anterior[9], "T8");  // the oldest dropped
}
