/*
 * Describes what each component type can have and builds new components with their starting
 * values. FuncNovoComponente works in layers: defaults common to all types, then the field link
 * and size, then the settings of the type, which may replace earlier ones. The table is indexed by
 * the type number, so its rows must keep the order of the type constants.
 */
#include "engine/projeto/Componente.h"

#include <algorithm>

namespace {

constexpr qint32 CorBranco = 0xFFFFFF;
constexpr qint32 CorPreto = 0;
constexpr qint32 CorAmarelo = 0x00FFFF;  // red and green full

// Caption, then: positioned, content, fill, outline, font.
constexpr TTipoComponente Tipos[QtdTiposComponente] = {
    {u"", false, false, true, true, false},
    {u"Grupo", true, false, false, false, false},
    {u"Texto", true, true, true, false, true},
    {u"Imagem", true, true, false, false, false},
    {u"Desenho", true, false, true, true, false},
    {u"Código de Barras", true, true, true, false, true},
    {u"Tarja Magnética", false, false, false, false, false},
    {u"Região", true, false, false, false, false},
};
// Stands in for a number outside the table: no caption and no abilities, so callers get a valid
// reference for any int.
constexpr TTipoComponente TipoDesconhecido = {u"", false, false, false, false, false};

}  // namespace

const TTipoComponente& FuncTipoComponente(int tipo) {
  return tipo >= 0 && tipo < QtdTiposComponente ? Tipos[tipo] : TipoDesconhecido;
}

QString FuncLegendaTipoComponente(int tipo, const QString& palavraMidia) {
  // The base type has no caption of its own; the caller supplies the word.
  if (tipo == TipoComponenteBase) return palavraMidia;
  return FuncTipoComponente(tipo).Legenda.toString();
}

TPropriedadesComponente FuncNovoComponente(quint8 tipo, double larguraCartao, double alturaCartao,
                                           double larguraReferencia, double alturaReferencia,
                                           const QString& campo) {
  TPropriedadesComponente c;
  c.Tipo = tipo;
  c.Fonte.Nome = QStringLiteral("Arial");
  c.Fonte.TamanhoInformado = 10;
  c.Fonte.Cor = CorPreto;
  c.Cor.Estilo = 1;
  c.Cor.Cor = CorBranco;
  // The effects' restore values: everything off, white as the transparent colour.
  c.Efeitos.TransparenteCor = CorBranco;

  if (tipo != TipoComponenteBase) {
    // The table decides: a field passed for a type without content, such as a group or a drawing,
    // is ignored.
    if (!campo.isEmpty() && FuncTipoComponente(tipo).Conteudo) {
      c.TipoDados = 1;
      c.Campo = campo;
    }
    switch (tipo) {
      case TipoComponenteImagem:
        // At most 30 each way: a reference of 20 x 50 gives 20 x 30.
        c.Largura.Valor = std::min(larguraReferencia, 30.0);
        c.Altura.Valor = std::min(alturaReferencia, 30.0);
        break;
      case TipoComponenteCodigoBarras:
        // Half the card, but at least 30 wide and at most 10 high: a card of 85 x 54 gives 42.5 x
        // 10, and one 50 wide gives 30.
        c.Largura.Valor = std::max(larguraCartao * 0.5, 30.0);
        c.Altura.Valor = std::min(alturaCartao * 0.5, 10.0);
        break;
      case TipoComponenteGrupo:
      case TipoComponenteDesenho:
      case TipoComponenteRegiao:
        // The same limits with 80 per cent of the card: 85 x 54 gives 68 x 10.
        c.Largura.Valor = std::max(larguraCartao * 0.8, 30.0);
        c.Altura.Valor = std::min(alturaCartao * 0.8, 10.0);
        break;
      default:  // texts size themselves to their text; the stripe has no size of its own
        break;
    }
  }

  // Must follow the common defaults, because several cases overwrite them, such as the fill of the
  // base type and of the drawing.
  switch (tipo) {
    case TipoComponenteBase:
      c.Cor.Estilo = 0;
      c.Cor.Cor = CorBranco;
      c.Contorno.Estilo = 5;
      c.Contorno.CurvaX = 3.0;
      c.Contorno.CurvaY = 3.0;
      break;
    case TipoComponenteImagem:
      c.Altura.Estilo = 1;
      break;
    case TipoComponenteDesenho:
      c.Cor.Estilo = 0;
      c.Cor.Cor = CorAmarelo;
      c.Contorno.CurvaX = 3.0;
      c.Contorno.CurvaY = 3.0;
      break;
    case TipoComponenteCodigoBarras:
      c.CodigoBarras.Padrao = 0;
      c.CodigoBarras.CorBG = CorBranco;
      c.CodigoBarras.CorFG = CorPreto;
      c.CodigoBarras.LeituraHumana = 3;
      c.CodigoBarras.ProporBarras = 1;
      c.CodigoBarras.EAN14SpcSep = 2;
      c.CodigoBarras.EAN14TrcHor = 30;
      c.CodigoBarras.EAN14TrcVer = 30;
      c.CodigoBarras.EAN14MarLat = 60;
      // Replaces the size of 10 given to every type above.
      c.Fonte.TamanhoInformado = 32;
      break;
    case TipoComponenteTarjaMagnetica:
      c.TarMag.TarMagVis = true;
      break;
    default:
      break;
  }
  return c;
}
