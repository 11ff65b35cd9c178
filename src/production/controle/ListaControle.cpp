#include "production/controle/ListaControle.h"

#include <algorithm>

namespace {
bool AntesSemCaixa(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }
}  // namespace

void TListaControle::Limpar() {
  entradas_.clear();
  inicio_ = fim_ = 0;
  contagem_.clear();
  contada_ = true;
}

void TListaControle::Definir(const QStringList& entradas) {
  entradas_ = entradas;
  inicio_ = fim_ = 0;
  contagem_.clear();
  contada_ = false;
}

void TListaControle::Contar() const {
  if (contada_) return;
  const auto corrida = [this](qsizetype de) {
    return std::is_sorted_until(entradas_.cbegin() + de, entradas_.cend(), AntesSemCaixa) - entradas_.cbegin();
  };
  inicio_ = 0;
  fim_ = corrida(0);
  // The file as saved: the control field's name, then its keys in order.
  if (fim_ == 1 && entradas_.size() > 2) {
    inicio_ = 1;
    fim_ = corrida(1);
  }
  // Equal without regard to case is equal once case-folded, so the halves
  // and the count agree on what a key matches.
  contagem_.reserve(inicio_ + entradas_.size() - fim_);
  for (qsizetype i = 0; i < inicio_; ++i) ++contagem_[entradas_.at(i).toCaseFolded()];
  for (qsizetype i = fim_; i < entradas_.size(); ++i) ++contagem_[entradas_.at(i).toCaseFolded()];
  contada_ = true;
}

qsizetype TListaControle::Buscar(const QString& chave) const {
  const auto inicio = entradas_.cbegin() + inicio_, fim = entradas_.cbegin() + fim_;
  const auto it = std::lower_bound(inicio, fim, chave, AntesSemCaixa);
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
  const QString dobrada = chave.toCaseFolded();
  const auto descontar = [this, &dobrada] {
    auto c = contagem_.find(dobrada);
    if (--*c == 0) contagem_.erase(c);
  };
  // In the list's order: what stands before the ordered entries, those, the
  // rest.
  for (qsizetype i = 0; i < inicio_; ++i) {
    if (entradas_.at(i).toCaseFolded() != dobrada) continue;
    descontar();
    --inicio_;
    --fim_;
    return entradas_.takeAt(i);
  }
  if (const qsizetype i = Buscar(chave); i >= 0) {
    --fim_;
    return entradas_.takeAt(i);
  }
  if (contagem_.value(dobrada) <= 0) return std::nullopt;
  for (qsizetype i = fim_; i < entradas_.size(); ++i) {
    if (entradas_.at(i).toCaseFolded() != dobrada) continue;
    descontar();
    return entradas_.takeAt(i);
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
