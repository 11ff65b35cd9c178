#include "designer/cartao/VinculosSmartCard.h"

#include "engine/projeto/Projeto.h"

using enum TipoVinculo;

const TabelaVinculos<TMfrCpo>& VinculosCampoSmartCard() {
  static const TabelaVinculos<TMfrCpo> t = {
      {"ComboBoxFormato", &TMfrCpo::MfrCpoFmt, IndiceExato},
      {"CheckBoxInverter", &TMfrCpo::MfrCpoInv, Marca},
      {"CheckBoxZeros", &TMfrCpo::MfrCpoZer, Marca},
      {"ComboBoxTipoDados", &TMfrCpo::MfrCpoTpo, IndiceExato},
      {"EditFixo", &TMfrCpo::MfrCpoFix, Texto},
  };
  return t;
}

const TabelaVinculos<TMfrBlc>& VinculosBlocoSmartCard() {
  static const TabelaVinculos<TMfrBlc> t = {{"ComboBoxCompletarBloco", &TMfrBlc::MfrBlcCmp, Indice}};
  return t;
}

const TabelaVinculos<TMfrSet>& VinculosSetorSmartCard() {
  static const TabelaVinculos<TMfrSet> t = {
      {"CheckBoxCondicoes", &TMfrSet::MfrSetCnd, Marca},
      {"CheckBoxTipoDados0", &TMfrSet::MfrSetBL0, Marca},
      {"CheckBoxTipoDados1", &TMfrSet::MfrSetBL1, Marca},
      {"CheckBoxTipoDados2", &TMfrSet::MfrSetBL2, Marca},
      {"ComboBoxCondicoesAcesso", &TMfrSet::MfrCndAcs, IndiceExato},
  };
  return t;
}

const TabelaVinculos<TProjeto>& VinculosControleSmartCard() {
  static const TabelaVinculos<TProjeto> t = {
      {"ComboBoxEjetar", &TProjeto::MfrSegEje, Indice},
      {"CheckBoxMfrLogEnt", &TProjeto::MfrLogEnt, Marca},
      {"CheckBoxAcionar1", &TProjeto::AcionarMfrSmtCrd, Marca},
      {"CheckBoxAcionar2", &TProjeto::AcionarMfrCarCrt, Marca},
      {"CheckBoxAcionar3", &TProjeto::AcionarMfrRejCrt, Marca},
      {"CheckBoxAcionar4", &TProjeto::AcionarMfrGrvCpo, Marca},
      {"CheckBoxAcionar5", &TProjeto::AcionarMfrGrvCon, Marca},
  };
  return t;
}
