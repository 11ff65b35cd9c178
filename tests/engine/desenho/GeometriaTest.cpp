// Component geometry: a card with components aligned to each other, sized by
// rules and repeated, laid out at two screen scales and at 300 dots per inch;
// the expected millimetres and pixels were worked out from the rules by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/desenho/Escalas.h"
#include "engine/desenho/Geometria.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/Normalizacao.h"
#include "engine/texto/TextoDisposicao.h"
#include "engine/projeto/Projeto.h"
#include "engine/desenho/MedidorFalso.h"
#include "support/TestSupport.h"

namespace {

TPropriedadesComponente& Novo(quint8 tipo, const QString& nome) {
  TLado& lado = Projeto.Lados[1];
  TPropriedadesComponente& c = lado.Componentes[++lado.ComponenteFinal];
  c = FuncNovoComponente(tipo, 85.6, 54, 85.6, 54);
  c.Nome = nome;
  return c;
}

void Alinhar(TComponenteAlinhaX& a, quint8 estilo, quint8 lado, double valor, double somar, const QString& ref) {
  a.Estilo = estilo;
  a.Lado = lado;
  a.Valor = valor;
  a.Somar = somar;
  a.Componente = ref;
}

TPropriedadesComponente& Caixa(const QString& nome, double x, double y, double largura, double altura) {
  TPropriedadesComponente& c = Novo(TipoComponenteDesenho, nome);
  Alinhar(c.AlinhamentoX, 0, 0, x, 0, QString());
  Alinhar(c.AlinhamentoY, 0, 0, y, 0, QString());
  c.Largura.Valor = largura;
  c.Altura.Valor = altura;
  return c;
}

// The fixture: an 85.6 x 54 mm card and eleven components.
void MontarCartao() {
  ProcZerarProjeto();
  Projeto.Papel.Carreiras = {1, 1};
  Projeto.Papel.TamanhoPapel = {100, 70};
  Projeto.Papel.TamanhoPerfil = {85.6, 54};
  Novo(TipoComponenteBase, "Cartão");
  Caixa("Caixa", 10, 5, 30, 20);
  TPropriedadesComponente& direita = Caixa("Direita", 0, 0, 10, 8);
  Alinhar(direita.AlinhamentoX, 3, 1, 0, 2, "Caixa");  // "Direita", "Fora", 2 mm away
  Alinhar(direita.AlinhamentoY, 1, 0, 0, 0, "Caixa");  // centred on it
  TPropriedadesComponente& esquerda = Caixa("Esquerda", 0, 0, 5, 5);
  Alinhar(esquerda.AlinhamentoX, 2, 1, 0, 0, "Caixa");  // "Esquerda", "Fora"
  Alinhar(esquerda.AlinhamentoY, 3, 0, 0, -1, "");      // "Base", "Dentro" of the card, 1 mm up
  TPropriedadesComponente& centro = Caixa("Centro", 0, 0, 0, 10);
  Alinhar(centro.AlinhamentoX, 1, 0, 0, 0, "");
  Alinhar(centro.AlinhamentoY, 1, 0, 0, 0, "");
  centro.Largura.Estilo = 2;  // "Origem": half the box's width, plus 1 mm
  centro.Largura.Componente = "Caixa";
  centro.Largura.Fator = 0.5;
  centro.Largura.Somar = 1;
  TPropriedadesComponente& grade = Caixa("Grade", 2, 40, 6, 4);
  grade.RepeticaoX = {3, 2, QString(), 0};
  grade.RepeticaoY = {2, 1, QString(), 0};
  TPropriedadesComponente& faixa = Caixa("Faixa", 50, 45, 8, 3);
  // As many copies as the box's width asks, replacing the count a previous
  // drawing stored (a stored count of 1 would have cleared the gap).
  faixa.RepeticaoX = {4, 2, "Caixa", 0};
  TPropriedadesComponente& nome = Novo(TipoComponenteTexto, "Nome");
  nome.ConteudoExibido = "ANA LIMA";
  Alinhar(nome.AlinhamentoX, 3, 0, 0, 0, "");
  Alinhar(nome.AlinhamentoY, 0, 0, 30, 0, "");
  TPropriedadesComponente& foto = Novo(TipoComponenteImagem, "Foto");
  Alinhar(foto.AlinhamentoX, 0, 0, 60, 0, "");
  Alinhar(foto.AlinhamentoY, 0, 0, 2, 0, "");
  foto.Largura.Estilo = 1;  // in proportion to the 300 x 200 picture
  foto.Altura.Estilo = 0;
  foto.Altura.Valor = 12;
  foto.LarguraNatural = 300;
  foto.AlturaNatural = 200;
  TPropriedadesComponente& reserva = Novo(TipoComponenteImagem, "Reserva");
  Alinhar(reserva.AlinhamentoX, 0, 0, 70, 0, "");
  Alinhar(reserva.AlinhamentoY, 0, 0, 20, 0, "");
  reserva.Largura.Estilo = 1;  // a placeholder picture keeps the stored width
  reserva.Largura.Valor = 7;
  reserva.Altura.Estilo = 0;
  reserva.Altura.Valor = 9;
  reserva.LarguraNatural = 50;
  reserva.AlturaNatural = 50;
  TPropriedadesComponente& acima = Caixa("Acima", 0, 0, 4, 2);
  Alinhar(acima.AlinhamentoX, 0, 0, 1, 0, "Grade");
  Alinhar(acima.AlinhamentoY, 2, 1, 0, 0, "Grade");  // "Topo", "Fora": right above the grid
  TPropriedadesComponente& canto = Caixa("Canto", 0, 0, 3, 0.05);
  Alinhar(canto.AlinhamentoX, 3, 1, 0, 5, "");  // "Fora" of the card is "Dentro", without the 5 mm
}

// The side painter's geometry, without painting.
void DisporLado(double escala, int origem, int modo) {
  MedidorFalso medidor;
  const TLado& lado = Projeto.Lados[1];
  for (int k = 1; k <= lado.ComponenteFinal; ++k) {
    ProcNormalizarComponente(1, k);
    const TPropriedadesComponente& c = lado.Componentes[k];
    if (c.Tipo == TipoComponenteTexto) ProcPrepararTexto(1, k, medidor, escala, escala);
    ProcDisporComponente(1, k, escala, escala, c.LarguraNatural, c.AlturaNatural, c.Nome != "Reserva");
    for (int y = 1; y <= c.RepeticaoY.Vezes; ++y)
      for (int x = 1; x <= c.RepeticaoX.Vezes; ++x)
        ProcRegistrarLayout(1, k, x, y, FuncRetanguloPixels(1, k, x, y, origem, origem, escala, escala, modo), escala,
                            escala);
  }
}

struct Esperado {
  const char* nome;
  double x, y;
  int left, top, width, height, right, bottom, vezesX, vezesY;
};

void Conferir(const Esperado (&tabela)[12]) {
  for (int k = 1; k <= 12; ++k) {
    const Esperado& e = tabela[k - 1];
    const TLayoutComponente& l = LayoutComponentes[k];
    SCOPED_TRACE(e.nome);
    EXPECT_EQ(Projeto.Lados[1].Componentes[k].Nome, QString::fromUtf8(e.nome));
    EXPECT_NEAR(l.X, e.x, 1e-6);
    EXPECT_NEAR(l.Y, e.y, 1e-6);
    EXPECT_EQ(l.Left, e.left);
    EXPECT_EQ(l.Top, e.top);
    EXPECT_EQ(l.Width, e.width);
    EXPECT_EQ(l.Height, e.height);
    EXPECT_EQ(l.Right, e.right);
    EXPECT_EQ(l.Bottom, e.bottom);
    EXPECT_EQ(l.LarguraTotal, e.right - e.left);
    EXPECT_EQ(l.AlturaTotal, e.bottom - e.top);
    EXPECT_EQ(l.RepeticoesX, e.vezesX);
    EXPECT_EQ(l.RepeticoesY, e.vezesY);
  }
}

class GeometriaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MontarCartao();
    ProcLimparLayoutComponentes();
  }
  void TearDown() override {
    ProcZerarProjeto();
    ProcLimparLayoutComponentes();
  }
  RoteiroMensagens mensagens;
};

}  // namespace

