#pragma once
// What the placement, size, repetition and rotation pages share: the
// component last filled, which the up-downs of the measure boxes fall back
// on when their text is no measure and the buttons of a page act on.

#include "designer/comum/ControlesDialogo.h"
#include "designer/propriedades/ControlesDisposicao.h"
#include "designer/propriedades/PaginaComponentes.h"

class TPaginaDisposicao : public TPaginaComponentes {
 public:
  using TPaginaComponentes::TPaginaComponentes;
  ~TPaginaDisposicao() override { ProcDesligarControlesJanela(this); }

 protected:
  // A stored value of the component last filled (0 before any fill).
  template <class Leitura>
  double Guardado(Leitura ler) const {
    return Preenchido.Componente < 1 ? 0.0 : ler(FuncComponentePagina(Preenchido));
  }

  TContextoPagina Preenchido;  // set by Preencher
};
