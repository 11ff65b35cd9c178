/*
 * Moves entries between a source and a destination list, by mark, by row range or filter, or as
 * the whole record list, and keeps them in the record list's order. Each list holds entries and
 * marks in step, index by index, and a current index that is -1 when there is none. A move by
 * range marks the source and then takes the path of the marked entries: append to the destination,
 * rebuild the source, sort both, check both. Indices change on the way, so entries are found again
 * by their text.
 */
#include "production/impressao/SelecaoImprimir.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/comum/Dialogos.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/ListasRegistros.h"
#include "production/dados/OrdemNavegacao.h"
#include "production/impressao/JanelasImpressao.h"
#include "production/navegacao/FiltroSelecao.h"

TSelecaoImprimir SelecaoImprimir;

int TListaSelecao::QuantidadeMarcados() const { return int(std::count(Marcados.cbegin(), Marcados.cend(), true)); }

void TListaSelecao::Limpar() {
  Entradas.clear();
  Marcados.clear();
  Atual = -1;
}

// Both lists grow together, as an index must mean the same entry in each; the current index is
// left alone.
void TListaSelecao::Acrescentar(const QString& entrada, bool marcado) {
  Entradas.append(entrada);
  Marcados.append(marcado);
}

void TListaSelecao::Remover(int indice) {
  if (indice < 0 || indice >= Quantidade()) return;
  Entradas.removeAt(indice);
  Marcados.removeAt(indice);
  // An entry removed before the current one shifts it down by one. Removing the current entry
  // leaves its successor current, or the new last one if it was at the end; removing the sole
  // entry gives -1.
  if (Atual > indice || Atual >= Quantidade()) --Atual;
}

void TListaSelecao::DesmarcarTodos() { Marcados.fill(false); }

namespace {

// The largest value, so that entries the record list lacks sort behind those it has.
constexpr qsizetype ForaDaLista = std::numeric_limits<qsizetype>::max();

// The place of an entry in the record list (its last, should it hold the
// entry twice), from the record list's own index; ForaDaLista when the list
// lacks it.
qsizetype PosicaoNavegacao(const QString& entrada) {
  const int ordem = FuncUltimaOrdemNavegacao(entrada);
  // The order counts from 1, so 0 or less means absent and 1 becomes index 0.
  return ordem > 0 ? qsizetype(ordem) - 1 : ForaDaLista;
}

// The list in the record list's order, each entry with its mark; entries the
// record list lacks go last, in their order. The current entry stays current.
void OrdenarLista(TListaSelecao& lista) {
  // The text is kept because the sort changes the index. Atual must be -1 or inside the list here,
  // as it is read without a further check.
  const QString atual = lista.Atual >= 0 ? lista.Entradas.at(lista.Atual) : QString();
  QList<qsizetype> posicoes(lista.Quantidade());
  for (qsizetype i = 0; i < posicoes.size(); ++i) posicoes[i] = PosicaoNavegacao(lista.Entradas.at(i));
  QList<qsizetype> indices(lista.Quantidade());
  std::iota(indices.begin(), indices.end(), qsizetype(0));
  // Indices are sorted, not entries, so that entries and marks can follow the same order. Places
  // 5, absent and 2 give the indices 2, 0, 1. Stability keeps the absent ones, which tie, in their
  // order.
  std::stable_sort(indices.begin(), indices.end(), [&](qsizetype a, qsizetype b) { return posicoes[a] < posicoes[b]; });
  TListaSelecao ordenada;
  ordenada.Entradas = lista.Entradas.Reordenada(indices);
  ordenada.Marcados.reserve(indices.size());
  for (qsizetype i : std::as_const(indices)) ordenada.Marcados.append(lista.Marcados.at(i));
  ordenada.Atual = lista.Atual >= 0 ? int(ordenada.Entradas.indexOf(atual)) : -1;
  lista = std::move(ordenada);
}

// Where each entry of a list stands, found by its text: the entries' hashes
// in order, 16 bytes an entry, where a hash of the texts would hold a string
// of each.
class TPosicoesEntradas {
 public:
  explicit TPosicoesEntradas(const TEntradasNavegacao& entradas) : entradas_(entradas) {
    QString e;
    hashes_.reserve(std::size_t(entradas.size()));
    for (qsizetype i = 0; i < entradas.size(); ++i) {
      entradas.Ler(i, e);
      hashes_.emplace_back(qHash(e), i);
    }
    // Pairs sort by hash and then by index, so equal hashes stand in list order; Ultima relies on
    // this to end on the highest index.
    std::sort(hashes_.begin(), hashes_.end());
  }
  // The entry's last index in the list; -1 when the list lacks it.
  int Ultima(const QString& entrada) const {
    const std::size_t h = qHash(entrada);
    // Index 0 is the lowest possible, so the search lands on the first pair with this hash.
    // Different texts may share a hash, hence the comparison of the text itself for each pair.
    auto it = std::lower_bound(hashes_.cbegin(), hashes_.cend(), std::pair<std::size_t, qsizetype>(h, 0));
    int achada = -1;
    for (; it != hashes_.cend() && it->first == h; ++it)
      if (entradas_.Igual(it->second, entrada)) achada = int(it->second);
    return achada;
  }

