// Redrawing a side in the design view: a card of 200 components (texts,
// barcodes and pictures from the picture cache) drawn by the side painter
// into a screen-sized bitmap, as every refresh of the main window does. The
// goal is a redraw within a frame of 60 Hz (16 ms); the time must grow
// linearly with the number of components (the reported BigO).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

#include "ProgramaBench.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/Tela.h"
#include "engine/imagens/Jpeg.h"
#include "engine/papel/Papel.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/projeto/Projeto.h"

namespace {

const QSize Tela1280x800(1280, 800);
constexpr int Fotos = 4;  // different photos, all kept by the five-slot cache

// A photo-sized picture of smooth shades, a little different for each n.
QImage Retrato(int n) {
  QImage i(480, 640, QImage::Format_RGB32);
  for (int y = 0; y < i.height(); ++y) {
    auto* linha = reinterpret_cast<QRgb*>(i.scanLine(y));
    for (int x = 0; x < i.width(); ++x) linha[x] = qRgb((x / 2 + 40 * n) % 256, y * 255 / 640, 128);
  }
  return i;
}

TPropriedadesComponente Componente(quint8 tipo, int i, double x, double y, double largura, double altura) {
  TPropriedadesComponente c = FuncNovoComponente(tipo, 86.1, 54.7, largura, altura);
  c.Nome = QStringLiteral("C%1").arg(i);
  c.AlinhamentoX.Valor = x;
  c.AlinhamentoY.Valor = y;
  c.Largura.Valor = largura;
  c.Altura.Valor = altura;
  return c;
}

// A badge-sized card with n components in a grid of 20 x 10 cells: of each
// four, two texts, a barcode and a photo.
void Montar(int n, const QString& pastaFotos) {
  ProcZerarProjeto();
  Projeto.EstiloProjetoForma = 1;
  Projeto.Papel.TamanhoPerfil = {86.1, 54.7};
  Projeto.EstiloProjetoDados = 1;  // a text data source, whose data-images folder holds the photos
  Projeto.Conexao.Conectar = true;
  Projeto.Conexao.ImagensDadosPasta = pastaFotos;
  TLado& frente = Projeto.Lados[1];
  frente.Componentes[1] = FuncNovoComponente(TipoComponenteBase, 86.1, 54.7, 86.1, 54.7);
  frente.Componentes[1].Nome = QStringLiteral("Cartão");
  const double largura = 86.1 / 20, altura = 54.7 / 10;
  for (int k = 2; k <= n; ++k) {
    const int celula = k - 2;
    const double x = (celula % 20) * largura, y = (celula / 20) * altura;
    TPropriedadesComponente c;
    switch (celula % 4) {
      case 0:
      case 1:
        c = Componente(TipoComponenteTexto, k, x, y, 0, 0);
        c.Texto = QStringLiteral("Nome %1").arg(k);
        c.Fonte.TamanhoInformado = 4;
        break;
      case 2:
        c = Componente(TipoComponenteCodigoBarras, k, x, y, largura * 0.9, altura * 0.6);
        c.CodigoBarras.Padrao = 3;
        c.CodigoBarras.LeituraHumana = 0;
        c.CodigoBarras.Conteudo = QStringLiteral("%1").arg(100000 + k);
        break;
      default:
        c = Componente(TipoComponenteImagem, k, x, y, largura * 0.9, altura * 0.9);
        c.Altura.Estilo = 0;
        c.Imagem.Arquivo = QStringLiteral("foto%1.jpg").arg(k % Fotos);
        break;
    }
    frente.Componentes[k] = c;
  }
  frente.ComponenteFinal = n;
  ProcAjustarPapelLados();
}

void BM_RedesenharLado(benchmark::State& state) {
  QTemporaryDir pasta;
  for (int n = 0; n < Fotos; ++n) ProcSalvarJpeg(Retrato(n), pasta.filePath(QStringLiteral("foto%1.jpg").arg(n)));
  const int n = int(state.range(0));
  Montar(n, pasta.path());
  const double escala = FuncEscalaAreaTrabalho(Tela1280x800.width(), Tela1280x800.height());
  QImage bitmap(Tela1280x800, QImage::Format_RGB32);
  auto redesenhar = [&] {
    bitmap.fill(Qt::gray);
    QPainter p(&bitmap);
    Tela tela(p, int(std::nearbyint(escala * 25.5)));
    ProcExibirAreaTrabalho(tela, 1, 1, 7, 7, 7, 7, escala, escala, ModoPinturaDesenho, QStringLiteral("REGISTRO : 00001"),
                           false, false);
  };
  redesenhar();  // the pictures into the cache, as after the first refresh
  for (auto _ : state) redesenhar();
  state.SetComplexityN(n);
  state.counters["componentes"] = n;
  ProcZerarProjeto();
}
BENCHMARK(BM_RedesenharLado)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) { return ExecutarBenchmarks<QGuiApplication>(argc, argv); }
