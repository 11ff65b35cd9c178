#pragma once
// The runner of production macros: the question, then step by step through
// the macro's list, with its jumps (the cycle), the waits after the steps
// that open windows or talk to the card, and the abort checks before every
// step (the project properties window open, Ctrl+Shift held). GUI thread
// only; the windows are reached through AmbienteMacro.h.

// Runs macro n (1..9); a macro already running or a number out of range does
// nothing.
void ProcExecutarMacro(int n);
// A macro runs.
bool FuncMacroExecutando();
