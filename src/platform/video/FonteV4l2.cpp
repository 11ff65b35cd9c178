/*
 * Drives a V4L2 node from opening to converted pictures. Opening checks the capabilities, picks a
 * pixel format and records what the driver reports; starting maps and queues the buffers and then
 * turns the stream on, and stopping undoes this in reverse. Both ways of fetching frames go
 * through one reader, which converts from the mapped buffers or from a read() buffer using the
 * recorded format, size and row length. A change of size or input stops the stream, applies the
 * change, records the format anew and restarts if it was flowing.
 */
#include "platform/video/FonteV4l2.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <optional>
#include <unistd.h>
#include <vector>

#include "platform/ArquivoSistema.h"
#include "platform/video/ConversaoQuadro.h"
#include "platform/video/V4l2.h"

namespace {

// errno is copied first because building the text may overwrite it. For the same reason this must
// run straight after the failing call, before any other system call.
FalhaVideo FalhaSistema(const char* onde) {
  const int e = errno;
  return {e, QStringLiteral("%1: %2").arg(QLatin1String(onde), FuncErroSistema(e))};
}

void Anotar(FalhaVideo* falha, FalhaVideo f) {
  if (falha) *falha = std::move(f);
}

// Owns the descriptor: the destructor stops the stream and unmaps the buffers while it is still
// open, then closes it.
class FonteV4l2 final : public FonteVideo {
 public:
  FonteV4l2(int fd, bool mapeada) : fd_(fd), mapeada_(mapeada) {}
  ~FonteV4l2() override {
    Parar();
    ::close(fd_);
  }

  bool LerFormato(FalhaVideo* falha);
  bool EscolherFormato(FalhaVideo* falha);

  QSize Tamanho() const override { return tamanho_; }
  QList<QSize> Tamanhos() const override;
  bool DefinirTamanho(QSize tamanho, FalhaVideo* falha) override;
  QStringList Entradas() const override;
  int Entrada() const override;
  bool DefinirEntrada(int entrada, FalhaVideo* falha) override;
  bool Iniciar(FalhaVideo* falha) override;
  void Parar() override;
  bool Ativa() const override { return ativa_; }
  Leitura UltimoQuadro(QImage* quadro, FalhaVideo* falha) override;
  Leitura QuadrosChegados(QList<QImage>* quadros, FalhaVideo* falha) override;
  bool EsperarQuadro(int ms) override;

 private:
  // One driver buffer mapped into the process. MAP_FAILED marks an entry not mapped yet, so a
  // half-finished Mapear can be undone by Desmapear.
  struct Mapa {
    void* inicio = MAP_FAILED;
    std::size_t tamanho = 0;
  };
  bool Mapear(FalhaVideo* falha);
  void Desmapear();
  bool Enfileirar(__u32 indice);
  // The frames waiting: every one (todos) or the newest alone, the others
  // going straight back to the driver.
  Leitura Ler(bool todos, QList<QImage>* quadros, FalhaVideo* falha);
  // Stops the flow around a change the driver refuses while buffers exist.
  template <class F>
  bool Reiniciando(const char* onde, F mudanca, FalhaVideo* falha);

