#include "platform/ValidadorUtf8.h"

#include <cstdint>
#include <cstring>

void TValidadorUtf8::Alimentar(const char* dados, std::size_t tamanho) {
  const auto* p = reinterpret_cast<const unsigned char*>(dados);
  const auto* fim = p + tamanho;
  while (valido_ && p < fim) {
    if (faltam_ > 0) {
      const unsigned char b = *p++;
      if (b < menor_ || b > maior_) {
        valido_ = false;
        return;
      }
      menor_ = 0x80;
      maior_ = 0xBF;
      --faltam_;
      continue;
    }
    // Plain ASCII eight bytes at a time: most data files are mostly ASCII.
    while (fim - p >= 8) {
      std::uint64_t palavra;
      std::memcpy(&palavra, p, 8);
      if (palavra & 0x8080808080808080ull) break;
      p += 8;
    }
    if (p == fim) break;
    const unsigned char b = *p++;
    if (b < 0x80) continue;
    if (b >= 0xC2 && b <= 0xDF) {
      faltam_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      faltam_ = 2;
      if (b == 0xE0) menor_ = 0xA0;  // overlong below U+0800
      if (b == 0xED) maior_ = 0x9F;  // U+D800..U+DFFF are surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      faltam_ = 3;
      if (b == 0xF0) menor_ = 0x90;  // overlong below U+10000
      if (b == 0xF4) maior_ = 0x8F;  // above U+10FFFF
    } else {
      valido_ = false;  // a continuation byte, a C0/C1 overlong lead, or F5..FF
    }
  }
}

void TValidadorUtf8::Alimentar64(const char* dados, std::uint64_t altos) {
  if (!valido_) return;
  int inicio = 0;
  if (faltam_ > 0) {  // a sequence begun in the previous bytes
    inicio = faltam_;
    Alimentar(dados, std::size_t(inicio));
  }
  altos &= ~std::uint64_t(0) << inicio;
  while (altos != 0 && valido_) {
    const int i = __builtin_ctzll(altos);
    const unsigned char b = static_cast<unsigned char>(dados[i]);
    // The common case of accented Latin letters: a two-byte sequence whole
    // inside these bytes.
    if (b >= 0xC2 && b <= 0xDF && i < 63 && (static_cast<unsigned char>(dados[i + 1]) & 0xC0) == 0x80) {
      altos &= altos - 1;
      altos &= altos - 1;
      continue;
    }
    const int tamanho = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    const int fim = i + tamanho < 64 ? i + tamanho : 64;
    Alimentar(dados + i, std::size_t(fim - i));
    altos = fim >= 64 ? 0 : altos & (~std::uint64_t(0) << fim);
  }
}
