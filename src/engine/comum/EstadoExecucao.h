#pragma once
// Run state that several layers read: the print run in progress (owned by
// the run itself, production/impressao/ExecucaoImpressao.h, and asked
// through it) and the process-wide flags of the printing window and the
// window refresh. One GUI thread, no locks: the state keeps out re-entry
// through the messages that long operations process.

#include <functional>

// What the layers below the print run and the windows may ask of the run in
// progress.
class TImpressaoEmCurso {
 public:
  // The run works through its passes.
  virtual bool Imprimindo() const = 0;
  // One document is being drawn on the printer; the window refresh does
  // nothing meanwhile.
  virtual bool ImprimindoPagina() const = 0;

 protected:
  ~TImpressaoEmCurso() = default;
};

// The print run in progress, from its start to its end (null outside one);
// a run sets itself and takes itself off, one at a time.
const TImpressaoEmCurso* FuncImpressaoEmCurso();
void DefinirImpressaoEmCurso(const TImpressaoEmCurso* execucao);
// A print run works through its passes.
bool FuncImprimindo();
// A print run draws a document on the printer.
bool FuncImprimindoPagina();
// The printing window exists (raised by its creation, lowered by its end).
extern bool FlagJanelaImprimindo;

// The window refresh runs; a nested one is dropped.
extern bool FlagAtualizandoJanela;
// A relayout of the main window was asked for; the refresh runs another pass.
extern bool FlagReorganizarJanela;

// A print run or a page drawing is in progress.
bool FuncImpressaoAtiva();

// The system beep; the windows install it (Qt's beep needs widgets), and
// without them nothing sounds.
void ProcBipe();
void DefinirBipe(std::function<void()> bipe);

// Lets the application process pending window messages, so long loops keep
// the interface alive. Nothing happens without an application object.
void ProcProcessarMensagens();
// The events waiting while a page is drawn for the printer, at most every
// few milliseconds however many components it draws.
void ProcProcessarMensagensDesenho();
// The same for a loop that polls a state (a window still open, a key held)
// between messages: processes what is pending, or sleeps until a message
// comes or ms pass, so the poll costs no processor time while nothing
// happens. Without an application object it only sleeps.
void ProcAguardarMensagens(int ms);
