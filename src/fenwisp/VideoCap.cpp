/*
 * Runs a capture device inside a widget: opening creates a child window and a FonteVideo, a timer
 * pulls frames into quadro_, and the child paints whatever quadro_ holds. A non-null fonte_ is
 * what counts as open, and closing also drops the child window, the live flags and the frame.
 * Preview and overlay share one timer and one device flow, so the flags are updated before
 * ModoMudou decides whether the flow can stop. Listeners are called in the middle of these steps
 * and may close the driver, so code that follows a callback has to allow for a null fonte_ or
 * janela_.
 */
#include "fenwisp/VideoCap.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "fenwisp/EscolhaDriver.h"
#include "fenwisp/ExcecoesVideoCap.h"
#include "platform/video/GravacaoDib.h"

namespace fenwisp {

namespace {

// How long a grab waits for the device's next frame: cameras deliver several
// a second, but the first after starting can take a moment.
constexpr int EsperaQuadroMs = 3000;

// Under the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int Arredondar(double v) { return int(std::nearbyint(v)); }

// Paints the frame on show over its whole area. Mouse actions pass through
// to the control beneath, so clicks on the picture are the control's.
class JanelaCapturaVideo final : public QWidget {
 public:
  JanelaCapturaVideo(TVideoCap* controle) : QWidget(controle), controle_(controle) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt then skips clearing the background, so paintEvent must cover the whole rectangle itself;
    // both of its branches do.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (controle_->Quadro().isNull()) {
      p.fillRect(rect(), Qt::black);
      return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), controle_->Quadro());
  }

 private:
  // Not owned. The control holds this window in janela_, so the pointer stays valid for the
  // window's life.
  TVideoCap* controle_;
};

}  // namespace

// With both flags on, a 640 x 480 picture (ratio 1.333) in a 400 x 200 control (ratio 2) is
// limited by the height and gives 267 x 200. In a 400 x 400 control the width is the limit and it
// gives 400 x 300.
QSize TamanhoJanelaCaptura(QSize controle, QSize imagem, bool escalar, bool proporcional) {
  if (!escalar) return imagem;
  // Besides the plain stretch, this catches empty sizes that would make the divisions below fail;
  // the whole control is used for them.
  if (!proporcional || imagem.width() <= 0 || imagem.height() <= 0 || controle.height() <= 0) return controle;
  const double r = double(imagem.width()) / double(imagem.height());
  if (double(controle.width()) / double(controle.height()) > r)
    return {Arredondar(r * controle.height()), controle.height()};
  return {controle.width(), Arredondar(controle.width() / r)};
}

TVideoCap::TVideoCap(std::shared_ptr<const CatalogoVideo> catalogo, QWidget* parent)
    : QWidget(parent), catalogo_(std::move(catalogo)) {
  // The black background shows wherever the capture window is smaller than the control, and over
  // the whole control while the driver is closed.
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::black);
  setPalette(paleta);
  resize(100, 100);
  EscolherItem = [this](const QString& titulo, const QStringList& itens, int atual) {
    return EscolherItemDriver(this, titulo, itens, atual);
  };
  relogio_.setInterval(PreviewInterval());
  connect(&relogio_, &QTimer::timeout, this, [this] { Pulsar(); });
}

TVideoCap::~TVideoCap() {
  // Closing tells no one: whoever listened may be gone before the control.
  OnStatusCallback = nullptr;
  DestroyCapWindow();
}

void TVideoCap::SetDriverOpen(bool abrir) {
  if (abrir)
    CreateCapWindow();
  else
    DestroyCapWindow();
}

// Selecting never opens the new driver, but it does close the old one. The cached capabilities go
// too, since they describe the previous device. A negative index or an empty slot leaves -1 and an
// empty name.
void TVideoCap::SetDriverIndex(int indice) {
  if (indice == driverIndex_) return;
  DestroyCapWindow();
  capacidades_.reset();
  const std::optional<DriverVideo> driver = indice >= 0 ? catalogo_->Driver(indice) : std::nullopt;
  driverIndex_ = driver ? indice : -1;
  driverName_ = driver ? driver->descricao.left(80) : QString();
}

