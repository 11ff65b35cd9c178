/*
 * Plans a barcode bitmap from the parameters and, on request, draws it. The content is split into
 * segments, the left margin is fixed, one of three encoders yields bars and widths, and the
 * readable line is then laid out over the resulting size. The component is set up during encoding
 * and read again for the layout, so that order must hold. A failure at any planning stage travels
 * in the plan's error text, and drawing starts only when that is empty.
 */
#include "engine/barras/GeracaoCodigoBarras.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/barras/Code128Segmentos.h"
#include "engine/barras/DesenhoBarras.h"
#include "engine/barras/Dimep25.h"
#include "engine/barras/LeituraHumana.h"
#include "engine/barras/MensagensCodigoBarras.h"
#include "engine/barras/PadroesCodigoBarras.h"
#include "engine/comum/Textos.h"

namespace {

// The largest bitmap side: beyond it the symbol could not be printed on any
// card or label anyway, and the image would only exhaust the memory.
constexpr int LadoMaximo = 32767;

// The number is an index into the table; anything outside 0 to 7 gives no brush.
Qt::BrushStyle EstiloPincel(int estilo) {
  static constexpr Qt::BrushStyle Estilos[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                               Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                               Qt::CrossPattern, Qt::DiagCrossPattern};
  return estilo >= 0 && estilo < 8 ? Estilos[estilo] : Qt::NoBrush;
}

// The symbol of the content: bars, their widths, where they start and the
// readable text, by the encoder the standard and the segments call for.
struct SimboloLayer {
  SimboloBarras simbolo;
  LargurasClasses larguras{};
  int largura = 0;  // bitmap width
};

// The component is filled in whichever encoder is chosen. An invalid symbol leaves the width at 0.
SimboloLayer Codificar(TKpBarcode& componente, const PadraoCodigoBarras& padrao, int codigo,
                       const SegmentosCodigoBarras& segmentos, const ParametrosCodigoBarras& p,
                       int esquerda) {
  SimboloLayer r;
  const double razao = FuncRazaoCodigoBarras(codigo, p.ProporBarras);
  const QString juntos = segmentos.Juntos();
  componente.SetTyp(padrao.tipo);
  componente.SetRatio(razao);
  componente.SetText(juntos);
  componente.SetLeft(esquerda);
  componente.SetTop(0);
  componente.SetHeight(p.AlturaBarras);
  componente.SetColor(p.CorBG);
  componente.SetColorBar(p.CorFG);
  int margens = 0;
  if (padrao.dimep) {
    r.simbolo = FuncCodificarDimep25(juntos);
    // Drawn from the right edge leftwards: the first element is the
    // rightmost one.
    std::reverse(r.simbolo.linhas.begin(), r.simbolo.linhas.end());
    r.larguras = FuncLargurasDimep25(razao);
  } else if (padrao.conjunto && (segmentos.segmentos.size() > 1 || FuncTemMarcadorFuncao(juntos))) {
    // Reached by several segments or by a single one with a function marker; other contents of
    // these standards go to the component below.
    r.simbolo = FuncCodificarCode128Segmentos(segmentos.segmentos, codigo);
    // Module counts times the component's module: the classes at ratio 2.
    r.larguras = FuncLargurasClasses(componente.Modul(), 2.0);
  } else {
    // The component's bars, with room of L on both sides and one pixel more.
    r.simbolo = componente.Simbolo();
    // The readable line is built from the joined segments, not from the text the component
    // returns.
    r.simbolo.texto = juntos;
    r.larguras = componente.Larguras();
    // With the bars starting at 9, the bitmap is 2 * 9 + 1 = 19 pixels wider than they are. The
    // other two encoders add no margin.
    margens = 2 * esquerda + 1;
  }
  if (r.simbolo.Valido()) {
    const qint64 largura = FuncLarguraPixels(r.simbolo.linhas, r.larguras) + margens;
    // The sum is kept in 64 bits and capped before the cast, so a huge symbol cannot wrap to a
    // small width and pass the caller's size limit.
    r.largura = int(std::min<qint64>(largura, std::numeric_limits<int>::max()));
  }
  return r;
}

// Adds the readable line, its background boxes and the EAN-14 strokes to the plan. It needs the
// size, left edge and readable text already set, and the component as the encoder left it.
void PlanejarLeitura(PlanoCodigoBarras& plano, const PadraoCodigoBarras& padrao,
                     const ParametrosCodigoBarras& p, const TKpBarcode& componente,
                     const MedidorTextoCodigoBarras& medir) {
  const bool ean14 = padrao.leitura == LeituraPadrao::Ean14;
  int reservado = 0;
  if (p.LeituraHumana >= 1 && p.LeituraHumana <= 6) {
    const QSize t = medir(plano.textoLegivel);
    // EAN14LeiHum 0 passes the horizontal stroke's thickness to the positioning; value 1, at
    // position 3 only, reserves the text's height for the strokes instead.
    const int elevacao = ean14 && p.EAN14LeiHum == 0 ? p.EAN14TrcHor : 0;
    const QPoint pos = FuncPosicaoLeituraHumana(p.LeituraHumana, plano.tamanho, t, plano.esquerda, elevacao);
    if (ean14 && p.LeituraHumana == 3 && p.EAN14LeiHum == 1) reservado = t.height();
    const bool ean8 = padrao.leitura == LeituraPadrao::Ean8;
    if (ean8 || padrao.leitura == LeituraPadrao::Ean13) {
      // The guard bars stay long: only the digit groups get a background,
      // from half a text height below the line down.
      const int modul = componente.Modul();
      // With the line at y 40 and a text height of 15, the boxes start at 40 + 7 = 47.
      const int topo = pos.y() + t.height() / 2;
      const auto caixas =
          FuncCaixasGruposEan(plano.esquerda, modul, componente.Width(), topo, plano.tamanho.height());
      const QString& d = plano.textoLegivel;
      // "7891234567895" splits into "7", "891234" and "567895"; the eight digits "12345670" split
      // into "1234" and "5670".
      const QString grupos[2] = {ean8 ? d.mid(0, 4) : d.mid(1, 6), ean8 ? d.mid(4, 4) : d.mid(7, 6)};
      // The leading digit goes at x 0, in the room the caller reserved by starting the bars
      // further right. It gets no background box.
      if (!ean8) plano.textos.push_back({d.left(1), QPoint(0, pos.y()), medir(d.left(1))});
      for (int i = 0; i < 2; ++i) {
        const QSize g = medir(grupos[i]);
        const QRect& caixa = caixas[std::size_t(i)];
        plano.fundos.push_back(caixa);
        // A group 36 pixels wide in a box of 42 starts 3 pixels inside it.
        plano.textos.push_back({grupos[i], QPoint(caixa.x() + (caixa.width() - g.width()) / 2, pos.y()), g});
      }
    } else {
      // Here one box runs across the whole bitmap, whatever the text's width.
      plano.fundos.emplace_back(0, pos.y(), plano.tamanho.width(), t.height());
      plano.textos.push_back({plano.textoLegivel, pos, t});
    }
  }
  // Outside the test above, since EAN-14 has its strokes even without a readable line.
  if (ean14) plano.tracos = FuncTracosEan14(plano.tamanho, reservado, p.EAN14TrcHor, p.EAN14TrcVer);
}

}  // namespace

