/*
 * Answers whether a key is in the list, and drops keys from it, without building lookup data until
 * it is needed. Definir only stores the entries; the first Contem or RemoverPrimeira runs Contar,
 * which finds one ordered run and puts the indices of the entries outside it in a hash table. Both
 * structures hold positions in entradas_, so a removal must adjust the run's bounds and the table
 * together. The sorting functions at the end work on separate lists of indices and share only the
 * comparison.
 */
#include "production/controle/ListaControle.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/comum/Maiusculas.h"

namespace {

constexpr quint32 Vazia = std::numeric_limits<quint32>::max();

// FNV-1a over the case-folded code units: entries equal without regard to
// case have the same hash.
size_t Espalhar(QStringView texto) {
  quint64 h = 0xcbf29ce484222325ull;
  for (const QChar c : texto) h = (h ^ FuncMaiuscula(c).unicode()) * 0x100000001b3ull;
  // The table's mask keeps just the low bits, so the high ones are mixed into them first.
  return size_t(h ^ (h >> 31));
}

bool IguaisSemCaixa(QStringView a, QStringView b) { return a.size() == b.size() && FuncCompararSemCaixa(a, b) == 0; }

}  // namespace

// Folds only where the units differ. When one text is the start of the other, the shorter comes
// first: "B04" before "b0442".
int FuncCompararSemCaixa(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const char16_t x = FuncMaiuscula(a[i]).unicode(), y = FuncMaiuscula(b[i]).unicode();
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

void TListaControle::Limpar() {
  entradas_.clear();
  inicio_ = fim_ = 0;
  tabela_ = {};
  tabeladas_ = 0;
  // An empty list counts as counted, with an empty run, so every key added from here goes straight
  // into the table.
  contada_ = true;
}

void TListaControle::Definir(TChavesControle entradas) {
  entradas_ = std::move(entradas);
  inicio_ = fim_ = 0;
  tabela_ = {};
  tabeladas_ = 0;
  contada_ = false;
}

TChavesControle TListaControle::Levar() {
  TChavesControle entradas = std::exchange(entradas_, {});
  // Resets the bounds and the table as well, since their indices would point into entries no
  // longer here.
  Limpar();
  return entradas;
}

// The entry must already be in entradas_, as its text is hashed here and again at each growth. The
// table starts with 16 slots; the ninth entry asks for 18 and doubles it to 32. The size stays a
// power of two, which the mask relies on.
void TListaControle::Tabelar(qsizetype indice) const {
  // Half full at most, so a probe meets an empty slot soon.
  if ((tabeladas_ + 1) * 2 > qsizetype(tabela_.size())) {
    std::vector<quint32> antiga =
        std::exchange(tabela_, std::vector<quint32>(std::max<size_t>(16, tabela_.size() * 2), Vazia));
    // Counted again by the calls below, which cannot grow the table a second time: it has just
    // doubled.
    tabeladas_ = 0;
    for (const quint32 i : antiga)
      if (i != Vazia) Tabelar(qsizetype(i));
  }
  const size_t mascara = tabela_.size() - 1;
  size_t s = Espalhar(entradas_.at(indice)) & mascara;
  while (tabela_[s] != Vazia) s = (s + 1) & mascara;
  tabela_[s] = quint32(indice);
  ++tabeladas_;
}

// Equal entries each have their own slot, and growth or removal can change their probe order, so
// the probe goes on to the empty slot and keeps the lowest index.
qsizetype TListaControle::MenorTabelada(QStringView chave) const {
  if (tabeladas_ == 0) return -1;
  const size_t mascara = tabela_.size() - 1;
  qsizetype menor = -1;
  for (size_t s = Espalhar(chave) & mascara; tabela_[s] != Vazia; s = (s + 1) & mascara) {
    const qsizetype i = tabela_[s];
    if ((menor < 0 || i < menor) && IguaisSemCaixa(entradas_.at(i), chave)) menor = i;
  }
  return menor;
}

// Called while entradas_ still holds entry i, since the probe hashes its text. The caller moves
// inicio_ and fim_.
void TListaControle::Retirar(qsizetype i) {
  if (tabeladas_ > 0) {
    const size_t mascara = tabela_.size() - 1;
    size_t s = Espalhar(entradas_.at(i)) & mascara;
    while (tabela_[s] != Vazia && tabela_[s] != quint32(i)) s = (s + 1) & mascara;
    if (tabela_[s] != Vazia) {
      // The slots after it that probed past it move back into it.
      for (size_t j = (s + 1) & mascara; tabela_[j] != Vazia; j = (j + 1) & mascara) {
        // Slot s is the hole, j the entry examined, k the slot its hash asks for. It stays if k
        // lies after s and up to j, going round the end: with 16 slots, s = 14 and j = 1, k = 15
        // stays, while k = 13 moves into 14. Otherwise the hole would cut its probe short.
        const size_t k = Espalhar(entradas_.at(tabela_[j])) & mascara;
        const bool entre = s <= j ? (s < k && k <= j) : (s < k || k <= j);
        if (entre) continue;
        tabela_[s] = tabela_[j];
        s = j;
      }
      tabela_[s] = Vazia;
      --tabeladas_;
    }
    for (quint32& t : tabela_)
      if (t != Vazia && t > quint32(i)) --t;
  }
  entradas_.removeAt(i);
}

void TListaControle::Contar() const {
  if (contada_) return;
  const auto corrida = [this](qsizetype de) {
    qsizetype i = de + 1;
    while (i < entradas_.size() && FuncCompararSemCaixa(entradas_.at(i), entradas_.at(i - 1)) >= 0) ++i;
    return std::min(i, entradas_.size());
  };
  inicio_ = 0;
  fim_ = corrida(0);
  // The file as saved: the control field's name, then its keys in order.
  if (fim_ == 1 && entradas_.size() > 2) {
    // For "CAMPO", "A1", "A2" the first run is one entry long, so the run becomes [1, 3) and the
    // heading is tabled. A heading that sorts before its first key simply belongs to the run from
    // 0.
    inicio_ = 1;
    fim_ = corrida(1);
  }
  // Equal without regard to case is equal once case-folded, so the halves
  // and the table agree on what a key matches.
  for (qsizetype i = 0; i < inicio_; ++i) Tabelar(i);
  for (qsizetype i = fim_; i < entradas_.size(); ++i) Tabelar(i);
  contada_ = true;
}

// Narrows to the first entry not below the key, so among equal entries the earliest is found.
qsizetype TListaControle::Buscar(QStringView chave) const {
  qsizetype de = inicio_, ate = fim_;
  while (de < ate) {
    const qsizetype meio = de + (ate - de) / 2;
    if (FuncCompararSemCaixa(entradas_.at(meio), chave) < 0)
      de = meio + 1;
    else
      ate = meio;
  }
  return de < fim_ && FuncCompararSemCaixa(entradas_.at(de), chave) == 0 ? de : -1;
}

bool TListaControle::Contem(QStringView chave) const {
  Contar();
  return Buscar(chave) >= 0 || MenorTabelada(chave) >= 0;
}

void TListaControle::Adicionar(QStringView chave) {
  entradas_.append(chave);
  // Before the first count nothing is tabled; Contar will place this entry with the others.
  if (contada_) Tabelar(entradas_.size() - 1);
}

std::optional<QString> TListaControle::RemoverPrimeira(QStringView chave) {
  Contar();
  // In the list's order: what stands before the ordered entries, those, the
  // rest.
  for (qsizetype i = 0; i < inicio_; ++i) {
    if (!IguaisSemCaixa(entradas_.at(i), chave)) continue;
    // The text is taken before Retirar removes the entry.
    QString removida = entradas_.Texto(i);
    Retirar(i);
    // The entry stood before the run, so both bounds move down; one taken from inside the run
    // moves only its end, one after it neither.
    --inicio_;
    --fim_;
    return removida;
  }
  if (const qsizetype i = Buscar(chave); i >= 0) {
    QString removida = entradas_.Texto(i);
    Retirar(i);
    --fim_;
    return removida;
  }
  if (const qsizetype i = MenorTabelada(chave); i >= 0) {
    QString removida = entradas_.Texto(i);
    Retirar(i);
    return removida;
  }
  return std::nullopt;
}

namespace {

// The indices of entradas in the save order, equal entries once; the first
// "ordenadas" of indices are in that order already.
void Ordenar(const TChavesControle& entradas, std::vector<quint32>& indices, qsizetype ordenadas) {
  // Code order breaks ties, so "b1", "B1", "b1" sorts to "B1", "b1", "b1" and ends as "B1", "b1".
  const auto antes = [&entradas](quint32 a, quint32 b) {
    const QStringView x = entradas.at(a), y = entradas.at(b);
    const int semCaixa = FuncCompararSemCaixa(x, y);
    return semCaixa != 0 ? semCaixa < 0 : x < y;
  };
  const auto meio = indices.begin() + std::clamp<qsizetype>(ordenadas, 0, qsizetype(indices.size()));
  // The caller's count is checked, not assumed: a wrong one costs a full sort but gives the same
  // result.
  if (std::is_sorted(indices.begin(), meio, antes)) {
    std::sort(meio, indices.end(), antes);
    std::inplace_merge(indices.begin(), meio, indices.end(), antes);
  } else {
    std::sort(indices.begin(), indices.end(), antes);
  }
  indices.erase(std::unique(indices.begin(), indices.end(),
                            [&entradas](quint32 a, quint32 b) { return entradas.at(a) == entradas.at(b); }),
                indices.end());
}

}  // namespace

void ProcOrdenarSemDuplicatas(TChavesControle& entradas, qsizetype ordenadas) {
  std::vector<quint32> indices(size_t(entradas.size()));
  std::iota(indices.begin(), indices.end(), 0u);
  Ordenar(entradas, indices, ordenadas);
  entradas = entradas.Reordenada(indices);
}

void ProcOrdenarSemDuplicatas(QStringList& entradas, qsizetype ordenadas) {
  TChavesControle chaves(entradas);
  ProcOrdenarSemDuplicatas(chaves, ordenadas);
  entradas = chaves.Lista();
}

void ProcOrdenarSobCabecalho(TChavesControle& entradas, QStringView nome, const QString& cabecalho,
                             qsizetype ordenadas) {
  ordenadas = std::clamp<qsizetype>(ordenadas, 0, entradas.size());
  std::vector<quint32> indices;
  indices.reserve(size_t(entradas.size()));
  qsizetype ordenadasFicam = 0;
  for (qsizetype i = 0; i < entradas.size(); ++i) {
    if (IguaisSemCaixa(entradas.at(i), nome)) continue;
    indices.push_back(quint32(i));
    // Leaving out headings shortens the ordered part: with 5 ordered entries of which the first is
    // the heading, 4 remain.
    if (i < ordenadas) ++ordenadasFicam;
  }
  Ordenar(entradas, indices, ordenadasFicam);
  qsizetype caracteres = cabecalho.size();
  for (const quint32 i : indices) caracteres += entradas.at(i).size();
  TChavesControle r;
  r.reserve(qsizetype(indices.size()) + 1, caracteres);
  r.append(cabecalho);
  for (const quint32 i : indices) r.append(entradas.at(i));
  // Replaced only now, as the indices refer to the old entries until the last one is copied.
  entradas = std::move(r);
}
