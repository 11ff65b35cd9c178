/*
 * Turns a component's text into measured lines and, when asked, searches for the font size or line
 * height that fits another component's box. ProcPrepararTexto drives it: it fits the size, lays
 * the text out once more and stores the result in the component. Every layout, trials included,
 * overwrites LinhasTexto and the component's line height and spacing, so the final layout must
 * come after the search. Reference boxes are read from LayoutComponentes, which must already hold
 * them.
 */
#include "engine/texto/TextoDisposicao.h"

#include <algorithm>
#include <cmath>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/texto/TextoLinhas.h"
#include "engine/projeto/Projeto.h"

namespace {

bool Girado(const TPropriedadesComponente& c) { return c.Efeitos.Rotacao == 1 || c.Efeitos.Rotacao == 3; }

// The reference's covering box along the text's lines: its width, or its
// height for a text turned 90 or 270 degrees.
int CaixaLinhas(const TPropriedadesComponente& c, int referencia) {
  const TLayoutComponente& e = LayoutComponentes[referencia];
  return Girado(c) ? e.AlturaTotal : e.LarguraTotal;
}

bool Vazio(const QString& t) { return FuncAparar(t).isEmpty(); }

}  // namespace

QString FuncAbreviarNomes(int lado, int k, MedidorTexto& tela, const QString& texto, int caixa, double simAlt,
                          double escalaX) {
  QString t = FuncRetirarCircunflexoFinal(texto);
  // Positions are counted from 1 as in the rule: t[i] is t.at(i - 1).
  for (qsizetype c = t.size() + 1; c >= 2; --c) {
    // Measured before each shortening, so words nearer the end go first and the rest stay whole
    // once the text fits.
    if (FuncLarguraLinha(lado, k, tela, true, t, simAlt, escalaX) < caixa) break;
    const qsizetype f = c - 1;
    // Here f must be a non-letter with more text after it, which keeps the last word out.
    if (f > t.size() || FuncLetra(t.at(f - 1)) || Vazio(t.mid(f))) continue;
    qsizetype g = f - 1;
    while (g >= 1 && (FuncLetra(t.at(g - 1)) || Vazio(t.left(g - 1)))) --g;
    // Reaching the start means that this is the first word, which stays.
    if (g < 1) break;
    // The word between g and f keeps its first letter and a full stop.
    if (f - g > 4) t = t.left(g + 1) + u'.' + t.mid(f - 1);
  }
  return t;
}

QString FuncQuebrarLinhas(int lado, int k, MedidorTexto& tela, const QString& texto, int caixa, double simAlt,
                          double escalaX) {
  QString t = texto;
  qsizetype s = 0;   // the current line starts after position s
  qsizetype k0 = 0;  // candidate break, 0 none
  for (qsizetype i = 1; i <= t.size(); ++i) {
    const QChar ch = t.at(i - 1);
    if (ch == u'^') {
      s = i;
      k0 = 0;
      continue;
    }
    if (ch == u' ' && i > 1 && t.at(i - 2) != u' ' && t.at(i - 2) != u'^') {
      k0 = i;
      continue;
    }
    // When an overlong word has put the break ahead of i, the line counts as empty until i reaches
    // it, so the word's rest is not measured as a new line.
    const QString linha = i > s ? t.mid(s, i - s) : QString();
    // With one unit per character and a box of 6, "AB CD EF" fails at position 7 and breaks at 6,
    // giving "AB CD^EF".
    if (FuncLarguraLinha(lado, k, tela, s == 0, linha, simAlt, escalaX) < caixa) continue;
    qsizetype quebra = k0;
    if (quebra == 0) {
      for (qsizetype j = i; j <= t.size() && quebra == 0; ++j)
        if (t.at(j - 1) == u' ' || t.at(j - 1) == u'^') quebra = j;
      // An overlong last word has no later blank, so it stays as it is.
      if (quebra == 0) break;
    }
    t[quebra - 1] = u'^';
    qsizetype espacos = 0;
    while (quebra + espacos < t.size() && t.at(quebra + espacos) == u' ') ++espacos;
    t.remove(quebra, espacos);
    // The characters after the break moved left with the spaces removed.
    if (quebra < i) i -= espacos;
    s = quebra;
    k0 = 0;
  }
  return t;
}

