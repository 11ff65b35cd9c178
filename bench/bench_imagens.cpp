// Photos on badges: a 3000 x 4000 JPEG (a 12-megapixel camera's photo) put
// into a 30 x 40 mm frame at 300 dpi (354 x 472 pixels), as a print run
// does for every record. From the cache (the same photo on 1,000 records)
// and cold (a different file on each record, each decoded again, reduced by
// libjpeg to the frame); the time per iteration is the time per picture.
// The full-size decode and the painting into the frame are shown beside.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/CargaImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/imagens/PinturaImagem.h"

#include "ProgramaBench.h"

namespace {

constexpr int Registros = 1000;
constexpr int ArquivosFrios = 4;
const QSize Quadro(354, 472);  // 30 x 40 mm at 300 dpi (25.43 mm to the inch)

// Shades, a fine texture and sensor noise, so the file compresses as a
// photo does (about 3 MB at quality 90), not as a flat drawing.
QImage Foto(int semente) {
  QImage imagem(3000, 4000, QImage::Format_RGB32);
  std::mt19937 gerador{unsigned(semente)};
  std::uniform_int_distribution<int> ruido(-6, 6);
  for (int y = 0; y < imagem.height(); ++y) {
    auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
    for (int x = 0; x < imagem.width(); ++x) {
      const int textura = int(20 * std::sin(x / 7.0 + semente) * std::cos(y / 11.0));
      linha[x] = qRgb(std::clamp(x * 255 / 3000 + textura + ruido(gerador), 0, 255),
                      std::clamp(y * 255 / 4000 + textura + ruido(gerador), 0, 255),
                      std::clamp(128 + textura * 2 + ruido(gerador), 0, 255));
    }
  }
  return imagem;
}

struct Fotos {
  QTemporaryDir pasta;
  std::vector<QString> arquivos;
  Fotos() {
    for (int i = 0; i < ArquivosFrios; ++i) {
      arquivos.push_back(pasta.filePath(QStringLiteral("foto%1.jpg").arg(i)));
      ProcSalvarJpeg(Foto(i), arquivos.back(), 90);
    }
  }
};

const Fotos& Arquivos() {
  static const Fotos fotos;
  return fotos;
}

void BM_FotoDoCache(benchmark::State& state) {
  const QString& arquivo = Arquivos().arquivos.front();
  ProcEsvaziarCacheImagens();
  TBitmap b;
  FuncForcarImagem(b, arquivo, Quadro);
  for (auto _ : state) {
    FuncForcarImagem(b, arquivo, Quadro);
    benchmark::DoNotOptimize(b.Imagem.constBits());
  }
  state.counters["largura"] = b.Imagem.width();
}
BENCHMARK(BM_FotoDoCache)->Iterations(Registros)->Unit(benchmark::kMicrosecond);

void BM_FotoFriaReduzida(benchmark::State& state) {
  const auto& arquivos = Arquivos().arquivos;
  std::size_t r = 0;
  TBitmap b;
  for (auto _ : state) {
    ProcEsvaziarCacheImagens();  // every record a file not read before
    FuncForcarImagem(b, arquivos[r++ % arquivos.size()], Quadro);
    benchmark::DoNotOptimize(b.Imagem.constBits());
  }
  state.counters["largura"] = b.Imagem.width();
  state.counters["MB"] = double(QFileInfo(arquivos.front()).size()) / 1e6;
}
BENCHMARK(BM_FotoFriaReduzida)->Iterations(Registros)->Unit(benchmark::kMillisecond);

// For comparison: the same photo decoded at its full size.
void BM_FotoFriaInteira(benchmark::State& state) {
  const QString& arquivo = Arquivos().arquivos.front();
  TBitmap b;
  for (auto _ : state) {
    ProcCarregarJpeg(b, arquivo);
    benchmark::DoNotOptimize(b.Imagem.constBits());
  }
}
BENCHMARK(BM_FotoFriaInteira)->Iterations(20)->Unit(benchmark::kMillisecond);

// Painting the cached photo into its frame on a 300 dpi page image.
void BM_PintarNoQuadro(benchmark::State& state) {
  TBitmap b;
  FuncForcarImagem(b, Arquivos().arquivos.front(), Quadro);
  QImage pagina(1011, 638, QImage::Format_RGB32);  // a CR-80 card at 300 dpi
  pagina.fill(Qt::white);
  QPainter pintor(&pagina);
  const TComponenteEfeitos efeitos;
  for (auto _ : state) ProcCopyRectFunction(pintor, b.Imagem, QRect(QPoint(40, 80), Quadro), efeitos, false);
}
BENCHMARK(BM_PintarNoQuadro)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return ExecutarBenchmarks(argc, argv); }
