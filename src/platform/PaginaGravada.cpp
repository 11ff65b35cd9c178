#include "platform/PaginaGravada.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <utility>
#include <variant>
#include <vector>

#include "platform/JpegOriginal.h"

namespace {

// The painter state as the engine was told it, with the parts that changed.
struct Estado {
  QPaintEngine::DirtyFlags mudou;
  QPen caneta;
  QBrush pincel;
  QPointF origemPincel;
  QTransform matriz;
  Qt::ClipOperation operacaoRecorte = Qt::NoClip;
  QRegion regiaoRecorte;
  QPainterPath caminhoRecorte;
  bool recorteAtivo = false;
  QPainter::RenderHints dicas;
  QPainter::CompositionMode composicao = QPainter::CompositionMode_SourceOver;
  qreal opacidade = 1;
};

struct Retangulos {
  QList<QRectF> r;
};
struct Linhas {
  QList<QLineF> l;
};
struct Elipse {
  QRectF r;
};
struct Caminho {
  QPainterPath c;
};
struct Pontos {
  QList<QPointF> p;
};
struct Poligono {
  QList<QPointF> p;
  QPaintEngine::PolygonDrawMode modo;
};
struct Imagem {
  QRectF destino;
  QImage imagem;
  QRectF origem;
  Qt::ImageConversionFlags conversao;
};
struct Mosaico {
  QRectF destino;
  QImage imagem;
  QPointF inicio;
};
struct Texto {
  QPointF base;
  QString texto;
  int fonte;
  bool direitaParaEsquerda;
};

using Comando = std::variant<Estado, Retangulos, Linhas, Elipse, Caminho, Pontos, Poligono, Imagem, Mosaico, Texto>;

// A copy of the font with its own private data: the recording painter's
// font caches its font engines in its data as it is used, which another
// thread must not share. For a text the painter laid out the decorations
// are left out: the painter drew its underlines and strike-outs itself, as
// lines the page holds already.
QFont FonteDesligada(const QFont& fonte, bool decorada) {
  QFont copia(fonte);
  copia.setKerning(!fonte.kerning());  // a change always detaches
  copia.setKerning(fonte.kerning());
  if (decorada) return copia;
  copia.setUnderline(false);
  copia.setOverline(false);
  copia.setStrikeOut(false);
  return copia;
}

// A brush that another thread may use: a texture as an image, not a pixmap.
QBrush PincelDesligado(const QBrush& pincel) {
  if (pincel.style() != Qt::TexturePattern) return pincel;
  QBrush copia(pincel.textureImage());
  copia.setTransform(pincel.transform());
  return copia;
}

QPen CanetaDesligada(const QPen& caneta) {
  if (caneta.brush().style() != Qt::TexturePattern) return caneta;
  QPen copia(caneta);
  copia.setBrush(PincelDesligado(caneta.brush()));
  return copia;
}

constexpr QPaintEngine::DirtyFlags Recorte = QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipPath;

// Joins a state that came with nothing drawn since the one before into that
// one; false when it cannot stand for both. The painter tells every clip
// set at once, and an engine writes each one out: a canvas that clears its
// clip and sets another for each thing it draws would otherwise leave
// several clips in the file for every drawing. A new clip that replaces the
// old one makes the earlier clip (and its switching on or off) of no use;
// one that is taken with the clip before it, or a matrix after a clip,
// keeps the two apart, since the replay sets the matrix first.
bool Juntar(Estado& antes, const Estado& e) {
  const QPaintEngine::DirtyFlags m = e.mudou;
  const bool substitui = (m & Recorte) && (e.operacaoRecorte == Qt::ReplaceClip || e.operacaoRecorte == Qt::NoClip);
  if ((antes.mudou & (Recorte | QPaintEngine::DirtyClipEnabled)) && !substitui &&
      (m & (Recorte | QPaintEngine::DirtyTransform)))
    return false;
  if (substitui) antes.mudou &= ~(Recorte | QPaintEngine::DirtyClipEnabled);
  if (m & QPaintEngine::DirtyPen) antes.caneta = e.caneta;
  if (m & QPaintEngine::DirtyBrush) antes.pincel = e.pincel;
  if (m & QPaintEngine::DirtyBrushOrigin) antes.origemPincel = e.origemPincel;
  if (m & QPaintEngine::DirtyTransform) antes.matriz = e.matriz;
  if (m & Recorte) antes.operacaoRecorte = e.operacaoRecorte;
  if (m & QPaintEngine::DirtyClipRegion) antes.regiaoRecorte = e.regiaoRecorte;
  if (m & QPaintEngine::DirtyClipPath) antes.caminhoRecorte = e.caminhoRecorte;
  if (m & QPaintEngine::DirtyClipEnabled) antes.recorteAtivo = e.recorteAtivo;
  if (m & QPaintEngine::DirtyHints) antes.dicas = e.dicas;
  if (m & QPaintEngine::DirtyCompositionMode) antes.composicao = e.composicao;
  if (m & QPaintEngine::DirtyOpacity) antes.opacidade = e.opacidade;
  antes.mudou |= m;
  return true;
}

template <typename T, typename U>
QList<T> Copia(const U* itens, int quantos) {
  QList<T> lista;
  lista.reserve(quantos);
  for (int i = 0; i < quantos; ++i) lista.append(T(itens[i]));
  return lista;
}

}  // namespace

