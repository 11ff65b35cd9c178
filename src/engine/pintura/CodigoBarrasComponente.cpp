/*
 * Turns a component's record into a barcode bitmap in two stages. The fields and the displayed
 * content become encoder parameters and then a plan, and the plan is drawn and given the
 * component's effects. The plan can thus be examined, or drawn another way, before any bitmap
 * exists. Planning goes through one shared encoder object.
 */
#include "engine/pintura/CodigoBarrasComponente.h"

#include "engine/barras/DesenhoBarras.h"
#include "engine/barras/GeracaoCodigoBarras.h"
#include "engine/barras/codificacao/KpBarcode.h"
#include "engine/barras/MensagensCodigoBarras.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/Tela.h"
#include "engine/imagens/EfeitosBitmap.h"
#include "engine/projeto/Componente.h"

namespace {

constexpr quint8 LarguraProporcional = 1;

TKpBarcode CriarKpBarcode() {
  TKpBarcode b;
  b.SetModul(4);
  b.SetRatio(2);
  b.SetTyp(bcCode39);
  QFont fonte(QStringLiteral("MS Sans Serif"));
  fonte.setPointSize(8);
  b.SetShowTextFont(fonte);
  return b;
}

// The content's lines ("^" between them, "¤" for a "^" of a line) as the
// line breaks that start the barcode's segments.
QString TextoComQuebras(const QString& conteudo) {
  QString r = conteudo;
  // Separators must become breaks before "¤" is restored, or a restored "^" would split its line
  // too: "A^B¤C" gives "A", a break, then "B^C".
  r.replace(u'^', QStringLiteral("\r\n"));
  r.replace(QChar(0x00A4), u'^');
  return r;
}

ParametrosCodigoBarras Parametros(const TPropriedadesComponente& c) {
  const TComponenteCodigoBarras& cb = c.CodigoBarras;
  ParametrosCodigoBarras p;
  p.Texto = TextoComQuebras(c.ConteudoExibido);
  p.Padrao = cb.Padrao;
  p.ProporBarras = cb.ProporBarras;
  p.EAN14MskFmt = cb.EAN14MskFmt;
  p.EAN14SpcSep = cb.EAN14SpcSep;
  p.EAN14MarLat = cb.EAN14MarLat;
  p.EAN14TrcVer = cb.EAN14TrcVer;
  p.EAN14TrcHor = cb.EAN14TrcHor;
  p.EAN14LeiHum = cb.EAN14LeiHum;
  p.LeituraHumana = cb.LeituraHumana;
  p.FonteNome = c.Fonte.Nome;
  p.FonteTamanho = c.Fonte.TamanhoInformado;
  p.FonteNegrito = c.Fonte.Negrito;
  p.FonteItalico = c.Fonte.Italico;
  p.FonteSublinhado = c.Fonte.Sublinhado;
  p.FonteRiscado = c.Fonte.Riscado;
  p.FonteCor = FuncCorTela(c.Fonte.Cor);
  p.CorEstilo = c.Cor.Estilo;
  p.CorCor = FuncCorTela(c.Cor.Cor);
  // The bar height depends on more than the user's value: the standard, the readable line, a
  // proportional width and the rotation take part as well.
  p.AlturaBarras = FuncAlturaBarrasPintor(cb.AlturaBarras, cb.Padrao, cb.LeituraHumana,
                                          c.Largura.Estilo == LarguraProporcional, c.Efeitos.Rotacao);
  p.CorFG = FuncCorTela(cb.CorFG);
  p.CorBG = FuncCorTela(cb.CorBG);
  return p;
}

}  // namespace

TKpBarcode& KpBarcode() {
  // Built on the first call and kept until the program ends; callers get a reference, so settings
  // changed through it remain for the next barcode.
  static TKpBarcode componente = CriarKpBarcode();
  return componente;
}

PlanoCodigoBarras FuncPlanoCodigoBarras(const TPropriedadesComponente& c) {
  // The accent and check digit routines are handed to the planner as functions.
  return FuncPlanejarCodigoBarras(KpBarcode(), Parametros(c),
                                  {FuncRetirarAcentos, FuncDigitoVerificador, FuncQtdDigitosVerificadores});
}

QImage FuncBitmapPlanoCodigoBarras(const TPropriedadesComponente& c, const PlanoCodigoBarras& plano, QString& erro) {
  erro = plano.erro;
  if (!erro.isEmpty()) return {};
  QImage bitmap = FuncDesenharPlanoCodigoBarras(plano);
  if (bitmap.isNull()) {
    // A null bitmap from a plan that has a size is reported as too large. A plan with an empty
    // size returns a null image with no error text, so callers must test the image as well as
    // erro.
    if (!plano.tamanho.isEmpty()) erro = FuncMsgCodigoBarrasGrande(plano.tamanho.width(), plano.tamanho.height());
    return {};
  }
  ProcEfeitosBitmap(bitmap, c.Efeitos.Rotacao, c.Efeitos.RotacaoMetodo, c.Efeitos.Espelho);
  return bitmap;
}
