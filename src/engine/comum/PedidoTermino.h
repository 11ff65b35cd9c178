#pragma once
// A stop asked for from outside the program (SIGTERM, SIGINT, SIGHUP). The
// signal handler only marks it; the event loop then closes the main window
// as the user would. A long step (indexing or listing a data file, an
// import, a print run) does not wait for the event loop: it looks at the
// mark between its units of work (every progress report does) and the
// program ends there at once, its task slot released.
//
// Shut-down. SIGTERM, SIGINT and SIGHUP wake the event loop through a socket
// pair; with the main window running idle it is closed as by the user, during
// the start-up (a box of its own open) the slot is released and the program
// ends at once. The handler also marks the stop
// (engine/comum/PedidoTermino.h): a long step (indexing or listing a data
// file, an import, a print run) does not wait for the event loop to see it, it
// looks at the mark between its pieces of work (every progress report does),
// and the program ends there at once, its slot released, as it does when the
// stop reaches the event loop while such a step runs. A data file is opened
// without waiting and only when it is a regular file, so a named pipe never
// holds the program in an open(); the INI files likewise read only regular
// files. An exception that escapes an event handler (Vetor's
// std::out_of_range) is caught in the application object's notify, and one
// from the start-up around it, and shown in the internal-error box; the
// event's action ends, the project stays as it was.

#include <functional>

// From the signal handler: async-signal-safe.
void ProcMarcarTerminoPedido() noexcept;
bool FuncTerminoPedido();
// The stop has been taken in hand (the main window is closing).
void ProcEsquecerTerminoPedido();

// The stop taken in hand by closing the windows as the user would, with no
// one there to answer them: from then on no question of the program waits
// for a person. Marked once, for the rest of the run.
void ProcIniciarEncerramentoPedido();
bool FuncEncerramentoPedido();
// The default button of a question whose own default keeps a window open
// (`padrao`): while the windows close on a stop, the one that lets the window
// close (`fechar`).
int FuncRespostaEncerramento(int padrao, int fechar);

// How the program ends at once; installed at start-up.
void ProcDefinirTerminoImediato(std::function<void()> terminar);
// When a stop was asked for, ends the program at once.
void ProcAtenderTermino();

// Up while a long step runs: a stop that reaches the event loop meanwhile
// (the step lets pending events run) ends the program at once too, rather
// than closing windows under the step's feet.
class PassoLongo {
 public:
  PassoLongo();
  ~PassoLongo();
  PassoLongo(const PassoLongo&) = delete;
  PassoLongo& operator=(const PassoLongo&) = delete;
};
bool FuncPassoLongoEmCurso();
