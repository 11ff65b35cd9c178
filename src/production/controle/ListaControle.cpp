#include "production/controle/ListaControle.h"

#include <algorithm>

void TListaControle::Limpar() {
  entradas_.clear();
  contagem_.clear();
  contada_ = true;
}

void TListaControle::Definir(const QStringList& entradas) {
  entradas_ = entradas;
  contagem_.clear();
  contada_ = false;
}

void TListaControle::Contar() const {
  if (contada_) return;
  contagem_.reserve(entradas_.size());
  for (const QString& e : entradas_) ++contagem_[e.toCaseFolded()];
  contada_ = true;
}

bool TListaControle::Contem(const QString& chave) const {
  Contar();
  return contagem_.value(chave.toCaseFolded()) > 0;
}

void TListaControle::Adicionar(const QString& chave) {
  entradas_.append(chave);
  if (contada_) ++contagem_[chave.toCaseFolded()];
}

std::optional<QString> TListaControle::RemoverPrimeira(const QString& chave) {
  Contar();
  const QString dobrada = chave.toCaseFolded();
  auto c = contagem_.find(dobrada);
  if (c == contagem_.end() || *c <= 0) return std::nullopt;
  for (qsizetype i = 0; i < entradas_.size(); ++i) {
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
