#include "platform/JpegOriginal.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <new>
#include <utility>

namespace {

struct Registro {
  std::mutex mutex;
  // By the image's pixels: an entry from FuncImagemJpeg until the last
  // copy of the image goes; the bytes from ProcGuardarJpegOriginal, for the
  // cacheKey it was given.
  struct Entrada {
    qint64 chave = 0;
    TJpegOriginal jpeg;
    std::array<quint64, 4> escritos{};  // the last jobs that wrote the marker
    // Pixels put off: how to make them, and what that made.
    std::function<QImage()> decodificar;
    QImage decodificada;
  };
  QHash<const uchar*, Entrada> entradas;
};

// Never destroyed: an image in some static may go after the registry's
// destructor would have run.
Registro& Unico() {
  static Registro* registro = new Registro;
  return *registro;
}

void Liberar(void* pixels) {
  auto* bloco = static_cast<uchar*>(pixels);
  // Taken out under the lock, destroyed after it: a decoded image it holds
  // comes back here for its own block.
  Registro::Entrada saindo;
  {
    Registro& r = Unico();
    const std::lock_guard<std::mutex> trava(r.mutex);
    saindo = r.entradas.take(bloco);
  }
  delete[] bloco;
}

// The entry that holds bytes for this very image, or null; under the lock.
Registro::Entrada* Achar(Registro& r, const QImage& imagem) {
  const auto it = r.entradas.find(imagem.constBits());
  if (it == r.entradas.end() || it->chave != imagem.cacheKey() || it->jpeg.Dados.isEmpty()) return nullptr;
  return &*it;
}

void Guardar(const QImage& imagem, const QByteArray& dados, bool cinza, std::function<QImage()> decodificar) {
  if (imagem.isNull() || dados.isEmpty()) return;
  Registro::Entrada anterior;
  Registro& r = Unico();
  const std::lock_guard<std::mutex> trava(r.mutex);
  const auto it = r.entradas.find(imagem.constBits());
  if (it == r.entradas.end()) return;
  anterior = std::exchange(*it, Registro::Entrada{});
  it->chave = imagem.cacheKey();
  it->jpeg = {dados, imagem.width(), imagem.height(), cinza, {}, false};
  it->decodificar = std::move(decodificar);
}

}  // namespace

QImage FuncImagemJpeg(int largura, int altura) {
  if (largura <= 0 || altura <= 0 || qint64(largura) * altura > (qint64(1) << 31) / 4) return {};
  const qsizetype linha = qsizetype(largura) * 4;
  auto* bloco = new (std::nothrow) uchar[size_t(linha) * size_t(altura)];
  if (!bloco) return {};
  {
    Registro& r = Unico();
    const std::lock_guard<std::mutex> trava(r.mutex);
    r.entradas.insert(bloco, {});
  }
  QImage imagem(bloco, largura, altura, linha, QImage::Format_RGB32, Liberar, bloco);
  if (imagem.isNull()) Liberar(bloco);
  return imagem;
}

void ProcGuardarJpegOriginal(const QImage& imagem, const QByteArray& dados, bool cinza) {
  Guardar(imagem, dados, cinza, {});
}

void ProcGuardarJpegAdiado(const QImage& imagem, const QByteArray& dados, bool cinza,
                           std::function<QImage()> decodificar) {
  if (decodificar) Guardar(imagem, dados, cinza, std::move(decodificar));
}

bool FuncJpegAdiado(const QImage& imagem) {
  if (imagem.isNull()) return false;
  Registro& r = Unico();
  const std::lock_guard<std::mutex> trava(r.mutex);
  const Registro::Entrada* e = Achar(r, imagem);
  return e && e->decodificar;
}

QImage FuncPixelsJpeg(const QImage& imagem) {
  if (imagem.isNull()) return imagem;
  Registro& r = Unico();
  std::function<QImage()> decodificar;
  {
    const std::lock_guard<std::mutex> trava(r.mutex);
    const Registro::Entrada* e = Achar(r, imagem);
    if (!e || !e->decodificar) return imagem;
    if (!e->decodificada.isNull()) return e->decodificada;
    decodificar = e->decodificar;
  }
  // Decoded outside the lock; two threads that ask at once both decode,
  // and the first one kept is what both get.
  // (feita is destroyed after the lock: its block's release takes it.)
  const QImage feita = decodificar();
  if (feita.isNull()) return feita;
  const std::lock_guard<std::mutex> trava(r.mutex);
  Registro::Entrada* e = Achar(r, imagem);
  if (!e) return feita;
  if (e->decodificada.isNull()) e->decodificada = feita;
  return e->decodificada;
}

std::optional<TJpegOriginal> FuncJpegOriginal(const QImage& imagem, quint64 trabalho) {
  if (imagem.isNull()) return std::nullopt;
  Registro& r = Unico();
  const std::lock_guard<std::mutex> trava(r.mutex);
  Registro::Entrada* it = Achar(r, imagem);
  if (!it) return std::nullopt;
  if (it->jpeg.Marcador.isNull()) {
    // Drawn losslessly, an image of one pixel is written whole (Flate), and
    // the PDF's output finds it by that pixel.
    QImage marcador(1, 1, QImage::Format_RGB32);
    if (marcador.isNull()) return std::nullopt;
    marcador.fill(CorMarcadorJpeg);
    it->jpeg.Marcador = marcador;
  }
  TJpegOriginal jpeg = it->jpeg;
  jpeg.Escrito = trabalho != 0 && std::find(it->escritos.begin(), it->escritos.end(), trabalho) != it->escritos.end();
  return jpeg;
}

void ProcMarcarJpegEscrito(const QImage& imagem, quint64 trabalho) {
  Registro& r = Unico();
  const std::lock_guard<std::mutex> trava(r.mutex);
  Registro::Entrada* it = Achar(r, imagem);
  if (!it) return;
  std::array<quint64, 4>& e = it->escritos;
  if (std::find(e.begin(), e.end(), trabalho) != e.end()) return;
  std::rotate(e.rbegin(), e.rbegin() + 1, e.rend());
  e.front() = trabalho;
}

quint64 FuncNovoTrabalhoJpeg() {
  static std::atomic<quint64> ultimo = 0;
  return ++ultimo;
}
