#pragma once
// Process-wide flags of the run that several layers read: the print run's
// (set by the print run and the template preview, lowered by the side
// painter) and the window refresh's. One GUI thread, no locks: the flags keep
// out re-entry through the messages that long operations process.

#include <functional>

// A print run works through its passes.
extern bool FlagImprimindo;
// A printer page has started; the side painter lowers it after every
// page-mode drawing.
extern bool FlagNovaPagina;
// One document is being drawn on the printer; the window refresh does
// nothing meanwhile.
extern bool FlagImprimindoPagina;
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