void TVideoCap::SetDriverName(const QString& nome) {
  if (nome == driverName_) return;
  // Descriptions are cut to 80 characters before comparing because SetDriverIndex stores them cut
  // the same way; a saved DriverName would otherwise miss a longer description. With equal names
  // the lowest slot wins, and an unknown name deselects the driver.
  for (int slot = 0; slot < CatalogoVideo::Slots; ++slot) {
    const std::optional<DriverVideo> driver = catalogo_->Driver(slot);
    if (driver && driver->descricao.left(80) == nome) {
      SetDriverIndex(slot);
      return;
    }
  }
  SetDriverIndex(-1);
}

// Returns true or throws. In each failure path the half-built state is dropped before the
// listeners are told, so they see a closed control, and the exception comes last.
bool TVideoCap::CreateCapWindow() {
  if (DriverOpen()) return true;
  if (driverIndex_ == -1) {
    UpdateCapStatus(true);
    throw ENoDriverException();
  }
  janela_ = std::make_unique<JanelaCapturaVideo>(this);
  janela_->setObjectName(objectName());
  janela_->setGeometry(0, 0, width(), height());
  janela_->show();
  FalhaVideo falha;
  fonte_ = catalogo_->Abrir(driverIndex_, &falha);
  if (!fonte_) {
    janela_.reset();
    Relatar(falha);
    UpdateCapStatus(true);
    throw ENotConnectException();
  }
  // The capture window holds the device's picture at its own size, which
  // the control reports in 16 bits.
  const QSize tamanho = fonte_->Tamanho();
  // ImageWidth and ImageHeight cast to quint16, so a width of 65536 would be reported as 0. Such
  // sizes are refused here, before anything relies on them.
  if (tamanho.width() < 1 || tamanho.height() < 1 || tamanho.width() > 0xFFFF || tamanho.height() > 0xFFFF) {
    fonte_.reset();
    janela_.reset();
    Relatar(
        {0, QStringLiteral("the device reports a frame size of %1 x %2").arg(tamanho.width()).arg(tamanho.height())});
    UpdateCapStatus(true);
    throw ENoCapWindowException();
  }
  relogio_.setInterval(PreviewInterval());
  // Closing does not reset modoRelatado_. If the driver was closed while live, the old value would
  // make RelatarModo take the next preview for one already reported and stay silent.
  modoRelatado_ = StatusParado;
  Status(StatusConectado, QStringLiteral("Connected to ") + driverName_);
  UpdateCapStatus(true);
  SizeCapWindow();
  return true;
}

// Tells only OnStatusCallback; a caller that wants OnStatus fired must call UpdateCapStatus
// itself. Clearing both live flags keeps a later reopening from starting out as live.
void TVideoCap::DestroyCapWindow() {
  if (!DriverOpen()) return;
  relogio_.stop();
  preview_ = overlay_ = false;
  fonte_.reset();
  janela_.reset();
  quadro_ = QImage();
  Status(StatusLimpo, QString());
}

void TVideoCap::SizeCapWindow() {
  if (!janela_) return;
  janela_->setGeometry(QRect(QPoint(0, 0), TamanhoJanelaCaptura(size(), QSize(ImageWidth(), ImageHeight()),
                                                                escalar_, proporcional_)));
  janela_->update();
}

bool TVideoCap::UpdateCapStatus(bool fire) {
  if (fire && OnStatus) OnStatus(*this);
  return DriverOpen();
}

