/*
 * Lists scanners and acquires one picture through SANE. A capture opens a session, opens the
 * device, asks for colour and then reads frames until SANE marks the last one, converting their
 * samples into one RGB32 image. Session and device are scope objects, so an early return on
 * failure also releases them. Failures travel back as a ResultadoScanner with the step and status
 * filled in.
 */
#include "platform/Scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// sane_init and sane_exit for one call.
class Sessao {
 public:
  Sessao() { status_ = sane_init(nullptr, nullptr); }
  ~Sessao() {
    // sane_exit is due only after a sane_init that succeeded.
    if (status_ == SANE_STATUS_GOOD) sane_exit();
  }
  Sessao(const Sessao&) = delete;
  Sessao& operator=(const Sessao&) = delete;
  bool ok() const { return status_ == SANE_STATUS_GOOD; }

 private:
  SANE_Status status_;
};

// An open device; cancels any scan and closes it on the way out.
class Dispositivo {
 public:
  explicit Dispositivo(SANE_Handle h) : h_(h) {}
  ~Dispositivo() {
    if (!h_) return;
    sane_cancel(h_);
    sane_close(h_);
  }
  Dispositivo(const Dispositivo&) = delete;
  Dispositivo& operator=(const Dispositivo&) = delete;
  SANE_Handle get() const { return h_; }

 private:
  SANE_Handle h_;
};

ResultadoScanner Falha(int etapa, SANE_Status status) {
  ResultadoScanner r;
  r.cancelado = status == SANE_STATUS_CANCELLED;
  r.etapa = etapa;
  r.codigo = int(status);
  r.texto = QString::fromUtf8(sane_strstatus(status));
  return r;
}

// Asks for colour: the "mode" option set to "Color" when its list holds it.
void PedirCores(SANE_Handle h) {
  // Option 0 holds the number of options, so the search starts at 1; a null descriptor marks the
  // end.
  for (SANE_Int i = 1;; ++i) {
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i);
    if (!d) return;
    if (!d->name || std::strcmp(d->name, SANE_NAME_SCAN_MODE) != 0) continue;
    if (d->type != SANE_TYPE_STRING || d->constraint_type != SANE_CONSTRAINT_STRING_LIST) return;
    for (const SANE_String_Const* s = d->constraint.string_list; *s; ++s) {
      if (std::strcmp(*s, SANE_VALUE_SCAN_MODE_COLOR) != 0) continue;
      // SANE reads the value from a buffer of the option's declared size. "Color" needs 6 bytes
      // with its terminator; if d->size is 20, the buffer has 20, the rest zeros.
      std::vector<char> valor(size_t(std::max<SANE_Int>(d->size, SANE_Int(std::strlen(*s) + 1))), 0);
      std::memcpy(valor.data(), *s, std::strlen(*s));
      // The result is not checked: if the device refuses, it scans in its current mode, and Ler
      // follows the format it reports.
      sane_control_option(h, i, SANE_ACTION_SET_VALUE, valor.data(), nullptr);
      return;
    }
    return;
  }
}

// One sample of a row as a byte: 16-bit samples (host order) keep their high
// byte; line-art bits are 1 for black.
int Amostra(const unsigned char* linha, int indice, int profundidade) {
  switch (profundidade) {
    // The leftmost pixel is the highest bit: index 10 is in byte 1, shifted right by 5. A set bit
    // gives 0, a clear one 255.
    case 1: return (linha[indice / 8] >> (7 - indice % 8)) & 1 ? 0 : 255;
    case 16: {
      quint16 v;
      // Copied rather than cast, since the row is a byte buffer with no alignment promise. A
      // sample of 0x12FF becomes 0x12.
      std::memcpy(&v, linha + 2 * indice, 2);
      return v >> 8;
    }
    default: return linha[indice];
  }
}

