/*
 * Turns the typed quantity into a number, moves that many unprinted entries from the available
 * list to the selected one, and sends the selection back when the SQL command changed. The last
 * two change the caller's lists in place: what leaves one list is appended to the other, and a
 * shared helper then restores the record list's order. Whether an entry is unprinted is asked of
 * the current record, so each one tested is first made current.
 */
#include "production/controle/SelecaoImpressao.h"

#include <QList>

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Progresso.h"
#include "production/controle/ControleImpressao.h"
#include "production/dados/ListasRegistros.h"
#include "production/dados/OrdemNavegacao.h"
#include "production/dados/RenovacaoRegistro.h"
#include "production/dados/EstadoDados.h"

namespace {

// Both lists in the record list's order (an entry's last place there, should
// it hold the entry twice); an entry the record list no longer holds goes
// after the others.
void OrdenarPelaLista(TEntradasNavegacao& lista) {
  QList<qsizetype> posicoes(lista.size());
  for (qsizetype i = 0; i < lista.size(); ++i) {
    const int ordem = FuncUltimaOrdemNavegacao(lista.at(i));
    // Places count from 1, so place 1 gives position 0; zero or less means not found and sorts
    // last.
    posicoes[i] = ordem > 0 ? qsizetype(ordem) - 1 : std::numeric_limits<qsizetype>::max();
  }
  QList<qsizetype> indices(lista.size());
  std::iota(indices.begin(), indices.end(), qsizetype(0));
  // Stable, so entries sharing the "not found" position keep their order among themselves.
  std::stable_sort(indices.begin(), indices.end(), [&](qsizetype a, qsizetype b) { return posicoes[a] < posicoes[b]; });
  lista = lista.Reordenada(indices);
}

}  // namespace

std::optional<int> FuncQuantidadeNaoImpressos(const QString& resposta) {
  // Blanks go from the middle too: "1 000" is read as 1000.
  const QString texto = QString(resposta).remove(u' ');
  if (texto.isEmpty()) return MaxNaoImpressos;
  bool ok = false;
  const int n = texto.toInt(&ok);
  if (ok && n >= 1 && n <= MaxNaoImpressos) return n;
  ProcErro(FuncMaiusculas(QStringLiteral("INFORME QUANTIDADE DE 1 A %1 ! (%2)").arg(MaxNaoImpressos).arg(resposta)));
  return std::nullopt;
}

int FuncSelecionarNaoImpressos(TEntradasNavegacao& disponiveis, TEntradasNavegacao& selecionados, int quantidade,
                               TEntradasNavegacao* levados) {
  ProcProgressoExibir(QStringLiteral("Selecionando Não Impressos ..."), false);
  TEntradasNavegacao ficam, vao;
  for (const QString& entrada : std::as_const(disponiveis)) {
    bool levar = false;
    // Once the quantity is reached, the remaining entries stay available without their records
    // being read.
    if (vao.size() < quantidade) {
      ProcRenovarRegistroDados(entrada, false);
      levar = FuncRegistroNaoImpresso();
    }
    (levar ? vao : ficam).append(entrada);
  }
  ProcProgressoOcultar();
  // Replaced only after the loop, which walks this same list.
  disponiveis = ficam;
  selecionados.append(vao);
  // Copied from the batch itself, so entries selected earlier are not in it.
  if (levados) *levados = vao;
  OrdenarPelaLista(disponiveis);
  OrdenarPelaLista(selecionados);
  if (vao.isEmpty()) ProcAviso(QStringLiteral("TODOS JÁ IMPRESSOS OU SELECIONADOS !"));
  else ProcAviso(QStringLiteral("%1 NÃO IMPRESSOS SELECIONADOS !").arg(vao.size()));
  return int(vao.size());
}

bool FuncComandoSqlReiniciouSelecao(const QString& comandoAntes, const QString& comandoDepois,
                                    TEntradasNavegacao& disponiveis, TEntradasNavegacao& selecionados) {
  if (comandoAntes == comandoDepois) return false;
  // Done for a changed command even when nothing was selected.
  ProcReiniciarEstadoDados();
  const qsizetype voltaram = selecionados.size();
  disponiveis.append(selecionados);
  selecionados.clear();
  OrdenarPelaLista(disponiveis);
  // With no selection to lose there is no notice, and the caller may go on.
  if (voltaram == 0) return false;
  ProcAviso(FuncMaiusculas(QStringLiteral("COMANDO SQL DOS DADOS ALTERADO PELAS VARIÁVEIS DIGITADAS !\r\r%1 REGISTROS "
                                          "SELECIONADOS VOLTARAM PARA OS DISPONÍVEIS, POIS OS DADOS SERÃO LIDOS "
                                          "NOVAMENTE.\r\rSELECIONE OS REGISTROS PARA IMPRIMIR !")
                               .arg(voltaram)));
  return true;
}
