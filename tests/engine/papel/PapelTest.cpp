// The paper and the label grid: defaults and limits, the fill orders on both
// sides, the back's mirrored margins, the largest grids, paper models and the
// style read from a project file.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <functional>
#include <utility>

#include "engine/arquivo/EstiloProjeto.h"
#include "engine/ambiente/Pastas.h"
#include "engine/papel/Papel.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

class PapelTest : public ::testing::Test {
 protected:
  // The fixture folder stands for the installation: its "Modelos" holds the
  // paper models.
  void SetUp() override {
    ProcZerarProjeto();
    DefinirPastaPrograma(CaminhoFixture("papel/Programas"));
  }
  void TearDown() override {
    DefinirPastaPrograma(QString());
    ProcZerarProjeto();
  }

  // A grid of 10 x 10 labels that fills its sheet exactly, so that turning it
  // or measuring a margin from the other edge still gives 0.
  static void GradeJusta(int colunas, int linhas) {
    TPropriedadesPapel& pp = Projeto.Papel;
    pp.Carreiras = {colunas, linhas};
    pp.TamanhoPapel = {10.0 * colunas, 10.0 * linhas};
    pp.TamanhoPerfil = {10, 10};
  }

  // The label numbers of a side laid out as its cells: rows joined by "/".
  static QString NumerosNasCelulas(int lado) {
    const TLado& l = Projeto.Lados[lado];
    const int colunas = l.Papel.Carreiras.X;
    const int linhas = l.Papel.Carreiras.Y;
    QList<QStringList> celulas(linhas, QStringList(colunas, QStringLiteral("?")));
    for (int n = 1; n <= l.QtdEtiquetas; ++n) {
      const int c = qRound(l.Posicoes[n].X / 10);
      const int r = qRound(l.Posicoes[n].Y / 10);
      if (r < linhas && c < colunas) celulas[r][c] = QString::number(n);
    }
    QStringList texto;
    for (const QStringList& linha : celulas) texto << linha.join(' ');
    return texto.join('/');
  }
};

constexpr double Tol = 1e-9;