TextoDisposto FuncDisporTexto(int lado, int k, MedidorTexto& tela, bool pularAjustes, const QString& texto,
                              int tamanhoFonte, double simAlt, double escalaY, double escalaX) {
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  c.EspacoLinhas = int(std::nearbyint(c.Fonte.EspVer * escalaY));
  c.AlturaLinha = 0;
  // The font goes first: abbreviating and wrapping measure in it.
  MedidorTexto& medidor = c.Fonte.SimMet ? MedidorBitmapTexto() : tela;
  medidor.DefinirFonte(FuncFonteComponente(c, tamanhoFonte));

  QString t = texto;
  if (!pularAjustes) {
    if (const int r = FuncComponenteDoLado(lado, 0, c.AbreviarNomes); r > 0)
      t = FuncAbreviarNomes(lado, k, medidor, t, CaixaLinhas(c, r), simAlt, escalaX);
    if (const int r = FuncComponenteDoLado(lado, 0, c.TextoQuebra); r > 0)
      t = FuncQuebrarLinhas(lado, k, medidor, t, CaixaLinhas(c, r), simAlt, escalaX);
  }

  LinhasTexto = FuncTextoParaLinhas(t);
  int maior = 0;
  for (qsizetype i = 0; i < LinhasTexto.size(); ++i) {
    const QString& linha = LinhasTexto.at(i);
    if (linha.isEmpty()) continue;
    maior = std::max(maior, FuncLarguraLinha(lado, k, medidor, i == 0, linha, simAlt, escalaX));
    // The height of the last non-empty line stands for every line, blank ones included, in the
    // block's height.
    c.AlturaLinha = FuncAlturaLinha(lado, k, medidor, linha, simAlt, escalaY);
  }

  TextoDisposto d;
  const qsizetype n = LinhasTexto.size();
  if (n > 0) {
    d.LarguraMm = maior / escalaX;
    // Three lines of 40 pixels at 10 pixels per mm with 1 mm between them give 12 + 2 = 14 mm.
    d.AlturaMm = n * c.AlturaLinha / escalaY + (n - 1) * c.Fonte.EspVer;
  }
  if (Girado(c)) std::swap(d.LarguraMm, d.AlturaMm);
  d.Texto = LinhasTexto.join(QStringLiteral("\r\n"));
  return d;
}

AjusteFonte FuncCalcularTamanhoFonte(MedidorTexto& tela, int lado, int k, int largura, int altura,
                                     const QString& texto, double escalaX, double escalaY) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  AjusteFonte a{c.Fonte.TamanhoCalculado > 0 ? c.Fonte.TamanhoCalculado : c.Fonte.TamanhoInformado, c.Fonte.SimAlt};
  auto cabe = [&](int tamanho, double simAlt) {
    const TextoDisposto d = FuncDisporTexto(lado, k, tela, false, texto, tamanho, simAlt, escalaY, escalaX);
    // The sizes come already swapped for turned text, so they compare directly with the box in
    // pixels.
    return d.AlturaMm * escalaY <= altura && d.LarguraMm * escalaX <= largura;
  };
  if (!c.Fonte.SimMet) {
    a.Tamanho = 1;
    for (int tamanho = c.Fonte.TamanhoInformado; tamanho >= 1; --tamanho)
      if (cabe(tamanho, c.Fonte.SimAlt)) {
        a.Tamanho = tamanho;
        break;
      }
    return a;
  }
  // A line taller than the box's larger side fits in no turn; an empty text
  // fits at every height, so this is where the search must end.
  const double limite = std::max(largura / escalaX, altura / escalaY) + 1e-9;
  a.SimAlt = 0.1;
  // A box of 300 x 100 pixels at 10 pixels per mm ends the search at 30 mm; the first height that
  // does not fit ends it sooner.
  for (double simAlt = 0.2; simAlt <= limite && cabe(a.Tamanho, simAlt); simAlt += 0.1) a.SimAlt = simAlt;
  return a;
}

void ProcPrepararTexto(int lado, int k, MedidorTexto& tela, double escalaX, double escalaY) {
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  // Without this, a size from an earlier fit would stay in use once no component is named to fit.
  c.Fonte.TamanhoCalculado = c.Fonte.TamanhoInformado;
  if (const int r = FuncComponenteDoLado(lado, 0, c.Fonte.TamanhoComponente); r > 0) {
    const TLayoutComponente& e = LayoutComponentes[r];
    const AjusteFonte a =
        FuncCalcularTamanhoFonte(tela, lado, k, e.LarguraTotal, e.AlturaTotal, c.ConteudoExibido, escalaX, escalaY);
    c.Fonte.TamanhoCalculado = a.Tamanho;
    c.Fonte.SimAlt = a.SimAlt;
  }
  const TextoDisposto d = FuncDisporTexto(lado, k, tela, false, c.ConteudoExibido, c.Fonte.TamanhoCalculado,
                                          c.Fonte.SimAlt, escalaY, escalaX);
  c.TextoDisposto = d.Texto;
  c.Largura.Valor = d.LarguraMm;
  c.Altura.Valor = d.AlturaMm;
  // Needs the line height of the layout just made: 40 pixels at 10 pixels per mm give 4 mm. For
  // lines drawn as pictures SimAlt is an input and stays.
  if (!c.Fonte.SimMet) c.Fonte.SimAlt = c.AlturaLinha / escalaY;
}
