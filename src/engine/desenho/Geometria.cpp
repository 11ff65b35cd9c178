/*
 * Turns the size, alignment and repetition rules of a component into millimetres, and those into
 * the pixel rectangles of its copies. ProcDisporComponente resolves the size first and then the
 * place; FuncRetanguloPixels reads both results, and ProcRegistrarLayout stores the boxes it
 * gives. Everything passes through Projeto and LayoutComponentes, indexed by the same k. The
 * stored boxes are what other components align to, repeat over and are clipped by, so each
 * function works from what earlier calls left there.
 */
#include "engine/desenho/Geometria.h"

#include <algorithm>

#include "engine/desenho/Escalas.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/Normalizacao.h"
#include "engine/desenho/Primitivas.h"
#include "engine/desenho/Tela.h"
#include "engine/papel/Papel.h"
#include "engine/projeto/Projeto.h"

namespace {

constexpr quint8 DimensaoInformado = 0;
constexpr quint8 DimensaoProporcional = 1;
constexpr quint8 DimensaoOrigem = 2;
constexpr quint8 DimensaoOutroEixo = 3;  // "Altura Atual" for the width, "Largura Atual" for the height

// First pass: the rules that need nothing of the other axis.
bool PrimeiraPassagem(const TComponenteDimensao& d, double referencia, double ajuste, double& valor) {
  // With a factor of 0.5, a reference of 80 mm and 2 to add, DimensaoOrigem gives 42. For the
  // other two styles valor stays untouched and false is returned, which tells FuncTamanhoPrevisto
  // that the side is still unknown.
  if (d.Estilo == DimensaoInformado)
    valor = d.Fator * d.Valor + d.Somar + ajuste;
  else if (d.Estilo == DimensaoOrigem)
    valor = d.Fator * referencia + d.Somar + ajuste;
  else
    return false;
  return true;
}

// Second pass: in proportion to the natural size, or the other axis itself.
void SegundaPassagem(TComponenteDimensao& d, double outro, double naturalEste, double naturalOutro, bool real,
                     double ajuste, double& valor) {
  if (d.Estilo == DimensaoProporcional) {
    // With a factor of 1, another side of 30 mm and a natural size of 400 by 300, the width is 40.
    // d.Valor keeps that 40 without d.Somar and ajuste, so they are not added twice when the
    // stored value is used as the fallback. The test on naturalOutro also prevents a division by
    // zero.
    if (real && naturalOutro > 0) {
      valor = d.Fator * outro * naturalEste / naturalOutro;
      d.Valor = valor;
    } else {
      valor = d.Valor;
    }
    valor += d.Somar + ajuste;
  } else if (d.Estilo == DimensaoOutroEixo) {
    valor = d.Fator * outro + d.Somar + ajuste;
  }
}

// Position inside the reference of size `referencia` by one alignment.
double Alinhar(const TComponenteAlinhaX& a, double referencia, double total) {
  // In a reference of 100 with copies covering 30, style 1 gives 35, style 2 gives 0 inside or -30
  // just outside, and style 3 gives 70 inside or 100 just outside. Lado 0 means inside.
  switch (a.Estilo) {
    case 1: return (referencia - total) / 2;                   // "Centralizado"
    case 2: return a.Lado == 0 ? 0 : -total;                   // "Esquerda" / "Topo"
    case 3: return a.Lado == 0 ? referencia - total : referencia;  // "Direita" / "Base"
    default: return a.Valor;                                   // "Informado"
  }
}

// A step that rounds to no pixel, or runs backwards, still counts by its
// size: a copy per pixel at the least, never a division by zero.
int RepeticoesPorReferencia(int referencia, double escala, double passo, bool horizontal) {
  const TLayoutComponente& r = LayoutComponentes[referencia];
  // The integer division drops the remainder, and the 2 added makes up for it with a copy to
  // spare: a box of 100 pixels with a step of 30 gives 3 + 2 = 5 copies.
  const int pixels = std::max(1, std::abs(FuncPixels(true, escala, passo)));
  return (horizontal ? r.LarguraTotal : r.AlturaTotal) / pixels + 2;
}

}  // namespace

double FuncValorInformado(const TComponenteAlinhaX& a, double posicao) {
  // Undoes the sum made in ProcPosicionarComponente: position 12 with 2 to add was typed as 10.
  return a.Estilo == 0 ? posicao - a.Somar : posicao;
}

