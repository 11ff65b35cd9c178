// Millimetres and pixels, the design view's scale and a few layout rules
// that need a setting of their own.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <limits>

#include "engine/desenho/Escalas.h"
#include "engine/desenho/Geometria.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/Primitivas.h"
#include "engine/desenho/Tela.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

TEST(Escalas, Pixels) {
  struct Caso {
    bool peloMenosUm;
    double escala, mm;
    int pixels;
  } casos[] = {
      {true, 3, 0.01, 1},  // a positive length is at least one pixel when asked
      {false, 3, 0.01, 0},
      {true, 3, 0, 0},
      {false, 3, 0, 0},
      {false, 1, 2.5, 2},  // halves to even
      {false, 1, 3.5, 4},
      {false, 4, -1.3, -5},
      {true, 11.797, 85.6, 1010},
      // Lengths far beyond any canvas (a repetition of 200,000,000 copies
      // of 10 mm, a factor gone wild) stop at the limit, either way.
      {false, 4, 2e9, LimitePixels},
      {true, 4, -2e9, -LimitePixels},
      {false, 1e300, 1e300, LimitePixels},
      {false, 1, std::numeric_limits<double>::infinity(), LimitePixels},
      {true, 1, -std::numeric_limits<double>::infinity(), -LimitePixels},
      {true, 1, std::numeric_limits<double>::quiet_NaN(), 0},
      {true, 0, std::numeric_limits<double>::infinity(), 0},  // 0 x infinity is not a number
      {false, 1, LimitePixels - 0.5, LimitePixels},          // the limit itself still rounds
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncPixels(c.peloMenosUm, c.escala, c.mm), c.pixels) << c.escala << " x " << c.mm;
}

TEST(Escalas, Milesimos) {
  RoteiroMensagens mensagens;
  EXPECT_EQ(FuncMilesimos(12.3456), 12346);
  EXPECT_EQ(FuncMilesimos(0.0005), 0);  // half to even
  EXPECT_DOUBLE_EQ(FuncDeMilesimos(-2500), -2.5);
  EXPECT_TRUE(mensagens->caixas.isEmpty());
  EXPECT_EQ(FuncMilesimos(3e6), 0);  // beyond 32 bits
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_TRUE(mensagens->caixas[0].texto.contains("FuncMilesimos")) << qPrintable(mensagens->caixas[0].texto);
}

namespace {
void Cartao(int lado, double largura, double altura, quint8 orientacao) {
  TLado& l = Projeto.Lados[lado];
  l.ComponenteFinal = 1;
  l.Orientacao = orientacao;
  l.Componentes[1].Largura.Calculado = largura;
  l.Componentes[1].Altura.Calculado = altura;
}
}  // namespace

TEST(Escalas, AreaDeTrabalho) {
  ProcZerarProjeto();
  Cartao(1, 85.6, 54, 0);
  EXPECT_DOUBLE_EQ(FuncEscalaAreaTrabalho(600, 400), std::min(385 / 54.0, 585 / 85.6));
  // A portrait back and a landscape front show at the same scale.
  Cartao(2, 54, 85.6, 1);
  Projeto.LadoAtual = 2;
  EXPECT_DOUBLE_EQ(FuncEscalaAreaTrabalho(600, 400), 385 / 85.6);
  Projeto.LadoAtual = 1;
  EXPECT_DOUBLE_EQ(FuncEscalaAreaTrabalho(600, 400), 385 / 85.6);
  // The template preview fits the paper instead.
  Projeto.Lados[1].Papel.TamanhoPapel = {210, 297};
  Projeto.Lados[2].ComponenteFinal = 0;
  EXPECT_DOUBLE_EQ(FuncEscalaVisualizarModelo(600, 400), 385 / 297.0);
  ProcZerarProjeto();
}

namespace {
// A card of 200 x 100 mm, a 100 mm reference and the component under test (3).
TPropriedadesComponente& Lado3(double escala) {
  ProcZerarProjeto();
  ProcLimparLayoutComponentes();
  TLado& l = Projeto.Lados[1];
  l.ComponenteFinal = 3;
  l.Componentes[1].Nome = "Cartão";
  l.Componentes[2].Nome = "Régua";
  l.Componentes[2].Tipo = TipoComponenteDesenho;
  l.Componentes[2].Largura.Calculado = 100;
  LayoutComponentes[1].LarguraTotal = FuncPixels(true, escala, 200);
  LayoutComponentes[1].AlturaTotal = FuncPixels(true, escala, 100);
  LayoutComponentes[2].LarguraTotal = FuncPixels(true, escala, 100);
  TPropriedadesComponente& c = l.Componentes[3];
  c.Tipo = TipoComponenteDesenho;
  c.Nome = "Alvo";
  c.RepeticaoX.Vezes = c.RepeticaoY.Vezes = 1;
  c.Largura.Fator = c.Altura.Fator = 1;
  return c;
}
}  // namespace

