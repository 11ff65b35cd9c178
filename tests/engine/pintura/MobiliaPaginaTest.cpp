// Page furniture on a sheet of 3 x 4 labels: cut marks at their pixels, the
// outer marks, label numbers and their colours, the page header (turned on a
// landscape side) and the report of the headers printed.
#include <gtest/gtest.h>

#include <QPainter>

#include "AmbientePintura.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Tela.h"
#include "engine/papel/Papel.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/pintura/GanchosPintura.h"
#include "engine/pintura/MarcasCorte.h"
#include "engine/pintura/MobiliaPagina.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

constexpr double Escala = 4;  // pixels per mm
constexpr int ClipEsq = 10;
constexpr int ClipSup = 20;

int Px(double mm, int origem) { return int(mm * Escala) + origem; }

MarcaCorte Vertical(double x, double y1, double y2) {
  return {Px(x, ClipEsq), Px(y1, ClipSup), Px(x, ClipEsq), Px(y2, ClipSup), true};
}
MarcaCorte Horizontal(double y, double x1, double x2) {
  return {Px(x1, ClipEsq), Px(y, ClipSup), Px(x2, ClipEsq), Px(y, ClipSup), false};
}

// The whole sheet as the template preview draws it: every label at its
// position, numbered and outlined.
QImage Folha(int modo = ModoPinturaModelo) {
  QImage pagina(Px(210, 2 * ClipEsq), Px(297, 2 * ClipSup), QImage::Format_RGB32);
  pagina.fill(Qt::white);
  QPainter p(&pagina);
  Tela tela(p, int(Escala * 25.5));
  const TLado& frente = Projeto.Lados[1];
  for (int posicao = 1; posicao <= frente.QtdEtiquetas; ++posicao)
    ProcExibirAreaTrabalho(tela, 1, posicao, ClipEsq, ClipSup, Px(frente.Posicoes[posicao].X, ClipEsq),
                           Px(frente.Posicoes[posicao].Y, ClipSup), Escala, Escala, modo, QString(), true, true);
  return pagina;
}

bool Escuro(const QImage& i, int x, int y) { return qGray(i.pixel(x, y)) < 128; }

}  // namespace

// Labels at X 12, 78, 144 and Y 18, 66, 114, 162 mm; 60 x 40 mm with gaps
// of 6 and 8 mm; marks 1 mm from the label and 5 mm long outside the block.
TEST(MobiliaPagina, MarcasDeCorteNosPixelsCalculados) {
  AmbientePintura ambiente;
  ProcMontarFolha3x4();
  ASSERT_EQ(Projeto.Lados[1].QtdEtiquetas, 12);
  ASSERT_EQ(Projeto.Lados[1].Posicoes[5].X, 78);
  ASSERT_EQ(Projeto.Lados[1].Posicoes[5].Y, 66);
  // A label inside the block: each mark at the block's edge, then its own.
  const std::vector<MarcaCorte> meio = {
      Vertical(78, 12, 17),   Vertical(78, 62, 65),      // left edge, above
      Vertical(138, 12, 17),  Vertical(138, 62, 65),     // right edge, above
      Vertical(78, 203, 208), Vertical(78, 107, 110),    // left edge, below
      Vertical(138, 203, 208), Vertical(138, 107, 110),  // right edge, below
      Horizontal(66, 6, 11),  Horizontal(66, 75, 77),    // upper line, left
      Horizontal(66, 205, 210), Horizontal(66, 139, 141),  // upper line, right
      Horizontal(106, 6, 11), Horizontal(106, 75, 77),   // lower line, left
      Horizontal(106, 205, 210), Horizontal(106, 139, 141),
  };
  EXPECT_EQ(FuncMarcasCorte(1, 5, ClipEsq, ClipSup, Escala, Escala), meio);
  // The first label is on the top row and the left column: only the outer
  // marks there.
  const std::vector<MarcaCorte> primeira = {
      Vertical(12, 12, 17),   Vertical(72, 12, 17),
      Vertical(12, 203, 208), Vertical(12, 59, 62),
      Vertical(72, 203, 208), Vertical(72, 59, 62),
      Horizontal(18, 6, 11),  Horizontal(18, 205, 210), Horizontal(18, 73, 75),
      Horizontal(58, 6, 11),  Horizontal(58, 205, 210), Horizontal(58, 73, 75),
  };
  EXPECT_EQ(FuncMarcasCorte(1, 1, ClipEsq, ClipSup, Escala, Escala), primeira);
  // Without the outer marks every label has its eight own marks.
  Projeto.Papel.MrcCrtImpExt = false;
  EXPECT_EQ(FuncMarcasCorte(1, 1, ClipEsq, ClipSup, Escala, Escala).size(), 8u);
  // Labels that touch (no gaps) and marks without margin: the inner marks
  // between them have no length; the outer ones remain.
  Projeto.Papel.MrcCrtImpExt = true;
  Projeto.Papel.MargensPerfil = {0, 0};
  Projeto.Papel.MrcCrtVerInc = Projeto.Papel.MrcCrtHorInc = 0;
  ProcAjustarPapelLados();
  // Label 5 is now at (72, 58).
  const std::vector<MarcaCorte> externas = {
      Vertical(72, 13, 18),   Vertical(132, 13, 18),   Vertical(72, 178, 183),  Vertical(132, 178, 183),
      Horizontal(58, 7, 12),  Horizontal(58, 192, 197), Horizontal(98, 7, 12), Horizontal(98, 192, 197),
  };
  EXPECT_EQ(FuncMarcasCorte(1, 5, ClipEsq, ClipSup, Escala, Escala), externas);
}

