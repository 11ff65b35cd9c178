/*
 * Runs the check groups one after another; their sequence sets the order of the findings.
 */
#include "production/verificacao/ItensVerificacao.h"

void ProcVerificarItensProjeto(bool temFonteDados) {
  ProcVerificarFonteDados();
  ProcVerificarVariaveisProjeto();
  ProcVerificarCamposDados();
  ProcVerificarComponentes(temFonteDados);
  ProcVerificarReferencias(temFonteDados);
}
