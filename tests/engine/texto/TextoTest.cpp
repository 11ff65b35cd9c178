// Text layout with a measurer of round numbers (MedidorFalso.h: a character
// is as wide as its points, three more in bold; a cell twice the points high).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/MedidorFalso.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Tela.h"
#include "engine/texto/TextoDisposicao.h"
#include "engine/texto/TextoEscrita.h"
#include "engine/texto/TextoLinhas.h"
#include "engine/projeto/Projeto.h"

namespace {

constexpr int Lado = 1;
constexpr int Texto = 3;  // the text component; 2 is the reference box

class TextoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcZerarProjeto();
    ProcLimparLayoutComponentes();
    TLado& l = Projeto.Lados[Lado];
    l.ComponenteFinal = 3;
    l.Componentes[1].Nome = "Cartão";
    l.Componentes[2].Nome = "Caixa";
    TPropriedadesComponente& c = l.Componentes[Texto];
    c = FuncNovoComponente(TipoComponenteTexto, 85.6, 54, 85.6, 54);
    c.Nome = "Nome";
    c.Fonte.SimLar = 1;
    c.Fonte.SimAlt = 5;
    DefinirMedidorBitmapTexto(std::make_unique<MedidorFalso>());
  }
  void TearDown() override {
    DefinirMedidorBitmapTexto(nullptr);
    ProcZerarProjeto();
    ProcLimparLayoutComponentes();
  }
  static TPropriedadesComponente& C() { return Projeto.Lados[Lado].Componentes[Texto]; }
  static void CaixaDeReferencia(int largura, int altura) {
    LayoutComponentes[2].LarguraTotal = largura;
    LayoutComponentes[2].AlturaTotal = altura;
  }
  MedidorFalso medidor;
};

}  // namespace

TEST_F(TextoTest, AbreviarNomes) {
  struct Caso {
    const char* texto;
    int caixa;  // pixels; 10 per character at 10 points
    const char* esperado;
  } casos[] = {
      {"JOSE ANTONIO SILVA", 140, "JOSE A. SILVA"},
      // Too narrow even for the result: only SILVA may be shortened.
      {"MARIA DA SILVA SANTOS", 50, "MARIA DA S. SANTOS"},
      // Stops at the first fit, from the end.
      {"ANA MARIA SOUZA LIMA", 180, "ANA MARIA S. LIMA"},
      {"ANA MARIA SOUZA LIMA", 500, "ANA MARIA SOUZA LIMA"},
      {"JOSE ANTONIO SILVA^", 140, "JOSE A. SILVA"},  // a final line break goes first
      {"ANTONIO", 10, "ANTONIO"},                     // one word is never shortened
  };
  medidor.DefinirFonte(FonteTela{});
  for (const Caso& c : casos)
    EXPECT_EQ(FuncAbreviarNomes(Lado, Texto, medidor, c.texto, c.caixa, 5, 4), c.esperado) << c.texto;
}

TEST_F(TextoTest, QuebrarLinhas) {
  struct Caso {
    const char* texto;
    int caixa;
    const char* esperado;
  } casos[] = {
      {"AAAA BBBB CCCC", 100, "AAAA BBBB^CCCC"},
      {"AAAA   BBBB CCCC", 60, "AAAA^BBBB^CCCC"},  // the spaces after a break go
      // A box narrower than the first word: the break comes after it.
      {"ABCDEFGH IJ KL", 30, "ABCDEFGH^IJ^KL"},
      {"AB^CDEF GH", 60, "AB^CDEF^GH"},  // a line break starts a new line
      {"ABCDEFGH", 30, "ABCDEFGH"},      // nowhere to break
  };
  medidor.DefinirFonte(FonteTela{});
  for (const Caso& c : casos)
    EXPECT_EQ(FuncQuebrarLinhas(Lado, Texto, medidor, c.texto, c.caixa, 5, 4), c.esperado) << c.texto;
}