// Reads the frames of one picture into an RGB32 image. Three-pass devices
// send the red, green and blue frames one after the other.
ResultadoScanner Ler(SANE_Handle h) {
  QImage imagem;
  for (;;) {
    SANE_Status st = sane_start(h);
    if (st != SANE_STATUS_GOOD) return Falha(6, st);
    // Asked after sane_start, because before it the parameters are only an estimate.
    SANE_Parameters p;
    st = sane_get_parameters(h, &p);
    if (st != SANE_STATUS_GOOD) return Falha(6, st);
    std::vector<unsigned char> dados;
    std::vector<unsigned char> bloco(65536);
    for (;;) {
      SANE_Int lidos = 0;
      st = sane_read(h, bloco.data(), SANE_Int(bloco.size()), &lidos);
      // EOF ends one frame, not necessarily the picture; last_frame decides that below.
      if (st == SANE_STATUS_EOF) break;
      if (st != SANE_STATUS_GOOD) return Falha(7, st);
      dados.insert(dados.end(), bloco.begin(), bloco.begin() + lidos);
    }
    const int largura = p.pixels_per_line;
    // The height comes from the bytes received, as SANE may not know the line count beforehand. An
    // incomplete last row is dropped: 1000 bytes at 300 a line give 3 rows.
    const int linhas = p.bytes_per_line > 0 ? int(dados.size() / size_t(p.bytes_per_line)) : 0;
    if (largura <= 0 || linhas <= 0) return Falha(7, SANE_STATUS_IO_ERROR);
    // The first frame fixes the size. Later passes fill in their own channel and keep the others,
    // so the image must outlive the frame loop.
    if (imagem.isNull()) {
      imagem = QImage(largura, linhas, QImage::Format_RGB32);
      imagem.fill(Qt::black);
    }
    // A later frame of another size is clipped to the image.
    const int altura = std::min(linhas, imagem.height());
    for (int y = 0; y < altura; ++y) {
      // Rows are stepped by bytes_per_line, which can include padding beyond the pixels.
      const unsigned char* linha = dados.data() + size_t(y) * size_t(p.bytes_per_line);
      auto* destino = reinterpret_cast<QRgb*>(imagem.scanLine(y));
      for (int x = 0; x < std::min(largura, imagem.width()); ++x) {
        QRgb& px = destino[x];
        switch (p.format) {
          case SANE_FRAME_RGB:
            px = qRgb(Amostra(linha, 3 * x, p.depth), Amostra(linha, 3 * x + 1, p.depth),
                      Amostra(linha, 3 * x + 2, p.depth));
            break;
          case SANE_FRAME_RED: px = qRgb(Amostra(linha, x, p.depth), qGreen(px), qBlue(px)); break;
          case SANE_FRAME_GREEN: px = qRgb(qRed(px), Amostra(linha, x, p.depth), qBlue(px)); break;
          case SANE_FRAME_BLUE: px = qRgb(qRed(px), qGreen(px), Amostra(linha, x, p.depth)); break;
          default: {
            const int g = Amostra(linha, x, p.depth);
            px = qRgb(g, g, g);
          }
        }
      }
    }
    if (p.last_frame) break;
  }
  ResultadoScanner r;
  r.imagem = imagem;
  return r;
}

}  // namespace

QList<DispositivoScanner> FuncDispositivosScanner() {
  Sessao sessao;
  if (!sessao.ok()) return {};
  const SANE_Device** lista = nullptr;
  // SANE_TRUE limits the list to devices attached to this machine.
  if (sane_get_devices(&lista, SANE_TRUE) != SANE_STATUS_GOOD || !lista) return {};
  QList<DispositivoScanner> r;
  // The list ends with a null pointer and belongs to SANE, so its strings are copied before the
  // session closes.
  for (const SANE_Device** d = lista; *d; ++d)
    r.append({QString::fromUtf8((*d)->name),
              QString::fromUtf8((*d)->vendor) + u' ' + QString::fromUtf8((*d)->model)});
  return r;
}

ResultadoScanner FuncDigitalizar(const QString& dispositivo) {
  Sessao sessao;
  if (!sessao.ok()) {
    ResultadoScanner r;
    r.carregou = false;
    return r;
  }
  SANE_Handle h = nullptr;
  const SANE_Status st = sane_open(dispositivo.toUtf8().constData(), &h);
  if (st != SANE_STATUS_GOOD) return Falha(4, st);
  // Declared after sessao and therefore destroyed first: the device is closed before sane_exit.
  Dispositivo aberto(h);
  PedirCores(h);
  return Ler(h);
}