struct TPaginaGravada {
  std::vector<Comando> comandos;
  QList<QFont> fontes;
};

class TMotorGravacao : public QPaintEngine {
 public:
  // The features of Qt's PDF engine: the painter hands the recorder the very
  // calls it would hand that engine, and emulates the same things for it.
  TMotorGravacao()
      : QPaintEngine(QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures) &
                     ~(QPaintEngine::PorterDuff | QPaintEngine::PerspectiveTransform |
                       QPaintEngine::ObjectBoundingModeGradients | QPaintEngine::ConicalGradientFill)),
        pagina_(std::make_shared<TPaginaGravada>()) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return Type(TipoMotorGravacao); }

  std::shared_ptr<const TPaginaGravada> Retirar() {
    std::shared_ptr<const TPaginaGravada> feita = std::move(pagina_);
    pagina_ = std::make_shared<TPaginaGravada>();
    fontesOriginais_.clear();
    return feita;
  }

  void updateState(const QPaintEngineState& s) override {
    Estado e;
    e.mudou = s.state();
    if (e.mudou & DirtyPen) e.caneta = CanetaDesligada(s.pen());
    if (e.mudou & DirtyBrush) e.pincel = PincelDesligado(s.brush());
    if (e.mudou & DirtyBrushOrigin) e.origemPincel = s.brushOrigin();
    if (e.mudou & DirtyTransform) e.matriz = s.transform();
    if (e.mudou & (DirtyClipRegion | DirtyClipPath)) e.operacaoRecorte = s.clipOperation();
    if (e.mudou & DirtyClipRegion) e.regiaoRecorte = s.clipRegion();
    if (e.mudou & DirtyClipPath) e.caminhoRecorte = s.clipPath();
    if (e.mudou & DirtyClipEnabled) e.recorteAtivo = s.isClipEnabled();
    if (e.mudou & DirtyHints) e.dicas = s.renderHints();
    if (e.mudou & DirtyCompositionMode) e.composicao = s.compositionMode();
    if (e.mudou & DirtyOpacity) e.opacidade = s.opacity();
    // The font reaches the page with each text drawn in it; the painter
    // draws opaque backgrounds itself, as fills, and tells engines nothing of
    // them.
    e.mudou &= ~(DirtyFont | DirtyBackground | DirtyBackgroundMode);
    if (!e.mudou) return;
    std::vector<Comando>& comandos = pagina_->comandos;
    if (!comandos.empty())
      if (Estado* antes = std::get_if<Estado>(&comandos.back()); antes && Juntar(*antes, e)) return;
    comandos.emplace_back(std::move(e));
  }

  void drawRects(const QRectF* r, int n) override { Guardar(Retangulos{Copia<QRectF>(r, n)}); }
  void drawRects(const QRect* r, int n) override { Guardar(Retangulos{Copia<QRectF>(r, n)}); }
  void drawLines(const QLineF* l, int n) override { Guardar(Linhas{Copia<QLineF>(l, n)}); }
  void drawLines(const QLine* l, int n) override { Guardar(Linhas{Copia<QLineF>(l, n)}); }
  void drawEllipse(const QRectF& r) override { Guardar(Elipse{r}); }
  void drawEllipse(const QRect& r) override { Guardar(Elipse{QRectF(r)}); }
  void drawPath(const QPainterPath& c) override { Guardar(Caminho{c}); }
  void drawPoints(const QPointF* p, int n) override { Guardar(Pontos{Copia<QPointF>(p, n)}); }
  void drawPoints(const QPoint* p, int n) override { Guardar(Pontos{Copia<QPointF>(p, n)}); }
  void drawPolygon(const QPointF* p, int n, PolygonDrawMode modo) override {
    Guardar(Poligono{Copia<QPointF>(p, n), modo});
  }
  void drawPolygon(const QPoint* p, int n, PolygonDrawMode modo) override {
    Guardar(Poligono{Copia<QPointF>(p, n), modo});
  }
  void drawImage(const QRectF& r, const QImage& imagem, const QRectF& sr, Qt::ImageConversionFlags f) override {
    Guardar(Imagem{r, imagem, sr, f});
  }
  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& sr) override {
    Guardar(Imagem{r, ImagemDe(pixmap), sr, Qt::AutoColor});
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s) override {
    Guardar(Mosaico{r, ImagemDe(pixmap), s});
  }

  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QString texto = item.text();
    // Glyphs without their characters (a glyph run) go as their outlines.
    if (texto.isEmpty()) return QPaintEngine::drawTextItem(p, item);
    Guardar(Texto{p, texto, Fonte(item.font(), false), bool(item.renderFlags() & QTextItem::RightToLeft)});
  }

  // A text the painter has not laid out: the replay lays it out, once, and
  // draws its decorations.
  void TextoInteiro(const QPointF& base, const QString& texto, const QFont& fonte, Qt::LayoutDirection direcao) {
    ignorar_ = false;
    pagina_->comandos.emplace_back(Texto{base, texto, Fonte(fonte, true), direcao == Qt::RightToLeft});
  }

  // The next drawing only brings the painter's pending state: it is not kept.
  void IgnorarProximo() { ignorar_ = true; }

 private:
  // A drawing goes on the page, but for the one that only brought the state.
  void Guardar(Comando comando) {
    if (!std::exchange(ignorar_, false)) pagina_->comandos.push_back(std::move(comando));
  }

  int Fonte(const QFont& fonte, bool decorada) {
    for (qsizetype i = fontesOriginais_.size() - 1; i >= 0; --i)
      if (fontesOriginais_.at(i).second == decorada && fontesOriginais_.at(i).first == fonte) return int(i);
    fontesOriginais_.append({fonte, decorada});
    pagina_->fontes.append(FonteDesligada(fonte, decorada));
    return int(pagina_->fontes.size() - 1);
  }

  // One image per pixmap for the whole job, so the PDF embeds it once.
  QImage ImagemDe(const QPixmap& pixmap) {
    auto it = imagensPixmaps_.find(pixmap.cacheKey());
    if (it == imagensPixmaps_.end()) it = imagensPixmaps_.insert(pixmap.cacheKey(), pixmap.toImage());
    return *it;
  }

  std::shared_ptr<TPaginaGravada> pagina_;
  // The page's fonts as the painter gave them, each with or without its
  // decorations, to find each one again.
  QList<std::pair<QFont, bool>> fontesOriginais_;
  QHash<qint64, QImage> imagensPixmaps_;
  bool ignorar_ = false;
};

