/*
 * Draws numbered test frames on demand and serves them as a capture device would. Size and input
 * live in a state object shared with whoever created the source, so a change made here is still
 * there for the next source given the same object. The flowing flag and the frame counter belong
 * to one source alone, and each successful read draws with the current settings and advances the
 * counter.
 */
#include "platform/video/FonteTeste.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<QRgb, 7> Barras{0xFFFFFFFF, 0xFFFFFF00, 0xFF00FFFF, 0xFF00FF00,
                                     0xFFFF00FF, 0xFFFF0000, 0xFF0000FF};

const QList<QSize> TamanhosOferecidos{{160, 120}, {320, 240}, {640, 480}, {800, 600}};

class FonteTeste final : public FonteVideo {
 public:
  explicit FonteTeste(std::shared_ptr<EstadoFonteTeste> estado) : estado_(std::move(estado)) {}

  QSize Tamanho() const override { return estado_->tamanho; }
  QList<QSize> Tamanhos() const override {
    QList<QSize> lista = TamanhosOferecidos;
    // Sizes outside the offered list can be set too, so the current one goes in front when it is
    // missing.
    if (!lista.contains(estado_->tamanho)) lista.prepend(estado_->tamanho);
    return lista;
  }
  bool DefinirTamanho(QSize tamanho, FalhaVideo* falha) override {
    if (tamanho.width() < 2 || tamanho.height() < 2) {
      if (falha) *falha = {0, QStringLiteral("frame size %1 x %2 refused").arg(tamanho.width()).arg(tamanho.height())};
      return false;
    }
    estado_->tamanho = tamanho;
    return true;
  }
  QStringList Entradas() const override { return {QStringLiteral("Barras Coloridas"), QStringLiteral("Escala de Cinza")}; }
  int Entrada() const override { return estado_->entrada; }
  bool DefinirEntrada(int entrada, FalhaVideo* falha) override {
    if (entrada < 0 || entrada >= Entradas().size()) {
      if (falha) *falha = {0, QStringLiteral("no input %1").arg(entrada)};
      return false;
    }
    estado_->entrada = entrada;
    return true;
  }
  bool TemOverlay() const override { return estado_->overlay; }

  bool Iniciar(FalhaVideo*) override {
    // Starting a source that already flows keeps its count; after a stop the square sets out from
    // the left edge again.
    if (!ativa_) numero_ = 0;
    ativa_ = true;
    return true;
  }
  void Parar() override { ativa_ = false; }
  bool Ativa() const override { return ativa_; }
  Leitura UltimoQuadro(QImage* quadro, FalhaVideo* falha) override {
    if (!ativa_) {
      if (falha) *falha = {0, QStringLiteral("the device is not streaming")};
      return Leitura::Falha;
    }
    *quadro = QuadroTeste(estado_->tamanho, estado_->entrada, numero_++);
    return Leitura::Quadro;
  }
  // Frames are drawn when asked for, so there is nothing to wait for: flowing means ready.
  bool EsperarQuadro(int) override { return ativa_; }

 private:
  std::shared_ptr<EstadoFonteTeste> estado_;
  bool ativa_ = false;
  quint64 numero_ = 0;
};

}  // namespace

QRgb CorBarraTeste(int barra) { return Barras.at(std::size_t(barra)); }

QImage QuadroTeste(QSize tamanho, int entrada, quint64 numero) {
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.fill(Qt::black);
  const int w = tamanho.width(), h = tamanho.height();
  const int alturaBarras = h * 3 / 4;
  QPainter p(&imagem);
  for (int i = 0; i < int(Barras.size()); ++i) {
    // Neighbouring bars compute their common edge the same way, so rounding leaves no gap and the
    // last bar ends at w. At width 640 the first edges are 0, 91 and 182.
    const int x0 = i * w / 7, x1 = (i + 1) * w / 7;
    // The greys fall from 255 through 213 and 170 down to 0 at the seventh bar.
    const int cinza = 255 - i * 255 / 6;
    p.fillRect(x0, 0, x1 - x0, alturaBarras, entrada == 0 ? QColor::fromRgb(Barras[std::size_t(i)]) : QColor(cinza, cinza, cinza));
  }
  // At 640 x 480 the band is 120 high, the square 60 and its travel 580: frame 72 stands at x =
  // 576 and frame 73 wraps to 4. The lower bounds of 1 keep the square visible in tiny frames and
  // the modulo below from dividing by zero.
  const int lado = std::max(1, (h - alturaBarras) / 2);
  const int curso = std::max(1, w - lado);
  const int x = int((numero * 8) % quint64(curso));
  p.fillRect(x, alturaBarras + (h - alturaBarras - lado) / 2, lado, lado, Qt::white);
  return imagem;
}

std::unique_ptr<FonteVideo> CriarFonteTeste(std::shared_ptr<EstadoFonteTeste> estado) {
  return std::make_unique<FonteTeste>(std::move(estado));
}