double FuncValorInformado(const TComponenteDimensao& d, double tamanho) {
  // Inverse of PrimeiraPassagem for a typed size: 42 with 2 to add and a factor of 2 gives 20. A
  // factor of zero or less cannot be undone, so the size itself is returned.
  return d.Estilo == DimensaoInformado && d.Fator > 0 ? (tamanho - d.Somar) / d.Fator : tamanho;
}

void ProcResolverDimensoes(int lado, int k, int larguraNatural, int alturaNatural, bool imagemReal) {
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  if (c.Tipo == TipoComponenteBase) {
    ProcAjustarPapelLados();
    return;
  }
  const bool real = c.Tipo != TipoComponenteImagem || imagemReal;
  const TLado& l = Projeto.Lados[lado];
  // An empty or unknown reference name falls back to component 1.
  const int refLargura = FuncComponenteDoLado(lado, 1, c.Largura.Componente);
  const int refAltura = FuncComponenteDoLado(lado, 1, c.Altura.Componente);
  c.Largura.Referencia = refLargura;
  c.Altura.Referencia = refAltura;
  // Starts from the last calculated size, because a side that the first pass skips must still have
  // a value for the other side to read in the second.
  double largura = c.Largura.Calculado;
  double altura = c.Altura.Calculado;
  PrimeiraPassagem(c.Largura, l.Componentes[refLargura].Largura.Calculado, c.Imagem.AjsL, largura);
  PrimeiraPassagem(c.Altura, l.Componentes[refAltura].Altura.Calculado, c.Imagem.AjsA, altura);
  // The width goes first, so a height that depends on it sees the new width. When both sides
  // depend on each other, the width is taken from the height of the previous call.
  SegundaPassagem(c.Largura, altura, larguraNatural, alturaNatural, real, c.Imagem.AjsL, largura);
  SegundaPassagem(c.Altura, largura, alturaNatural, larguraNatural, real, c.Imagem.AjsA, altura);
  c.Largura.Calculado = largura;
  c.Altura.Calculado = altura;
}

TTamanhoPrevisto FuncTamanhoPrevisto(int lado, int k) {
  const TLado& l = Projeto.Lados[lado];
  const TPropriedadesComponente& c = l.Componentes[k];
  TTamanhoPrevisto t{c.Largura.Calculado, c.Altura.Calculado};
  // Only a side without a calculated size is worked out here, with no picture adjustment, and
  // nothing is written back to the component.
  if (t.Largura <= 0) {
    const int ref = FuncComponenteDoLado(lado, 1, c.Largura.Componente);
    if (!PrimeiraPassagem(c.Largura, l.Componentes[ref].Largura.Calculado, 0, t.Largura)) t.Largura = 0;
  }
  if (t.Altura <= 0) {
    const int ref = FuncComponenteDoLado(lado, 1, c.Altura.Componente);
    if (!PrimeiraPassagem(c.Altura, l.Componentes[ref].Altura.Calculado, 0, t.Altura)) t.Altura = 0;
  }
  // A negative amount to add can push a side below zero: 5 - 8 = -3 becomes 0.
  t.Largura = std::max(t.Largura, 0.0);
  t.Altura = std::max(t.Altura, 0.0);
  return t;
}

