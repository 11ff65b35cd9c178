#pragma once
// Fixed-size arrays indexed from a chosen first index (the project record's
// arrays run 1..200, 0..63 and so on). Elements live on the heap so the big
// project record is cheap to create and reset; indexing outside the bounds
// throws std::out_of_range, the record's range error.

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

template <typename T, int Primeiro, int Ultimo>
class Vetor {
  static_assert(Ultimo >= Primeiro);

 public:
  static constexpr int primeiro = Primeiro;
  static constexpr int ultimo = Ultimo;
  static constexpr int tamanho = Ultimo - Primeiro + 1;

  // One block for all the elements: the record is made, copied and reset
  // often (a project, a side, each record read), and a block per element
  // group would cost an allocation each.
  Vetor() : dados_(new T[tamanho]()) {}
  Vetor(const Vetor& outro) : dados_(new T[tamanho]) { std::copy(outro.begin(), outro.end(), dados_.get()); }
  Vetor(Vetor&& outro) noexcept : dados_(std::move(outro.dados_)) {}
  Vetor& operator=(const Vetor& outro) {
    if (this == &outro) return *this;
    if (!dados_) dados_.reset(new T[tamanho]());
    std::copy(outro.begin(), outro.end(), dados_.get());
    return *this;
  }
  // The moved-from array keeps this one's elements, still a whole array.
  Vetor& operator=(Vetor&& outro) noexcept {
    std::swap(dados_, outro.dados_);
    return *this;
  }

  T& operator[](int i) { return dados_[Posicao(i)]; }
  const T& operator[](int i) const { return dados_[Posicao(i)]; }

  static bool Contem(int i) { return i >= Primeiro && i <= Ultimo; }

  T* begin() { return dados_.get(); }
  T* end() { return dados_ ? dados_.get() + tamanho : nullptr; }
  const T* begin() const { return dados_.get(); }
  const T* end() const { return dados_ ? dados_.get() + tamanho : nullptr; }

  bool operator==(const Vetor& outro) const { return std::equal(begin(), end(), outro.begin(), outro.end()); }

 private:
  static size_t Posicao(int i) {
    if (!Contem(i))
      throw std::out_of_range("index " + std::to_string(i) + " outside " + std::to_string(Primeiro) +
                              ".." + std::to_string(Ultimo));
    return size_t(i - Primeiro);
  }
  std::unique_ptr<T[]> dados_;  // an array, not vector: vector<bool> hands out no real references
};
