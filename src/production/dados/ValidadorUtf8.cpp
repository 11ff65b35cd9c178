#include "production/dados/ValidadorUtf8.h"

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
