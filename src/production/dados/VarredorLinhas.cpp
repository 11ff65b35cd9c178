/*
 * Finds the lines of a data file handed over in consecutive chunks, recording where each starts
 * and its length without carriage returns, and notes problems met on the way. Bloco passes the
 * whole 64-byte blocks of a chunk to Blocos64, which works on bit masks, and the remaining bytes
 * to the UTF-8 validator and to Trecho, which searches byte by byte. The start and length of the
 * open line and a carriage return still waiting for its successor live in members, so a line may
 * span blocks and chunks. Chunks must therefore come in file order, with Fim after the last to
 * close a line lacking a line feed.
 */
#include "production/dados/VarredorLinhas.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const char* Procurar(const char* de, const char* ate, char c) {
  const void* achado = de < ate ? std::memchr(de, c, std::size_t(ate - de)) : nullptr;
  return achado ? static_cast<const char*>(achado) : ate;
}

bool ByteUnicode(unsigned char b) { return b == 0 || b > 253; }

}  // namespace

// Reads the open line from inicioLinha_ and tamanhoLinha_, which must be up to date. Only the
// first long line is reported, by its 1-based number and full length, but each gets a record cut
// to the maximum, so later lines keep their numbers.
void TVarredorLinhas::GravarLinhaLonga() {
  if (problemas_.LinhaLonga == 0) {
    problemas_.LinhaLonga = qint64(registros_.size()) + 1;
    problemas_.TamanhoLinhaLonga = tamanhoLinha_;
  }
  registros_.push_back({qint32(inicioLinha_), TamanhoMaximoLinha});
}

// Guesses the number of lines from the line feeds of the first chunk. With 99 of them in 4096
// bytes of a 1 MiB file, 100 * 256 * 9 / 8 + 16 reserves 28816 records. A chunk holding the whole
// file, or a tiny one, is not worth the count.
void TVarredorLinhas::Reservar(const char* dados, qint64 tamanho) {
  if (tamanhoArquivo_ <= tamanho || tamanho < 4096) return;
  qint64 avancos = 0;
  for (const char* p = dados; (p = Procurar(p, dados + tamanho, '\n')) < dados + tamanho; ++p) ++avancos;
  // A little more than the estimate: growing later copies the records,
  // and a reserve far above the count is given back at the end.
  const qint64 estimadas = (avancos + 1) * (tamanhoArquivo_ / tamanho) * 9 / 8 + 16;
  registros_.reserve(std::size_t(std::min<qint64>(estimadas, tamanhoArquivo_ / 2 + 16)));
}

void TVarredorLinhas::Trecho(const char* p, const char* const fim, qint64 posicao) {
  if (p == fim) return;
  const char* const base = p;
  // The previous piece ended in a carriage return, and only now can its next byte be seen.
  if (retornoPendente_) {
    if (*p != '\n') problemas_.RetornoSemAvanco = true;
    retornoPendente_ = false;
  }
  // Carriage returns are rare outside line ends; each one is visited once.
  const char* retorno = Procurar(p, fim, '\r');
  while (p < fim) {
    const char* const avanco = Procurar(p, fim, '\n');
    qint64 retornos = 0;
    while (retorno < avanco) {
      ++retornos;
      // The next byte lies outside this piece, so the verdict waits for the next call or for Fim.
      if (retorno + 1 == fim)
        retornoPendente_ = true;
      else if (retorno[1] != '\n')
        problemas_.RetornoSemAvanco = true;
      retorno = Procurar(retorno + 1, fim, '\r');
    }
    // "ab\r\n" spans 3 bytes up to the line feed, less 1 carriage return: length 2. Without a line
    // feed the part length is kept for the next piece.
    tamanhoLinha_ += (avanco - p) - retornos;
    if (avanco == fim) break;
    GravarLinha();
    inicioLinha_ = posicao + (avanco - base) + 1;
    tamanhoLinha_ = 0;
    p = avanco + 1;
  }
}

namespace {

// Set bits, counted one by one: few per line (a carriage return or none),
// and without a library call where the processor has no count instruction.
int ContarBitsLaco(quint64 m) {
  int n = 0;
  // m &= m - 1 clears the lowest set bit, so the loop runs once per set bit.
  for (; m != 0; m &= m - 1) ++n;
  return n;
}

// The bits [de, ate) of a 64-bit mask.
inline quint64 Faixa(int de, int ate) {
  // Shifting a 64-bit value by 64 is undefined, hence the separate case; de must stay below 64 for
  // the same reason. Faixa(2, 5) gives binary 11100.
  const quint64 ateMask = ate >= 64 ? ~quint64(0) : (quint64(1) << ate) - 1;
  return ateMask & ~((quint64(1) << de) - 1);
}

// Continuation bytes (10xxxxxx) exactly after each lead, every lead in
// C2..DF (no C0, C1 or E0 and above) and none on the last byte.
inline bool SoPares(quint64 altos, quint64 continuacoes, quint64 proibidos) {
  // A lead at bit 4 needs a continuation at bit 5, which is what the shift by one compares. A lead
  // at bit 63 would be shifted out unnoticed, so it is tested apart.
  const quint64 lideres = altos & ~continuacoes;
  return proibidos == 0 && continuacoes == (lideres << 1) && (lideres >> 63) == 0;
}

}  // namespace