  int fd_;
  bool mapeada_;
  bool ativa_ = false;
  const FormatoQuadro* formato_ = nullptr;
  QSize tamanho_;
  int bytesPorLinha_ = 0;
  std::vector<Mapa> mapas_;
  QByteArray leitura_;
};

bool FonteV4l2::LerFormato(FalhaVideo* falha) {
  v4l2_format f{};
  f.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (IoctlV4l2(fd_, VIDIOC_G_FMT, &f) < 0) {
    Anotar(falha, FalhaSistema("VIDIOC_G_FMT"));
    return false;
  }
  // The driver's own answer is taken, not what was requested, since V4L2 lets a driver adjust a
  // requested format.
  formato_ = FormatoQuadroDe(f.fmt.pix.pixelformat);
  if (!formato_) {
    Anotar(falha, {0, QStringLiteral("the device delivers no pixel format this program reads")});
    return false;
  }
  tamanho_ = QSize(int(f.fmt.pix.width), int(f.fmt.pix.height));
  bytesPorLinha_ = int(f.fmt.pix.bytesperline);
  // sizeimage is the driver's upper bound for one frame, so a single read() has room for a whole
  // picture, compressed or not.
  leitura_.resize(qsizetype(f.fmt.pix.sizeimage));
  return true;
}

// The first format of our list that the device offers, at the frame size the
// driver has now (the size the user chose last time, as drivers keep it).
bool FonteV4l2::EscolherFormato(FalhaVideo* falha) {
  std::vector<__u32> oferecidos;
  // The driver numbers its formats from 0 and refuses the first index past the end, which ends the
  // loop.
  for (__u32 i = 0;; ++i) {
    v4l2_fmtdesc d{};
    d.index = i;
    d.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (IoctlV4l2(fd_, VIDIOC_ENUM_FMT, &d) < 0) break;
    oferecidos.push_back(d.pixelformat);
  }
  std::size_t quantos = 0;
  const FormatoQuadro* formatos = FormatosQuadro(&quantos);
  v4l2_format f{};
  f.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (IoctlV4l2(fd_, VIDIOC_G_FMT, &f) < 0) {
    Anotar(falha, FalhaSistema("VIDIOC_G_FMT"));
    return false;
  }
  for (std::size_t i = 0; i < quantos; ++i) {
    if (std::find(oferecidos.begin(), oferecidos.end(), formatos[i].fourcc) == oferecidos.end()) continue;
    // A format already in force is left alone. Otherwise only the pixel format changes while width
    // and height stay as read; a zero bytesperline lets the driver work out the row length for the
    // new format. When it refuses, the next format in the list is tried.
    if (f.fmt.pix.pixelformat != formatos[i].fourcc) {
      f.fmt.pix.pixelformat = formatos[i].fourcc;
      f.fmt.pix.field = V4L2_FIELD_ANY;
      f.fmt.pix.bytesperline = 0;
      if (IoctlV4l2(fd_, VIDIOC_S_FMT, &f) < 0) continue;
    }
    break;
  }
  // Reading back also settles the case where no format was set: opening succeeds only if the one
  // in force can be converted.
  return LerFormato(falha);
}

QList<QSize> FonteV4l2::Tamanhos() const {
  QList<QSize> lista;
  for (__u32 i = 0; formato_; ++i) {
    v4l2_frmsizeenum t{};
    t.index = i;
    t.pixel_format = formato_->fourcc;
    // Only discrete sizes can be listed one by one. A driver that reports a range of sizes ends
    // the loop at once, leaving just the current size.
    if (IoctlV4l2(fd_, VIDIOC_ENUM_FRAMESIZES, &t) < 0 || t.type != V4L2_FRMSIZE_TYPE_DISCRETE) break;
    const QSize s(int(t.discrete.width), int(t.discrete.height));
    if (!lista.contains(s)) lista << s;
  }
  if (!lista.contains(tamanho_)) lista.prepend(tamanho_);
  return lista;
}

// Runs mudanca with the buffers released and restarts the stream only if it was flowing before,
// even when the change was refused. The result is true only if the change, the new reading of the
// format and any restart all succeed.
template <class F>
bool FonteV4l2::Reiniciando(const char* onde, F mudanca, FalhaVideo* falha) {
  const bool estava = ativa_;
  Parar();
  FalhaVideo f;
  bool ok = mudanca();
  // errno still belongs to mudanca here; LerFormato would overwrite it.
  if (!ok) f = FalhaSistema(onde);
  // The driver may have changed its format either way: take what it has now.
  if (!LerFormato(ok ? &f : nullptr)) ok = false;
  if (estava && !Iniciar(ok ? &f : nullptr)) ok = false;
  if (!ok) Anotar(falha, f);
  return ok;
}

// The driver may settle on a nearby size and still report success, so a caller must ask Tamanho()
// for the real one. Zeroed bytesperline and sizeimage make the driver recompute both instead of
// keeping values for the old size.
bool FonteV4l2::DefinirTamanho(QSize tamanho, FalhaVideo* falha) {
  return Reiniciando(
      "VIDIOC_S_FMT",
      [&] {
        v4l2_format f{};
        f.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (IoctlV4l2(fd_, VIDIOC_G_FMT, &f) < 0) return false;
        f.fmt.pix.width = __u32(tamanho.width());
        f.fmt.pix.height = __u32(tamanho.height());
        f.fmt.pix.bytesperline = 0;
        f.fmt.pix.sizeimage = 0;
        return IoctlV4l2(fd_, VIDIOC_S_FMT, &f) == 0;
      },
      falha);
}

QStringList FonteV4l2::Entradas() const {
  QStringList nomes;
  for (__u32 i = 0;; ++i) {
    v4l2_input e{};
    e.index = i;
    if (IoctlV4l2(fd_, VIDIOC_ENUMINPUT, &e) < 0) break;
    nomes << QString::fromUtf8(reinterpret_cast<const char*>(e.name),
                               qsizetype(qstrnlen(reinterpret_cast<const char*>(e.name), sizeof e.name)));
  }
  return nomes;
}

int FonteV4l2::Entrada() const {
  int e = 0;
  // A driver that cannot tell its input counts as being on input 0.
  return IoctlV4l2(fd_, VIDIOC_G_INPUT, &e) == 0 ? e : 0;
}

bool FonteV4l2::DefinirEntrada(int entrada, FalhaVideo* falha) {
  return Reiniciando("VIDIOC_S_INPUT", [&] { return IoctlV4l2(fd_, VIDIOC_S_INPUT, &entrada) == 0; }, falha);
}

bool FonteV4l2::Enfileirar(__u32 indice) {
  v4l2_buffer b{};
  b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  b.memory = V4L2_MEMORY_MMAP;
  b.index = indice;
  return IoctlV4l2(fd_, VIDIOC_QBUF, &b) == 0;
}

// Requests, maps and queues the buffers; they must be queued for the driver to have somewhere to
// put frames. On failure it leaves partial work behind, which Iniciar clears with Desmapear.
bool FonteV4l2::Mapear(FalhaVideo* falha) {
  // Four buffers: one being filled, one being shown and two to spare, so the
  // driver never has to drop a frame while the window paints.
  v4l2_requestbuffers pedido{};
  pedido.count = 4;
  pedido.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  pedido.memory = V4L2_MEMORY_MMAP;
  if (IoctlV4l2(fd_, VIDIOC_REQBUFS, &pedido) < 0 || pedido.count == 0) {
    Anotar(falha, FalhaSistema("VIDIOC_REQBUFS"));
    return false;
  }
  // The driver may grant a different number than requested, so its count decides. An entry's
  // position in mapas_ is the driver's buffer index, which Ler relies on.
  mapas_.resize(pedido.count);
  for (__u32 i = 0; i < pedido.count; ++i) {
    v4l2_buffer b{};
    b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    b.memory = V4L2_MEMORY_MMAP;
    b.index = i;
    if (IoctlV4l2(fd_, VIDIOC_QUERYBUF, &b) < 0) {
      Anotar(falha, FalhaSistema("VIDIOC_QUERYBUF"));
      return false;
    }
    mapas_[i].tamanho = b.length;
    mapas_[i].inicio = ::mmap(nullptr, b.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, b.m.offset);
    if (mapas_[i].inicio == MAP_FAILED) {
      Anotar(falha, FalhaSistema("mmap"));
      return false;
    }
    if (!Enfileirar(i)) {
      Anotar(falha, FalhaSistema("VIDIOC_QBUF"));
      return false;
    }
  }
  return true;
}

void FonteV4l2::Desmapear() {
  for (Mapa& m : mapas_)
    if (m.inicio != MAP_FAILED) ::munmap(m.inicio, m.tamanho);
  // The mappings go before the request below, since a driver may refuse to free buffers that are
  // still mapped. A request for zero buffers frees them, which allows a later change of format.
  mapas_.clear();
  v4l2_requestbuffers nenhum{};
  nenhum.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  nenhum.memory = V4L2_MEMORY_MMAP;
  IoctlV4l2(fd_, VIDIOC_REQBUFS, &nenhum);
}

bool FonteV4l2::Iniciar(FalhaVideo* falha) {
  if (ativa_) return true;
  // A read() device needs no preparation; the flag alone marks it as flowing.
  if (mapeada_) {
    int tipo = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (!Mapear(falha)) {
      Desmapear();
      return false;
    }
    if (IoctlV4l2(fd_, VIDIOC_STREAMON, &tipo) < 0) {
      Anotar(falha, FalhaSistema("VIDIOC_STREAMON"));
      Desmapear();
      return false;
    }
  }
  ativa_ = true;
  return true;
}

void FonteV4l2::Parar() {
  // Repeated stops do nothing, so the destructor and Reiniciando can call this in any state.
  if (!ativa_) return;
  ativa_ = false;
  if (!mapeada_) return;
  int tipo = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  IoctlV4l2(fd_, VIDIOC_STREAMOFF, &tipo);
  Desmapear();
}

FonteVideo::Leitura FonteV4l2::UltimoQuadro(QImage* quadro, FalhaVideo* falha) {
  QList<QImage> quadros;
  const Leitura leitura = Ler(false, &quadros, falha);
  if (leitura == Leitura::Quadro) *quadro = quadros.takeLast();
  return leitura;
}

FonteVideo::Leitura FonteV4l2::QuadrosChegados(QList<QImage>* quadros, FalhaVideo* falha) {
  return Ler(true, quadros, falha);
}

FonteVideo::Leitura FonteV4l2::Ler(bool todos, QList<QImage>* quadros, FalhaVideo* falha) {
  if (!ativa_) {
    Anotar(falha, {0, QStringLiteral("the device is not streaming")});
    return Leitura::Falha;
  }
  // The caller's list may already hold pictures, so success is judged by growth. If every waiting
  // frame was damaged the answer is Nenhum, not Falha.
  const qsizetype antes = quadros->size();
  // A damaged frame (a camera's first MJPEG frames often are) is skipped.
  const auto guardar = [&](QImage quadro) {
    if (!quadro.isNull()) quadros->append(std::move(quadro));
  };
  if (!mapeada_) {
    // Each read is one frame; with todos, read while frames are waiting.
    for (;;) {
      const ssize_t n = ::read(fd_, leitura_.data(), std::size_t(leitura_.size()));
      // The descriptor does not block, so EAGAIN means that no frame is waiting, not that the
      // device failed.
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) break;
      if (n <= 0) {
        Anotar(falha, FalhaSistema("read"));
        return Leitura::Falha;
      }
      guardar(formato_->converter(reinterpret_cast<const std::uint8_t*>(leitura_.constData()), std::size_t(n), tamanho_,
                                  bytesPorLinha_));
      if (!todos) break;
    }
    return quadros->size() > antes ? Leitura::Quadro : Leitura::Nenhum;
  }
  // The buffer returns to the driver only after conversion, because from then on the driver may
  // overwrite it. The picture has its own pixels by that time.
  const auto converter = [&](const v4l2_buffer& b) {
    const Mapa& m = mapas_[b.index];
    guardar(formato_->converter(static_cast<const std::uint8_t*>(m.inicio),
                                std::min<std::size_t>(b.bytesused, m.tamanho), tamanho_, bytesPorLinha_));
    Enfileirar(b.index);
  };
  // Take every frame that is waiting: each one converted in order, or only
  // the newest, the older ones going straight back to the driver.
  std::optional<v4l2_buffer> novo;
  for (;;) {
    v4l2_buffer b{};
    b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    b.memory = V4L2_MEMORY_MMAP;
    if (IoctlV4l2(fd_, VIDIOC_DQBUF, &b) < 0) {
      if (errno == EAGAIN) break;
      // The reason is saved before Enfileirar can change errno. The held buffer still goes back,
      // or the driver would have one fewer to fill.
      const FalhaVideo f = FalhaSistema("VIDIOC_DQBUF");
      if (novo) Enfileirar(novo->index);
      Anotar(falha, f);
      return Leitura::Falha;
    }
    if (b.index >= mapas_.size()) continue;
    // The driver marks a frame whose data may be corrupt; its buffer is recycled without
    // conversion.
    if (b.flags & V4L2_BUF_FLAG_ERROR) {
      Enfileirar(b.index);
      continue;
    }
    if (todos) {
      converter(b);
      continue;
    }
    if (novo) Enfileirar(novo->index);
    novo = b;
  }
  if (novo) converter(*novo);
  return quadros->size() > antes ? Leitura::Quadro : Leitura::Nenhum;
}

