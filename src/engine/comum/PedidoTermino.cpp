/*
 * Holds the process-wide state of a requested stop: two atomic marks, a count of long steps and
 * the routine that ends the program. ProcMarcarTerminoPedido only sets a mark; ProcAtenderTermino
 * later acts on it.
 */
#include "engine/comum/PedidoTermino.h"

#include <atomic>

#include "engine/comum/Gancho.h"

namespace {

// Set by the signal handler, read by the program's threads: a lock-free
// atomic is safe in both.
std::atomic<int> TerminoPedido = 0;
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> Encerramento = 0;
// Counts so that nested steps stay reported until the outermost one ends. A plain int, it must be
// used from one thread.
int PassosLongos = 0;

Gancho<void()> TerminoImediato{"TerminoImediato"};

}  // namespace

void ProcMarcarTerminoPedido() noexcept { TerminoPedido = 1; }

bool FuncTerminoPedido() { return TerminoPedido != 0; }

void ProcEsquecerTerminoPedido() { TerminoPedido = 0; }

void ProcIniciarEncerramentoPedido() { Encerramento = 1; }

bool FuncEncerramentoPedido() { return Encerramento != 0; }

int FuncRespostaEncerramento(int padrao, int fechar) { return FuncEncerramentoPedido() ? fechar : padrao; }

void ProcDefinirTerminoImediato(std::function<void()> terminar) { TerminoImediato.Definir(std::move(terminar)); }

void ProcAtenderTermino() {
  if (TerminoPedido) TerminoImediato();
}

PassoLongo::PassoLongo() { ++PassosLongos; }
PassoLongo::~PassoLongo() { --PassosLongos; }

bool FuncPassoLongoEmCurso() { return PassosLongos > 0; }