 private:
  // Held by value, not by reference: ProcReceberLevados builds one from a temporary list that is
  // gone by the time of the lookups.
  const TEntradasNavegacao entradas_;  // shared with the list it was made from
  std::vector<std::pair<std::size_t, qsizetype>> hashes_;
};

QString EntradaAtualNavegacao() {
  const int i = ListaNavegacao.Selecionada;
  return i >= 0 && i < ListaNavegacao.Entradas.size() ? ListaNavegacao.Entradas.at(i) : QString();
}

}  // namespace

// The destination is replaced, not added to, and is filled from the record list whatever the
// source held. With somenteAtual it gets the record list's selected entry alone, or nothing when
// none is selected.
void ProcMoverTodos(TListaSelecao& origem, TListaSelecao& destino, bool somenteAtual) {
  ProcStatusImprimir(QStringLiteral("Movendo Todos ..."));
  destino.Limpar();
  if (somenteAtual) {
    const QString atual = EntradaAtualNavegacao();
    if (!atual.isEmpty()) destino.Acrescentar(atual);
  } else {
    // The record list itself, shared rather than copied entry by entry.
    destino.Entradas = ListaNavegacao.Entradas;
    // The entries were assigned as a whole, so the marks must be made anew at the same size.
    destino.Marcados = QList<bool>(destino.Entradas.size(), false);
  }
  origem.Limpar();
  ProcConferirListaSelecao(origem);
  ProcConferirListaSelecao(destino);
  ProcStatusImprimir(QString());
}

void ProcMoverMarcados(TListaSelecao& origem, TListaSelecao& destino) {
  int n = 0;
  for (int i = 0; i < origem.Quantidade(); ++i) {
    if (!origem.Marcados.at(i)) continue;
    ProcStatusImprimir(QStringLiteral("Movendo Marcados ... %1").arg(++n));
    // Appended at the end and still marked; the sort below puts them in place. Marks already in
    // the destination stay.
    destino.Acrescentar(origem.Entradas.at(i), true);
  }
  // The marked entries leave the source from the last one up, the current
  // index following each removal as TListaSelecao::Remover moves it; the
  // source is then rebuilt once from the entries that stay.
  n = 0;
  int quantidade = origem.Quantidade();
  for (int i = quantidade - 1; i >= 0; --i) {
    if (!origem.Marcados.at(i)) continue;
    ProcStatusImprimir(QStringLiteral("Limpando Marcados ... %1").arg(++n));
    --quantidade;
    // quantidade stands for the size after each removal. With 5 entries, 1 and 3 marked and 3
    // current, removing 3 keeps index 3 and removing 1 makes it 2, which is old entry 4 among the
    // remaining 0, 2 and 4.
    if (origem.Atual > i || origem.Atual >= quantidade) --origem.Atual;
  }
  if (n > 0) {
    QList<qsizetype> ficam;
    ficam.reserve(quantidade);
    for (int i = 0; i < origem.Quantidade(); ++i)
      if (!origem.Marcados.at(i)) ficam.append(i);
    origem.Entradas = origem.Entradas.Reordenada(ficam);
    // Just unmarked entries stayed, so their marks are all false.
    origem.Marcados = QList<bool>(quantidade, false);
  }
  ProcStatusImprimir(QStringLiteral("Ordenando Listas ..."));
  OrdenarLista(origem);
  OrdenarLista(destino);
  ProcConferirListaSelecao(origem);
  ProcConferirListaSelecao(destino);
  ProcStatusImprimir(QString());
}

// Replaces the list with the given entries, marking those carried over and those marked before,
// and makes the first carried one current. A, B, C with A marked, receiving D into A, B, C, D,
// ends with A and D marked and index 3 current. With nothing carried, there is no current entry.
void ProcReceberLevados(TListaSelecao& lista, const TEntradasNavegacao& entradas, const TEntradasNavegacao& levados) {
  QList<qsizetype> marcados;
  for (int i = 0; i < lista.Quantidade(); ++i)
    if (lista.Marcados.at(i)) marcados.append(i);
  // Both indexes are built before the list is overwritten, as the old marks can be read only while
  // the old entries still stand.
  const TPosicoesEntradas antes(lista.Entradas.Reordenada(marcados)), novos(levados);
  const QString primeiro = levados.value(0);
  lista.Entradas = entradas;
  lista.Marcados = QList<bool>(entradas.size(), false);
  lista.Atual = -1;
  QString e;
  for (qsizetype i = 0; i < entradas.size(); ++i) {
    entradas.Ler(i, e);
    lista.Marcados[i] = novos.Ultima(e) >= 0 || antes.Ultima(e) >= 0;
    if (lista.Atual < 0 && !levados.isEmpty() && e == primeiro) lista.Atual = int(i);
  }
}