TEST_F(PapelTest, PadroesELimitesDoPapel) {
  struct Caso {
    const char* nome;
    std::function<void(TProjeto&)> preparar;
    std::function<void(const TPropriedadesPapel&)> conferir;
  };
  const Caso casos[] = {
      {"Simples novo: cartão em pé numa folha do seu tamanho",
       [](TProjeto& p) { p.EstiloProjetoForma = 1; },
       [](const TPropriedadesPapel& pp) {
         EXPECT_EQ(pp.TamanhoPerfil, (TParXY{54.7, 86.1}));
         EXPECT_EQ(pp.Carreiras, (TParInteiroXY{1, 1}));
         EXPECT_EQ(pp.TamanhoPapel, pp.TamanhoPerfil);
         EXPECT_TRUE(pp.MargensPapelCalcular);
         EXPECT_EQ(pp.MargensPapel, (TParXY{0, 0}));
       }},
      {"Múltiplo novo: cartão deitado numa A4",
       [](TProjeto& p) { p.EstiloProjetoForma = 0; },
       [](const TPropriedadesPapel& pp) {
         EXPECT_EQ(pp.TamanhoPapel, (TParXY{210, 297}));
         EXPECT_EQ(pp.TamanhoPerfil, (TParXY{86.1, 54.7}));
         EXPECT_EQ(pp.Carreiras, (TParInteiroXY{1, 1}));
         EXPECT_FALSE(pp.MargensPapelCalcular);
       }},
      {"A4 de 3 x 8 etiquetas 63,5 x 33,9 centradas",
       [](TProjeto& p) {
         p.Papel.Carreiras = {3, 8};
         p.Papel.TamanhoPapel = {210, 297};
         p.Papel.TamanhoPerfil = {63.5, 33.9};
         p.Papel.MargensPapelCalcular = true;
       },
       [](const TPropriedadesPapel& pp) {
         EXPECT_NEAR(pp.MargensPapel.X, 9.75, Tol);  // (210 - 190.5) / 2
         EXPECT_NEAR(pp.MargensPapel.Y, 12.9, Tol);  // (297 - 271.2) / 2
       }},
      {"centrar desconta os espaços e o espaço extra entre as metades",
       [](TProjeto& p) {
         p.Papel.Carreiras = {4, 2};
         p.Papel.TamanhoPapel = {100, 50};
         p.Papel.TamanhoPerfil = {20, 15};
         p.Papel.MargensPerfil = {2, 4};
         p.Papel.MargemIncHor = 6;
         p.Papel.MargemIncVer = 1;
         p.Papel.MargensPapelCalcular = true;
       },
       [](const TPropriedadesPapel& pp) {
         EXPECT_NEAR(pp.MargensPapel.X, (100 - 80 - 6 - 6) / 2.0, Tol);
         EXPECT_NEAR(pp.MargensPapel.Y, (50 - 30 - 4 - 1) / 2.0, Tol);
       }},
      {"largura da folha 0 vira 210; etiqueta mais larga que a folha fica com a largura dela",
       [](TProjeto& p) {
         p.Papel.TamanhoPapel = {0, 100};
         p.Papel.TamanhoPerfil = {300, 120};
       },
       [](const TPropriedadesPapel& pp) {
         EXPECT_EQ(pp.TamanhoPapel, (TParXY{210, 100}));
         EXPECT_EQ(pp.TamanhoPerfil, (TParXY{210, 100}));
       }},
      {"carreiras e tamanhos presos aos limites",
       [](TProjeto& p) {
         p.Papel.Carreiras = {-3, 1000};
         p.Papel.TamanhoPapel = {-5, 20000};
         p.Papel.TamanhoPerfil = {-1, 0.5};
       },
       [](const TPropriedadesPapel& pp) {
         EXPECT_EQ(pp.Carreiras, (TParInteiroXY{1, 400}));
         EXPECT_EQ(pp.TamanhoPapel, (TParXY{1, 10000}));
         EXPECT_EQ(pp.TamanhoPerfil, (TParXY{1, 1}));
       }},
      {"uma coluna e uma linha não têm espaço entre etiquetas; margem negativa vira 0",
       [](TProjeto& p) {
         p.Papel.Carreiras = {1, 1};
         p.Papel.MargensPerfil = {3, 4};
         p.Papel.MargensPapel = {-2, -0.5};
       },
       [](const TPropriedadesPapel& pp) {
         EXPECT_EQ(pp.MargensPerfil, (TParXY{0, 0}));
         EXPECT_EQ(pp.MargensPapel, (TParXY{0, 0}));
       }},
      {"centrar uma grade maior que a folha não dá margem negativa",
       [](TProjeto& p) {
         p.Papel.Carreiras = {5, 1};
         p.Papel.TamanhoPapel = {100, 100};
         p.Papel.TamanhoPerfil = {30, 30};
         p.Papel.MargensPapelCalcular = true;
       },
       [](const TPropriedadesPapel& pp) {
         EXPECT_EQ(pp.MargensPapel.X, 0);
         EXPECT_NEAR(pp.MargensPapel.Y, 35, Tol);
       }},
      {"marcas de corte sem espessura ou comprimento recebem 0,2 e 5",
       [](TProjeto& p) {
         p.Papel.MrcCrtVerGro = -1;
         p.Papel.MrcCrtHorMar = 0;
         p.Papel.MrcCrtHorGro = 0.5;
         p.Papel.MrcCrtVerMar = 2;
       },
       [](const TPropriedadesPapel& pp) {
         EXPECT_EQ(pp.MrcCrtVerGro, 0.2);
         EXPECT_EQ(pp.MrcCrtHorMar, 5.0);
         EXPECT_EQ(pp.MrcCrtHorGro, 0.5);
         EXPECT_EQ(pp.MrcCrtVerMar, 2);
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ProcZerarProjeto();
    caso.preparar(Projeto);
    ProcNormalizarPapel();
    caso.conferir(Projeto.Papel);
  }
}

// Numbers of the 3-column, 2-row grid on each side for every fill order and
// orientation, as the cells of the side's copy (a turned side has 2 columns
// and 3 rows). The back is the front seen through the sheet.
TEST_F(PapelTest, OrdemDeMontagemNumeraCadaLado) {
  struct Caso {
    int ordem;
    int orientacao;
    const char* frente;
    const char* verso;
  };
  const Caso casos[] = {
      {0, 0, "1 2 3/4 5 6", "3 2 1/6 5 4"},  // "Esquerda -> Direita"
      {0, 1, "3 6/2 5/1 4", "1 4/2 5/3 6"},
      {1, 0, "1 3 5/2 4 6", "5 3 1/6 4 2"},  // "Esquerda -> Rodapé"
      {1, 1, "5 6/3 4/1 2", "1 2/3 4/5 6"},
      {2, 0, "3 2 1/6 5 4", "1 2 3/4 5 6"},  // "Direita -> Esquerda"
      {2, 1, "1 4/2 5/3 6", "3 6/2 5/1 4"},
      {3, 0, "5 3 1/6 4 2", "1 3 5/2 4 6"},  // "Direita -> Rodapé"
      {3, 1, "1 2/3 4/5 6", "5 6/3 4/1 2"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << "ordem " << caso.ordem << " orientação " << caso.orientacao);
    ProcZerarProjeto();
    GradeJusta(3, 2);
    Projeto.Imprimir.PrefPosMontar = quint8(caso.ordem);
    Projeto.Lados[1].Orientacao = Projeto.Lados[2].Orientacao = quint8(caso.orientacao);
    ProcReconstruirLados(Projeto);
    EXPECT_EQ(Projeto.Lados[1].QtdEtiquetas, 6);
    EXPECT_EQ(NumerosNasCelulas(1), caso.frente);
    EXPECT_EQ(NumerosNasCelulas(2), caso.verso);
  }
}

TEST_F(PapelTest, OrdemDesconhecidaNaoGuardaPosicoes) {
  GradeJusta(3, 2);
  Projeto.Papel.MargensPapel = {1, 1};
  Projeto.Imprimir.PrefPosMontar = 4;
  ProcReconstruirLados(Projeto);
  EXPECT_EQ(Projeto.Lados[1].QtdEtiquetas, 6);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Projeto.Lados[1].Posicoes[n], TPosicaoEtiqueta{}) << n;
}

TEST_F(PapelTest, LadoViradoTrocaLarguraEAlturaEMedeOTopoDaOutraBorda) {
  TPropriedadesPapel& pp = Projeto.Papel;
  pp.Carreiras = {2, 1};
  pp.TamanhoPapel = {100, 50};
  pp.TamanhoPerfil = {30, 20};
  pp.MargensPapel = {5, 10};
  pp.MargemIncHor = 1;
  pp.MrcCrtVerEst = 2;
  pp.MrcCrtVerMar = 7;
  pp.MrcCrtHorMar = 3;
  pp.LadosMarcas = 3;
  Projeto.Lados[1].Orientacao = 1;
  ProcReconstruirLados(Projeto);
  const TPropriedadesPapel& f = Projeto.Lados[1].Papel;
  EXPECT_EQ(f.Carreiras, (TParInteiroXY{1, 2}));
  EXPECT_EQ(f.TamanhoPapel, (TParXY{50, 100}));
  EXPECT_EQ(f.TamanhoPerfil, (TParXY{20, 30}));
  EXPECT_EQ(f.MargensPapel.X, 10);
  EXPECT_EQ(f.MargensPapel.Y, 100 - 5 - 60 - 1);  // from the other edge, with the extra gap
  EXPECT_EQ(f.MargemIncVer, 1);
  EXPECT_EQ(f.MrcCrtHorEst, 2);
  EXPECT_EQ(f.MrcCrtHorMar, 7);
  EXPECT_EQ(f.MrcCrtVerMar, 3);
  EXPECT_EQ(f.LadosMarcas, 0);  // the paper's own, not the side's
  // The back as designed takes the paper as it is.
  EXPECT_EQ(Projeto.Lados[2].Papel.MargensPapel, (TParXY{5, 10}));
}

TEST_F(PapelTest, EspacoExtraDesviaAMetadeDeBaixoEADaDireita) {
  struct Caso {
    int colunas;
    int linhas;
    QList<double> xs;  // left edges of row 1
    QList<double> ys;  // top edges of column 1
  };
  const Caso casos[] = {
      {4, 1, {0, 10, 25, 35}, {2}},   // 4 div 2 = 2: columns 3 and 4 move; 1 div 2 = 0: the row moves
      {3, 3, {0, 15, 25}, {0, 12, 22}},  // 3 div 2 = 1: columns and rows 2 and 3 move
      {1, 2, {5}, {0, 12}},           // 1 div 2 = 0: the only column moves
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.colunas << " x " << caso.linhas);
    ProcZerarProjeto();
    Projeto.Papel.Carreiras = {caso.colunas, caso.linhas};
    Projeto.Papel.TamanhoPapel = {1000, 1000};
    Projeto.Papel.TamanhoPerfil = {10, 10};
    Projeto.Papel.MargemIncHor = 5;
    Projeto.Papel.MargemIncVer = 2;
    ProcNormalizarPapel();
    const TLado& l = Projeto.Lados[1];
    for (int c = 1; c <= caso.colunas; ++c) EXPECT_EQ(l.Posicoes[c].X, caso.xs[c - 1]) << "coluna " << c;
    for (int r = 1; r <= caso.linhas; ++r)
      EXPECT_EQ(l.Posicoes[(r - 1) * caso.colunas + 1].Y, caso.ys[r - 1]) << "linha " << r;
  }
}

