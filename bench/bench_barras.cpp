// Encoding and drawing one barcode, as a print run does for every label: a
// Code 39 of 8 digits and an EAN-13 at 300 dots per inch (a module of 4
// pixels, 0.34 mm; bars 25 mm tall), through the encoder component onto a
// page image, and through the barcode layer into a bitmap of its own with
// the readable line. The time per iteration is the time per symbol.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "engine/barras/GeracaoCodigoBarras.h"

namespace {

constexpr int PontosPorMetro = 11811;  // 300 dpi
constexpr int AlturaBarras = 295;      // 25 mm at 300 dpi

void Componente(benchmark::State& state, TBarcodeType tipo, const char* texto) {
  QImage pagina(1200, 400, QImage::Format_RGB32);
  pagina.setDotsPerMeterX(PontosPorMetro);
  pagina.setDotsPerMeterY(PontosPorMetro);
  TKpBarcode b;
  b.SetTyp(tipo);
  b.SetModul(4);
  b.SetHeight(AlturaBarras);
  b.SetLeft(40);
  b.SetTop(40);
  // The page is cleared once: the symbol paints its spaces as well as its bars.
  pagina.fill(Qt::white);
  QPainter pintor(&pagina);
  int n = 0;
  for (auto _ : state) {
    // A new text each time, as each record brings its own.
    b.SetText(QString::fromLatin1(texto).replace(u'0', QChar(u'0' + n++ % 10)));
    benchmark::DoNotOptimize(b.DrawBarcode(pintor));
  }
}

void Camada(benchmark::State& state, int padrao, const char* texto) {
  ParametrosCodigoBarras p;
  p.Padrao = padrao;
  p.LeituraHumana = 3;
  p.AlturaBarras = AlturaBarras;
  p.FonteTamanho = 12;
  TKpBarcode b;
  b.SetModul(4);
  QImage bitmap;
  int n = 0;
  for (auto _ : state) {
    p.Texto = QString::fromLatin1(texto).replace(u'0', QChar(u'0' + n++ % 10));
    benchmark::DoNotOptimize(ProcGerarCodigoBarras(bitmap, b, p));
  }
}

// Encoding alone, and the width read that the layer asks for.
void BM_Code39Codificar(benchmark::State& state) {
  TKpBarcode b;
  b.SetTyp(bcCode39);
  b.SetModul(4);
  int n = 0;
  for (auto _ : state) {
    b.SetText(QString::fromLatin1("12345670").replace(u'0', QChar(u'0' + n++ % 10)));
    benchmark::DoNotOptimize(b.Width());
  }
}

void BM_Code39Componente(benchmark::State& state) { Componente(state, bcCode39, "12345670"); }
void BM_Ean13Componente(benchmark::State& state) { Componente(state, bcCodeEAN13, "7891234567895"); }
void BM_Code39Camada(benchmark::State& state) { Camada(state, 1, "12345670"); }
void BM_Ean13Camada(benchmark::State& state) { Camada(state, 6, "7891234567895"); }

}  // namespace

BENCHMARK(BM_Code39Codificar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Code39Componente)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ean13Componente)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Code39Camada)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ean13Camada)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
