#pragma once
// The plain fields of "Propriedades do SmartCard", bound to the project's
// card field, block, sector and control settings. The fields with rules stay
// with the window: a field's block, position and size (kept inside the
// block), its writing (data blocks only), its source and its fill (ASCII
// only), the sector's keys (checked before anything is stored), the ports,
// printer and positioning fields ("<Não>" for none) and the login tries.

#include "designer/comum/VinculosControles.h"

struct TMfrBlc;
struct TMfrCpo;
struct TMfrSet;
struct TProjeto;
class TFormPropriedadesSmartCard;

const TabelaVinculos<TFormPropriedadesSmartCard, TMfrCpo>& VinculosCampoSmartCard();
const TabelaVinculos<TFormPropriedadesSmartCard, TMfrBlc>& VinculosBlocoSmartCard();
const TabelaVinculos<TFormPropriedadesSmartCard, TMfrSet>& VinculosSetorSmartCard();
const TabelaVinculos<TFormPropriedadesSmartCard, TProjeto>& VinculosControleSmartCard();
