#pragma once
// Run state of the side painter that other parts read.

// Up while a side is being drawn; a drawing started meanwhile (a window
// repainting while the printer mode lets messages run) is an internal error.
extern bool FlagExibirAreaTrabalho;

// A printer page has started: the print run and the template preview raise
// it, the painter lowers it after every drawing in a page mode, so it is up
// only for the first document of a page.
extern bool FlagNovaPagina;

// The paint methods of the pictures, barcodes and texts drawn as pictures
// that the painter put on printer pages for components that are not hidden,
// for the print run's notice about distorted pictures. The run clears them
// before a job and reads them after it.
struct TMetodosImpressos {
  bool Padrao = false;  // some had Efeitos.Metodo 0 "Padrão"
  bool Outro = false;   // some had another method
  int Ultimo = -1;      // the method of the last one, -1 none
};
extern TMetodosImpressos MetodosImpressos;
void ProcLimparMetodosImpressos();
