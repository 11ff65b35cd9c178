#pragma once
// The ten capture-driver slots a capture program chooses from. Slot N is the
// V4L2 device node /dev/videoN; with DRAVELT_VIDEO_TESTE set the slots hold
// the synthetic test-pattern device instead (see CriarCatalogoVideo).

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
