#include "production/controle/ListaControle.h"

#include <algorithm>
#include <utility>

#include "engine/comum/Maiusculas.h"

namespace {
bool AntesSemCaixa(const QString& a, const QString& b) { return FuncCompararSemCaixa(a, b) < 0; }
}  // namespace

int FuncCompararSemCaixa(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const char16_t x = FuncMaiuscula(a[i]).unicode(), y = FuncMaiuscula(b[i]).unicode();
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

QString FuncChaveSemCaixa(const QString& texto) {
  QString r(texto.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < texto.size(); ++i) r[i] = FuncMaiuscula(texto.at(i));
  return r;
}

void TListaControle::Limpar() {
  entradas_.clear();
  inicio_ = fim_ = 0;
  contagem_.clear();
  contada_ = true;
}

void TListaControle::Definir(QStringList entradas) {
  entradas_ = std::move(entradas);
  inicio_ = fim_ = 0;
  contagem_.clear();
  contada_ = false;
}

QStringList TListaControle::Levar() {
  QStringList entradas = std::exchange(entradas_, {});
  Limpar();
  return entradas;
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
  for (qsizetype i = 0; i < inicio_; ++i) ++contagem_[FuncChaveSemCaixa(entradas_.at(i))];
  for (qsizetype i = fim_; i < entradas_.size(); ++i) ++contagem_[FuncChaveSemCaixa(entradas_.at(i))];
  contada_ = true;
}

qsizetype TListaControle::Buscar(const QString& chave) const {
  const auto inicio = entradas_.cbegin() + inicio_, fim = entradas_.cbegin() + fim_;
  const auto it = std::lower_bound(inicio, fim, chave, AntesSemCaixa);
  return it != fim && FuncCompararSemCaixa(*it, chave) == 0 ? it - entradas_.cbegin() : -1;
}

bool TListaControle::Contem(const QString& chave) const {
  Contar();
  if (Buscar(chave) >= 0) return true;
  return !contagem_.isEmpty() && contagem_.value(FuncChaveSemCaixa(chave)) > 0;
}

void TListaControle::Adicionar(const QString& chave) {
  entradas_.append(chave);
  if (contada_) ++contagem_[FuncChaveSemCaixa(chave)];
}

std::optional<QString> TListaControle::RemoverPrimeira(const QString& chave) {
  Contar();
  const QString dobrada = FuncChaveSemCaixa(chave);
  const auto descontar = [this, &dobrada] {
    auto c = contagem_.find(dobrada);
    if (--*c == 0) contagem_.erase(c);
  };
  // In the list's order: what stands before the ordered entries, those, the
  // rest.
  for (qsizetype i = 0; i < inicio_; ++i) {
    if (FuncChaveSemCaixa(entradas_.at(i)) != dobrada) continue;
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
    if (FuncChaveSemCaixa(entradas_.at(i)) != dobrada) continue;
    descontar();
    return entradas_.takeAt(i);
  }
  return std::nullopt;
}

void ProcOrdenarSemDuplicatas(QStringList& entradas, qsizetype ordenadas) {
  const auto antes = [](const QString& a, const QString& b) {
    const int semCaixa = FuncCompararSemCaixa(a, b);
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

void ProcAcrescentarSemRepetir(QStringList& entradas, const QStringList& novas) {
  if (novas.isEmpty()) return;
  TListaControle lista;
  lista.Definir(std::exchange(entradas, {}));
  for (const QString& n : novas)
    if (!lista.Contem(n)) lista.Adicionar(n);
  entradas = lista.Levar();
}
