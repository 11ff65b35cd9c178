// Dragging and nudging the marked components: which edges each grip moves,
// the locks that refuse a drag, the millimetres written at the release, the
// fonts of texts sized with the grips, and the arrow keys' steps.
#include <gtest/gtest.h>

#include "engine/ambiente/LinhaComando.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/desenho/MedidorFalso.h"
#include "engine/componentes/ArrasteComponentes.h"
#include "engine/componentes/ReajusteFonteArraste.h"
#include "support/TestSupport.h"

namespace {
constexpr double Escala = 4;  // pixels per mm

// A card with two drawings: 2 at 10,10 mm of 20 x 10 mm, 3 over it at
// 15,12 mm of 10 x 5 mm; laid out as the painter would at 4 pixels per mm
// with the card's corner at 7,7.
class ArrasteComponentesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcZerarProjeto();
    ProcLimparLayoutComponentes();
    FlagModoEditar = true;
    TLado& l = Projeto.Lados[1];
    l.ComponenteFinal = 3;
    l.Componentes[1] = FuncNovoComponente(TipoComponenteBase, 86, 54, 86, 54);
    Colocar(1, 0, 0, 86, 54);
    for (int n = 2; n <= 3; ++n) l.Componentes[n] = FuncNovoComponente(TipoComponenteDesenho, 86, 54, 86, 54);
    Colocar(2, 10, 10, 20, 10);
    Colocar(3, 15, 12, 10, 5);
    l.ComponenteAtual = 2;
  }
  void TearDown() override {
    FlagModoEditar = false;
    ProcZerarProjeto();
    EstadoArraste = TEstadoArraste();
  }
  static void Colocar(int n, double x, double y, double largura, double altura) {
    TPropriedadesComponente& c = Projeto.Lados[1].Componentes[n];
    c.AlinhamentoX.Valor = c.AlinhamentoX.Calculado = x;
    c.AlinhamentoY.Valor = c.AlinhamentoY.Calculado = y;
    c.Largura.Valor = c.Largura.Calculado = largura;
    c.Altura.Valor = c.Altura.Calculado = altura;
    TLayoutComponente& e = LayoutComponentes[n];
    e.X = x;
    e.Y = y;
    e.Left = 7 + int(x * Escala);
    e.Top = 7 + int(y * Escala);
    e.Width = e.LarguraTotal = int(largura * Escala);
    e.Height = e.AlturaTotal = int(altura * Escala);
  }
  TPropriedadesComponente& C(int n) { return Projeto.Lados[1].Componentes[n]; }

  // Mouse down at x0, y0 on a grip, a move to x, y, and the release.
  bool Arrastar(int tipo, int dx, int dy, const QVector<int>& marcados) {
    TEstadoArraste e;
    ProcLerRetanguloAtual(e, Projeto.Lados[1].ComponenteAtual);
    e.Tipo = tipo;
    e.X0 = 100;
    e.Y0 = 100;
    ProcArrastarPara(e, 1, 100 + dx, 100 + dy, FuncTravasMarcados(1, marcados), Escala);
    ultimo = e;
    return ProcSoltarArraste(e, 1, marcados, Escala);
  }
  TEstadoArraste ultimo;
  RoteiroMensagens mensagens;
};
}  // namespace

