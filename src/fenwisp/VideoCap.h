#pragma once
// The capture control: shows the live picture of one of the ten capture
// driver slots (platform/video/CatalogoVideo.h) in a capture window of its
// own, grabs a frame and saves it as a bitmap file. The capture window is a
// child placed at the control's top left; mouse actions over it count as the
// control's own. Settings that only a capture to a video file would use are
// not kept: this control never writes video.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "platform/video/CatalogoVideo.h"

namespace fenwisp {

// The capture window's size inside a control: the picture's own size when not
// scaling; when scaling proportionally, the largest size of the picture's
// aspect ratio that fits (to the nearest pixel, halves to even); otherwise
// the whole control.
QSize TamanhoJanelaCaptura(QSize controle, QSize imagem, bool escalar, bool proporcional);

// What a driver dialog asks: a list of choices and the current one; the index
// chosen, or nullopt when cancelled.
using EscolhaItem = std::function<std::optional<int>(const QString& titulo, const QStringList& itens, int atual)>;

// What OnStatusCallback reports as the capture changes state: an id and its
// English text (empty for StatusLimpo, which clears the status).
enum StatusCaptura : int {
  StatusLimpo = 0,      // the driver closed
  StatusConectado = 1,  // "Connected to <driver name>"
  StatusAoVivo = 2,     // "Live window": preview on
  StatusOverlay = 3,    // "Overlay window": overlay on
  StatusParado = 4,     // "Stopped": the live picture stopped
  StatusQuadro = 5,     // "Frame grabbed: <width> x <height>"
  StatusFormato = 6,    // "Video format: <width> x <height>", chosen in the format dialog
  StatusFonte = 7,      // "Video source: <input>", chosen in the source dialog
};

class TVideoCap : public QWidget {
  Q_OBJECT
 public:
  explicit TVideoCap(std::shared_ptr<const CatalogoVideo> catalogo, QWidget* parent = nullptr);
  ~TVideoCap() override;

  // Opening raises ENoDriverException without a driver,
  // ENotConnectException when the device does not open or stream, and
  // ENoCapWindowException when the capture window cannot take the device's
  // picture (a frame size of 0, or beyond the 16 bits ImageWidth and
  // ImageHeight report).
  bool DriverOpen() const { return fonte_ != nullptr; }
  void SetDriverOpen(bool abrir);
  int DriverIndex() const { return driverIndex_; }
  void SetDriverIndex(int indice);
  QString DriverName() const { return driverName_; }
  void SetDriverName(const QString& nome);

  bool VideoOverlay() const { return DriverOpen() && overlay_; }
  void SetVideoOverlay(bool ligar);  // ENoOverlayException unless HasVideoOverlay
  bool VideoPreview() const { return DriverOpen() && preview_; }
  void SetVideoPreview(bool ligar);
  bool PreviewScaleToWindow() const { return escalar_; }
  void SetPreviewScaleToWindow(bool escalar);
  bool PreviewScaleProportional() const { return proporcional_; }
  void SetPreviewScaleProportional(bool proporcional);
  quint16 PreviewRate() const { return previewRate_; }  // frames per second, 1..30
  void SetPreviewRate(quint16 taxa);
  // Milliseconds between two preview frames: 1000 / PreviewRate, to nearest.
  int PreviewInterval() const;
  quint32 MicroSecPerFrame() const { return microSecPerFrame_; }
  void SetMicroSecPerFrame(quint32 us);  // at least 33333
  quint16 FrameRate() const;
  void SetFrameRate(quint16 fps);  // 0 is ignored
  QString SingleImageFile() const { return singleImageFile_; }
  void SetSingleImageFile(const QString& arquivo) { singleImageFile_ = arquivo; }

  bool CreateCapWindow();
  void DestroyCapWindow();
  void SizeCapWindow();
  // Fires OnStatus when asked (also while closed); true while open.
  bool UpdateCapStatus(bool fire);
  bool GetDriverCaps();
  bool HasVideoOverlay();
  quint16 ImageWidth() const;
  quint16 ImageHeight() const;
  bool DlgVideoFormat();
  bool DlgVideoSource();
  bool GrabFrame();        // stops the live picture
  bool GrabFrameNoStop();  // the live picture goes on
  bool SaveAsDIB();        // the last frame to SingleImageFile

  // The frame on show (the last previewed or grabbed).
  const QImage& Quadro() const { return quadro_; }
  QWidget* JanelaCaptura() const { return janela_.get(); }

  std::function<void(TVideoCap&)> OnStatus;
  // Each change of the capture's state (StatusCaptura).
  std::function<void(TVideoCap&, int id, const QString& status)> OnStatusCallback;
  // Every frame of the device's stream while a live mode runs, oldest first,
  // as it arrives (none skipped while the device's buffers hold them; the
  // preview shows only the newest of each pulse).
  std::function<void(TVideoCap&, const QImage&)> OnVideoStream;
  // Each frame the live picture shows.
  std::function<void(TVideoCap&, const QImage&)> OnFrameCallback;
  // Each block of sound samples that comes with the stream. The video
  // devices (V4L2 nodes and the test pattern) carry no sound, so it never
  // fires on them.
  std::function<void(TVideoCap&, const QByteArray& amostras)> OnAudioStream;
  std::function<void(TVideoCap&, int id, const QString& errorstr)> OnError;
  std::function<void(TVideoCap&)> OnClick;
  std::function<void(TVideoCap&)> OnDblClick;
  // Asks the driver dialogs' questions; a list dialog unless replaced.
  EscolhaItem EscolherItem;

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  struct Capacidades {
    bool overlay = false;
  };
  // Starts the device's flow for a live mode; on failure closes the driver
  // and raises ENotConnectException.
  void LigarFluxo();
  // Stops the flow once no live mode needs it.
  void DesligarFluxo();
  // After a live mode changed: stops the flow when unused, tells OnStatus and
  // repaints.
  void ModoMudou();
  // Opens the driver for a question to it, when closed; false when it will
  // not open (the question then has no answer, no exception).
  bool AbrirParaPergunta();
  void Pulsar();
  void Mostrar(QImage quadro);
  bool Capturar(bool parar);
  bool Dialogo(bool formato);
  void Relatar(const FalhaVideo& falha);
  void Status(int id, const QString& texto);
  // Tells OnStatusCallback when the live mode differs from the one last told.
  void RelatarModo();

  std::shared_ptr<const CatalogoVideo> catalogo_;
  std::unique_ptr<FonteVideo> fonte_;
  std::unique_ptr<QWidget> janela_;
  std::optional<Capacidades> capacidades_;
  QImage quadro_;
  QTimer relogio_;
  int driverIndex_ = -1;
  QString driverName_;
  bool preview_ = false;
  bool overlay_ = false;
  int modoRelatado_ = StatusParado;
  bool escalar_ = false;
  bool proporcional_ = false;
  quint16 previewRate_ = 30;
  quint32 microSecPerFrame_ = 66667;
  QString singleImageFile_ = QStringLiteral("Capture.bmp");
};

}  // namespace fenwisp