TEST(MobiliaPagina, LadosComMarcas) {
  AmbientePintura ambiente;
  struct {
    quint8 ladosMarcas, metodo;
    bool frente, verso;
  } casos[] = {
      {0, 0, false, false}, {1, 0, true, false}, {2, 0, false, true},
      {3, 0, true, true},   {1, 1, true, true},  {2, 1, true, true},
      {1, 2, true, false},
  };
  for (const auto& c : casos) {
    Projeto.Papel.LadosMarcas = c.ladosMarcas;
    Projeto.Imprimir.ImprimirMetodo = c.metodo;
    EXPECT_EQ(FuncLadoComMarcasCorte(1), c.frente) << int(c.ladosMarcas) << "/" << int(c.metodo);
    EXPECT_EQ(FuncLadoComMarcasCorte(2), c.verso) << int(c.ladosMarcas) << "/" << int(c.metodo);
  }
}

// The drawn sheet: marks where they were computed, outer marks only at the
// block's edges, numbers in their colours, the header at its place.
TEST(MobiliaPagina, FolhaDesenhada) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarFolha3x4();
  const QImage pagina = Folha();
  ProcGuardarTela(pagina, QStringLiteral("folha-3x4"));
  // A vertical mark in the gap between rows 1 and 2 (label 2's bottom, 5's top).
  EXPECT_TRUE(Escuro(pagina, Px(78, ClipEsq), Px(60, ClipSup)));
  EXPECT_TRUE(Escuro(pagina, Px(78, ClipEsq), Px(64, ClipSup)));
  // The outer mark above the block, and nothing further out.
  EXPECT_TRUE(Escuro(pagina, Px(78, ClipEsq), Px(13, ClipSup)));
  EXPECT_FALSE(Escuro(pagina, Px(78, ClipEsq), Px(11, ClipSup) - 1));
  // No mark inside a label's margin of 1 mm.
  EXPECT_FALSE(Escuro(pagina, Px(78, ClipEsq), Px(65.5, ClipSup)));

  // Numbers: "01:12" on lime, "12:12" on red, the others on the rulers'
  // background (silver).
  auto fundo = [&](int posicao) {
    const TPosicaoEtiqueta& p = Projeto.Lados[1].Posicoes[posicao];
    return pagina.pixel(Px(p.X, ClipEsq) + 1, Px(p.Y, ClipSup) + 1);
  };
  EXPECT_EQ(fundo(1), qRgb(0, 255, 0));
  EXPECT_EQ(fundo(12), qRgb(255, 0, 0));
  EXPECT_EQ(fundo(3), qRgb(192, 192, 192));
  // The label's text shows its position ("[PF]").
  EXPECT_EQ(Projeto.Lados[1].Componentes[3].ConteudoExibido, "Etiqueta 12");
  // The header's cell begins at (12, 6) mm on the page.
  int tinta = 0;
  for (int y = Px(6, ClipSup); y < Px(6, ClipSup) + 40; ++y)
    for (int x = Px(12, ClipEsq); x < Px(12, ClipEsq) + 200; ++x) tinta += Escuro(pagina, x, y);
  EXPECT_GT(tinta, 100);
  EXPECT_TRUE(mensagens->caixas.empty());

  // Outside the page modes there are no marks and no header.
  const QImage exportada = Folha(ModoPinturaExportar);
  EXPECT_FALSE(Escuro(exportada, Px(78, ClipEsq), Px(60, ClipSup)));
  EXPECT_FALSE(Escuro(exportada, Px(12, ClipEsq) + 5, Px(6, ClipSup) + 10));

  // The rulers' background is the one the preferences hold, as the user
  // chose it (a Windows colour: blue in the high byte).
  const TPreferencias antes = Preferencias;
  Preferencias.PanelReguasDesenhoCorBG = 0x804000;
  const QImage escolhida = Folha();
  Preferencias = antes;
  const TPosicaoEtiqueta& terceira = Projeto.Lados[1].Posicoes[3];
  EXPECT_EQ(escolhida.pixel(Px(terceira.X, ClipEsq) + 1, Px(terceira.Y, ClipSup) + 1), qRgb(0, 64, 128));
}

