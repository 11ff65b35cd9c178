#pragma once
// The ten capture-driver slots a capture program chooses from. Slot N is the
// V4L2 device node /dev/videoN; with DRAVELT_VIDEO_TESTE set the slots hold
// the synthetic test-pattern device instead (see CriarCatalogoVideo).
//
// Video capture: (platform/video/) stands where Windows has its capture
// drivers. A capture program sees ten driver slots (CatalogoVideo); slot N is
// the V4L2 node /dev/videoN, so a slot always names the same node, and a node
// that cannot capture (a camera's metadata node) is no driver. A device
// (FonteVideo) is opened in the first pixel format of a fixed list it offers
// (YUYV, Motion-JPEG, JPEG, RGB24) at the frame size the driver keeps, streams
// through four memory-mapped buffers (read() where the driver has no
// streaming) with a non-blocking descriptor, and hands out only the newest
// frame when asked, so a slow window never makes it queue stale frames;
// Motion-JPEG frames without Huffman tables decode through Qt's JPEG reader
// (libjpeg-turbo supplies the standard tables). The format and source
// "dialogs" are lists of the device's frame sizes and inputs.
// DRAVELT_VIDEO_TESTE replaces the devices with a synthetic colour-bar device
// in slot 0, which keeps its settings between openings as a driver does; tests
// add devices that fail on cue. A frame is saved as a 24-bit BMP written
// beside its target and renamed over it, replacing a link rather than writing
// through it. Fenwisp writes its photo fenwisp.bmp into the folder given as
// its argument (Dravelt's task work folder), beside the program without one,
// and its settings fenwisp.ini beside the program (or in
// $XDG_CONFIG_HOME/dravelt/ when that folder is not writable).

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "platform/video/FonteTeste.h"
#include "platform/video/FonteVideo.h"

struct DriverVideo {
  QString descricao;
  QString versao;
};

class CatalogoVideo {
 public:
  static constexpr int Slots = 10;
  virtual ~CatalogoVideo() = default;
  // The driver of slot 0..9; nullopt for an empty slot or a number outside.
  virtual std::optional<DriverVideo> Driver(int slot) const = 0;
  // Opens the slot's device; null with the reason when it cannot.
  virtual std::unique_ptr<FonteVideo> Abrir(int slot, FalhaVideo* falha) const = 0;
};

// The V4L2 devices videoN of a device folder.
std::unique_ptr<CatalogoVideo> CriarCatalogoV4l2(const QString& pasta = QStringLiteral("/dev"));

// Test-pattern devices in the given slots, each with its own settings.
struct SlotTeste {
  int slot = 0;
  QString descricao;
  EstadoFonteTeste estado;
};
std::unique_ptr<CatalogoVideo> CriarCatalogoTeste(std::vector<SlotTeste> ocupados);

// The description of the test-pattern device.
QString DescricaoFonteTeste();

// The slots the program runs with. DRAVELT_VIDEO_TESTE unset, empty or "0":
// the V4L2 devices of /dev. "WxH" (such as "320x240"): one test-pattern
// device in slot 0 with that frame size; any other value ("1"): the same at
// 640 x 480.
std::unique_ptr<CatalogoVideo> CriarCatalogoVideo();