// At 4 pixels per mm the card is 342 pixels wide, so it measures 85.5 mm as a
// reference; components repeated along an axis are a pixel larger on screen.
TEST_F(GeometriaTest, TelaA4PixelsPorMilimetro) {
  DisporLado(4.0, 7, ModoPinturaDesenho);
  const Esperado tabela[12] = {
      {"Cartão", 0, 0, 7, 7, 342, 216, 349, 223, 1, 1},
      {"Caixa", 10, 5, 47, 27, 120, 80, 167, 107, 1, 1},
      {"Direita", 42, 11, 175, 51, 40, 32, 215, 83, 1, 1},
      {"Esquerda", 5, 48, 27, 199, 20, 20, 47, 219, 1, 1},
      {"Centro", 34.75, 22, 146, 95, 64, 40, 210, 135, 1, 1},
      {"Grade", 2, 40, 15, 167, 25, 17, 104, 204, 3, 2},
      {"Faixa", 50, 45, 207, 187, 33, 12, 400, 199, 5, 1},
      {"Nome", 65.5, 30, 269, 127, 80, 20, 349, 147, 1, 1},
      {"Foto", 60, 2, 247, 15, 72, 48, 319, 63, 1, 1},
      {"Reserva", 70, 20, 287, 87, 28, 36, 315, 123, 1, 1},
      {"Acima", 3, 38, 19, 159, 16, 8, 35, 167, 1, 1},
      {"Canto", 82.5, 0, 337, 7, 12, 1, 349, 8, 1, 1},
  };
  Conferir(tabela);
  const TLado& lado = Projeto.Lados[1];
  EXPECT_DOUBLE_EQ(lado.Componentes[9].Largura.Valor, 18);  // the proportional width is stored
  EXPECT_DOUBLE_EQ(lado.Componentes[10].Largura.Valor, 7);
  EXPECT_DOUBLE_EQ(lado.Componentes[3].AlinhamentoX.Valor, 32);  // where it really is, for the dialog
  EXPECT_EQ(lado.Componentes[12].AlinhamentoX.Lado, 0);
  EXPECT_EQ(lado.Componentes[12].AlinhamentoX.Somar, 0);
  EXPECT_DOUBLE_EQ(lado.Componentes[12].Altura.Calculado, 0.1);
}

