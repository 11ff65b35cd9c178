/*
 * Turns a grip drag into font sizes: one box is derived from the drag, then each marked text is
 * fitted to it separately, so the resulting sizes may differ.
 */
#include "engine/componentes/ReajusteFonteArraste.h"

#include <cstdlib>

#include "engine/projeto/Projeto.h"
#include "engine/componentes/ArrasteComponentes.h"
#include "engine/texto/TextoDisposicao.h"

namespace {
constexpr int TamanhoMaximoReajuste = 99;  // points, where the search starts
constexpr int SemLimite = 999999;          // pixels
}  // namespace

TCaixaReajuste FuncCaixaReajuste(const TEstadoArraste& e) {
  // Magnitudes are compared, so shrinking counts too: deltas of -30 and 10 give Width - 30 with
  // the height unbounded.
  if (std::abs(e.DeltaLargura) > std::abs(e.DeltaAltura)) return {e.Width + e.DeltaLargura, SemLimite};
  return {SemLimite, e.Height + e.DeltaAltura};
}

void ProcReajustarFontesArraste(const TEstadoArraste& e, int lado, const QVector<int>& marcados, MedidorTexto& medidor,
                                double escala) {
  if (escala <= 0) return;
  const TCaixaReajuste caixa = FuncCaixaReajuste(e);
  TLado& l = Projeto.Lados[lado];
  for (int n : marcados) {
    if (n < 2 || n > l.ComponenteFinal || l.Componentes[n].Tipo != TipoComponenteTexto) continue;
    TPropriedadesComponente& c = l.Componentes[n];
    // Set before the call so that the search starts from the maximum and not from the text's
    // previous size.
    c.Fonte.TamanhoInformado = TamanhoMaximoReajuste;
    c.Fonte.TamanhoCalculado = TamanhoMaximoReajuste;
    const AjusteFonte a =
        FuncCalcularTamanhoFonte(medidor, lado, n, caixa.Largura, caixa.Altura, c.ConteudoExibido, escala, escala);
    // A SimMet text keeps 99 as its size and takes only the fitted line height.
    if (c.Fonte.SimMet) c.Fonte.SimAlt = a.SimAlt;
    else c.Fonte.TamanhoInformado = c.Fonte.TamanhoCalculado = a.Tamanho;
  }
}