void ProcPosicionarComponente(int lado, int k, double escalaX, double escalaY) {
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  TLayoutComponente& e = LayoutComponentes[k];
  const int refX = FuncComponenteDoLado(lado, 1, c.AlinhamentoX.Componente);
  const int refY = FuncComponenteDoLado(lado, 1, c.AlinhamentoY.Componente);
  // The default here is 0, not 1: without a named reference the repetition count stored in the
  // component stays as it is.
  const int repX = FuncComponenteDoLado(lado, 0, c.RepeticaoX.Componente);
  const int repY = FuncComponenteDoLado(lado, 0, c.RepeticaoY.Componente);
  c.AlinhamentoX.Referencia = refX;
  c.AlinhamentoY.Referencia = refY;
  c.RepeticaoX.Referencia = repX;
  c.RepeticaoY.Referencia = repY;

  // The references' boxes as the last drawing laid them out.
  const double refXmm = LayoutComponentes[refX].X;
  // The box is stored in pixels and the alignment works in millimetres, so the scale must be the
  // one the box was drawn at, and not zero.
  const double refLargura = LayoutComponentes[refX].LarguraTotal / escalaX;
  const double refYmm = LayoutComponentes[refY].Y;
  const double refAltura = LayoutComponentes[refY].AlturaTotal / escalaY;

  const double largura = c.Largura.Calculado;
  const double altura = c.Altura.Calculado;
  const double passoX = largura + c.RepeticaoX.Somar;
  const double passoY = altura + c.RepeticaoY.Somar;
  if (repX > 0) c.RepeticaoX.Vezes = RepeticoesPorReferencia(repX, escalaX, passoX, true);
  if (repY > 0) c.RepeticaoY.Vezes = RepeticoesPorReferencia(repY, escalaY, passoY, false);
  e.RepeticoesX = c.RepeticaoX.Vezes;
  e.RepeticoesY = c.RepeticaoY.Vezes;

  const int nx = c.RepeticaoX.Vezes;
  const int ny = c.RepeticaoY.Vezes;
  // The gap counts only between copies: 3 copies of 20 with 5 between them cover 70, not 75.
  const double totalLargura = nx * largura + (nx - 1) * c.RepeticaoX.Somar;
  const double totalAltura = ny * altura + (ny - 1) * c.RepeticaoY.Somar;

  double x = Alinhar(c.AlinhamentoX, refLargura, totalLargura) + c.AlinhamentoX.Somar + c.Imagem.AjsX;
  double y = Alinhar(c.AlinhamentoY, refAltura, totalAltura) + c.AlinhamentoY.Somar + c.Imagem.AjsY;
  // The dialog then shows where the component really is; a picture's own
  // adjustment is not the design's, so it keeps the stored value. A value
  // typed under "Informado" is the design itself, with its "+ ou -" kept
  // apart.
  if (c.Imagem.AjsX == 0 && c.AlinhamentoX.Estilo != 0) c.AlinhamentoX.Valor = x;
  if (c.Imagem.AjsY == 0 && c.AlinhamentoY.Estilo != 0) c.AlinhamentoY.Valor = y;
  c.AlinhamentoX.Calculado = x;
  c.AlinhamentoY.Calculado = y;
  // Calculado is relative to the reference, while the layout entry adds the reference's own
  // position: 10 + 35 puts the component at 45.
  e.X = refXmm + x;
  e.Y = refYmm + y;
}

void ProcDisporComponente(int lado, int k, double escalaX, double escalaY, int larguraNatural, int alturaNatural,
                          bool imagemReal) {
  // Sizing must come before placing, which reads the calculated sizes for its steps and totals.
  // The size rules run once; only normalising and placing are repeated.
  ProcResolverDimensoes(lado, k, larguraNatural, alturaNatural, imagemReal);
  ProcNormalizarComponente(lado, k);
  ProcPosicionarComponente(lado, k, escalaX, escalaY);
  ProcNormalizarComponente(lado, k);
  ProcPosicionarComponente(lado, k, escalaX, escalaY);
}

RetanguloPixels FuncRetanguloPixels(int lado, int k, int x, int y, int origemX, int origemY, double escalaX,
                                    double escalaY, int modo) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  const TLayoutComponente& e = LayoutComponentes[k];
  const double largura = c.Largura.Calculado;
  const double altura = c.Altura.Calculado;
  RetanguloPixels r;
  // Each copy is converted from its own distance in millimetres, not from the pixels of the copy
  // before, so rounding does not build up. Copy 3 of a 20 mm width with 5 to add and X at 10
  // starts at 2 * 25 + 10 = 60 mm.
  r.Left = FuncPixels(false, escalaX, (x - 1) * (largura + c.RepeticaoX.Somar) + e.X) + origemX;
  r.Top = FuncPixels(false, escalaY, (y - 1) * (altura + c.RepeticaoY.Somar) + e.Y) + origemY;
  r.Width = FuncPixels(true, escalaX, largura);
  r.Height = FuncPixels(true, escalaY, altura);
  if (modo != ModoPinturaImpressora) {
    if (c.RepeticaoX.Vezes > 1) ++r.Width;
    if (c.RepeticaoY.Vezes > 1) ++r.Height;
  }
  r.Right = r.Left + r.Width;
  r.Bottom = r.Top + r.Height;
  return r;
}

