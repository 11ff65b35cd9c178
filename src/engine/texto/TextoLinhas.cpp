/*
 * Measures lines of component text and holds the walk that separates marks from characters. A
 * width comes by one of three routes: a picture line is measured on the work bitmap and scaled, a
 * line with spacing or macros is summed character by character, and a plain line is measured
 * whole. The walk reports through callbacks and keeps the macro in the caller's variable.
 */
#include "engine/texto/TextoLinhas.h"

#include <cmath>

#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/projeto/Projeto.h"

FonteTela FuncFonteComponente(const TPropriedadesComponente& c, int tamanho) {
  FonteTela f;
  f.Nome = c.Fonte.Nome;
  f.Tamanho = tamanho;
  f.Cor = c.Fonte.Cor;
  f.Negrito = c.Fonte.Negrito;
  f.Italico = c.Fonte.Italico;
  f.Sublinhado = c.Fonte.Sublinhado;
  f.Riscado = c.Fonte.Riscado;
  return f;
}

FonteTela FuncFonteMacro(const FonteTela& fonte, const TPropriedadesComponente& c, int macro, bool desenhando) {
  FonteTela f = fonte;
  // MacFon is indexed by the macro number itself, so a number outside 1 to 3 must not reach it and
  // takes the base style instead.
  if (macro >= 1 && macro <= 3) {
    const TMacFon& m = c.MacFon[macro];
    f.Negrito = m.Neg;
    f.Italico = m.Ita;
    f.Sublinhado = m.Sub;
    f.Riscado = m.Ris;
    if (desenhando) f.Cor = m.Cor;
  } else {
    f.Negrito = c.Fonte.Negrito;
    f.Italico = c.Fonte.Italico;
    f.Sublinhado = c.Fonte.Sublinhado;
    f.Riscado = c.Fonte.Riscado;
    if (desenhando) f.Cor = c.Fonte.Cor;
  }
  return f;
}

bool FuncTextoMarcado(const TPropriedadesComponente& c) {
  if (c.Fonte.EspHor != 0) return true;
  for (const TMacFon& m : c.MacFon)
    if (m.Exe) return true;
  return false;
}

void ProcPercorrerMarcas(const TPropriedadesComponente& c, int& macro, const QString& linha,
                         const std::function<void(int macro)>& estilo,
                         const std::function<void(QChar caractere, bool ultimo)>& caractere) {
  const QStringView texto(linha);
  qsizetype p = 0;
  while (p < texto.size()) {
    const QStringView resto = texto.mid(p);
    // Start marks count only while no macro is in force, so macros do not nest: inside macro 1 the
    // start mark of macro 2 goes out as ordinary text. Empty marks are passed over because they
    // would match at every position.
    if (macro == 0) {
      int abriu = 0;
      for (int m = 1; m <= 3 && abriu == 0; ++m)
        if (c.MacFon[m].Exe && !c.MacFon[m].Ini.isEmpty() && resto.startsWith(c.MacFon[m].Ini)) abriu = m;
      if (abriu != 0) {
        // With "*" as both start and end mark of macro 1, "a*b*c" gives a, style 1, b, style 0, c.
        macro = abriu;
        estilo(macro);
        p += c.MacFon[abriu].Ini.size();
        continue;
      }
    } else if (macro >= 1 && macro <= 3 && !c.MacFon[macro].Fim.isEmpty() && resto.startsWith(c.MacFon[macro].Fim)) {
      p += c.MacFon[macro].Fim.size();
      macro = 0;
      estilo(0);
      continue;
    }
    caractere(texto[p], p == texto.size() - 1);
    ++p;
  }
}

static int LarguraMarcada(const TPropriedadesComponente& c, MedidorTexto& medidor, bool primeiraLinha,
                          const QString& linha, double escalaX) {
  const FonteTela antes = medidor.Fonte();
  const int espaco = int(std::nearbyint(c.Fonte.EspHor * escalaX));
  int macro = primeiraLinha ? 0 : c.MacroAtual;
  auto estilo = [&](int m) { medidor.DefinirFonte(FuncFonteMacro(antes, c, m, false)); };
  estilo(macro);
  int largura = 0;
  // Three characters 10 pixels wide with a spacing of 2 add up to 10 + 2 + 10 + 2 + 10 = 34.
  ProcPercorrerMarcas(c, macro, linha, estilo, [&](QChar ch, bool ultimo) {
    largura += medidor.LarguraTexto(QString(ch)) + (ultimo ? 0 : espaco);
  });
  medidor.DefinirFonte(antes);
  return largura;
}

int FuncLarguraLinha(int lado, int k, MedidorTexto& medidor, bool primeiraLinha, const QString& linha, double simAlt,
                     double escalaX) {
  if (linha.isEmpty()) return 0;
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  if (!c.Fonte.SimMet) {
    if (FuncTextoMarcado(c)) return LarguraMarcada(c, medidor, primeiraLinha, linha, escalaX);
    return medidor.LarguraTexto(linha);
  }
  // The line's picture scaled to SimAlt mm high, then stretched by the width factor.
  MedidorTexto& bitmap = MedidorBitmapTexto();
  const int largura = bitmap.LarguraTexto(linha);
  const int altura = bitmap.AlturaTexto(linha);
  if (altura <= 0) return 0;
  return int(std::nearbyint(largura * simAlt * escalaX * c.Fonte.SimLar / altura));
}

int FuncAlturaLinha(int lado, int k, MedidorTexto& medidor, const QString& linha, double simAlt, double escalaY) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  // This height does not depend on the line, so an empty line keeps it although its width is 0.
  if (c.Fonte.SimMet) return int(std::nearbyint(simAlt * escalaY));
  return medidor.AlturaTexto(linha);
}