TEST(Escalas, RepeticoesPelaReferencia) {
  TPropriedadesComponente& c = Lado3(1.0);
  c.Largura.Calculado = 30;  // step 30 mm: 100 div 30 + 2 copies
  c.RepeticaoX.Componente = "Régua";
  ProcPosicionarComponente(1, 3, 1.0, 1.0);
  EXPECT_EQ(c.RepeticaoX.Vezes, 5);
  EXPECT_EQ(LayoutComponentes[3].RepeticoesX, 5);
  EXPECT_EQ(c.RepeticaoY.Vezes, 1);
}

TEST(Escalas, AjusteDaImagemNaoMudaOValorGuardado) {
  TPropriedadesComponente& c = Lado3(1.0);
  c.Tipo = TipoComponenteImagem;
  c.Largura.Calculado = 20;
  c.AlinhamentoX = {3, 0, 11, 0, 0, "", 0};  // "Direita", "Dentro": 200 - 20
  c.Imagem.AjsX = 2.5;
  ProcPosicionarComponente(1, 3, 1.0, 1.0);
  EXPECT_DOUBLE_EQ(LayoutComponentes[3].X, 182.5);
  EXPECT_DOUBLE_EQ(c.AlinhamentoX.Valor, 11);
  c.Imagem.AjsX = 0;
  ProcPosicionarComponente(1, 3, 1.0, 1.0);
  EXPECT_DOUBLE_EQ(c.AlinhamentoX.Valor, 180);
}

TEST(Escalas, DimensoesPorOutroEixo) {
  TPropriedadesComponente& c = Lado3(1.0);
  c.Largura = {0, 40, 0, 0, 1, "", 0};
  c.Altura = {3, 0, 0, 1.5, 0.5, "", 0};  // "Largura Atual": half the width, plus 1.5 mm
  ProcResolverDimensoes(1, 3, 0, 0);
  EXPECT_DOUBLE_EQ(c.Largura.Calculado, 40);
  EXPECT_DOUBLE_EQ(c.Altura.Calculado, 21.5);
}

TEST(Escalas, RecorteDoLimitador) {
  TPropriedadesComponente& c = Lado3(1.0);
  c.ComponenteLimitador = "Régua";
  LayoutComponentes[2] = {};
  LayoutComponentes[2].Left = 10;
  LayoutComponentes[2].Top = 10;
  LayoutComponentes[2].Right = 29;
  LayoutComponentes[2].Bottom = 19;
  QImage i(40, 40, QImage::Format_RGB32);
  i.fill(Qt::white);
  {
    QPainter p(&i);
    Tela t(p, 96);
    ProcRecortarLimitador(t, 1, 3);
    t.DefinirPincel(PincelTela{0, EstiloPincelSolido});
    t.PreencherRetangulo(0, 0, 40, 40);
  }
  // The limiter's box, right and bottom edges included.
  EXPECT_EQ(i.pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(i.pixel(29, 19), qRgb(0, 0, 0));
  EXPECT_EQ(i.pixel(30, 19), qRgb(255, 255, 255));
  EXPECT_EQ(i.pixel(9, 10), qRgb(255, 255, 255));
  ProcZerarProjeto();
}

TEST(Escalas, RegiaoVaziaEErroInterno) {
  RoteiroMensagens mensagens;
  QImage i(10, 10, QImage::Format_RGB32);
  QPainter p(&i);
  Tela t(p, 96);
  ProcCreateRectRgn(t, 5, 0, 5, 10, 0, 0);
  ProcCreateRectRgn(t, 0, 7, 10, 3, 0, 0);
  ASSERT_EQ(mensagens->caixas.size(), 2);
  EXPECT_TRUE(mensagens->caixas[0].texto.endsWith("ProcCreateRectRgn:WLef>=WRig"));
  EXPECT_TRUE(mensagens->caixas[1].texto.endsWith("ProcCreateRectRgn:WTop>=WBot"));
}

TEST(Escalas, ComponentePorNome) {
  ProcZerarProjeto();
  TLado& l = Projeto.Lados[1];
  l.ComponenteFinal = 4;
  l.Componentes[1].Nome = "Cartão";
  l.Componentes[2].Nome = "Foto";
  l.Componentes[3].Nome = "foto";
  l.Componentes[4].Nome = "Foto";
  EXPECT_EQ(FuncComponentePorNome(1, 5, 0, "Foto"), 4);  // the last of that exact name
  EXPECT_EQ(FuncComponentePorNome(1, 4, 0, "Foto"), 2);  // only components before the count
  EXPECT_EQ(FuncComponentePorNome(1, 5, 0, "foto"), 3);
  EXPECT_EQ(FuncComponentePorNome(1, 5, 1, "FOTO"), 1);
  EXPECT_EQ(FuncComponentePorNome(1, 5, 1, ""), 1);
  RoteiroMensagens mensagens;
  EXPECT_EQ(FuncComponentePorNome(3, 5, 7, "Foto"), 7);
  EXPECT_EQ(mensagens->caixas.size(), 1);  // a side other than 1 or 2 is an internal error
  ProcZerarProjeto();
}