// Asks the device once and keeps the answer until SetDriverIndex picks another driver. A closed
// driver is opened for the question and closed again, so listeners may see a short connect and
// clear. A failed opening is not cached, and the next call tries again.
bool TVideoCap::GetDriverCaps() {
  if (capacidades_) return true;
  if (driverIndex_ < 0) return false;
  const bool aberto = DriverOpen();
  if (!AbrirParaPergunta()) return false;
  capacidades_ = Capacidades{fonte_->TemOverlay()};
  if (!aberto) DestroyCapWindow();
  return true;
}

bool TVideoCap::AbrirParaPergunta() {
  try {
    return CreateCapWindow();
  } catch (const EVideoCap&) {
    return false;
  }
}

bool TVideoCap::HasVideoOverlay() { return GetDriverCaps() && capacidades_->overlay; }

quint16 TVideoCap::ImageWidth() const { return fonte_ ? quint16(fonte_->Tamanho().width()) : 0; }
quint16 TVideoCap::ImageHeight() const { return fonte_ ? quint16(fonte_->Tamanho().height()) : 0; }

// Callers set their live flag only after this returns, so when it throws no mode is left marked as
// on.
void TVideoCap::LigarFluxo() {
  FalhaVideo falha;
  if (fonte_->Iniciar(&falha)) {
    relogio_.start();
    return;
  }
  // A device that opens but will not stream (busy with another program, as
  // a camera usually is) is a driver that did not connect.
  Relatar(falha);
  DestroyCapWindow();
  UpdateCapStatus(true);
  throw ENotConnectException();
}

// Does nothing while either flag is set, so callers must clear the flags before calling it.
void TVideoCap::DesligarFluxo() {
  if (preview_ || overlay_ || !fonte_) return;
  relogio_.stop();
  fonte_->Parar();
}

// Turning preview on opens the driver if needed, so the exceptions of CreateCapWindow and
// LigarFluxo can leave this setter. Asking for the current state returns early and fires no event.
void TVideoCap::SetVideoPreview(bool ligar) {
  if (ligar == VideoPreview()) return;
  if (ligar && !DriverOpen()) CreateCapWindow();
  if (DriverOpen()) {
    // Preview and overlay exclude each other, as on a capture driver.
    if (ligar) {
      overlay_ = false;
      LigarFluxo();
    }
    preview_ = ligar;
  }
  ModoMudou();
}

void TVideoCap::SetVideoOverlay(bool ligar) {
  if (ligar == VideoOverlay()) return;
  if (!HasVideoOverlay()) throw ENoOverlayException();
  if (ligar) {
    if (!DriverOpen()) CreateCapWindow();
    // GrabFrame clears both live flags, which ends a running preview, and stops the flow. It must
    // therefore come before LigarFluxo, or it would stop the flow just started.
    GrabFrame();
    LigarFluxo();
  }
  overlay_ = ligar;
  ModoMudou();
}

void TVideoCap::ModoMudou() {
  DesligarFluxo();
  RelatarModo();
  UpdateCapStatus(true);
  update();
}

void TVideoCap::SetPreviewScaleToWindow(bool escalar) {
  escalar_ = escalar;
  SizeCapWindow();
  update();
}

void TVideoCap::SetPreviewScaleProportional(bool proporcional) {
  proporcional_ = proporcional;
  SizeCapWindow();
  update();
}

void TVideoCap::SetPreviewRate(quint16 taxa) {
  // Out-of-range rates are pulled to the nearest limit: 0 becomes 1 and 60 becomes 30. The lower
  // limit also keeps PreviewInterval from dividing by zero.
  taxa = std::clamp<quint16>(taxa, 1, 30);
  if (taxa == previewRate_) return;
  previewRate_ = taxa;
  relogio_.setInterval(PreviewInterval());
}

// A rate of 30 gives 33 ms and a rate of 7 gives 143 ms (142.86 rounded).
int TVideoCap::PreviewInterval() const { return Arredondar(1000.0 / previewRate_); }

