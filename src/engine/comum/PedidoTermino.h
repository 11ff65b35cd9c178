#pragma once
// A stop asked for from outside the program (SIGTERM, SIGINT, SIGHUP). The
// signal handler only marks it; the event loop then closes the main window
// as the user would. A long step (indexing or listing a data file, an
// import, a print run) does not wait for the event loop: it looks at the
// mark between its units of work (every progress report does) and the
// program ends there at once, its task slot released.

#include <functional>

// From the signal handler: async-signal-safe.
void ProcMarcarTerminoPedido() noexcept;
bool FuncTerminoPedido();
// The stop has been taken in hand (the main window is closing).
void ProcEsquecerTerminoPedido();

// How the program ends at once; installed at start-up.
void ProcDefinirTerminoImediato(std::function<void()> terminar);
// When a stop was asked for, ends the program at once (with nothing
// installed, nothing happens).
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
