#pragma once
// What print control and the typed variables do to the print dialog's two
// record lists (available and selected navigation entries): the "Selecionar
// &Não Impressos" button, and the selection that a changed SQL command of
// the data source makes stale.

#include <QString>

#include <optional>

#include "production/dados/EntradasNavegacao.h"

constexpr int MaxNaoImpressos = 999999;

// The answer to "Tecle Enter para Todos ou Informe a Quantidade", blanks
// removed: blank means all (999999), else a number 1..999999. Any other
// answer shows "INFORME QUANTIDADE DE 1 A 999999 ! (answer)" and gives
// nothing, and the dialog asks again.
std::optional<int> FuncQuantidadeNaoImpressos(const QString& resposta);

// Makes every available entry current in turn and takes, up to quantidade,
// those not yet printed into the selected list (both lists then in the
// record list's order), with the warning "%D NÃO IMPRESSOS SELECIONADOS !",
// or "TODOS JÁ IMPRESSOS OU SELECIONADOS !" when none. The number taken;
// the entries taken, in the available list's order, in levados.
int FuncSelecionarNaoImpressos(TEntradasNavegacao& disponiveis, TEntradasNavegacao& selecionados, int quantidade,
                               TEntradasNavegacao* levados = nullptr);

// The print dialog's apply after the typed variables went in: when the SQL
// command of the data source changed (comandoAntes against comandoDepois,
// both as the source builds them), the data state is reset and the selected
// entries go back to the available list, since the records they name are
// read again. True when that emptied a selection: the user is told
// (otherwise the run would print nothing without a word), and the apply
// must refuse, so the run goes back to the dialog.
bool FuncComandoSqlReiniciouSelecao(const QString& comandoAntes, const QString& comandoDepois,
                                    TEntradasNavegacao& disponiveis, TEntradasNavegacao& selecionados);
