// The print dialog's forecasts over a small label project: the documents a
// selection gives with the last sheet filled out from the start position,
// the pages, the copies of a quantity field, and the break documents.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/dados/RenovacaoRegistro.h"
#include "production/impressao/PrevisaoImprimir.h"
#include "production/impressao/ProjetoImpressao.h"
#include "production/impressao/SelecaoImprimir.h"
#include "support/TestSupport.h"

namespace {

class PrevisaoImprimirTest : public ::testing::Test {
 protected:
  void TearDown() override { ProcLimparImpressaoTeste(); }
  // Opens the project, selects every record and drops the sums kept by this test's own forecast.
  // It resets the project, so a test changes settings only after calling it.
  void Abrir(const QStringList& linhas, int posicoes) {
    ProcAbrirProjetoImpressao(dir.path(), linhas, posicoes);
    ProcSelecionarTodos();
    previsao.Limpar();
  }
  static QStringList Registros(int n) {
    QStringList linhas;
    for (int i = 1; i <= n; ++i) linhas << QStringLiteral("%1;Nome %1;1;A").arg(i);
    return linhas;
  }

  RoteiroMensagens roteiro;
  QTemporaryDir dir;
  TPrevisaoImprimir previsao;
};

}  // namespace

TEST_F(PrevisaoImprimirTest, DocumentosEPaginas) {
  // The documents include the blanks that fill the last sheet, but not the positions skipped
  // before the start. In the first row, 7 records from position 5 put six on the first sheet and
  // one on the second; nine blanks complete it, giving 16. Pages then follow as (16 + 5 - 1) / 10
  // = 2. In the fourth row, 3 records twice make 6, filled out to 8 on sheets of 4.
  struct {
    int selecionados, vezes, posicoes, inicio;
    int documentos, paginas;
    const char* regra;
  } casos[] = {
      {7, 1, 10, 5, 16, 2, "(7 + 5 - 1) mod 10 = 1: 9 more fill positions 5..10 and the second sheet"},
      {6, 1, 10, 5, 6, 1, "positions 5..10 exactly"},
      {10, 1, 10, 1, 10, 1, "one full sheet"},
      {3, 2, 4, 1, 8, 2, "two copies each, 6 documents, the second sheet filled out"},
      {5, 1, 1, 1, 5, 5, "one position per sheet: one page per document"},
      {0, 1, 10, 1, 0, 0, "nothing selected"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.regra);
    Abrir(Registros(c.selecionados), c.posicoes);
    // Set after Abrir, which puts both the copies and the start position back to 1.
    Projeto.Imprimir.VezesPerfil = c.vezes;
    Projeto.MPosAtual = c.inicio;
    previsao.Limpar();
    EXPECT_EQ(previsao.Documentos(true), c.documentos);
    EXPECT_EQ(previsao.Paginas(), c.paginas);
    ProcLimparImpressaoTeste();
  }
}

TEST_F(PrevisaoImprimirTest, VersoNaMesmaPassagemDobra) {
  Abrir(Registros(3), 4);
  ProcAcrescentarVerso();
  // Three records on sheets of 4 are filled out to 4 documents; a back printed in the same pass
  // doubles that to 8, on 2 pages.
  struct {
    int metodo, documentosDuasFaces, documentosUmaFace, paginas;
  } casos[] = {
      {0, 4, 4, 1},  // opposite side: a pass per side, nothing doubled
      {1, 8, 4, 2},  // side by side: front and back in one pass
      {2, 8, 4, 2},  // even pages: one front page, one back page
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.metodo);
    // The forecast is not cleared between rows, so a change of method must show at once, without
    // summing the selection again.
    Projeto.Imprimir.ImprimirMetodo = quint8(c.metodo);
    EXPECT_EQ(previsao.Documentos(true), c.documentosDuasFaces);
    EXPECT_EQ(previsao.Documentos(false), c.documentosUmaFace);
    EXPECT_EQ(previsao.Paginas(), c.paginas);
  }
}

// With no data source there are no records to select: the documents come from the copies alone, 3
// of them on 3 one-position sheets.
TEST_F(PrevisaoImprimirTest, DadosFixosImprimemVezesPerfil) {
  ProcAbrirProjetoFixo(dir.path(), 1);
  Projeto.Imprimir.VezesPerfil = 3;
  EXPECT_EQ(previsao.Documentos(true), 3);
  EXPECT_EQ(previsao.Paginas(), 3);
}

TEST_F(PrevisaoImprimirTest, CampoQuantidade) {
  Abrir({"1;Ana;3;A", "2;Bia;0;A", "3;Caio;x;A", "4;Davi; 5 ;A"}, 4);
  EXPECT_FALSE(FuncCampoQuantidadeAtivo());
  Projeto.Conexao.CampoPerfil = QStringLiteral("NADA");
  EXPECT_FALSE(FuncCampoQuantidadeAtivo()) << "a name that is no field";
  // The column is named QTD, so the field name is matched in any case.
  Projeto.Conexao.CampoPerfil = QStringLiteral("qtd");
  ASSERT_TRUE(FuncCampoQuantidadeAtivo());
  // Ana's 3 and Davi's " 5 ", read without its blanks, make 8. With driver copies each record is
  // rounded up on its own, 3 to 4 and 5 to 8, which makes 12; a quantity of 0 stays 0 and does not
  // take a sheet.
  struct {
    bool copiasDriver;
    int vezes[4];
    int documentos;
  } casos[] = {
      {false, {3, 0, 0, 5}, 8},  // not a number counts 0; 8 documents fill two sheets
      {true, {4, 0, 0, 8}, 12},  // driver copies: up to a multiple of the 4 positions
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.copiasDriver);
    Projeto.CopDrvPrn = c.copiasDriver;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(FuncQuantidadeRegistro(FuncEntradaTeste(i)), c.vezes[i]) << i;
    previsao.Limpar();
    EXPECT_EQ(previsao.Documentos(false), c.documentos);
  }
}