void TVideoCap::SetMicroSecPerFrame(quint32 us) { microSecPerFrame_ = std::max<quint32>(us, 33333); }

quint16 TVideoCap::FrameRate() const {
  // The default of 66667 microseconds gives 15 frames per second.
  return microSecPerFrame_ == 0 ? 0 : quint16(Arredondar(1000000.0 / microSecPerFrame_));
}

void TVideoCap::SetFrameRate(quint16 fps) {
  if (fps != 0) microSecPerFrame_ = quint32(Arredondar(1000000.0 / fps));
}

// One timer tick. With an OnVideoStream listener all frames that have arrived are read and the
// last one is shown; without one only the newest is fetched. An idle tick leaves the picture as it
// is.
void TVideoCap::Pulsar() {
  if (!fonte_ || !(preview_ || overlay_)) return;
  QImage quadro;
  FalhaVideo falha;
  FonteVideo::Leitura leitura;
  if (OnVideoStream) {
    QList<QImage> quadros;
    leitura = fonte_->QuadrosChegados(&quadros, &falha);
    for (const QImage& q : std::as_const(quadros)) {
      OnVideoStream(*this, q);
      if (!fonte_ || !(preview_ || overlay_)) return;  // the event stopped the picture
    }
    if (!quadros.isEmpty()) quadro = quadros.last();
  } else {
    leitura = fonte_->UltimoQuadro(&quadro, &falha);
  }
  switch (leitura) {
    case FonteVideo::Leitura::Quadro:
      Mostrar(std::move(quadro));
      if (OnFrameCallback) OnFrameCallback(*this, quadro_);
      break;
    case FonteVideo::Leitura::Nenhum:
      break;
    case FonteVideo::Leitura::Falha:
      // The device went away or broke: the picture stops where it was.
      preview_ = overlay_ = false;
      Relatar(falha);
      ModoMudou();
      break;
  }
}

void TVideoCap::Mostrar(QImage quadro) {
  // Must be worked out before the move replaces the old frame. The first frame after opening
  // differs from the null image, so it also places the window.
  const bool outroTamanho = quadro.size() != quadro_.size();
  quadro_ = std::move(quadro);
  if (outroTamanho) SizeCapWindow();
  if (janela_) janela_->update();
}

// Both grabs end here. The call waits up to EsperaQuadroMs for a frame; on failure the reason goes
// to OnError and the previous frame stays in quadro_.
bool TVideoCap::Capturar(bool parar) {
  if (!DriverOpen()) return false;
  if (parar) {
    // Cleared first because DesligarFluxo leaves the flow running while a flag is set.
    preview_ = overlay_ = false;
    DesligarFluxo();
    RelatarModo();
  }
  QImage quadro;
  FalhaVideo falha;
  if (!fonte_->CapturarQuadro(&quadro, EsperaQuadroMs, &falha)) {
    Relatar(falha);
    return false;
  }
  Mostrar(std::move(quadro));
  Status(StatusQuadro, QStringLiteral("Frame grabbed: %1 x %2").arg(quadro_.width()).arg(quadro_.height()));
  UpdateCapStatus(true);
  return true;
}

bool TVideoCap::GrabFrame() { return Capturar(true); }
bool TVideoCap::GrabFrameNoStop() { return Capturar(false); }

// Writes quadro_ as it stands and takes no new frame, so a caller that wants the present picture
// grabs first. A write error reaches OnError with code 0 and the file name in front.
bool TVideoCap::SaveAsDIB() {
  if (!DriverOpen()) return false;
  QString erro;
  if (GravarDib(quadro_, singleImageFile_, &erro)) return true;
  Relatar({0, QStringLiteral("%1: %2").arg(singleImageFile_, erro)});
  return false;
}

bool TVideoCap::DlgVideoFormat() { return Dialogo(true); }
bool TVideoCap::DlgVideoSource() { return Dialogo(false); }