TEST_F(GeometriaTest, TelaA6ePoucoPixelsPorMilimetro) {
  DisporLado(6.5, 7, ModoPinturaDesenho);
  const Esperado tabela[12] = {
      {"Cartão", 0, 0, 7, 7, 556, 351, 563, 358, 1, 1},
      {"Caixa", 10, 5, 72, 39, 195, 130, 267, 169, 1, 1},
      {"Direita", 42, 11, 280, 79, 65, 52, 345, 131, 1, 1},
      {"Esquerda", 5, 48, 39, 319, 32, 32, 71, 351, 1, 1},
      {"Centro", 34.769231, 22, 233, 150, 104, 65, 337, 215, 1, 1},
      {"Grade", 2, 40, 20, 267, 40, 27, 164, 326, 3, 2},
      {"Faixa", 50, 45, 332, 299, 53, 20, 645, 319, 5, 1},
      {"Nome", 73.230769, 30, 483, 202, 80, 20, 563, 222, 1, 1},
      {"Foto", 60, 2, 397, 20, 117, 78, 514, 98, 1, 1},
      {"Reserva", 70, 20, 462, 137, 46, 58, 508, 195, 1, 1},
      {"Acima", 3, 38, 27, 254, 26, 13, 53, 267, 1, 1},
      {"Canto", 82.538462, 0, 543, 7, 20, 1, 563, 8, 1, 1},
  };
  Conferir(tabela);
}

