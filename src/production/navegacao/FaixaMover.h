#pragma once
// The range of the move-selection window: which entries of the record list
// (numbered from 1) move between the print dialog's lists, from the rules
// and values kept in the project (MoverFaixa...). The first record comes
// from a number, a batch, the first entry a filter matches, or a single
// filter's first and last matches; the last from a number, a batch, the last
// entry a filter matches, or a count of records. The computed range is kept
// in MoverFaixaLinIni and MoverFaixaLinFim, where the move reads it.

#include <QString>

#include "production/dados/EntradasNavegacao.h"

// MoverFaixaFunIni
enum TRegraInicioFaixa : quint8 { NumeroInicial = 0, LoteInicial = 1, FiltroInicial = 2, FiltroUnico = 3 };
// MoverFaixaFunFim
enum TRegraFimFaixa : quint8 { NumeroFinal = 0, LoteFinal = 1, FiltroFinal = 2, QuantidadeRegistros = 3 };

struct TFaixaMover {
  qint32 Primeiro = 0;
  qint32 Ultimo = 0;
  bool operator==(const TFaixaMover&) const = default;
};

// Batches of tamanho records that quantidade entries fill (the last may be
// part full).
qint32 FuncQuantidadeLotes(qint32 quantidade, qint32 tamanho);
// Both rules are batch rules (and the first is not the single filter).
bool FuncRegrasLotes();
// The settings as the window opens: the count and the batch size at least
// 1, empty filters "?", and the values left at zero given their defaults
// (numbers 1 and the count of entries, batches 1 and the last batch); with
// "Mover Lote Inicial para Lote Final" under both batch rules the last batch
// is the first.
void ProcPrepararFaixaMover(qint32 quantidade);
// The range of the rules over the entries, stored in MoverFaixaLinIni and
// MoverFaixaLinFim. A first filter that matches nothing gives count + 1; a
// last filter (or a single filter) that matches nothing gives 0, so either
// way the range is refused.
TFaixaMover FuncCalcularFaixaMover(const TEntradasNavegacao& entradas);
// First above 0 and first <= last <= count.
bool FuncFaixaMoverValida(const TFaixaMover& faixa, qint32 quantidade);
// The warning of a refused range.
QString FuncMensagemCriterioInvalido();
