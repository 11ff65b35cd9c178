/*
 * Turns the range rules kept in Projeto into a first and a last entry number, and writes the
 * result back to Projeto. ProcPrepararFaixaMover fills in missing settings, and
 * FuncCalcularFaixaMover then applies the rules to the entries. A rule that finds nothing is not
 * reported as an error but as a number outside the list, so the result has to pass
 * FuncFaixaMoverValida before it is used.
 */
#include "production/navegacao/FaixaMover.h"

#include <algorithm>

#include "engine/projeto/Projeto.h"
#include "production/navegacao/FiltroSelecao.h"

namespace {

// 1-based number of the first (or last) entry the filter matches; 0 none.
qint32 PrimeiraCombinacao(const TEntradasNavegacao& entradas, const QString& filtro) {
  for (int i = 0; i < entradas.size(); ++i)
    if (FuncFiltroSelecaoCombina(filtro, entradas[i])) return i + 1;
  return 0;
}

qint32 UltimaCombinacao(const TEntradasNavegacao& entradas, const QString& filtro) {
  for (int i = int(entradas.size()) - 1; i >= 0; --i)
    if (FuncFiltroSelecaoCombina(filtro, entradas[i])) return i + 1;
  return 0;
}

bool RegraLote(quint8 inicio, quint8 fim) { return inicio == LoteInicial && fim == LoteFinal; }

}  // namespace

qint32 FuncQuantidadeLotes(qint32 quantidade, qint32 tamanho) {
  if (quantidade <= 0) return 0;
  tamanho = std::max<qint32>(tamanho, 1);
  // Rounds up: 25 entries in batches of 10 give (25 + 9) / 10 = 3. The 64-bit sum cannot overflow.
  return qint32((qint64(quantidade) + tamanho - 1) / tamanho);
}

bool FuncRegrasLotes() { return RegraLote(Projeto.MoverFaixaFunIni, Projeto.MoverFaixaFunFim); }

// The batch size is raised to 1 before the last batch is derived from it, and the batch-to-batch
// setting comes last because it overrides that default. Only zeros are replaced, so other numbers
// stay even if the list is now shorter.
void ProcPrepararFaixaMover(qint32 quantidade) {
  TProjeto& p = Projeto;
  p.MoverFaixaQtdReg = std::max<qint32>(p.MoverFaixaQtdReg, 1);
  p.MoverFaixaTamLot = std::max<qint32>(p.MoverFaixaTamLot, 1);
  if (p.MoverFaixaMskIni.trimmed().isEmpty()) p.MoverFaixaMskIni = QStringLiteral("?");
  if (p.MoverFaixaMskFim.trimmed().isEmpty()) p.MoverFaixaMskFim = QStringLiteral("?");
  if (p.MoverFaixaLinIni == 0) p.MoverFaixaLinIni = 1;
  if (p.MoverFaixaLinFim == 0) p.MoverFaixaLinFim = quantidade;
  if (p.MoverFaixaLotIni == 0) p.MoverFaixaLotIni = 1;
  if (p.MoverFaixaLotFim == 0) p.MoverFaixaLotFim = FuncQuantidadeLotes(quantidade, p.MoverFaixaTamLot);
  if (FuncRegrasLotes() && p.MoverFaixaMovLot) p.MoverFaixaLotFim = p.MoverFaixaLotIni;
}

TFaixaMover FuncCalcularFaixaMover(const TEntradasNavegacao& entradas) {
  TProjeto& p = Projeto;
  const qint32 quantidade = qint32(entradas.size());
  const qint32 tamanho = std::max<qint32>(p.MoverFaixaTamLot, 1);
  if (FuncRegrasLotes() && p.MoverFaixaMovLot) p.MoverFaixaLotFim = p.MoverFaixaLotIni;
  // Starting from the stored numbers covers NumeroInicial and NumeroFinal, which have no branch
  // below.
  TFaixaMover f{p.MoverFaixaLinIni, p.MoverFaixaLinFim};
  // The single filter sets both ends from MoverFaixaMskIni; the rule for the last record is
  // ignored.
  if (p.MoverFaixaFunIni == FiltroUnico) {
    const qint32 primeiro = PrimeiraCombinacao(entradas, p.MoverFaixaMskIni);
    f.Primeiro = primeiro > 0 ? primeiro : quantidade + 1;
    f.Ultimo = UltimaCombinacao(entradas, p.MoverFaixaMskIni);
  } else {
    if (p.MoverFaixaFunIni == LoteInicial) {
      // Batch 3 of size 10 starts at 10 * 2 + 1 = 21. The clamp brings the 64-bit result back into
      // range while keeping a bad batch refusable: batch 0 gives -9, held at -1.
      f.Primeiro = qint32(std::clamp<qint64>(qint64(tamanho) * (qint64(p.MoverFaixaLotIni) - 1) + 1, -1, qint64(quantidade) + 1));
    } else if (p.MoverFaixaFunIni == FiltroInicial) {
      const qint32 primeiro = PrimeiraCombinacao(entradas, p.MoverFaixaMskIni);
      f.Primeiro = primeiro > 0 ? primeiro : quantidade + 1;
    }
    if (p.MoverFaixaFunFim == LoteFinal) {
      // With 25 entries in tens, batch 3 ends at 30, cut to 25; batch 4 does not exist and gives 0
      // instead of being cut to the end.
      const bool alem = p.MoverFaixaLotFim > FuncQuantidadeLotes(quantidade, tamanho);
      f.Ultimo = alem ? 0 : qint32(std::min<qint64>(qint64(tamanho) * p.MoverFaixaLotFim, quantidade));
    } else if (p.MoverFaixaFunFim == FiltroFinal) {
      // No match is no range: 0 is refused, where the first entry would
      // have made a range from the first record back to record 1.
      f.Ultimo = UltimaCombinacao(entradas, p.MoverFaixaMskFim);
    } else if (p.MoverFaixaFunFim == QuantidadeRegistros) {
      // Needs f.Primeiro settled first: from 21, 5 records end at 25. The upper limit is one past
      // the list, so a count that overruns is refused, not shortened.
      f.Ultimo = qint32(std::clamp<qint64>(qint64(f.Primeiro) + std::max<qint32>(p.MoverFaixaQtdReg, 1) - 1, 0,
                                           qint64(quantidade) + 1));
    }
  }
  p.MoverFaixaLinIni = f.Primeiro;
  p.MoverFaixaLinFim = f.Ultimo;
  return f;
}

bool FuncFaixaMoverValida(const TFaixaMover& faixa, qint32 quantidade) {
  return faixa.Primeiro > 0 && faixa.Primeiro <= faixa.Ultimo && faixa.Ultimo <= quantidade;
}

QString FuncMensagemCriterioInvalido() { return QStringLiteral("CRITÉRIO INVÁLIDO !"); }