TEST(MobiliaPagina, TextoDoNumero) {
  EXPECT_EQ(FuncTextoNumeroEtiqueta(3, 12), "03:12");
  EXPECT_EQ(FuncTextoNumeroEtiqueta(3, 9), "3:9");
  EXPECT_EQ(FuncTextoNumeroEtiqueta(3, 120), "003:120");
  EXPECT_EQ(FuncTextoNumeroEtiqueta(12, 12), "12:12");
}

// The header's place is given for the portrait page; a landscape side turns
// it a quarter: (Y, page height - X), one rotation code on (3 becomes 0).
TEST(MobiliaPagina, CabecalhoNaPaisagem) {
  AmbientePintura ambiente;
  ProcMontarFolha3x4();
  TLado& frente = Projeto.Lados[1];
  struct {
    quint8 orientacao, rotacao;
    PosicaoCabecalho esperada;
  } casos[] = {
      {0, 0, {12, 6, 0}}, {0, 2, {12, 6, 2}}, {1, 0, {6, 210 - 12, 1}},
      {1, 1, {6, 210 - 12, 2}}, {1, 3, {6, 210 - 12, 0}},
  };
  for (const auto& c : casos) {
    frente.Orientacao = c.orientacao;
    frente.CabPagRot = c.rotacao;
    ProcAjustarPapelLados();
    EXPECT_EQ(FuncPosicaoCabecalho(1), c.esperada) << int(c.orientacao) << "/" << int(c.rotacao);
  }
  // Drawn on the turned page (297 x 210 mm): rotation code 1 runs upwards
  // from its place, so its ink is tall and ends above it.
  frente.Orientacao = 1;
  frente.CabPagRot = 0;
  frente.CabPagFonTam = 14;
  ProcAjustarPapelLados();
  QImage pagina(Px(297, 2 * ClipEsq), Px(210, 2 * ClipSup), QImage::Format_RGB32);
  pagina.fill(Qt::white);
  {
    QPainter p(&pagina);
    Tela tela(p, int(Escala * 25.5));
    ProcExibirAreaTrabalho(tela, 1, 1, ClipEsq, ClipSup, Px(frente.Posicoes[1].X, ClipEsq),
                           Px(frente.Posicoes[1].Y, ClipSup), Escala, Escala, ModoPinturaModelo, QString(), false,
                           false);
  }
  ProcGuardarTela(pagina, QStringLiteral("folha-paisagem-cabecalho"));
  const int x0 = Px(6, ClipEsq), y0 = Px(198, ClipSup);
  QRect tinta;
  for (int y = y0 - 500; y <= y0; ++y)
    for (int x = x0; x < x0 + 60; ++x)
      if (Escuro(pagina, x, y)) tinta |= QRect(x, y, 1, 1);
  EXPECT_GT(tinta.height(), 3 * tinta.width());
  EXPECT_LE(tinta.bottom(), y0);
  EXPECT_GE(tinta.left(), x0);
}