TEST_F(PapelTest, GradesGrandesGuardamSoAs400PrimeirasEtiquetas) {
  struct Caso {
    int colunas;
    int linhas;
    int ordem;
    int linha400;   // the cell of label 400
    int coluna400;
  };
  const Caso casos[] = {
      {20, 20, 0, 20, 20},
      {30, 20, 0, 14, 10},    // 13 full rows of 30, then 10 more
      {30, 30, 1, 10, 14},    // down the columns: 13 full columns of 30, then 10
      {400, 400, 2, 1, 1},    // right to left: label 400 is the leftmost of row 1
      {500, 3, 0, 1, 400},    // columns cut to 400
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.colunas << " x " << caso.linhas << " ordem " << caso.ordem);
    ProcZerarProjeto();
    Projeto.Papel.Carreiras = {caso.colunas, caso.linhas};
    Projeto.Papel.TamanhoPapel = {10000, 10000};
    Projeto.Papel.TamanhoPerfil = {2, 2};
    Projeto.Papel.MargensPapel = {1, 1};
    Projeto.Imprimir.PrefPosMontar = quint8(caso.ordem);
    ProcNormalizarPapel();
    const TLado& l = Projeto.Lados[1];
    EXPECT_EQ(l.QtdEtiquetas, 400);
    QSet<QPair<double, double>> distintas;
    for (const TPosicaoEtiqueta& p : l.Posicoes) distintas.insert({p.X, p.Y});
    EXPECT_EQ(distintas.size(), 400);  // every number 1..400 has a cell of its own
    EXPECT_EQ(l.Posicoes[400], (TPosicaoEtiqueta{1 + 2.0 * (caso.coluna400 - 1), 1 + 2.0 * (caso.linha400 - 1)}));
  }
}

