// The print selection without its window: moving entries between the two
// lists in the record list's order, the lists' status texts and the move
// by criterion.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/projeto/Projeto.h"
#include "production/dados/ListasRegistros.h"
#include "production/impressao/ProjetoImpressao.h"
#include "production/impressao/SelecaoImprimir.h"
#include "support/TestSupport.h"

namespace {

class SelecaoImprimirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcAbrirProjetoImpressao(dir.path(), {"1;Ana;1;A", "2;Bia;1;A", "3;Caio;1;B", "4;Davi;1;B", "5;Eva;1;C"}, 1);
    ASSERT_EQ(ListaNavegacao.Entradas.size(), 5);
    ProcMoverTodos(sel.Selecionados, sel.Disponiveis, false);
  }
  void TearDown() override { ProcLimparImpressaoTeste(); }
  QStringList Entradas(std::initializer_list<int> registros) const {
    QStringList r;
    for (int i : registros) r << FuncEntradaTeste(i);
    return r;
  }
  void Marcar(TListaSelecao& lista, std::initializer_list<int> registros) {
    lista.DesmarcarTodos();
    for (int i : registros) lista.Marcados[lista.Entradas.indexOf(FuncEntradaTeste(i))] = true;
  }

  RoteiroMensagens roteiro;
  QTemporaryDir dir;
  TSelecaoImprimir& sel = SelecaoImprimir;
};

}  // namespace

TEST_F(SelecaoImprimirTest, MoverMarcadosNaOrdemDaLista) {
  EXPECT_EQ(sel.Disponiveis.Entradas, ListaNavegacao.Entradas);
  EXPECT_EQ(sel.Selecionados.Quantidade(), 0);
  Marcar(sel.Disponiveis, {3, 1});
  ProcMoverMarcados(sel.Disponiveis, sel.Selecionados);
  EXPECT_EQ(sel.Selecionados.Entradas, Entradas({1, 3}));
  EXPECT_EQ(sel.Selecionados.Marcados, (QList<bool>{true, true}));
  EXPECT_EQ(sel.Disponiveis.Entradas, Entradas({0, 2, 4}));
  Marcar(sel.Disponiveis, {4, 0});
  ProcMoverMarcados(sel.Disponiveis, sel.Selecionados);
  EXPECT_EQ(sel.Selecionados.Entradas, Entradas({0, 1, 3, 4}));
  EXPECT_EQ(sel.Disponiveis.Entradas, Entradas({2}));
  EXPECT_TRUE(sel.Disponiveis.Marcados.at(0)) << "the first entry is current and marked when none is";
  EXPECT_EQ(sel.Disponiveis.Atual, 0);
}

TEST_F(SelecaoImprimirTest, MoverTodosOuSomenteAtual) {
  ListaNavegacao.Selecionada = 2;
  ProcMoverTodos(sel.Disponiveis, sel.Selecionados, true);
  EXPECT_EQ(sel.Selecionados.Entradas, Entradas({2}));
  EXPECT_EQ(sel.Disponiveis.Quantidade(), 0);
  ProcMoverTodos(sel.Disponiveis, sel.Selecionados, false);
  EXPECT_EQ(sel.Selecionados.Entradas, ListaNavegacao.Entradas);
}