// On the printer the header is told to the page-header report before it is
// drawn; the preview tells nothing.
TEST(MobiliaPagina, CabecalhoNoRelatorio) {
  AmbientePintura ambiente;
  ProcMontarFolha3x4();
  std::vector<std::pair<int, QString>> relatados;
  auto anterior = DefinirRelatorioCabecalhoPagina([&](int lado, const QString& texto) { relatados.push_back({lado, texto}); });
  FuncDesenharLado(1, ModoPinturaModelo, QSize(100, 100), 1, QString());
  EXPECT_TRUE(relatados.empty());
  FuncDesenharLado(1, ModoPinturaImpressora, QSize(100, 100), 1, QString());
  DefinirRelatorioCabecalhoPagina(std::move(anterior));
  ASSERT_EQ(relatados.size(), 1u);
  EXPECT_EQ(relatados[0].first, 1);
  EXPECT_EQ(relatados[0].second, "Folha de etiquetas - Frente");
}

// Each label of a page writes the header again, here with a shorter text
// after a longer one, as a header holding a record's name does: the page's
// header strip then shows the last text alone, as a page with that label
// only does; nothing of the longer text is left beside it.
TEST(MobiliaPagina, CabecalhoSoDoUltimoDocumentoDaPagina) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarFolha3x4();
  Projeto.Papel.LadosMarcas = 0;  // the outer cut marks reach into the top margin
  ProcAjustarPapelLados();
  TLado& frente = Projeto.Lados[1];
  // The first drawing of a page says so in its request.
  auto desenhar = [&](QImage& pagina, int posicao, const QString& cabecalho, bool novaPagina) {
    frente.CabPagTxt = cabecalho;
    QPainter p(&pagina);
    Tela tela(p, int(Escala * 25.5));
    TPedidoLado pedido{.Lado = 1,
                       .Posicao = posicao,
                       .ClipEsq = ClipEsq,
                       .ClipSup = ClipSup,
                       .OrigemX = Px(frente.Posicoes[posicao].X, ClipEsq),
                       .OrigemY = Px(frente.Posicoes[posicao].Y, ClipSup),
                       .EscalaX = Escala,
                       .EscalaY = Escala,
                       .Modo = ModoPinturaModelo};
    pedido.NovaPagina = novaPagina;
    ProcExibirAreaTrabalho(tela, pedido);
  };
  auto pagina = [] {
    QImage i(Px(210, 2 * ClipEsq), Px(297, 2 * ClipSup), QImage::Format_RGB32);
    i.fill(Qt::white);
    return i;
  };
  QImage duas = pagina();
  desenhar(duas, 1, QStringLiteral("MARIA DA CONCEIÇÃO ARAÚJO"), true);
  desenhar(duas, 2, QStringLiteral("CECÍLIA"), false);
  QImage uma = pagina();
  desenhar(uma, 2, QStringLiteral("CECÍLIA"), true);
  const QRect faixa(0, 0, uma.width(), Px(18, ClipSup) - 1);  // above the first row of labels
  ProcGuardarTela(duas.copy(faixa), QStringLiteral("cabecalho-ultimo-documento"));
  EXPECT_EQ(duas.copy(faixa), uma.copy(faixa));
  EXPECT_TRUE(mensagens->caixas.empty());
}