// Opens a closed driver just for the question and closes it afterwards. Cancelling, an index
// outside the list and a refusal by the device all return false.
bool TVideoCap::Dialogo(bool formato) {
  if (driverIndex_ < 0) return false;
  const bool aberto = DriverOpen();
  if (!AbrirParaPergunta()) return false;
  bool ok = false;
  FalhaVideo falha;
  if (formato) {
    const QList<QSize> tamanhos = fonte_->Tamanhos();
    QStringList itens;
    for (const QSize& t : tamanhos) itens << QStringLiteral("%1 x %2").arg(t.width()).arg(t.height());
    // indexOf gives -1 when the current size is not in the list, so EscolherItem can be called
    // with no current item.
    const auto escolha = EscolherItem(QStringLiteral("Formato de Vídeo"), itens, int(tamanhos.indexOf(fonte_->Tamanho())));
    ok = escolha && *escolha >= 0 && *escolha < tamanhos.size() && fonte_->DefinirTamanho(tamanhos[*escolha], &falha);
    if (ok)
      Status(StatusFormato,
             QStringLiteral("Video format: %1 x %2").arg(fonte_->Tamanho().width()).arg(fonte_->Tamanho().height()));
  } else {
    const QStringList entradas = fonte_->Entradas();
    const auto escolha = EscolherItem(QStringLiteral("Fonte de Vídeo"), entradas, fonte_->Entrada());
    ok = escolha && *escolha >= 0 && *escolha < entradas.size() && fonte_->DefinirEntrada(*escolha, &falha);
    if (ok) Status(StatusFonte, QStringLiteral("Video source: ") + entradas[*escolha]);
  }
  // A cancelled choice never reaches the device and leaves falha empty, so it is not reported as
  // an error.
  if (!falha.texto.isEmpty()) Relatar(falha);
  // Fired before the driver may be closed again, so that OnStatus can still read the new
  // ImageWidth and ImageHeight.
  if (ok) UpdateCapStatus(true);
  if (!aberto) DestroyCapWindow();
  if (ok) {
    SizeCapWindow();
    update();
  }
  return ok;
}

void TVideoCap::Relatar(const FalhaVideo& falha) {
  qWarning("capture driver %d: %s", driverIndex_, qUtf8Printable(falha.texto));
  if (OnError) OnError(*this, falha.codigo, falha.texto);
}

void TVideoCap::Status(int id, const QString& texto) {
  if (OnStatusCallback) OnStatusCallback(*this, id, texto);
}

// Compares with the last mode told, so repeated calls in the same mode send nothing. The new mode
// is stored before the callback, which keeps a nested call from repeating it.
void TVideoCap::RelatarModo() {
  const int modo = preview_ ? StatusAoVivo : overlay_ ? StatusOverlay : StatusParado;
  if (modo == modoRelatado_) return;
  modoRelatado_ = modo;
  Status(modo, modo == StatusAoVivo    ? QStringLiteral("Live window")
               : modo == StatusOverlay ? QStringLiteral("Overlay window")
                                       : QStringLiteral("Stopped"));
}

void TVideoCap::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  // An unscaled picture keeps its own size whatever the control's, so only scaling needs a new
  // layout.
  if (DriverOpen() && escalar_) SizeCapWindow();
}

void TVideoCap::mouseReleaseEvent(QMouseEvent* evento) {
  QWidget::mouseReleaseEvent(evento);
  // A press dragged off the control and released outside is no click. Qt sends a release after
  // each press of a double click, so OnClick fires both before and after OnDblClick.
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()) && OnClick) OnClick(*this);
}

void TVideoCap::mouseDoubleClickEvent(QMouseEvent* evento) {
  QWidget::mouseDoubleClickEvent(evento);
  // Only the left button double-clicks, as on Windows controls.
  if (evento->button() == Qt::LeftButton && OnDblClick) OnDblClick(*this);
}

}  // namespace fenwisp
