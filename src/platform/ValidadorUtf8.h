#pragma once
// Whether bytes are valid UTF-8, decided while they stream past in blocks of
// any size (a sequence may straddle two blocks): no overlong forms, no
// encoded surrogates, nothing above U+10FFFF, no sequence cut at the end.

#include <cstddef>
#include <cstdint>

class TValidadorUtf8 {
 public:
  void Alimentar(const char* dados, std::size_t tamanho);
  // The same for exactly 64 bytes whose bytes of 0x80 and above are the set
  // bits of altos: only those bytes are looked at.
  void Alimentar64(const char* dados, std::uint64_t altos);
  // Valid so far and no sequence left open.
  bool Valido() const { return valido_ && faltam_ == 0; }

 private:
  bool valido_ = true;
  int faltam_ = 0;               // continuation bytes still expected
  unsigned char menor_ = 0x80;   // allowed range of the next continuation byte
  unsigned char maior_ = 0xBF;
};
