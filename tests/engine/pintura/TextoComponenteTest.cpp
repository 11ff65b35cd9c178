// Text components on the canvas: lines placed by their justification in
// each of the four turns, lines drawn as stretched pictures, and the design
// view's cross over a text whose font is not installed.
#include <gtest/gtest.h>

#include "AmbientePintura.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/papel/Papel.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

constexpr double Escala = 8;
const QSize Tamanho(8 * 90 + 1, 8 * 60 + 1);
constexpr int Texto = 3;

// A white 90 x 60 mm card with a 60 x 40 mm region at (10, 10) mm and a black
// text as large as the region, in it.
TPropriedadesComponente& MontarTexto(int rotacao, int justificar) {
  ProcZerarProjeto();
  Projeto.EstiloProjetoForma = 1;
  Projeto.Papel.TamanhoPerfil = {90, 60};
  TLado& frente = Projeto.Lados[1];
  frente.Componentes[1] = FuncNovoComponente(TipoComponenteBase, 90, 60, 90, 60);
  frente.Componentes[1].Nome = QStringLiteral("Cartão");
  TPropriedadesComponente& regiao = frente.Componentes[2];
  regiao = FuncNovoComponente(TipoComponenteRegiao, 90, 60, 90, 60);
  regiao.Nome = QStringLiteral("Caixa");
  regiao.Largura.Valor = 60;
  regiao.Altura.Valor = 40;
  regiao.AlinhamentoX.Valor = 10;
  regiao.AlinhamentoY.Valor = 10;
  TPropriedadesComponente& t = frente.Componentes[Texto];
  t = FuncNovoComponente(TipoComponenteTexto, 90, 60, 90, 60);
  t.Nome = QStringLiteral("Texto");
  t.Texto = QStringLiteral("DRAVELT");
  t.Fonte.TamanhoInformado = 14;
  t.Efeitos.Rotacao = quint8(rotacao);
  t.Fonte.Justificar = quint8(justificar);
  t.Largura.Estilo = t.Altura.Estilo = 2;  // "Origem": the reference's size
  t.AlinhamentoX.Componente = t.AlinhamentoY.Componente = QStringLiteral("Caixa");
  frente.ComponenteFinal = 3;
  ProcAjustarPapelLados();
  return t;
}

QRect Tinta(const QImage& imagem, const QRect& area) {
  QRect r;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(imagem.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
  return r;
}

QRect Caixa(int k) {
  const TLayoutComponente& e = LayoutComponentes[k];
  return QRect(e.Left, e.Top, e.Width, e.Height);
}

}  // namespace

// Which edge of the box the line starts from, by turn and justification:
// turned 90 degrees the line runs upwards from the bottom, 180 degrees
// leftwards from the right, 270 degrees downwards from the top.
TEST(TextoComponente, JustificacaoNosQuatroGiros) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  enum Borda { Esquerda, Direita, Topo, Base, MeioX, MeioY };
  struct {
    int rotacao, justificar;
    Borda borda;
  } casos[] = {
      {0, 0, Esquerda}, {0, 1, Direita}, {0, 2, MeioX},
      {1, 0, Base},     {1, 1, Topo},    {1, 2, MeioY},
      {2, 0, Direita},  {2, 1, Esquerda}, {2, 2, MeioX},
      {3, 0, Topo},     {3, 1, Base},    {3, 2, MeioY},
  };
  constexpr int Folga = 8;  // the letters' side bearings, pixels
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "rotation " << c.rotacao << " justification " << c.justificar);
    MontarTexto(c.rotacao, c.justificar);
    const QImage imagem = FuncDesenharLado(1, ModoPinturaExportar, Tamanho, Escala, QString());
    const QRect caixa = Caixa(Texto);
    ASSERT_EQ(caixa, QRect(80, 80, 480, 320));
    const QRect tinta = Tinta(imagem, caixa);
    ASSERT_FALSE(tinta.isEmpty());
    EXPECT_EQ(tinta.height() > tinta.width(), c.rotacao % 2 == 1);
    switch (c.borda) {
      case Esquerda: EXPECT_LE(tinta.left() - caixa.left(), Folga); break;
      case Direita: EXPECT_LE(caixa.right() - tinta.right(), Folga); break;
      case Topo: EXPECT_LE(tinta.top() - caixa.top(), Folga); break;
      case Base: EXPECT_LE(caixa.bottom() - tinta.bottom(), Folga); break;
      case MeioX: EXPECT_NEAR(tinta.center().x(), caixa.center().x(), Folga); break;
      case MeioY: EXPECT_NEAR(tinta.center().y(), caixa.center().y(), Folga); break;
    }
    if (c.rotacao == 1 && c.justificar == 0) ProcGuardarTela(imagem, QStringLiteral("texto-girado-90"));
  }
  EXPECT_TRUE(mensagens->caixas.empty());
}

// A line drawn as a picture is Fonte.SimAlt millimetres high and stretched
// across by Fonte.SimLar.
TEST(TextoComponente, LinhaComoImagem) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  TPropriedadesComponente& t = MontarTexto(0, 0);
  t.Fonte.SimMet = true;
  t.Fonte.SimAlt = 6;
  t.Fonte.SimLar = 1;
  QImage imagem = FuncDesenharLado(1, ModoPinturaExportar, Tamanho, Escala, QString());
  const QRect simples = Tinta(imagem, Caixa(Texto));
  EXPECT_EQ(t.AlturaLinha, 48);
  EXPECT_NEAR(simples.height(), 48 * 0.7, 48 * 0.3);  // the capitals' share of the line
  t.Fonte.SimLar = 2;
  imagem = FuncDesenharLado(1, ModoPinturaExportar, Tamanho, Escala, QString());
  ProcGuardarTela(imagem, QStringLiteral("texto-como-imagem"));
  const QRect esticada = Tinta(imagem, Caixa(Texto));
  EXPECT_NEAR(esticada.width(), 2 * simples.width(), 6);
  EXPECT_EQ(esticada.height(), simples.height());
  EXPECT_TRUE(mensagens->caixas.empty());
}

// A font that is not installed: a red cross over the text in the design
// view (and the substitution told once), nothing of it in an export.
TEST(TextoComponente, FonteNaoInstaladaMarcada) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  TPropriedadesComponente& t = MontarTexto(0, 0);
  t.Fonte.Nome = QStringLiteral("Fonte Que Ninguem Instalou");
  auto vermelhos = [](const QImage& i) { return FuncPixelsDaCor(i, Caixa(Texto), qRgb(255, 0, 0)); };
  EXPECT_GT(vermelhos(FuncDesenharLado(1, ModoPinturaDesenho, Tamanho, Escala, QString())), 200);
  EXPECT_EQ(vermelhos(FuncDesenharLado(1, ModoPinturaExportar, Tamanho, Escala, QString())), 0);
  EXPECT_EQ(mensagens->caixas.size(), 1);
}
