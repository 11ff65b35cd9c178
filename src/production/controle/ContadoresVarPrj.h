#pragma once
// The counters of the project variables: each variable names an increment
// event (the variables dialog's "Executar Incremento" list) and is stepped
// whenever the print run raises it. A step adds the variable's increment once
// per "Valor Repetir" events, and once per "Lote Vezes" such additions also
// its batch add; a limit then folds the value back. Current values live in
// the companion settings file, so counters go on from where the last run
// left them.

#include <QString>

#include <optional>

#include "engine/projeto/RegistrosProjeto.h"

// Increment events, by number.
constexpr int IncrementoDocumentoFrente = 1;
constexpr int IncrementoDocumentoVerso = 2;
constexpr int IncrementoDocumento = 3;        // either side ("FRENTE+VERSO")
constexpr int IncrementoPaginaFrente = 4;
constexpr int IncrementoPaginaVerso = 5;
constexpr int IncrementoPagina = 6;
constexpr int IncrementoQuebraFrente = 7;
constexpr int IncrementoQuebraVerso = 8;
constexpr int IncrementoQuebra = 9;
constexpr int IncrementoSaltoPaginaFrente = 10;
constexpr int IncrementoSaltoPaginaVerso = 11;
constexpr int IncrementoSaltoPagina = 12;

// Steps every variable whose increment event is the given one (event 0 is
// never raised); nothing while "Não incrementar as variáveis do projeto"
// (OffIncVar) is on.
void ProcIncrementarVarPrjEvento(int evento);

// The farthest values the steps of the events above took each INTEIRO
// variable to since ProcIniciarAlcanceVarPrj (the largest with crescente,
// else the smallest value a step left); nothing when none was stepped. A
// print run that puts a value back (the back of a sheet shows its front's
// values) may end behind what it printed: this tells how far it went.
void ProcIniciarAlcanceVarPrj();
std::optional<qint64> FuncAlcanceVarPrj(int variavel, bool crescente);

// The event groups the print run raises, the "FRENTE+VERSO" event first and
// then the side's (1 front, 2 back; any other side raises only the first):
// after a normal document (3, then 1 or 2), after the last document of a
// page (6, then 4 or 5), after a break document (9, then 7 or 8) and after a
// page break or the end of a pass (12, then 10 or 11).
void ProcIncrementarVarPrjDocumento(int lado);
void ProcIncrementarVarPrjPagina(int lado);
void ProcIncrementarVarPrjQuebra(int lado);
void ProcIncrementarVarPrjSaltoPagina(int lado);

// Adds a signed 64-bit step to a variable's current value. An INTEIRO value
// becomes the decimal text of the sum, wrapping at 64 bits ("0009" + 1 gives
// "10"; a value that is not a number becomes "0" and the step is lost); a
// TEXTO value becomes the one character whose Windows-1252 code is the first
// character's plus the step, modulo 256 ("AB" + 1 gives "B"). A blank value
// counts as "0". A step of 0 is reported with the label that names it and
// changes nothing.
void ProcSomarVarPrj(TVarPrj& variavel, const QString& rotulo, qint64 passo);

// Captions of the variables dialog that name the two steps in the messages.
QString FuncRotuloIncremento();  // "Conteúdo Incremento (+ ou -)"
QString FuncRotuloLote();        // "Lote Somar"

// The initialisation events of a document, as the window refresh and the
// print run's first job of a pass raise them: 4, 2, 6 and 5, then, only
// when imprimindo is false (no print run raises them), 1, 7 and 8.
void ProcInicializarVarPrjDocumento(bool imprimindo);
