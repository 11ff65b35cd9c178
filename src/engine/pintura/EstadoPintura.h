#pragma once
// Run state of the side painter that other parts read.

// Up while a side is being drawn; a drawing started meanwhile (a window
// repainting while the printer mode lets messages run) is an internal error.
extern bool FlagExibirAreaTrabalho;

// The print run's flags are in engine/comum/EstadoExecucao.h; that a
// printer page has started travels with the drawing's request
// (TPedidoLado::NovaPagina).
#include "engine/comum/EstadoExecucao.h"

// The paint methods of the pictures, barcodes and texts drawn as pictures
// that the painter put on printer pages for components that are not hidden,
// for the print run's notice about distorted pictures. The run clears them
// each time before its dialog and reads them in its finishing steps.
struct TMetodosImpressos {
  bool Padrao = false;  // some had Efeitos.Metodo 0 "Padrão"
  bool Outro = false;   // some had another method
  int Ultimo = -1;      // the method of the last one, -1 none
};
extern TMetodosImpressos MetodosImpressos;
void ProcLimparMetodosImpressos();
