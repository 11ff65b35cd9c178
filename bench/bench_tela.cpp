// Dragging one component on the design view of a side of 200 components:
// each mouse move recomputes the drag and repaints only the frames and grips
// that moved over the side's picture, which is drawn once before the drag.
// The goal is under 16 ms a move (a frame at 60 Hz).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWindow>

#include "ProgramaBench.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/tela/CaixaDesenho.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/papel/Papel.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/ArrasteComponentes.h"

namespace {
constexpr int Componentes = 200;
constexpr int Arrastado = 90;  // in the middle of the card, so every move stays on the view

// A card with texts and drawings in a grid of 20 x 10 cells.
void Montar() {
  ProcZerarProjeto();
  Projeto.EstiloProjetoForma = 1;
  Projeto.Papel.TamanhoPerfil = {86.1, 54.7};
  TLado& frente = Projeto.Lados[1];
  frente.Componentes[1] = FuncNovoComponente(TipoComponenteBase, 86.1, 54.7, 86.1, 54.7);
  frente.Componentes[1].Nome = QStringLiteral("Cartão");
  const double largura = 86.1 / 20, altura = 54.7 / 10;
  for (int k = 2; k <= Componentes; ++k) {
    const quint8 tipo = k % 2 ? TipoComponenteTexto : TipoComponenteDesenho;
    TPropriedadesComponente c = FuncNovoComponente(tipo, 86.1, 54.7, largura, altura);
    c.Nome = QStringLiteral("C%1").arg(k);
    c.Texto = QStringLiteral("Nome %1").arg(k);
    c.Fonte.TamanhoInformado = 4;
    c.AlinhamentoX.Valor = ((k - 2) % 20) * largura;
    c.AlinhamentoY.Valor = ((k - 2) / 20) * altura;
    c.Largura.Valor = largura * 0.9;
    c.Altura.Valor = altura * 0.8;
    frente.Componentes[k] = c;
  }
  frente.ComponenteFinal = Componentes;
  frente.ComponenteAtual = Arrastado;
  Projeto.LadoAtual = 1;
  ProcAjustarPapelLados();
}

void Enviar(QWidget& alvo, QEvent::Type tipo, QPoint p, Qt::MouseButton botao, Qt::MouseButtons botoes) {
  QMouseEvent evento(tipo, QPointF(p), alvo.mapToGlobal(QPointF(p)), botao, botoes, Qt::NoModifier);
  QApplication::sendEvent(&alvo, &evento);
}

// Counts the paint events the view receives, so the figures are known to
// include the repaint.
struct ContadorPinturas : QObject {
  int pinturas = 0;
  bool eventFilter(QObject*, QEvent* evento) override {
    pinturas += evento->type() == QEvent::Paint;
    return false;
  }
};

void BM_ArrastarComponente(benchmark::State& state) {
  Montar();
  InstalarPintorLado();
  FlagModoEditar = true;
  TCaixaDesenho caixa(nullptr);
  caixa.resize(1280, 800);
  caixa.show();
  while (!caixa.windowHandle() || !caixa.windowHandle()->isExposed()) QCoreApplication::processEvents();
  ProcAtualizarBitmapDesenho(caixa.width(), caixa.height(), 0xC08000, QString());
  ProcAtualizarListaComponentes();
  ProcMarcarComponenteLista(Arrastado, true);
  caixa.ProcRedesenharAreaTrabalho();
  QCoreApplication::processEvents();
  const TLayoutComponente& e = LayoutComponentes[Arrastado];
  const QPoint inicio(e.Left + e.Width / 2, e.Top + e.Height / 2);
  Enviar(caixa, QEvent::MouseButtonPress, inicio, Qt::LeftButton, Qt::LeftButton);
  QCoreApplication::processEvents();
  ContadorPinturas contador;
  caixa.installEventFilter(&contador);
  int passo = 0, moves = 0;
  for (auto _ : state) {
    ++moves;
    passo = passo % 99 + 1;  // never back at the start, where nothing would move
    Enviar(caixa, QEvent::MouseMove, inicio + QPoint(passo, passo / 2), Qt::NoButton, Qt::LeftButton);
    // Until the view has repainted what moved (the platform may hold the
    // repaint back for a few milliseconds; that wait counts too).
    const int antes = contador.pinturas;
    QElapsedTimer espera;
    espera.start();
    while (contador.pinturas == antes && espera.elapsed() < 100) QCoreApplication::processEvents();
  }
  if (EstadoArraste.DeltaX == 0 || contador.pinturas < moves) state.SkipWithError("the drag did not repaint");
  Enviar(caixa, QEvent::MouseButtonRelease, inicio, Qt::LeftButton, Qt::NoButton);
  state.counters["componentes"] = Componentes;
  FlagModoEditar = false;
  ProcZerarProjeto();
}
BENCHMARK(BM_ArrastarComponente)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return ExecutarBenchmarks<QApplication>(argc, argv); }