TGravadorPagina::TGravadorPagina(const QPaintDevice& modelo) : motor_(std::make_unique<TMotorGravacao>()) {
  CopiarMetricas(modelo);
}

TGravadorPagina::~TGravadorPagina() = default;

void TGravadorPagina::CopiarMetricas(const QPaintDevice& modelo) {
  metricas_[PdmWidth] = modelo.width();
  metricas_[PdmHeight] = modelo.height();
  metricas_[PdmWidthMM] = modelo.widthMM();
  metricas_[PdmHeightMM] = modelo.heightMM();
  metricas_[PdmNumColors] = modelo.colorCount();
  metricas_[PdmDepth] = modelo.depth();
  metricas_[PdmDpiX] = modelo.logicalDpiX();
  metricas_[PdmDpiY] = modelo.logicalDpiY();
  metricas_[PdmPhysicalDpiX] = modelo.physicalDpiX();
  metricas_[PdmPhysicalDpiY] = modelo.physicalDpiY();
  metricas_[PdmDevicePixelRatio] = int(modelo.devicePixelRatio());
  metricas_[PdmDevicePixelRatioScaled] = int(modelo.devicePixelRatio() * devicePixelRatioFScale());
}

std::shared_ptr<const TPaginaGravada> TGravadorPagina::Retirar() { return motor_->Retirar(); }

QPaintEngine* TGravadorPagina::paintEngine() const { return motor_.get(); }

int TGravadorPagina::metric(PaintDeviceMetric m) const {
  return m >= 0 && m <= PdmDevicePixelRatioScaled ? metricas_[m] : QPaintDevice::metric(m);
}

namespace {

// Draws a page's commands on a painter, keeping what the replay needs to
// know of the painter state it set.
class Reproducao {
 public:
  Reproducao(QPainter& destino, const FuncDesenhoImagemInteira& imagemInteira)
      : d_(destino), imagemInteira_(imagemInteira) {}