bool FonteV4l2::EsperarQuadro(int ms) {
  pollfd p{fd_, POLLIN, 0};
  int r;
  do r = ::poll(&p, 1, ms);
  while (r < 0 && errno == EINTR);
  // poll also returns a positive count for error conditions alone, so POLLIN must be checked
  // before promising a frame.
  return r > 0 && (p.revents & POLLIN);
}

}  // namespace

std::unique_ptr<FonteVideo> AbrirFonteV4l2(const QString& caminho, FalhaVideo* falha) {
  const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Anotar(falha, FalhaSistema("open"));
    return nullptr;
  }
  v4l2_capability cap{};
  if (IoctlV4l2(fd, VIDIOC_QUERYCAP, &cap) < 0) {
    Anotar(falha, FalhaSistema("VIDIOC_QUERYCAP"));
    ::close(fd);
    return nullptr;
  }
  const __u32 pode = CapacidadesDispositivo(cap);
  // Capturing is not enough: the device must also offer streaming or read(), the two ways Ler can
  // fetch a frame. Streaming wins when both exist.
  if (!(pode & V4L2_CAP_VIDEO_CAPTURE) || !(pode & (V4L2_CAP_STREAMING | V4L2_CAP_READWRITE))) {
    Anotar(falha, {0, QStringLiteral("the device cannot capture pictures")});
    ::close(fd);
    return nullptr;
  }
  auto fonte = std::make_unique<FonteV4l2>(fd, (pode & V4L2_CAP_STREAMING) != 0);
  // From here the object owns the descriptor, so returning null closes it through the destructor.
  if (!fonte->EscolherFormato(falha)) return nullptr;
  return fonte;
}
