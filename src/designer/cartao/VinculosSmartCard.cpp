/*
 * Tables that pair the window's plain controls with members of the project's records. They hold
 * member pointers rather than values, so one table serves whichever field, block or sector the
 * filling code passes along with it. Each table is built on the first call of its function and
 * then shared by reference.
 */
#include "designer/cartao/VinculosSmartCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "designer/cartao/FormPropriedadesSmartCard.h"
#include "engine/projeto/Projeto.h"

using F = TFormPropriedadesSmartCard;
using enum FormaLista;

const TabelaVinculos<F, TMfrCpo>& VinculosCampoSmartCard() {
  static const TabelaVinculos<F, TMfrCpo> t = {
      {&F::ComboBoxFormato, &TMfrCpo::MfrCpoFmt, Exata},
      {&F::CheckBoxInverter, &TMfrCpo::MfrCpoInv},
      {&F::CheckBoxZeros, &TMfrCpo::MfrCpoZer},
      {&F::ComboBoxTipoDados, &TMfrCpo::MfrCpoTpo, Exata},
      {&F::EditFixo, &TMfrCpo::MfrCpoFix},
  };
  return t;
}

const TabelaVinculos<F, TMfrBlc>& VinculosBlocoSmartCard() {
  static const TabelaVinculos<F, TMfrBlc> t = {{&F::ComboBoxCompletarBloco, &TMfrBlc::MfrBlcCmp}};
  return t;
}

const TabelaVinculos<F, TMfrSet>& VinculosSetorSmartCard() {
  // The first three blocks of a sector share one array of boxes, so each pair also carries the
  // box's index: box 0 goes with MfrSetBL0.
  static const TabelaVinculos<F, TMfrSet> t = {
      {&F::CheckBoxCondicoes, &TMfrSet::MfrSetCnd},
      {{&F::CheckBoxTipoDados, 0}, &TMfrSet::MfrSetBL0},
      {{&F::CheckBoxTipoDados, 1}, &TMfrSet::MfrSetBL1},
      {{&F::CheckBoxTipoDados, 2}, &TMfrSet::MfrSetBL2},
      {&F::ComboBoxCondicoesAcesso, &TMfrSet::MfrCndAcs, Exata},
  };
  return t;
}

const TabelaVinculos<F, TProjeto>& VinculosControleSmartCard() {
  // The index alone ties an action box to its flag, so reordering the boxes in the window requires
  // the same change here.
  static const TabelaVinculos<F, TProjeto> t = {
      {&F::ComboBoxEjetar, &TProjeto::MfrSegEje},
      {&F::CheckBoxMfrLogEnt, &TProjeto::MfrLogEnt},
      {{&F::CheckBoxAcionar, 0}, &TProjeto::AcionarMfrSmtCrd},
      {{&F::CheckBoxAcionar, 1}, &TProjeto::AcionarMfrCarCrt},
      {{&F::CheckBoxAcionar, 2}, &TProjeto::AcionarMfrRejCrt},
      {{&F::CheckBoxAcionar, 3}, &TProjeto::AcionarMfrGrvCpo},
      {{&F::CheckBoxAcionar, 4}, &TProjeto::AcionarMfrGrvCon},
  };
  return t;
}