  void operator()(const Estado& e) {
    const QPaintEngine::DirtyFlags m = e.mudou;
    // The matrix first: a clip is taken in the coordinates of its matrix.
    if (m & QPaintEngine::DirtyTransform) d_.setWorldTransform(e.matriz);
    if (m & QPaintEngine::DirtyPen) d_.setPen(e.caneta);
    if (m & QPaintEngine::DirtyBrush) d_.setBrush(e.pincel);
    if (m & QPaintEngine::DirtyBrushOrigin) d_.setBrushOrigin(e.origemPincel);
    if (m & QPaintEngine::DirtyClipRegion) d_.setClipRegion(e.regiaoRecorte, e.operacaoRecorte);
    if (m & QPaintEngine::DirtyClipPath) d_.setClipPath(e.caminhoRecorte, e.operacaoRecorte);
    if (m & QPaintEngine::DirtyClipEnabled) d_.setClipping(e.recorteAtivo);
    if (m & QPaintEngine::DirtyHints) {
      d_.setRenderHints(~QPainter::RenderHints(), false);
      d_.setRenderHints(e.dicas, true);
    }
    if (m & QPaintEngine::DirtyCompositionMode) d_.setCompositionMode(e.composicao);
    if (m & QPaintEngine::DirtyOpacity) d_.setOpacity(e.opacidade);
  }
  void operator()(const Retangulos& c) { d_.drawRects(c.r.constData(), int(c.r.size())); }
  void operator()(const Linhas& c) { d_.drawLines(c.l.constData(), int(c.l.size())); }
  void operator()(const Elipse& c) { d_.drawEllipse(c.r); }
  void operator()(const Caminho& c) { d_.drawPath(c.c); }
  void operator()(const Pontos& c) { d_.drawPoints(c.p.constData(), int(c.p.size())); }
  void operator()(const Poligono& c) {
    const int n = int(c.p.size());
    switch (c.modo) {
      case QPaintEngine::OddEvenMode: return d_.drawPolygon(c.p.constData(), n, Qt::OddEvenFill);
      case QPaintEngine::WindingMode: return d_.drawPolygon(c.p.constData(), n, Qt::WindingFill);
      case QPaintEngine::ConvexMode: return d_.drawConvexPolygon(c.p.constData(), n);
      case QPaintEngine::PolylineMode: return d_.drawPolyline(c.p.constData(), n);
    }
  }
  void operator()(const Imagem& c) {
    if (imagemInteira_ && c.origem == QRectF(c.imagem.rect()) && imagemInteira_(c.destino, c.imagem)) return;
    d_.drawImage(c.destino, FuncPixelsJpeg(c.imagem), c.origem, c.conversao);
  }
  void operator()(const Mosaico& c) {
    QBrush ladrilho(c.imagem);
    ladrilho.setTransform(QTransform::fromTranslate(c.destino.x() - c.inicio.x(), c.destino.y() - c.inicio.y()));
    d_.fillRect(c.destino, ladrilho);
  }
  void operator()(const Texto& c) {
    if (c.fonte != fonte_) {
      d_.setFont((*fontes_)[c.fonte]);
      fonte_ = c.fonte;
    }
    const Qt::LayoutDirection direcao = d_.layoutDirection();
    d_.setLayoutDirection(c.direitaParaEsquerda ? Qt::RightToLeft : Qt::LeftToRight);
    d_.drawText(c.base, c.texto);
    d_.setLayoutDirection(direcao);
  }

  void Pagina(const TPaginaGravada& pagina) {
    fontes_ = &pagina.fontes;
    fonte_ = -1;
    for (const Comando& c : pagina.comandos) std::visit(*this, c);
  }

 private:
  QPainter& d_;
  const FuncDesenhoImagemInteira& imagemInteira_;
  const QList<QFont>* fontes_ = nullptr;
  int fonte_ = -1;
};

}  // namespace

bool FuncGravarTexto(QPainter& pintor, const QPointF& base, const QString& texto) {
  QPaintEngine* motor = pintor.paintEngine();
  // An opaque background is filled by the painter behind the text it lays
  // out; a pen of none draws nothing: both are left to the painter.
  if (!motor || int(motor->type()) != TipoMotorGravacao || pintor.backgroundMode() == Qt::OpaqueMode ||
      pintor.pen().style() == Qt::NoPen || texto.isEmpty())
    return false;
  // The painter hands its engine the state that changed only with a
  // drawing: a point that is not kept puts the text's matrix, clip and pen
  // on the page before it.
  auto* gravacao = static_cast<TMotorGravacao*>(motor);
  gravacao->IgnorarProximo();
  const QPointF ponto;
  pintor.drawPoints(&ponto, 1);
  gravacao->TextoInteiro(base, texto, pintor.font(), pintor.layoutDirection());
  return true;
}

bool FuncPintorGravador(const QPainter& pintor) {
  const QPaintEngine* motor = pintor.paintEngine();
  return motor && motor->type() == QPaintEngine::Type(TipoMotorGravacao);
}

void ProcReproduzirPagina(const TPaginaGravada& pagina, QPainter& destino,
                          const FuncDesenhoImagemInteira& imagemInteira) {
  Reproducao(destino, imagemInteira).Pagina(pagina);
}
