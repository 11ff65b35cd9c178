#pragma once
// Windows never observe the project record: one routine brings them in step
// with it after every change. It lays out the main window's work area,
// renews the current record, redraws the design view, refills the property
// windows when asked and recomputes the main window's whole state. A refresh
// asked for while one runs (a window filled by it firing its change event)
// is dropped; a caller that needs another pass asks for a relayout
// (FlagReorganizarJanela) instead.

// Installs the refresh, the Save action's update and the beep behind the
// engine's hooks.
void ProcInstalarAtualizarJanelas();

// The refresh (the engine's ProcAtualizarJanelas calls it).
void ProcAtualizarJanelasDesigner(bool reabastecer);

// Passes of one refresh at most: a pass may ask for another when a panel
// appears or disappears, never for ever.
constexpr int MaxPassesAtualizacao = 8;