// An unknown standard counts as not EAN-14, so the other two conditions decide.
bool FuncCodigoBarrasAlturaHabilitada(int padrao, int leituraHumana, bool larguraProporcional) {
  const PadraoCodigoBarras* p = FuncPadraoCodigoBarras(padrao);
  return (p && p->leitura == LeituraPadrao::Ean14) || leituraHumana != 0 || larguraProporcional;
}

int FuncAlturaBarrasPintor(int alturaBarras, int padrao, int leituraHumana, bool larguraProporcional,
                           int rotacao) {
  int altura = alturaBarras;
  // When the height setting is not enabled the given value is ignored: 9 for rotation 3, otherwise
  // 8.
  if (!FuncCodigoBarrasAlturaHabilitada(padrao, leituraHumana, larguraProporcional)) altura = rotacao == 3 ? 9 : 8;
  // Rotation 2 needs an odd height here, so the fixed 8 becomes 9 and a chosen 50 becomes 51.
  if (rotacao == 2 && altura % 2 == 0) ++altura;
  return altura;
}

QFont FuncFonteCodigoBarras(const ParametrosCodigoBarras& p) {
  QFont fonte(p.FonteNome);
  // Point sizes are the screen's, 96 pixels per inch, whatever the bitmap.
  fonte.setPixelSize(std::max(1, int(std::lround(p.FonteTamanho * 96.0 / 72.0))));
  fonte.setBold(p.FonteNegrito);
  fonte.setItalic(p.FonteItalico);
  fonte.setUnderline(p.FonteSublinhado);
  fonte.setStrikeOut(p.FonteRiscado);
  return fonte;
}

