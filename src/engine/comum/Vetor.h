#pragma once
// Fixed-size arrays indexed from a chosen first index (the project record's
// arrays run 1..200, 0..63 and so on). Elements live on the heap so the big
// project record is cheap to create and reset; indexing outside the bounds
// throws std::out_of_range, the record's range error.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <deque>

template <typename T, int Primeiro, int Ultimo>
class Vetor {
  static_assert(Ultimo >= Primeiro);

 public:
  static constexpr int primeiro = Primeiro;
  static constexpr int ultimo = Ultimo;
  static constexpr int tamanho = Ultimo - Primeiro + 1;

  Vetor() : dados_(tamanho) {}

  T& operator[](int i) { return dados_[Posicao(i)]; }
  const T& operator[](int i) const { return dados_[Posicao(i)]; }

  static bool Contem(int i) { return i >= Primeiro && i <= Ultimo; }

  auto begin() { return dados_.begin(); }
  auto end() { return dados_.end(); }
  auto begin() const { return dados_.begin(); }
  auto end() const { return dados_.end(); }

  bool operator==(const Vetor&) const = default;

 private:
  static size_t Posicao(int i) {
    if (!Contem(i))
      throw std::out_of_range("index " + std::to_string(i) + " outside " + std::to_string(Primeiro) +
                              ".." + std::to_string(Ultimo));
    return size_t(i - Primeiro);
  }
  std::deque<T> dados_;  // not vector: vector<bool> hands out no real references
};