TEST_F(SelecaoImprimirTest, TextoDeStatus) {
  const QString titulo = QStringLiteral("REGISTROS SELECIONADOS");
  bool completa = true;
  EXPECT_EQ(FuncStatusListaSelecao(sel.Selecionados, titulo, &completa), titulo + " : VAZIO");
  EXPECT_FALSE(completa);
  struct {
    std::initializer_list<int> registros;
    const char* texto;
    bool completa;
  } casos[] = {
      {{1, 2, 3}, "REGISTROS SELECIONADOS : Item 1 de 3 : Faixa 2 a 4 (COMPLETA) : 3 Marcados", true},
      {{0, 2}, "REGISTROS SELECIONADOS : Item 1 de 2 : Faixa 1 a 3 (PARCIAL) : 2 Marcados", false},
      {{0, 1, 2, 3, 4}, "REGISTROS SELECIONADOS : Item 1 de 5 : Faixa 1 a 5 (COMPLETA) : 5 Marcados", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    ProcMoverTodos(sel.Selecionados, sel.Disponiveis, false);
    Marcar(sel.Disponiveis, c.registros);
    ProcMoverMarcados(sel.Disponiveis, sel.Selecionados);
    EXPECT_EQ(FuncStatusListaSelecao(sel.Selecionados, titulo, &completa), QString::fromUtf8(c.texto));
    EXPECT_EQ(completa, c.completa);
  }
}

TEST_F(SelecaoImprimirTest, ListaDoTamanhoDaNavegacaoComOutroConteudo) {
  // As many entries as the record list, but one of them stale: the list is
  // the record list again, its current entry kept.
  sel.Disponiveis.Entradas.replace(4, QStringLiteral("Antigo : 00099"));
  sel.Disponiveis.Atual = 2;
  ProcConferirListaSelecao(sel.Disponiveis);
  EXPECT_EQ(sel.Disponiveis.Entradas, ListaNavegacao.Entradas);
  EXPECT_EQ(sel.Disponiveis.Atual, 2);
}

TEST_F(SelecaoImprimirTest, MoverPorCriterio) {
  Projeto.MoverFaixaLinIni = 2;
  Projeto.MoverFaixaLinFim = 4;
  EXPECT_TRUE(ProcMoverCriterio(sel.Disponiveis, sel.Selecionados, QStringLiteral(">>")));
  EXPECT_EQ(sel.Selecionados.Entradas, Entradas({1, 2, 3}));
  // Lines 2..4 are no longer available: nothing moves, and the user is told.
  EXPECT_FALSE(ProcMoverCriterio(sel.Disponiveis, sel.Selecionados, QStringLiteral(">>")));
  EXPECT_EQ(roteiro.Textos().value(0), QStringLiteral(">> CRITÉRIO AUSENTE OU JÁ EXECUTADO !"));
  // "Filtro Único": only the entries of the range that match the mask.
  Projeto.MoverFaixaFunIni = 3;
  Projeto.MoverFaixaLinIni = 1;
  Projeto.MoverFaixaLinFim = 5;
  Projeto.MoverFaixaMskIni = QStringLiteral("b*");
  EXPECT_TRUE(ProcMoverCriterio(sel.Selecionados, sel.Disponiveis, QStringLiteral("<<")));
  EXPECT_EQ(sel.Selecionados.Entradas, Entradas({2, 3})) << "only Bia's entry begins with b";
}

// "Filtro Único" moves, of the range it found, the entries its filter
// matches by the filter's own rule: patterns split at commas, a plain text
// contained anywhere, "*X" against the text before the line number.
TEST_F(SelecaoImprimirTest, FiltroUnicoMoveOQueOFiltroCombina) {
  struct {
    const char* filtro;
    std::initializer_list<int> movidos;
  } casos[] = {
      {"*a,caio*", {0, 1, 2, 4}},  // Ana, Bia and Eva end with A; Caio starts with it
      {"AV", {3}},                 // inside Davi
      {"*vi", {3}},
      {"b*, *eva*", {1, 4}},
  };
  Projeto.MoverFaixaFunIni = 3;
  Projeto.MoverFaixaLinIni = 1;
  Projeto.MoverFaixaLinFim = 5;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.filtro);
    ProcMoverTodos(sel.Selecionados, sel.Disponiveis, false);
    Projeto.MoverFaixaMskIni = QString::fromUtf8(c.filtro);
    EXPECT_TRUE(ProcMoverCriterio(sel.Disponiveis, sel.Selecionados, QStringLiteral(">>")));
    EXPECT_EQ(sel.Selecionados.Entradas, Entradas(c.movidos));
    EXPECT_EQ(sel.Selecionados.QuantidadeMarcados(), int(c.movidos.size())) << "the moved entries are marked";
  }
  EXPECT_TRUE(roteiro.Textos().isEmpty()) << roteiro.Textos().join(" | ").toStdString();
}