void ProcRegistrarLayout(int lado, int k, int x, int y, const RetanguloPixels& r, double escalaX, double escalaY) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  TLayoutComponente& e = LayoutComponentes[k];
  // Copy (1, 1) must be recorded first: it replaces the box of the previous drawing, which the
  // minimums below would otherwise keep.
  if (x == 1 && y == 1) {
    e.Left = r.Left;
    e.Top = r.Top;
    e.Width = r.Width;
    e.Height = r.Height;
  }
  e.Left = std::min(e.Left, r.Left);
  e.Top = std::min(e.Top, r.Top);
  e.Right = r.Right;
  e.Bottom = r.Bottom;
  e.LarguraTotal = e.Right - e.Left;
  e.AlturaTotal = e.Bottom - e.Top;
  e.CurvaX = FuncPixels(false, escalaX, c.Contorno.CurvaX);
  e.CurvaY = FuncPixels(false, escalaY, c.Contorno.CurvaY);
}

void ProcRecortarLimitador(Tela& tela, int lado, int k) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  if (c.Tipo == TipoComponenteBase) {
    ProcResetRectRgn(tela);
    return;
  }
  // Uses the limiting component's covering box over all its copies, so that component must have
  // been recorded before this call.
  const TLayoutComponente& l = LayoutComponentes[FuncComponenteDoLado(lado, 1, c.ComponenteLimitador)];
  ProcCreateRectRgn(tela, l.Left, l.Top, l.Right + 1, l.Bottom + 1, l.CurvaX, l.CurvaY);
}

TIntervaloCopias FuncCopiasAlcancam(int n, const std::function<std::pair<int, int>(int)>& extensao, int minimo,
                                    int maximo) {
  if (n < 1 || minimo >= maximo) return {};
  const auto antes = [&](int i) { return extensao(i).second <= minimo; };
  const auto alem = [&](int i) { return extensao(i).first >= maximo; };
  // The first copy for which the test holds, over copies where it fails and
  // then holds; n + 1 when it never does.
  const auto primeiraQue = [n](const auto& teste) {
    // The answer stays within de..ate. Position n + 1 is never tested, since meio is always below
    // ate, so extensao is not asked for a copy that does not exist.
    int de = 1, ate = n + 1;
    while (de < ate) {
      const int meio = de + (ate - de) / 2;
      if (teste(meio))
        ate = meio;
      else
        de = meio + 1;
    }
    return de;
  };
  // Copies 30 wide starting at 0, 30, 60 and so on, against the area 50..100: copy 2 is the first
  // to end after 50 and copy 5 the first to start at 100 or later, so 2..4 is returned.
  if (extensao(1).first <= extensao(n).first)  // forwards: copies before the area come first
    return {primeiraQue([&](int i) { return !antes(i); }), primeiraQue(alem) - 1};
  // Running backwards, the copies beyond the area come first and the two tests swap roles. If no
  // copy reaches the area, the result has Primeira above Ultima.
  return {primeiraQue([&](int i) { return !alem(i); }), primeiraQue(antes) - 1};
}

TCopiasVisiveis FuncCopiasVisiveis(int lado, int k, int origemX, int origemY, double escalaX, double escalaY, int modo,
                                   const TAreaPixels& area) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  const auto copia = [&](int x, int y) {
    return FuncRetanguloPixels(lado, k, x, y, origemX, origemY, escalaX, escalaY, modo);
  };
  TCopiasVisiveis v;
  v.X = FuncCopiasAlcancam(
      std::max(1, c.RepeticaoX.Vezes),
      [&](int x) {
        // Left and right do not depend on the row, so row 1 stands for all of them; the rows below
        // are likewise measured on column 1.
        const RetanguloPixels r = copia(x, 1);
        return std::pair{r.Left, r.Right};
      },
      area.Esquerda, area.Direita);
  v.Y = FuncCopiasAlcancam(
      std::max(1, c.RepeticaoY.Vezes),
      [&](int y) {
        const RetanguloPixels r = copia(1, y);
        return std::pair{r.Top, r.Bottom};
      },
      area.Topo, area.Fundo);
  return v;
}

void ProcRegistrarLayoutAte(int lado, int k, int x, int y, int origemX, int origemY, double escalaX, double escalaY,
                            int modo) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  const auto registrar = [&](int cx, int cy) {
    ProcRegistrarLayout(lado, k, cx, cy,
                        FuncRetanguloPixels(lado, k, cx, cy, origemX, origemY, escalaX, escalaY, modo), escalaX,
                        escalaY);
  };
  registrar(1, 1);
  // With a negative step the leftmost copy is the last of a full row, which row y may not reach:
  // stopping at (2, 3) of 5 columns, copy (5, 2) supplies the least left.
  if (y > 1) registrar(std::max(1, c.RepeticaoX.Vezes), y - 1);
  // Has to be the last call, as right and bottom are taken from the latest copy recorded.
  registrar(x, y);
}