TEST_F(TextoTest, BlocoDeLinhasComLinhaVazia) {
  C().Fonte.EspVer = 1;  // mm between lines
  const TextoDisposto d = FuncDisporTexto(Lado, Texto, medidor, false, "AB^^C", 10, 5, 4, 4);
  EXPECT_EQ(d.Texto, "AB\r\n\r\nC");
  EXPECT_EQ(LinhasTexto, QStringList({"AB", "", "C"}));
  EXPECT_EQ(C().AlturaLinha, 20);
  EXPECT_EQ(C().EspacoLinhas, 4);
  EXPECT_DOUBLE_EQ(d.LarguraMm, 20 / 4.0);
  EXPECT_DOUBLE_EQ(d.AlturaMm, 3 * 20 / 4.0 + 2 * 1);  // the empty line counts
  EXPECT_EQ(medidor.Fonte().Tamanho, 10);

  C().Efeitos.Rotacao = 1;
  const TextoDisposto girado = FuncDisporTexto(Lado, Texto, medidor, false, "AB^^C", 10, 5, 4, 4);
  EXPECT_DOUBLE_EQ(girado.LarguraMm, d.AlturaMm);
  EXPECT_DOUBLE_EQ(girado.AlturaMm, d.LarguraMm);
}

TEST_F(TextoTest, QuebraDeTextoGiradoUsaAAlturaDaCaixa) {
  C().TextoQuebra = "Caixa";
  C().Efeitos.Rotacao = 3;
  CaixaDeReferencia(40, 160);  // 10 mm wide, 40 mm tall at 4 pixels per mm
  EXPECT_EQ(FuncDisporTexto(Lado, Texto, medidor, false, "AAAA BBBB CCCC", 10, 5, 4, 4).Texto, "AAAA BBBB CCCC");
  C().Efeitos.Rotacao = 0;
  EXPECT_EQ(FuncDisporTexto(Lado, Texto, medidor, false, "AAAA BBBB CCCC", 10, 5, 4, 4).Texto, "AAAA\r\nBBBB\r\nCCCC");
  // The painter's preparation never skips the fitting steps, but a caller may.
  EXPECT_EQ(FuncDisporTexto(Lado, Texto, medidor, true, "AAAA BBBB CCCC", 10, 5, 4, 4).Texto, "AAAA BBBB CCCC");
}

TEST_F(TextoTest, MacrosEEspacoEntreLetras) {
  TMacFon& negrito = C().MacFon[1];
  negrito = {true, true, false, false, false, 0x0000FF, "<b>", "</b>"};
  medidor.DefinirFonte(FonteTela{});
  // A, B and the spaces in the base style, C and D in bold, the marks not at all.
  EXPECT_EQ(FuncLarguraLinha(Lado, Texto, medidor, true, "AB <b>CD</b> E", 5, 4), 5 * 10 + 2 * 13);
  C().Fonte.EspHor = 0.5;  // 2 pixels after every character but the last
  EXPECT_EQ(FuncLarguraLinha(Lado, Texto, medidor, true, "AB <b>CD</b> E", 5, 4), 5 * 10 + 2 * 13 + 6 * 2);
  C().Fonte.EspHor = 0;
  EXPECT_FALSE(medidor.Fonte().Negrito);  // measuring leaves the font as it was

  // Drawing a line that opens the macro leaves the next line bold.
  QImage imagem(200, 50, QImage::Format_RGB32);
  QPainter p(&imagem);
  Tela tela(p, 96);
  ProcEscreverTextoMarcado(tela, 0, 0, true, 4, Lado, Texto, 0, "X <b>Y");
  EXPECT_EQ(C().MacroAtual, 1);
  EXPECT_TRUE(tela.Fonte().Negrito);
  EXPECT_EQ(tela.Fonte().Cor, 0x0000FF);
  EXPECT_EQ(FuncLarguraLinha(Lado, Texto, medidor, false, "ZZ", 5, 4), 2 * 13);
  EXPECT_EQ(C().MacroAtual, 1);
  EXPECT_EQ(FuncLarguraLinha(Lado, Texto, medidor, true, "ZZ", 5, 4), 2 * 10);  // the first line starts plain
  ProcEscreverTextoMarcado(tela, 0, 20, false, 4, Lado, Texto, 0, "Z</b>Z");
  EXPECT_EQ(C().MacroAtual, 0);
  EXPECT_FALSE(tela.Fonte().Negrito);
}

