#pragma once
// The video panel of the live video window: the picture of one capture
// driver slot (platform/video/CatalogoVideo.h), shown scaled into the panel
// while active, and one fresh frame grabbed into its picture file as a
// bitmap. The device is opened when the panel is activated and closed when
// it is deactivated, so another program may use the camera in between.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "platform/video/CatalogoVideo.h"

class TMivVideo : public QWidget {
  Q_OBJECT
 public:
  // The slots the program runs with unless a catalogue is given.
  explicit TMivVideo(QWidget* pai = nullptr, std::shared_ptr<const CatalogoVideo> catalogo = nullptr);
  ~TMivVideo() override;

  int Dispositivo() const { return dispositivo_; }
  // Another device deactivates the panel.
  void DefinirDispositivo(int dispositivo);
  bool Ativo() const { return fonte_ != nullptr; }
  // Opens the device and starts its picture; false with the reason when it
  // will not. Deactivating closes it and keeps the last frame on show.
  bool DefinirAtivo(bool ativo, FalhaVideo* falha = nullptr);
  // A device that draws on the screen by itself would do so; this panel
  // draws every frame either way.
  bool Overlay() const { return overlay_; }
  void DefinirOverlay(bool overlay) { overlay_ = overlay; }
  QString ArquivoImagem() const { return arquivo_; }
  void DefinirArquivoImagem(const QString& arquivo) { arquivo_ = arquivo; }

  // Waits for a fresh frame of the active device and writes it to the
  // picture file; false with the reason.
  bool CapturarQuadro(FalhaVideo* falha);
  // The frame on show, empty before the first.
  const QImage& Quadro() const { return quadro_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  void Pulsar();

  std::shared_ptr<const CatalogoVideo> catalogo_;
  std::unique_ptr<FonteVideo> fonte_;
  QTimer relogio_;
  QImage quadro_;
  QString arquivo_;
  int dispositivo_ = 0;
  bool overlay_ = false;
};