// The deltas of each grip for a move of (8, -4) pixels, and the component's
// new millimetres at 4 pixels per mm.
TEST_F(ArrasteComponentesTest, CadaAlcaMoveSuasBordas) {
  struct Caso {
    int tipo;
    int dX, dY, dL, dA;
    double x, y, largura, altura;
  } casos[] = {
      {AlcaDentro, 8, -4, 0, 0, 12, 9, 20, 10},
      {AlcaSuperiorEsquerda, 8, -4, -8, 4, 12, 9, 18, 11},
      {AlcaSuperiorDireita, 0, -4, 8, 4, 10, 9, 22, 11},
      {AlcaInferiorEsquerda, 8, 0, -8, -4, 12, 10, 18, 9},
      {AlcaInferiorDireita, 0, 0, 8, -4, 10, 10, 22, 9},
      {AlcaSuperior, 0, -4, 0, 4, 10, 9, 20, 11},
      {AlcaInferior, 0, 0, 0, -4, 10, 10, 20, 9},
      {AlcaEsquerda, 8, 0, -8, 0, 12, 10, 18, 10},
      {AlcaDireita, 0, 0, 8, 0, 10, 10, 22, 10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    SetUp();
    EXPECT_TRUE(Arrastar(c.tipo, 8, -4, {2}));
    EXPECT_EQ(ultimo.DeltaX, c.dX);
    EXPECT_EQ(ultimo.DeltaY, c.dY);
    EXPECT_EQ(ultimo.DeltaLargura, c.dL);
    EXPECT_EQ(ultimo.DeltaAltura, c.dA);
    EXPECT_DOUBLE_EQ(ultimo.NovoX, c.x);
    EXPECT_DOUBLE_EQ(C(2).AlinhamentoX.Valor, c.x);
    EXPECT_DOUBLE_EQ(C(2).AlinhamentoY.Valor, c.y);
    EXPECT_DOUBLE_EQ(C(2).Largura.Valor, c.largura);
    EXPECT_DOUBLE_EQ(C(2).Altura.Valor, c.altura);
    EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  }
}

TEST_F(ArrasteComponentesTest, TravasRecusamSoQuandoValemParaTodosOsMarcados) {
  C(2).TravarComponente.X = true;
  C(2).TravarComponente.Y = true;
  // One of two marked is free: both move, the locked one included.
  EXPECT_TRUE(Arrastar(AlcaDentro, 8, 4, {2, 3}));
  EXPECT_DOUBLE_EQ(C(2).AlinhamentoX.Valor, 12);
  EXPECT_DOUBLE_EQ(C(3).AlinhamentoX.Valor, 17);
  EXPECT_DOUBLE_EQ(C(3).AlinhamentoY.Valor, 13);

  // Every marked one locked: nothing moves and nothing is modified.
  Projeto.FlagProjetoAlterado = false;
  C(3).TravarComponente.X = C(3).TravarComponente.Y = true;
  EXPECT_FALSE(Arrastar(AlcaDentro, 8, 4, {2, 3}));
  EXPECT_DOUBLE_EQ(C(2).AlinhamentoX.Valor, 12);
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);

  // A centred X keeps its stored X; its free width still changes.
  C(2).TravarComponente = {};
  C(2).AlinhamentoX.Estilo = 1;
  EXPECT_TRUE(Arrastar(AlcaDireita, 8, 0, {2}));
  EXPECT_DOUBLE_EQ(C(2).AlinhamentoX.Valor, 12);
  EXPECT_DOUBLE_EQ(C(2).Largura.Valor, 22);

  // The base component never moves; nothing moves outside edit mode or with everything locked.
  for (auto preparar : std::initializer_list<void (*)()>{
           [] { Projeto.Lados[1].ComponenteAtual = 1; }, [] { FlagModoEditar = false; },
           [] { Projeto.TravarComponentes.Todos = true; }}) {
    SetUp();
    preparar();
    Arrastar(AlcaDentro, 8, 4, {1, 2});
    EXPECT_EQ(ultimo.DeltaX, 0);
    EXPECT_DOUBLE_EQ(C(2).AlinhamentoX.Valor, 10);
    EXPECT_DOUBLE_EQ(C(1).AlinhamentoX.Valor, 0);
  }
}

// Component 2 (80 x 40 pixels) is sized with a text (4 characters; the fake
// measures 1 pixel per point per character, 2 per point of height) marked
// along: the text's size fits the dragged box along the side that changed
// most, from 99 points down; a move, or a drawing, keeps its font.
TEST_F(ArrasteComponentesTest, TextosDimensionadosTemAFonteReajustada) {
  struct Caso {
    int tipo, dx, dy;
    bool simMet;
    int tamanho;    // typed size after the release
    double simAlt;  // line height of the picture text, mm
  } casos[] = {
      {AlcaDireita, 40, 0, false, 30, 0},           // 120 pixels wide: 4 x 30
      {AlcaInferior, 0, 8, false, 24, 0},           // 48 pixels high: 2 x 24
      {AlcaInferiorDireita, 20, 100, false, 70, 0},  // 140 high beats 100 wide
      {AlcaSuperiorEsquerda, -400, 0, false, 99, 0}, // 480 wide: 99 is the most
      {AlcaDentro, 40, 40, false, 12, 0},           // moved only
      {AlcaInferior, 0, 8, true, 99, 12.1},         // 48 pixels: 12.1 mm rounds to 48
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo * 1000 + c.dx);
    SetUp();
    TPropriedadesComponente& t = C(3);
    t = FuncNovoComponente(TipoComponenteTexto, 86, 54, 86, 54);
    t.ConteudoExibido = QStringLiteral("ABCD");
    t.Fonte.TamanhoInformado = t.Fonte.TamanhoCalculado = 12;
    t.Fonte.SimMet = c.simMet;
    t.Fonte.SimLar = 1;
    const qint32 fonteDesenho = C(2).Fonte.TamanhoInformado;
    TEstadoArraste e;
    ProcLerRetanguloAtual(e, 2);
    e.Tipo = c.tipo;
    e.X0 = e.Y0 = 500;
    const QVector<int> marcados{2, 3};
    ProcArrastarPara(e, 1, 500 + c.dx, 500 + c.dy, TTravasMarcados{}, Escala);
    MedidorFalso medidor;
    EXPECT_TRUE(ProcSoltarArraste(e, 1, marcados, Escala, &medidor));
    EXPECT_EQ(t.Fonte.TamanhoInformado, c.tamanho);
    if (c.simMet) {
      EXPECT_NEAR(t.Fonte.SimAlt, c.simAlt, 0.05);
    }
    EXPECT_EQ(C(2).Fonte.TamanhoInformado, fonteDesenho);
  }
  // The box: the first copy resized along the larger delta, the other side free.
  TEstadoArraste e;
  e.Width = 80;
  e.Height = 40;
  e.DeltaLargura = -6;
  e.DeltaAltura = 6;
  EXPECT_EQ(FuncCaixaReajuste(e).Altura, 46);  // a tie goes to the height
  EXPECT_GT(FuncCaixaReajuste(e).Largura, 100000);
}