TEST_F(TextoTest, FonteReduzidaParaCaberNaCaixa) {
  C().Fonte.TamanhoInformado = 12;
  C().Fonte.TamanhoComponente = "Caixa";
  C().ConteudoExibido = "ABCDE";
  CaixaDeReferencia(48, 100);  // 5 characters fit up to 9 points
  ProcPrepararTexto(Lado, Texto, medidor, 4, 4);
  EXPECT_EQ(C().Fonte.TamanhoCalculado, 9);
  EXPECT_EQ(C().TextoDisposto, "ABCDE");
  EXPECT_DOUBLE_EQ(C().Largura.Valor, 45 / 4.0);
  EXPECT_DOUBLE_EQ(C().Altura.Valor, 18 / 4.0);
  EXPECT_DOUBLE_EQ(C().Fonte.SimAlt, 18 / 4.0);  // the line height in mm

  CaixaDeReferencia(2, 100);  // nothing fits: the smallest size
  ProcPrepararTexto(Lado, Texto, medidor, 4, 4);
  EXPECT_EQ(C().Fonte.TamanhoCalculado, 1);

  C().Fonte.TamanhoComponente.clear();
  ProcPrepararTexto(Lado, Texto, medidor, 4, 4);
  EXPECT_EQ(C().Fonte.TamanhoCalculado, 12);
}

TEST_F(TextoTest, LinhaComoImagem) {
  C().Fonte.SimMet = true;
  C().Fonte.SimLar = 1.5;
  // 4 characters at 10 points: a 40 x 20 picture, 5 mm high at 4 pixels per
  // mm, stretched by 1.5.
  EXPECT_EQ(FuncLarguraLinha(Lado, Texto, medidor, true, "ABCD", 5, 4), 60);
  EXPECT_EQ(FuncAlturaLinha(Lado, Texto, medidor, "ABCD", 5, 4), 20);
  EXPECT_EQ(medidor.medicoes, 0);  // measured on the text work bitmap, not the canvas
}

TEST_F(TextoTest, AlturaDaLinhaComoImagemAjustadaACaixa) {
  C().Fonte.SimMet = true;
  C().Fonte.TamanhoComponente = "Caixa";
  C().ConteudoExibido = "ABCD";
  CaixaDeReferencia(100, 30);
  // Line height round(4 h) <= 30 up to 7.6 mm; width 8 h <= 100 would allow more.
  ProcPrepararTexto(Lado, Texto, medidor, 4, 4);
  EXPECT_NEAR(C().Fonte.SimAlt, 7.6, 1e-9);
  EXPECT_EQ(C().Fonte.TamanhoCalculado, 10);  // the font size stays

  CaixaDeReferencia(100, 0);  // not even 0.2 mm fits
  ProcPrepararTexto(Lado, Texto, medidor, 4, 4);
  EXPECT_DOUBLE_EQ(C().Fonte.SimAlt, 0.1);
}

TEST_F(TextoTest, TextoVazioComoImagemTermina) {
  C().Fonte.SimMet = true;
  C().Fonte.TamanhoComponente = "Caixa";
  C().ConteudoExibido = "";
  CaixaDeReferencia(100, 30);
  ProcPrepararTexto(Lado, Texto, medidor, 4, 4);
  // An empty text fits at every height: the search ends at the box's larger side.
  EXPECT_NEAR(C().Fonte.SimAlt, 25, 1e-6);
  EXPECT_DOUBLE_EQ(C().Largura.Valor, 0);
}

TEST_F(TextoTest, LinhaRenderizadaNoBitmapDeTexto) {
  DefinirMedidorBitmapTexto(nullptr);
  C().Cor.Cor = 0x00FF00;
  C().Fonte.Cor = 0x000000;
  C().Fonte.TamanhoCalculado = 20;
  const QImage& linha = FuncImagemLinhaTexto(Lado, Texto, "HH");
  MedidorFonte real(PixelsPorPolegadaTela);
  real.DefinirFonte(FuncFonteComponente(C(), 20));
  EXPECT_EQ(linha.width(), real.LarguraTexto("HH"));
  EXPECT_EQ(linha.height(), real.AlturaTexto("HH"));
  EXPECT_EQ(linha.pixel(0, 0), qRgb(0, 255, 0));  // the fill colour around the letters
  bool escuro = false;
  for (int x = 0; x < linha.width() && !escuro; ++x)
    escuro = linha.pixel(x, linha.height() / 2) == qRgb(0, 0, 0);
  EXPECT_TRUE(escuro);
  ProcLiberarBitmapsTrabalho();
  EXPECT_TRUE(BitmapTexto.isNull());
}