// Handles only whole blocks and returns the number of bytes taken, a multiple of 64; the caller
// does the rest. The mask and count functions are template parameters so that each instruction set
// gets its own inlined loop.
template <TVarredorLinhas::Mascaras64 (*Mascaras)(const char*), int (*Contar)(quint64)>
inline __attribute__((always_inline)) qint64 TVarredorLinhas::Blocos64(const char* dados, qint64 tamanho,
                                                                         qint64 posicao) {
  // The line being read stays in locals while the bytes stream past.
  qint64 inicioLinha = inicioLinha_, tamanhoLinha = tamanhoLinha_;
  bool pendente = retornoPendente_, sozinho = false;
  qint64 i = 0;
  for (; i + 64 <= tamanho; i += 64) {
    const Mascaras64 m = Mascaras(dados + i);
    // Blocks of plain ASCII or of complete two-byte pairs skip the validator as long as Valido()
    // holds.
    if ((m.Altos != 0 && !m.Pares) || !utf8_.Valido()) utf8_.Alimentar64(dados + i, m.Altos);
    // A carriage return not followed by a line feed, here or across the edge.
    sozinho |= (pendente && !(m.Avancos & 1)) || (m.Retornos & ~(m.Avancos >> 1) & ~(quint64(1) << 63)) != 0;
    // Bit 63 is left out of the check above because its successor is bit 0 of the next block,
    // where pendente brings it up.
    pendente = (m.Retornos >> 63) != 0;
    int inicio = 0;
    // Takes the line feeds from the lowest bit up. With line feeds at 5 and 12 and carriage
    // returns at 4 and 11, the lines add 5 - 0 - 1 = 4 and 12 - 6 - 1 = 5 characters.
    for (quint64 a = m.Avancos; a != 0; a &= a - 1) {
      const int fim = __builtin_ctzll(a);
      tamanhoLinha += (fim - inicio) - (m.Retornos ? Contar(m.Retornos & Faixa(inicio, fim)) : 0);
      if (tamanhoLinha > TamanhoMaximoLinha) {
        // GravarLinhaLonga reads the members, so the locals must be stored first.
        tamanhoLinha_ = tamanhoLinha;
        inicioLinha_ = inicioLinha;
        GravarLinhaLonga();
      } else {
        registros_.push_back({qint32(inicioLinha), qint32(tamanhoLinha)});
      }
      inicioLinha = posicao + i + fim + 1;
      tamanhoLinha = 0;
      inicio = fim + 1;
    }
    // The bytes after the last line feed begin a line that goes on in the next block. Nothing is
    // left when the line feed was byte 63, and Faixa could not take 64 as its start.
    if (inicio < 64) tamanhoLinha += (64 - inicio) - (m.Retornos ? Contar(m.Retornos & Faixa(inicio, 64)) : 0);
  }
  // Trecho carries on from these members with the bytes left over.
  inicioLinha_ = inicioLinha;
  tamanhoLinha_ = tamanhoLinha;
  retornoPendente_ = pendente;
  if (sozinho) problemas_.RetornoSemAvanco = true;
  return i;
}

namespace {

#if defined(__SSE2__)
TVarredorLinhas::Mascaras64 MascarasComuns(const char* p) {
  TVarredorLinhas::Mascaras64 m{0, 0, 0, false};
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  __m128i v[4];
  for (int i = 0; i < 4; ++i) {
    v[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p) + i);
    // Each register yields 16 bits, shifted into place so that bit k of a mask stands for byte k
    // of the block.
    m.Avancos |= quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(v[i], lf)))) << (16 * i);
    m.Retornos |= quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(v[i], cr)))) << (16 * i);
    m.Altos |= quint64(quint32(_mm_movemask_epi8(v[i]))) << (16 * i);
  }
  if (m.Altos == 0) return m;
  quint64 continuacoes = 0, proibidos = 0;
  for (int i = 0; i < 4; ++i) {
    const __m128i c = _mm_cmpeq_epi8(_mm_and_si128(v[i], _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)));
    const __m128i grandes = _mm_cmpeq_epi8(_mm_and_si128(v[i], _mm_set1_epi8(char(0xE0))), _mm_set1_epi8(char(0xE0)));
    const __m128i c0c1 = _mm_cmpeq_epi8(_mm_and_si128(v[i], _mm_set1_epi8(char(0xFE))), _mm_set1_epi8(char(0xC0)));
    continuacoes |= quint64(quint32(_mm_movemask_epi8(c))) << (16 * i);
    proibidos |= quint64(quint32(_mm_movemask_epi8(_mm_or_si128(grandes, c0c1)))) << (16 * i);
  }
  m.Pares = SoPares(m.Altos, continuacoes, proibidos);
  return m;
}
#else
// Pares stays false here, so every block with a byte of 0x80 or above goes through the validator.
TVarredorLinhas::Mascaras64 MascarasComuns(const char* p) {
  TVarredorLinhas::Mascaras64 m{0, 0, 0, false};
  for (int i = 0; i < 64; ++i) {
    const quint64 bit = quint64(1) << i;
    if (p[i] == '\n') m.Avancos |= bit;
    if (p[i] == '\r') m.Retornos |= bit;
    if (static_cast<unsigned char>(p[i]) >= 0x80) m.Altos |= bit;
  }
  return m;
}
#endif

