#include "production/controle/ListaControle.h"

#include <algorithm>

namespace {
bool AntesSemCaixa(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }
}  // namespace

void TListaControle::Limpar() {
  entradas_.clear();
  ordenadas_ = 0;
  contagem_.clear();
  contada_ = true;
}

void TListaControle::Definir(const QStringList& entradas) {
  entradas_ = entradas;
  ordenadas_ = 0;
  contagem_.clear();
  contada_ = false;
}

void TListaControle::Contar() const {
  if (contada_) return;
  // Equal without regard to case is equal once case-folded, so the halves
  // and the count agree on what a key matches.
  ordenadas_ = std::is_sorted_until(entradas_.cbegin(), entradas_.cend(), AntesSemCaixa) - entradas_.cbegin();
  contagem_.reserve(entradas_.size() - ordenadas_);
  for (qsizetype i = ordenadas_; i < entradas_.size(); ++i) ++contagem_[entradas_.at(i).toCaseFolded()];
  contada_ = true;
}

qsizetype TListaControle::Buscar(const QString& chave) const {
  const auto fim = entradas_.cbegin() + ordenadas_;
  const auto it = std::lower_bound(entradas_.cbegin(), fim, chave, AntesSemCaixa);
  return it != fim && it->compare(chave, Qt::CaseInsensitive) == 0 ? it - entradas_.cbegin() : -1;
}

bool TListaControle::Contem(const QString& chave) const {
  Contar();
  if (Buscar(chave) >= 0) return true;
  return !contagem_.isEmpty() && contagem_.value(chave.toCaseFolded()) > 0;
}

void TListaControle::Adicionar(const QString& chave) {
  entradas_.append(chave);
  if (contada_) ++contagem_[chave.toCaseFolded()];
}

std::optional<QString> TListaControle::RemoverPrimeira(const QString& chave) {
  Contar();
  // The ordered entries come first in the list.
  if (const qsizetype i = Buscar(chave); i >= 0) {
    --ordenadas_;
    return entradas_.takeAt(i);
  }
  const QString dobrada = chave.toCaseFolded();
  auto c = contagem_.find(dobrada);
  if (c == contagem_.end() || *c <= 0) return std::nullopt;
  for (qsizetype i = ordenadas_; i < entradas_.size(); ++i) {
    if (entradas_.at(i).toCaseFolded() != dobrada) continue;
    const QString removida = entradas_.takeAt(i);
    if (--*c == 0) contagem_.erase(c);
    return removida;
  }
  return std::nullopt;
}

void ProcOrdenarSemDuplicatas(QStringList& entradas, qsizetype ordenadas) {
  const auto antes = [](const QString& a, const QString& b) {
    const int semCaixa = a.compare(b, Qt::CaseInsensitive);
    return semCaixa != 0 ? semCaixa < 0 : a < b;
  };
  const auto meio = entradas.begin() + std::clamp<qsizetype>(ordenadas, 0, entradas.size());
  if (std::is_sorted(entradas.begin(), meio, antes)) {
    std::sort(meio, entradas.end(), antes);
    std::inplace_merge(entradas.begin(), meio, entradas.end(), antes);
  } else {
    std::sort(entradas.begin(), entradas.end(), antes);
  }
  entradas.erase(std::unique(entradas.begin(), entradas.end()), entradas.end());
}