TEST_F(PrevisaoImprimirTest, PrevisaoGuardadaAteMudarSelecao) {
  Abrir({"1;Ana;3;A", "2;Bia;2;A"}, 1);
  Projeto.Conexao.CampoPerfil = QStringLiteral("QTD");
  EXPECT_EQ(previsao.Documentos(false), 5);
  // Without the field each record would count once, 2 in all, yet the kept sum of 3 + 2 is still
  // expected. Only a different number of selected entries, or Limpar, makes the forecast sum
  // again.
  Projeto.Conexao.CampoPerfil.clear();
  EXPECT_EQ(previsao.Documentos(false), 5) << "the sums are kept while the selection keeps its count";
  SelecaoImprimir.Selecionados.Remover(0);
  EXPECT_EQ(previsao.Documentos(false), 1) << "another count: summed again";
  Projeto.Imprimir.VezesPerfil = 4;
  // The selection still has one entry, so the new number of copies would go unseen without this
  // call.
  previsao.Limpar();
  EXPECT_EQ(previsao.Documentos(false), 4);
}

TEST_F(PrevisaoImprimirTest, DocumentosDeQuebra) {
  // GRUPO: A, a (the same key, any case), B, blank ("<Não>"), blank, C.
  Abrir({"1;Ana;1;A", "2;Bia;1; a ", "3;Caio;1;B", "4;Davi;0;", "5;Eva;1; ", "6;Fabio;1;C"}, 1);
  Projeto.Imprimir.PrefPosQuebra1 = QStringLiteral("GRUPO");
  struct {
    bool antesPrimeiro;
    bool quebras[6];
    int documentos;
  } casos[] = {
      {false, {false, false, true, true, false, true}, 6 + 3},
      {true, {true, false, true, true, false, true}, 6 + 4},  // "Saltar Antes do Primeiro"
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.antesPrimeiro);
    Projeto.SalQbrImpPri = c.antesPrimeiro;
    // Holds the break key of the previous record from one call to the next, so it starts empty for
    // each row and the records must be asked in order.
    QString chave;
    for (int i = 0; i < 6; ++i) {
      // The break is judged on the current record, which therefore has to be changed before each
      // question.
      ProcRenovarRegistroDados(FuncEntradaTeste(i), false);
      EXPECT_EQ(FuncQuebraDocumentoAtual(i + 1, chave), c.quebras[i]) << i;
    }
    previsao.Limpar();
    EXPECT_EQ(previsao.Documentos(false), c.documentos);
  }
  // Davi has no copies: no document, and Eva's blank key breaks after Caio's.
  Projeto.SalQbrImpPri = false;
  // The other five records have one copy each, and the breaks fall before Caio, Eva and Fabio: 5 +
  // 3 = 8.
  Projeto.Conexao.CampoPerfil = QStringLiteral("QTD");
  previsao.Limpar();
  EXPECT_EQ(previsao.Documentos(false), 5 + 3);
}

TEST_F(PrevisaoImprimirTest, SaltoDePaginaNuncaNoPrimeiro) {
  Abrir({"1;Ana;1;A", "2;Bia;1;A", "3;Caio;1;B"}, 4);
  QString chave;
  // The print run asks it of the record its document made current.
  auto salto = [&chave](int documento, int entrada) {
    ProcRenovarDados(FuncEntradaTeste(entrada), false);
    return FuncSaltoPaginaAtual(documento, chave);
  };
  EXPECT_FALSE(salto(1, 0)) << "no page-break field";
  Projeto.SaltoPagCpo1 = QStringLiteral("GRUPO");
  chave.clear();
  // The first document never breaks, but its key "A" must be remembered: the second has the same
  // key and stays, and the third, with "B", breaks.
  EXPECT_FALSE(salto(1, 0));
  EXPECT_FALSE(salto(2, 1));
  EXPECT_TRUE(salto(3, 2));
  EXPECT_EQ(chave, QStringLiteral("B"));
}

TEST_F(PrevisaoImprimirTest, EstilosDoVerso) {
  Abrir(Registros(1), 1);
  EXPECT_FALSE(FuncVersoLadoOposto()) << "no back side";
  ProcAcrescentarVerso();
  Projeto.EstiloProjetoForma = 1;
  Projeto.Imprimir.ImpVerUlt = true;
  // Methods 2 and 3 both count as even pages. The back is reversed only with method 0, and side 1
  // not even then.
  struct {
    int metodo;
    bool ladoOposto, reverso, paginasPares;
  } casos[] = {{0, true, true, false}, {1, false, false, false}, {2, false, false, true}, {3, false, false, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.metodo);
    Projeto.Imprimir.ImprimirMetodo = quint8(c.metodo);
    EXPECT_EQ(FuncVersoLadoOposto(), c.ladoOposto);
    EXPECT_EQ(FuncVersoReverso(2), c.reverso);
    EXPECT_FALSE(FuncVersoReverso(1));
    EXPECT_EQ(FuncVersoPaginasPares(), c.paginasPares);
  }
  Projeto.Imprimir.ImprimirMetodo = 0;
  Projeto.EstiloProjetoForma = 0;
  EXPECT_FALSE(FuncVersoReverso(2)) << "only for a \"Simples\" project";
}