TEST_F(ArrasteComponentesTest, AlcasEPontosAtingidos) {
  TEstadoArraste e;
  ProcLerRetanguloAtual(e, 2);  // 47,47 80 x 40
  ProcPosicionarAlcas(e, FuncTravasMarcados(1, {2}));
  EXPECT_EQ(e.Alcas[0].Quadro, QRect(40, 40, 7, 7));
  EXPECT_EQ(e.Alcas[3].Quadro, QRect(127, 87, 7, 7));
  EXPECT_EQ(e.Alcas[4].Quadro, QRect(84, 40, 7, 7));
  EXPECT_EQ(e.Alcas[7].Quadro, QRect(127, 64, 7, 7));
  EXPECT_EQ(FuncAlcaSobPonto(e, 46, 46, true), AlcaSuperiorEsquerda);
  EXPECT_EQ(FuncAlcaSobPonto(e, 133, 70, true), AlcaDireita);
  EXPECT_EQ(FuncAlcaSobPonto(e, 127, 87, true), AlcaInferiorDireita);
  EXPECT_EQ(FuncAlcaSobPonto(e, 60, 60, true), AlcaDentro);
  EXPECT_EQ(FuncAlcaSobPonto(e, 200, 200, true), AlcaNenhuma);
  EXPECT_EQ(FuncAlcaSobPonto(e, 60, 60, false), AlcaNenhuma);
  // A text's grips carry the width and height locks.
  C(2).Tipo = TipoComponenteTexto;
  ProcPosicionarAlcas(e, FuncTravasMarcados(1, {2}));
  EXPECT_TRUE(e.Alcas[0].Travada);
  EXPECT_TRUE(e.Alcas[7].Travada);

  // 3 lies over 2: Shift takes the one beneath.
  EXPECT_EQ(FuncComponenteSobPonto(1, 80, 60, false, 2, false), 3);
  EXPECT_EQ(FuncComponenteSobPonto(1, 80, 60, true, 2, false), 2);
  EXPECT_EQ(FuncComponenteSobPonto(1, 50, 50, true, 2, false), 1);
  EXPECT_EQ(FuncComponenteSobPonto(1, 80, 60, false, 3, true), 2);
  EXPECT_EQ(FuncComponenteSobPonto(1, 1, 1, false, 2, false), 0);
}

TEST_F(ArrasteComponentesTest, SetasMovemPeloPassoEBipamTravadas) {
  struct Caso {
    bool ctrl, alt;
    double passo;
  } passos[] = {{false, false, 0.1}, {true, false, 1}, {false, true, 0.5}, {true, true, 5}};
  for (const Caso& p : passos) EXPECT_DOUBLE_EQ(FuncPassoSeta(p.ctrl, p.alt), p.passo);

  EXPECT_EQ(ProcMoverSeta(1, {1, 2, 3}, true, false, +1, 0.5), ResultadoSeta::Alterado);
  EXPECT_DOUBLE_EQ(C(2).AlinhamentoX.Valor, 10.5);
  EXPECT_DOUBLE_EQ(C(3).AlinhamentoX.Valor, 15.5);
  EXPECT_DOUBLE_EQ(C(1).AlinhamentoX.Valor, 0);
  EXPECT_EQ(ProcMoverSeta(1, {2}, false, true, -1, 1), ResultadoSeta::Alterado);
  EXPECT_DOUBLE_EQ(C(2).Altura.Valor, 9);

  C(2).TravarComponente.Y = true;
  EXPECT_EQ(ProcMoverSeta(1, {2}, false, false, +1, 1), ResultadoSeta::Bipe);
  EXPECT_DOUBLE_EQ(C(2).AlinhamentoY.Valor, 10);
  Projeto.TravarComponentes.Todos = true;
  EXPECT_EQ(ProcMoverSeta(1, {2}, true, false, +1, 1), ResultadoSeta::Bipe);
}