// 2 labels of 30 x 20 side by side on a 100 x 50 sheet, margins 5 and 10. A
// back printed on the other face is measured from the edge that the turn of
// the sheet brings to its place.
TEST_F(PapelTest, VersoConformeMetodoEViradaDaFolha) {
  struct Caso {
    const char* nome;
    int metodo;
    int virar;
    int orientacaoVerso;
    bool versoComComponentes;
    TParXY margens;                  // the back's copy
    TPosicaoEtiqueta p1, p2;         // the back's labels 1 and 2
    int orientacaoFinal;
  };
  const Caso casos[] = {
      {"vira de lado: esquerda medida da outra borda", 0, 0, 0, true, {35, 10}, {65, 10}, {35, 10}, 0},
      {"vira de ponta: topo medido da outra borda, ordem invertida", 0, 1, 0, true, {5, 20}, {5, 20}, {35, 20}, 0},
      {"vira de ponta, verso virado: as duas bordas", 0, 1, 1, true, {20, 35}, {20, 65}, {20, 35}, 1},
      {"vira de lado, verso virado: nada muda", 0, 0, 1, true, {10, 5}, {10, 5}, {10, 35}, 1},
      {"páginas pares: como à mão", 2, 0, 0, true, {35, 10}, {65, 10}, {35, 10}, 0},
      {"verso sem componentes não espelha", 0, 1, 0, false, {5, 10}, {35, 10}, {5, 10}, 0},
      {"lado a lado: posições e orientação da frente", 1, 1, 1, true, {5, 10}, {5, 10}, {35, 10}, 0},
      {"páginas pares sem virar: idem", 3, 0, 1, true, {5, 10}, {5, 10}, {35, 10}, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ProcZerarProjeto();
    TPropriedadesPapel& pp = Projeto.Papel;
    pp.Carreiras = {2, 1};
    pp.TamanhoPapel = {100, 50};
    pp.TamanhoPerfil = {30, 20};
    pp.MargensPapel = {5, 10};
    Projeto.Imprimir.ImprimirMetodo = quint8(caso.metodo);
    Projeto.Imprimir.ImprimirVirar = quint8(caso.virar);
    Projeto.Lados[2].Orientacao = quint8(caso.orientacaoVerso);
    Projeto.Lados[2].ComponenteFinal = caso.versoComComponentes ? 1 : 0;
    ProcNormalizarPapel();
    const TLado& v = Projeto.Lados[2];
    EXPECT_EQ(v.Orientacao, caso.orientacaoFinal);
    EXPECT_EQ(v.Papel.MargensPapel, caso.margens);
    EXPECT_EQ(v.Posicoes[1], caso.p1);
    EXPECT_EQ(v.Posicoes[2], caso.p2);
    EXPECT_EQ(v.QtdEtiquetas, 2);
  }
}

TEST_F(PapelTest, AjustarPoeOComponenteBaseNaOrigemComOTamanhoDaEtiqueta) {
  Projeto.Papel.Carreiras = {2, 3};
  Projeto.Papel.TamanhoPerfil = {60, 40};
  Projeto.Lados[2].Orientacao = 1;
  for (int s = 1; s <= 2; ++s) {
    TPropriedadesComponente& b = Projeto.Lados[s].Componentes[1];
    b.AlinhamentoX = {3, 1, 7, 8, 0, {}, 0};
    b.AlinhamentoY = {2, 1, 9, 9, 0, {}, 0};
    b.Largura.Estilo = b.Altura.Estilo = 4;
    b.Largura.Valor = b.Altura.Calculado = 1;
  }
  ProcAjustarPapelLados();
  const TParXY esperado[] = {{60, 40}, {40, 60}};
  for (int s = 1; s <= 2; ++s) {
    SCOPED_TRACE(s);
    const TPropriedadesComponente& b = Projeto.Lados[s].Componentes[1];
    EXPECT_EQ(b.AlinhamentoX.Estilo, 0);
    EXPECT_EQ(b.AlinhamentoY.Estilo, 0);
    EXPECT_EQ(b.AlinhamentoX.Valor + b.AlinhamentoX.Calculado + b.AlinhamentoY.Valor + b.AlinhamentoY.Calculado, 0);
    EXPECT_EQ(b.Largura.Estilo + b.Altura.Estilo, 0);
    EXPECT_EQ(b.Largura.Valor, esperado[s - 1].X);
    EXPECT_EQ(b.Largura.Calculado, esperado[s - 1].X);
    EXPECT_EQ(b.Altura.Valor, esperado[s - 1].Y);
    EXPECT_EQ(b.Altura.Calculado, esperado[s - 1].Y);
  }
}

TEST_F(PapelTest, ModeloDePapelSubstituiAGradeSoQuandoMuda) {
  RoteiroMensagens roteiro;
  // The stored name differs from the file's in letter case, as Windows allowed.
  Projeto.Papel.Papel = "a4 PIMACO 6180";
  Projeto.Papel.Carreiras = {1, 1};
  Projeto.Papel.MargensPerfil = {9, 9};
  Projeto.Papel.LadosMarcas = 2;
  ProcNormalizarPapel();
  EXPECT_EQ(FuncArquivoModelo(), CaminhoFixture("papel/Modelos/A4 Pimaco 6180.vqp"));
  EXPECT_EQ(ModeloPapelLido, FuncArquivoModelo());
  const TPropriedadesPapel& pp = Projeto.Papel;
  EXPECT_EQ(pp.Carreiras, (TParInteiroXY{3, 8}));
  EXPECT_EQ(pp.TamanhoPerfil, (TParXY{63.5, 33.9}));
  EXPECT_EQ(pp.MargensPerfil, (TParXY{0, 0}));
  EXPECT_NEAR(pp.MargensPapel.X, 9.75, Tol);
  EXPECT_EQ(pp.Papel, "a4 PIMACO 6180");  // name and cut marks stay the project's
  EXPECT_EQ(pp.LadosMarcas, 2);
  EXPECT_EQ(Projeto.Lados[1].QtdEtiquetas, 24);
  EXPECT_TRUE(roteiro->caixas.isEmpty());  // a model neither warns nor looks for data

  // The same model again reads nothing: the user's change stands.
  Projeto.Papel.Carreiras.X = 2;
  ProcNormalizarPapel();
  EXPECT_EQ(Projeto.Papel.Carreiras.X, 2);
  EXPECT_EQ(Projeto.Lados[1].QtdEtiquetas, 16);

  // A missing model leaves the paper as it is, normalised.
  Projeto.Papel.Papel = "NAO EXISTE";
  Projeto.Papel.TamanhoPapel.X = 0;
  ProcNormalizarPapel();
  EXPECT_EQ(Projeto.Papel.Carreiras.X, 2);
  EXPECT_EQ(Projeto.Papel.TamanhoPapel.X, 210);
  EXPECT_EQ(ModeloPapelLido, FuncArquivoModelo());
}

TEST_F(PapelTest, EstiloDeProjetoAntigoAvisaEDeduzOsPadroes) {
  RoteiroMensagens roteiro;
  ProcLerEstiloPapel(Projeto, CaminhoFixture("papel/projetos/sem-estilo.vqp"), true, true);
  ASSERT_EQ(roteiro->caixas.size(), 1);
  EXPECT_EQ(roteiro->caixas[0].texto,
            "ATENÇÃO !\r\rFoi implementado em \"Propriedades do Projeto\" a guia \"Geral\".\rCom isto, a interface do "
            "\"" + FuncProdutoVersaoCurta() +
                "\" se adapta automaticamente ao \"Estilo do Projeto\" (Etiqueta/Cartão/Documento, Múltiplo/Simples, "
                "Frente/Frente e Verso, Dados Fixos/Arquivo de Dados Texto/Banco de Dados),\racabando com a confusão "
                "de raciocínio do \"Componente Perfil\" (que não existe mais).\rSendo assim, selecione o estilo "
                "desejado e salve o projeto para não exibir este aviso novamente !");
  EXPECT_EQ(Projeto.EstiloProjetoMidia, 0);
  EXPECT_EQ(Projeto.EstiloProjetoForma, 0);
  EXPECT_EQ(Projeto.EstiloProjetoLados, 1);  // it has a back
  EXPECT_EQ(Projeto.EstiloProjetoDados, 0);  // no data structure named

  // The paper as stored, thousandths read as millimetres, before any limit.
  const TPropriedadesPapel& pp = Projeto.Papel;
  EXPECT_EQ(pp.Carreiras, (TParInteiroXY{2, 5}));
  EXPECT_EQ(pp.TamanhoPapel, (TParXY{215.9, 279.4}));
  EXPECT_EQ(pp.TamanhoPerfil, (TParXY{101.6, 50.8}));
  EXPECT_EQ(pp.MargensPapel, (TParXY{4.75, 12.7}));
  EXPECT_EQ(pp.MargensPerfil, (TParXY{3.175, -0.25}));
  EXPECT_EQ(pp.MargemIncHor, 1.5);
  EXPECT_EQ(pp.MargemIncVer, 2.5);
  EXPECT_FALSE(pp.MargensPapelCalcular);
  EXPECT_EQ(pp.LadosMarcas, 0);  // not this routine's
  EXPECT_EQ(Projeto.Lados[1].QtdEtiquetas, 10);
  EXPECT_NEAR(Projeto.Lados[1].Posicoes[2].X, 4.75 + 101.6 + 3.175 + 1.5, Tol);
}

TEST_F(PapelTest, LeituraPedidaEmParteOuDeArquivoAusente) {
  RoteiroMensagens roteiro;
  // Style only: every key present, so no note and no look-up of the structure it names.
  Projeto.Papel.Carreiras = {4, 4};
  ProcLerEstiloPapel(Projeto, CaminhoFixture("papel/projetos/com-estilo.vqp"), true, false);
  EXPECT_TRUE(roteiro->caixas.isEmpty());
  EXPECT_EQ(Projeto.EstiloProjetoMidia, 2);
  EXPECT_EQ(Projeto.EstiloProjetoForma, 1);
  EXPECT_EQ(Projeto.EstiloProjetoDados, 1);
  EXPECT_EQ(Projeto.Papel.Carreiras, (TParInteiroXY{4, 4}));
  EXPECT_EQ(Projeto.Lados[1].QtdEtiquetas, 16);  // the sides are rebuilt all the same

  // A model file read for its style: no note, and its data structure is ignored.
  ProcLerEstiloPapel(Projeto, CaminhoFixture("papel/Modelos/A4 Pimaco 6180.vqp"), true, false);
  EXPECT_TRUE(roteiro->caixas.isEmpty());
  EXPECT_EQ(Projeto.EstiloProjetoDados, 0);

  // Nothing asked or no file: nothing read, sides rebuilt.
  Projeto.EstiloProjetoMidia = 7;
  Projeto.Papel.Carreiras = {2, 2};
  ProcLerEstiloPapel(Projeto, CaminhoFixture("papel/projetos/com-estilo.vqp"), false, false);
  ProcLerEstiloPapel(Projeto, CaminhoFixture("papel/projetos/nao-existe.vqp"), true, true);
  EXPECT_EQ(Projeto.EstiloProjetoMidia, 7);
  EXPECT_EQ(Projeto.Papel.Carreiras, (TParInteiroXY{2, 2}));
  EXPECT_EQ(Projeto.Lados[1].QtdEtiquetas, 4);
  EXPECT_TRUE(roteiro->caixas.isEmpty());
}

}  // namespace
