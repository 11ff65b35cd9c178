/*
 * Presents numbered capture slots through one interface, backed either by the devices found under
 * a folder or by test sources held in memory. A caller asks a slot for its driver's description or
 * opens it as a video source, and a slot outside 0 to Slots - 1 counts as empty.
 * CriarCatalogoVideo picks the backing from an environment variable.
 */
#include "platform/video/CatalogoVideo.h"

#include <QRegularExpression>

#include <array>

#include "platform/video/DispositivosVideo.h"
#include "platform/video/FonteV4l2.h"

namespace {

class CatalogoV4l2 final : public CatalogoVideo {
 public:
  explicit CatalogoV4l2(QString pasta) : pasta_(std::move(pasta)) {}

  std::optional<DriverVideo> Driver(int slot) const override {
    if (slot < 0 || slot >= Slots) return std::nullopt;
    const auto d = DescreverDispositivoVideo(pasta_, slot);
    if (!d) return std::nullopt;
    return DriverVideo{d->descricao, d->versao};
  }

  std::unique_ptr<FonteVideo> Abrir(int slot, FalhaVideo* falha) const override {
    // The device is looked up again here, so an earlier Driver call is not needed and its answer
    // may be out of date.
    const auto d = slot >= 0 && slot < Slots ? DescreverDispositivoVideo(pasta_, slot) : std::nullopt;
    if (!d) {
      if (falha) *falha = {0, QStringLiteral("no capture device in slot %1").arg(slot)};
      return nullptr;
    }
    return AbrirFonteV4l2(d->caminho, falha);
  }

 private:
  QString pasta_;
};

class CatalogoTeste final : public CatalogoVideo {
 public:
  explicit CatalogoTeste(std::vector<SlotTeste> ocupados) {
    // The first entry for a slot wins; later duplicates and out-of-range slots are dropped
    // silently.
    for (SlotTeste& s : ocupados)
      if (s.slot >= 0 && s.slot < Slots && !slots_[std::size_t(s.slot)])
        slots_[std::size_t(s.slot)] = Slot{s.descricao, std::make_shared<EstadoFonteTeste>(s.estado)};
  }

  std::optional<DriverVideo> Driver(int slot) const override {
    if (slot < 0 || slot >= Slots || !slots_[std::size_t(slot)]) return std::nullopt;
    return DriverVideo{slots_[std::size_t(slot)]->descricao, QStringLiteral("Dravelt")};
  }

  std::unique_ptr<FonteVideo> Abrir(int slot, FalhaVideo* falha) const override {
    // Driver tests both the range and the occupancy, which the indexing below relies on.
    if (!Driver(slot)) {
      if (falha) *falha = {0, QStringLiteral("no capture device in slot %1").arg(slot)};
      return nullptr;
    }
    return CriarFonteTeste(slots_[std::size_t(slot)]->estado);
  }

 private:
  struct Slot {
    QString descricao;
    // Shared, so each source opened from this slot is handed the same state object.
    std::shared_ptr<EstadoFonteTeste> estado;
  };
  std::array<std::optional<Slot>, Slots> slots_;
};

}  // namespace

std::unique_ptr<CatalogoVideo> CriarCatalogoV4l2(const QString& pasta) { return std::make_unique<CatalogoV4l2>(pasta); }

std::unique_ptr<CatalogoVideo> CriarCatalogoTeste(std::vector<SlotTeste> ocupados) {
  return std::make_unique<CatalogoTeste>(std::move(ocupados));
}

QString DescricaoFonteTeste() { return QStringLiteral("Padrão de Teste Dravelt"); }

std::unique_ptr<CatalogoVideo> CriarCatalogoVideo() {
  const QString valor = qEnvironmentVariable("DRAVELT_VIDEO_TESTE").trimmed();
  if (valor.isEmpty() || valor == QLatin1String("0")) return CriarCatalogoV4l2();
  SlotTeste slot{0, DescricaoFonteTeste(), {}};
  static const QRegularExpression tamanho(QStringLiteral("^(\\d{1,4})[xX](\\d{1,4})$"));
  const QRegularExpressionMatch m = tamanho.match(valor);
  // "640x480" gives 640 by 480; "1x480" or "abc" still selects the test catalogue, with the
  // state's default size.
  if (m.hasMatch() && m.captured(1).toInt() >= 2 && m.captured(2).toInt() >= 2)
    slot.estado.tamanho = QSize(m.captured(1).toInt(), m.captured(2).toInt());
  return CriarCatalogoTeste({slot});
}