// Returns early with only the error, the font and the colours set when the content is refused, so
// callers must test the error before using the size or bars.
PlanoCodigoBarras FuncPlanejarCodigoBarras(TKpBarcode& componente, const ParametrosCodigoBarras& p,
                                           const AuxiliaresCodigoBarras& aux,
                                           const MedidorTextoCodigoBarras& medidor) {
  PlanoCodigoBarras plano;
  plano.fonte = FuncFonteCodigoBarras(p);
  // The font's metrics only when no measurer is given: they need the
  // application's font database.
  const MedidorTextoCodigoBarras medir = medidor ? medidor : [fonte = plano.fonte](const QString& t) {
    const QFontMetrics metricas(fonte);
    return QSize(metricas.horizontalAdvance(t), metricas.height());
  };
  plano.corFundo = p.CorBG;
  plano.corBarras = p.CorFG;
  plano.corFonte = p.FonteCor;
  plano.pincelTexto = QBrush(p.CorCor, EstiloPincel(p.CorEstilo));

  const PadraoCodigoBarras* padrao = FuncPadraoCodigoBarras(p.Padrao);
  const SegmentosCodigoBarras segmentos = FuncSegmentosCodigoBarras(p.Texto, p.Padrao, p.conteudo, aux);
  if (!segmentos.erro.isEmpty()) {
    plano.erro = segmentos.erro;
    return plano;
  }
  const bool ean14 = padrao->leitura == LeituraPadrao::Ean14;
  const int margem = ean14 ? p.EAN14MarLat : 0;
  const int vertical = ean14 ? p.EAN14TrcVer : 0;
  const QString juntos = segmentos.Juntos();
  // Room for the first digit, which stands left of the bars: a digit 7 pixels wide reserves 9.
  // Without a readable line nothing is reserved.
  const int reservaEan13 =
      padrao->leitura == LeituraPadrao::Ean13 && p.LeituraHumana != 0 ? medir(juntos.left(1)).width() + 2 : 0;
  plano.esquerda = margem + vertical + reservaEan13;

  SimboloLayer s = Codificar(componente, *padrao, p.Padrao, segmentos, p, plano.esquerda);
  if (!s.simbolo.Valido()) {
    plano.erro = s.simbolo.erro;
    return plano;
  }
  // Tested before the size is stored, so an oversized symbol never reaches image allocation.
  if (s.largura > LadoMaximo || p.AlturaBarras > LadoMaximo) {
    plano.erro = FuncMsgCodigoBarrasGrande(s.largura, p.AlturaBarras);
    return plano;
  }
  // A negative height becomes 0, which makes the size empty.
  plano.tamanho = QSize(s.largura, std::max(p.AlturaBarras, 0));
  plano.linhas = std::move(s.simbolo.linhas);
  plano.larguras = s.larguras;
  const QString legivel = FuncAparar(s.simbolo.texto);
  plano.textoLegivel = ean14 ? FuncTextoMascaraEan14(legivel, p.EAN14MskFmt, p.EAN14SpcSep) : legivel;
  // Last, because it reads the size, left edge and readable text set above.
  PlanejarLeitura(plano, *padrao, p, componente, medir);
  return plano;
}

// Returns an empty string on success. A planning error leaves the caller's bitmap as it was.
QString ProcGerarCodigoBarras(QImage& bitmap, TKpBarcode& componente, const ParametrosCodigoBarras& p,
                              const AuxiliaresCodigoBarras& aux) {
  const PlanoCodigoBarras plano = FuncPlanejarCodigoBarras(componente, p, aux);
  if (!plano.erro.isEmpty()) return plano.erro;
  bitmap = FuncDesenharPlanoCodigoBarras(plano);
  // A null image is an error only if the plan had a size; an empty plan returns a null bitmap and
  // no message.
  if (bitmap.isNull() && !plano.tamanho.isEmpty())
    return FuncMsgCodigoBarrasGrande(plano.tamanho.width(), plano.tamanho.height());
  return {};
}
