/*
 * Passes percentages to the registered bars and titles to one optional window. The pointers are
 * not owned, so a bar must be removed, and the window replaced or set to null, before it is
 * destroyed.
 */
#include "engine/comum/Progresso.h"

#include <QList>

#include "engine/comum/Gancho.h"
#include "engine/comum/PedidoTermino.h"

namespace {
struct Estado {
  QList<BarraProgresso*> barras;
  JanelaProgresso* janela = nullptr;
  Gancho<bool()> principalVisivel{"JanelaPrincipalVisivel"};
};
Estado& estado() {
  static Estado e;
  return e;
}
}  // namespace

void ProcRegistrarBarraProgresso(BarraProgresso* barra) {
  if (barra && !estado().barras.contains(barra)) estado().barras.append(barra);
}

void ProcRemoverBarraProgresso(BarraProgresso* barra) { estado().barras.removeAll(barra); }

void ProcDefinirJanelaProgresso(JanelaProgresso* janela) { estado().janela = janela; }

void ProcDefinirJanelaPrincipalVisivel(std::function<bool()> visivel) { estado().principalVisivel.Definir(std::move(visivel)); }

bool FuncJanelaPrincipalVisivel() { return estado().principalVisivel(); }

void ProcProgressoExibir(const QString& titulo, bool forcar) {
  // Exibir is called even when the window is to stay hidden, so it still receives the title.
  if (estado().janela) estado().janela->Exibir(titulo, forcar || !FuncJanelaPrincipalVisivel());
  ProcProgressoPosicao(0);
}

void ProcProgressoPercentual(qint64 feito, qint64 total) {
  // Every long step reports its progress: a stop asked for from outside
  // ends the program here rather than after the step.
  ProcAtenderTermino();
  // Multiplying first keeps the fraction: 1 of 3 gives 33. Nothing caps the result, so 3 of 2
  // gives 150.
  ProcProgressoPosicao(total > 0 ? int(feito * 100 / total) : 0);
}

void ProcProgressoPosicao(int percentual) {
  // The loop walks the live list, so DefinirPosicao must not register or remove a bar.
  for (BarraProgresso* b : estado().barras)
    if (b->Posicao() != percentual) b->DefinirPosicao(percentual);
}

void ProcProgressoReiniciar() {
  // Each bar returns to its own minimum, which need not be 0.
  for (BarraProgresso* b : estado().barras)
    if (b->Posicao() != b->Minimo()) b->DefinirPosicao(b->Minimo());
}

void ProcProgressoCancelar(std::function<void()> cancelar) {
  if (estado().janela) estado().janela->DefinirCancelar(std::move(cancelar));
}

void ProcProgressoOcultar() {
  if (estado().janela) estado().janela->Ocultar();
}
