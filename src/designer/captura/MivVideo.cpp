#include "designer/captura/MivVideo.h"

#include <QPainter>

#include "platform/video/GravacaoDib.h"

namespace {
constexpr int IntervaloQuadrosMs = 40;  // 25 pictures a second on the screen
// The first frame after a device starts can take a moment.
constexpr int EsperaQuadroMs = 3000;
}  // namespace

TMivVideo::TMivVideo(QWidget* pai, std::shared_ptr<const CatalogoVideo> catalogo)
    : QWidget(pai), catalogo_(catalogo ? std::move(catalogo) : std::shared_ptr<const CatalogoVideo>(CriarCatalogoVideo())) {
  setObjectName(QStringLiteral("MivVideo"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  relogio_.setInterval(IntervaloQuadrosMs);
  connect(&relogio_, &QTimer::timeout, this, [this] { Pulsar(); });
}

TMivVideo::~TMivVideo() { DefinirAtivo(false); }

void TMivVideo::DefinirDispositivo(int dispositivo) {
  if (dispositivo == dispositivo_) return;
  DefinirAtivo(false);
  dispositivo_ = dispositivo;
}

bool TMivVideo::DefinirAtivo(bool ativo, FalhaVideo* falha) {
  if (ativo == Ativo()) return true;
  relogio_.stop();
  if (!ativo) {
    fonte_->Parar();
    fonte_.reset();
    return true;
  }
  std::unique_ptr<FonteVideo> fonte = catalogo_->Abrir(dispositivo_, falha);
  // A device that opens but will not stream (another program holds the
  // camera) did not connect either.
  if (!fonte || !fonte->Iniciar(falha)) return false;
  fonte_ = std::move(fonte);
  relogio_.start();
  return true;
}

bool TMivVideo::CapturarQuadro(FalhaVideo* falha) {
  if (!fonte_) {
    if (falha) *falha = {0, QStringLiteral("the video panel is not connected")};
    return false;
  }
  QImage quadro;
  if (!fonte_->CapturarQuadro(&quadro, EsperaQuadroMs, falha)) return false;
  quadro_ = std::move(quadro);
  update();
  QString erro;
  if (GravarDib(quadro_, arquivo_, &erro)) return true;
  if (falha) *falha = {0, QStringLiteral("%1: %2").arg(arquivo_, erro)};
  return false;
}

void TMivVideo::Pulsar() {
  QImage quadro;
  FalhaVideo falha;
  switch (fonte_->UltimoQuadro(&quadro, &falha)) {
    case FonteVideo::Leitura::Quadro:
      quadro_ = std::move(quadro);
      update();
      break;
    case FonteVideo::Leitura::Nenhum:
      break;
    case FonteVideo::Leitura::Falha:
      // The device went away: the picture stops where it was.
      DefinirAtivo(false);
      break;
  }
}

void TMivVideo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (quadro_.isNull()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), quadro_);
}