#if defined(__x86_64__)
__attribute__((target("avx2"))) inline quint64 Juntar(__m256i x, __m256i y) {
  // The cast to quint32 keeps a set bit 31 from spreading as a sign over the upper half.
  return quint64(quint32(_mm256_movemask_epi8(x))) | (quint64(quint32(_mm256_movemask_epi8(y))) << 32);
}

// Bytes 10xxxxxx.
__attribute__((target("avx2"))) inline __m256i Continuacoes(__m256i x) {
  return _mm256_cmpeq_epi8(_mm256_and_si256(x, _mm256_set1_epi8(char(0xC0))), _mm256_set1_epi8(char(0x80)));
}

// Bytes that cannot lead a two-byte sequence of valid UTF-8: C0, C1, E0 and above.
__attribute__((target("avx2"))) inline __m256i Proibidos(__m256i x) {
  const __m256i kE0 = _mm256_set1_epi8(char(0xE0));
  return _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_and_si256(x, kE0), kE0),
                         _mm256_cmpeq_epi8(_mm256_and_si256(x, _mm256_set1_epi8(char(0xFE))), _mm256_set1_epi8(char(0xC0))));
}

// Builds the same masks as MascarasComuns from two 32-byte halves. It may run only on a processor
// with AVX2, which Bloco checks before choosing this path.
__attribute__((target("avx2"))) TVarredorLinhas::Mascaras64 MascarasLargas(const char* p) {
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  const __m256i lf = _mm256_set1_epi8('\n'), cr = _mm256_set1_epi8('\r');
  TVarredorLinhas::Mascaras64 m{Juntar(_mm256_cmpeq_epi8(a, lf), _mm256_cmpeq_epi8(b, lf)),
                                Juntar(_mm256_cmpeq_epi8(a, cr), _mm256_cmpeq_epi8(b, cr)), Juntar(a, b), false};
  if (m.Altos == 0) return m;
  m.Pares = SoPares(m.Altos, Juntar(Continuacoes(a), Continuacoes(b)), Juntar(Proibidos(a), Proibidos(b)));
  return m;
}

__attribute__((target("popcnt"))) int ContarBitsInstrucao(quint64 m) { return __builtin_popcountll(m); }
#endif

}  // namespace

qint64 TVarredorLinhas::Blocos64Comuns(const char* dados, qint64 tamanho, qint64 posicao) {
  return Blocos64<MascarasComuns, ContarBitsLaco>(dados, tamanho, posicao);
}

#if defined(__x86_64__)
__attribute__((target("avx2,popcnt"))) qint64 TVarredorLinhas::Blocos64Largos(const char* dados, qint64 tamanho,
                                                                              qint64 posicao) {
  return Blocos64<MascarasLargas, ContarBitsInstrucao>(dados, tamanho, posicao);
}
#else
qint64 TVarredorLinhas::Blocos64Largos(const char* dados, qint64 tamanho, qint64 posicao) {
  return Blocos64Comuns(dados, tamanho, posicao);
}
#endif

void TVarredorLinhas::Bloco(const char* dados, qint64 tamanho) {
  if (tamanho <= 0) return;
  // A file that starts like UTF-16 (a byte-order mark, or a zero high byte).
  for (qint64 i = 0; i < tamanho && posicao_ + i < 2; ++i) {
    // Indexed by file position, so the first two bytes are gathered even when they come in
    // separate chunks.
    primeiros_[posicao_ + i] = static_cast<unsigned char>(dados[i]);
    if (posicao_ + i == 1 && (ByteUnicode(primeiros_[0]) || ByteUnicode(primeiros_[1]))) problemas_.Unicode = true;
  }
  if (posicao_ == 0) Reservar(dados, tamanho);
#if defined(__x86_64__)
  // Static, so the processor is asked only once.
  static const bool largos = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#else
  constexpr bool largos = false;
#endif
  // Of a 200-byte chunk the blocks take 192 and the two calls below the last 8. posicao_ advances
  // only afterwards, since all of them count from the start of the chunk.
  const qint64 i = largos ? Blocos64Largos(dados, tamanho, posicao_) : Blocos64Comuns(dados, tamanho, posicao_);
  utf8_.Alimentar(dados + i, std::size_t(tamanho - i));
  Trecho(dados + i, dados + tamanho, posicao_ + i);
  posicao_ += tamanho;
}

void TVarredorLinhas::Fim() {
  if (retornoPendente_) problemas_.RetornoSemAvanco = true;
  retornoPendente_ = false;
  // A file ending in a line feed leaves length 0 here and gets no extra record.
  if (tamanhoLinha_ > 0) GravarLinha();
  tamanhoLinha_ = 0;
  inicioLinha_ = posicao_;
}