void ProcConferirListaSelecao(TListaSelecao& lista, bool localizarVisivel) {
  const TEntradasNavegacao& todas = ListaNavegacao.Entradas;
  // A list as long as the record list but different from it takes over the record list's entries
  // and order. Marks and the current entry are carried by text, so one whose text is not in the
  // record list is lost.
  if (lista.Quantidade() == todas.size() && lista.Entradas != todas) {
    const QString atual = lista.Atual >= 0 && lista.Atual < lista.Quantidade() ? lista.Entradas.at(lista.Atual)
                                                                             : QString();
    QSet<QString> marcados;
    for (int i = 0; i < lista.Quantidade(); ++i)
      if (lista.Marcados.at(i)) marcados.insert(lista.Entradas.at(i));
    // The record list itself, shared, with the marks kept by entry.
    lista.Limpar();
    lista.Entradas = todas;
    lista.Marcados = QList<bool>(todas.size(), false);
    if (!marcados.isEmpty()) {
      QString e;
      for (qsizetype i = 0; i < todas.size(); ++i) {
        todas.Ler(i, e);
        lista.Marcados[i] = marcados.contains(e);
      }
    }
    lista.Atual = atual.isEmpty() ? -1 : int(todas.indexOf(atual));
  }
  // An empty list gives -1 here, whatever the index was.
  lista.Atual = std::min(lista.Atual, lista.Quantidade() - 1);
  // A list with entries but no current one or no marks starts at its first entry. This moves the
  // current index to 0 even when it was valid and just the marks were missing; localizarVisivel
  // leaves both as they are.
  if (lista.Quantidade() > 0 && (lista.Atual < 0 || lista.QuantidadeMarcados() == 0) && !localizarVisivel) {
    lista.Atual = 0;
    lista.Marcados[0] = true;
  }
}

QString FuncStatusListaSelecao(const TListaSelecao& lista, const QString& titulo, bool* completa) {
  // Set before the early return, so an empty list reports false.
  if (completa) *completa = false;
  if (lista.Quantidade() == 0) return titulo + QStringLiteral(" : VAZIO");
  const TEntradasNavegacao& todas = ListaNavegacao.Entradas;
  const qsizetype primeira = todas.indexOf(lista.Entradas.first());
  const qsizetype ultima = todas.indexOf(lista.Entradas.last());
  // An unbroken stretch: the list is the record list from its first entry on.
  const bool inteira = primeira >= 0 && ultima - primeira + 1 == lista.Quantidade() &&
                       std::equal(lista.Entradas.cbegin(), lista.Entradas.cend(), todas.cbegin() + primeira);
  // The length test comes before the comparison and keeps it inside the record list: a first entry
  // at 2 and a last at 5 need exactly 4 entries. The positions shown count from 1, so an absent
  // entry shows as 0.
  if (completa) *completa = inteira;
  return QStringLiteral("%1 : Item %2 de %3 : Faixa %4 a %5 (%6) : %7 Marcados")
      .arg(titulo)
      .arg(lista.Atual + 1)
      .arg(lista.Quantidade())
      .arg(primeira + 1)
      .arg(ultima + 1)
      .arg(inteira ? QStringLiteral("COMPLETA") : QStringLiteral("PARCIAL"))
      .arg(lista.QuantidadeMarcados());
}

bool ProcMoverCriterio(TListaSelecao& origem, TListaSelecao& destino, const QString& legenda) {
  constexpr int FiltroUnico = 3;
  const TEntradasNavegacao& todas = ListaNavegacao.Entradas;
  // Rows count from 1, both ends included. With 10 records, 3 to 50 becomes 3 to 10, and a start
  // of 12 leaves no row.
  const int inicio = std::max(Projeto.MoverFaixaLinIni, 1);
  const int fim = std::min<int>(Projeto.MoverFaixaLinFim, int(todas.size()));
  const bool filtro = Projeto.MoverFaixaFunIni == FiltroUnico;
  const bool tudo = !filtro && inicio == 1 && fim == todas.size();
  const TPosicoesEntradas naOrigem(origem.Entradas);
  origem.DesmarcarTodos();
  int marcados = 0;
  if (tudo) {
    // The full range needs no lookup by row, and also takes source entries the record list lacks.
    origem.Marcados.fill(true);
    marcados = origem.Quantidade();
  } else {
    for (int linha = inicio; linha <= fim; ++linha) {
      const QString entrada = todas.at(linha - 1);
      const int i = naOrigem.Ultima(entrada);
      // Rows whose entry is not in the source, for instance because it was moved already, are
      // passed over; the filter narrows the row range and does not replace it.
      if (i < 0 || (filtro && !FuncFiltroSelecaoCombina(Projeto.MoverFaixaMskIni, entrada))) continue;
      origem.Marcados[i] = true;
      ProcStatusImprimir(QStringLiteral("Marcando Critério ... %1").arg(++marcados));
    }
  }
  // Nothing is moved in this case, but the marks the source had before the call are already
  // cleared.
  if (marcados == 0) {
    ProcStatusImprimir(QString());
    ProcAviso(QStringLiteral("%1 CRITÉRIO AUSENTE OU JÁ EXECUTADO !").arg(legenda));
    return false;
  }
  ProcMoverMarcados(origem, destino);
  return true;
}