// The printer at 300 dots per inch (300 / 25.43 dots per mm), origin at the
// page corner; repeated copies keep their exact size.
TEST_F(GeometriaTest, Impressora300Dpi) {
  DisporLado(300 / 25.43, 0, ModoPinturaImpressora);
  const Esperado tabela[12] = {
      {"Cartão", 0, 0, 0, 0, 1010, 637, 1010, 637, 1, 1},
      {"Caixa", 10, 5, 118, 59, 354, 236, 472, 295, 1, 1},
      {"Direita", 42.007400, 11.002467, 496, 130, 118, 94, 614, 224, 1, 1},
      {"Esquerda", 5, 47.996367, 59, 566, 59, 59, 118, 625, 1, 1},
      {"Centro", 34.807167, 21.998183, 411, 260, 189, 118, 600, 378, 1, 1},
      {"Grade", 2, 40, 24, 472, 71, 47, 283, 578, 3, 2},
      {"Faixa", 50, 45, 590, 531, 94, 35, 1156, 566, 5, 1},
      {"Nome", 78.833000, 30, 930, 354, 80, 20, 1010, 374, 1, 1},
      {"Foto", 60, 2, 708, 24, 212, 142, 920, 166, 1, 1},
      {"Reserva", 70, 20, 826, 236, 83, 106, 909, 342, 1, 1},
      {"Acima", 3, 38, 35, 448, 47, 24, 82, 472, 1, 1},
      {"Canto", 82.614333, 0, 975, 0, 35, 1, 1010, 1, 1, 1},
  };
  Conferir(tabela);
}

// A repetition by reference whose step rounds to no pixel at a small scale,
// or runs backwards, still gives a count instead of dividing by zero.
TEST(GeometriaRepeticao, PassoSemPixelNaoDivide) {
  for (const double somar : {-1.875, -1.0, -0.9}) {
    ProcZerarProjeto();
    Projeto.Papel.Carreiras = {1, 1};
    Projeto.Papel.TamanhoPapel = {100, 70};
    Projeto.Papel.TamanhoPerfil = {85.6, 54};
    Novo(TipoComponenteBase, "Cartão");
    Caixa("Caixa", 10, 5, 30, 20);
    TPropriedadesComponente& linha = Caixa("Linha", 10, 5, 1, 1);
    linha.RepeticaoY = {4, somar, "Caixa", 0};
    DisporLado(0.3937, 7, 0);
    EXPECT_GT(Projeto.Lados[1].Componentes[3].RepeticaoY.Vezes, 0) << somar;
  }
}

// Which copies of a repetition can reach an area: copy i starts at
// inicio + (i - 1) x passo pixels, as wide as largura, and a start beyond
// the drawing's limit stops there as FuncPixels does.
TEST(GeometriaRepeticao, CopiasQueAlcancamAArea) {
  struct Caso {
    const char* nome;
    int n, inicio, passo, largura, minimo, maximo;
    TIntervaloCopias esperado;
  } casos[] = {
      {"all inside", 5, 0, 10, 10, 0, 100, {1, 5}},
      {"cut at the far edge", 200000000, 0, 10, 10, 0, 100, {1, 10}},
      {"a copy touching the edge from outside is out", 20, 100, 10, 10, 0, 100, {1, 0}},
      {"starting far before the area", 200000000, -1000, 10, 10, 0, 100, {101, 110}},
      {"backwards", 1000000000, 90, -10, 10, 0, 100, {1, 10}},
      {"backwards from beyond the area", 1000000000, 1000, -10, 10, 0, 100, {92, 101}},
      {"no step, on the area", 1000000000, 50, 0, 10, 0, 100, {1, 1000000000}},
      {"no step, off the area", 1000000000, 200, 0, 10, 0, 100, {1, 0}},
      {"steps beyond the limit", 2000000000, 0, 1000, 10, 0, 100, {1, 1}},
      {"one copy", 1, 95, 10, 10, 0, 100, {1, 1}},
      {"no area", 10, 0, 10, 10, 50, 50, {1, 0}},
  };
  for (const Caso& c : casos) {
    const auto extensao = [&](int i) {
      const qint64 inicio = std::clamp<qint64>(c.inicio + qint64(i - 1) * c.passo, -LimitePixels, LimitePixels);
      return std::pair{int(inicio), int(inicio) + c.largura};
    };
    EXPECT_EQ(FuncCopiasAlcancam(c.n, extensao, c.minimo, c.maximo), c.esperado) << c.nome;
  }
}
