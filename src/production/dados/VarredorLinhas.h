#pragma once
// The scan that turns a data file's bytes into its line records. The bytes
// come in blocks of any size, in file order. A line ends at a line feed;
// its length counts every byte but carriage returns (byte 13) and the line
// feed; a last line without a line feed gets a record when it has any
// length, an empty tail after the final line feed gets none.

#include <QtGlobal>

#include <vector>

#include "platform/ValidadorUtf8.h"

// Lines longer than this are stored with this length.
constexpr qint32 TamanhoMaximoLinha = 16384;

// One record of the line index, laid out as in the ".vqx" file: two
// little-endian signed 32-bit integers.
struct TRegistroIndice {
  qint32 Inicio = 0;   // byte offset of the line's first byte
  qint32 Tamanho = 0;  // bytes of the line without carriage returns and the line feed
  bool operator==(const TRegistroIndice&) const = default;
};
static_assert(sizeof(TRegistroIndice) == 8);

// What the scan found wrong; the file is indexed all the same, and each
// problem is told once per file.
struct TProblemasIndice {
  bool Unicode = false;           // the first or second byte is 0 or above 253 (a UTF-16 file)
  bool RetornoSemAvanco = false;  // some carriage return is not followed by a line feed
  qint64 LinhaLonga = 0;          // the first line longer than the maximum; 0 when none
  qint64 TamanhoLinhaLonga = 0;   // and its real length
  // A UTF-8 file with a line in another encoding: that line (the first that
  // is not UTF-8, after lines with UTF-8 letters); 0 when none.
  qint64 LinhaNaoUtf8 = 0;
};

class TVarredorLinhas {
 public:
  // tamanhoArquivo, when known, lets the records be reserved at once.
  TVarredorLinhas(std::vector<TRegistroIndice>& registros, TProblemasIndice& problemas, qint64 tamanhoArquivo = 0)
      : registros_(registros), problemas_(problemas), tamanhoArquivo_(tamanhoArquivo) {}
  void Bloco(const char* dados, qint64 tamanho);
  // After the last block.
  void Fim();
  qint64 Lidos() const { return posicao_; }
  bool Utf8() const { return utf8_.Valido(); }

  // 64 bytes as bits, one per byte: line feeds, carriage returns, and
  // bytes of 0x80 and above.
  struct Mascaras64 {
    quint64 Avancos, Retornos, Altos;
    // The high bytes are whole two-byte sequences of U+0080..U+07FF (the
    // accented letters of Latin text): valid UTF-8 needing no closer look.
    bool Pares;
  };

 private:
  void GravarLinha() {
    if (tamanhoLinha_ > TamanhoMaximoLinha) {
      GravarLinhaLonga();
      return;
    }
    registros_.push_back({qint32(inicioLinha_), qint32(tamanhoLinha_)});
  }
  void GravarLinhaLonga();
  // Room for the lines of a file of this size, judged by the lines of its
  // first block.
  void Reservar(const char* dados, qint64 tamanho);
  // The bytes [p, fim) at file offset posicao, byte by byte.
  void Trecho(const char* p, const char* fim, qint64 posicao);
  // Bytes 64 at a time, with the widest instructions the processor has;
  // how many bytes were taken (a multiple of 64).
  template <Mascaras64 (*Mascaras)(const char*), int (*Contar)(quint64)>
  qint64 Blocos64(const char* dados, qint64 tamanho, qint64 posicao);
  qint64 Blocos64Comuns(const char* dados, qint64 tamanho, qint64 posicao);
  qint64 Blocos64Largos(const char* dados, qint64 tamanho, qint64 posicao);

  std::vector<TRegistroIndice>& registros_;
  TProblemasIndice& problemas_;
  TValidadorUtf8 utf8_;
  qint64 tamanhoArquivo_ = 0;
  qint64 posicao_ = 0;      // file offset of the next byte
  qint64 inicioLinha_ = 0;
  qint64 tamanhoLinha_ = 0;
  bool retornoPendente_ = false;  // the last byte of the previous block was a carriage return
  unsigned char primeiros_[2] = {0, 0};
};
