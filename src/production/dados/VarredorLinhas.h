#pragma once
// The scan that turns a data file's bytes into its line records. The bytes
// come in blocks of any size, in file order. A line ends at a line feed;
// its length counts every byte but carriage returns (byte 13) and the line
// feed; a last line without a line feed gets a record when it has any
// length, an empty tail after the final line feed gets none.

#include <QtGlobal>

#include <vector>

#include "production/dados/ValidadorUtf8.h"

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
};

class TVarredorLinhas {
 public:
  TVarredorLinhas(std::vector<TRegistroIndice>& registros, TProblemasIndice& problemas)
      : registros_(registros), problemas_(problemas) {}
  void Bloco(const char* dados, qint64 tamanho);
  // After the last block.
  void Fim();
  qint64 Lidos() const { return posicao_; }
  bool Utf8() const { return utf8_.Valido(); }

 private:
  void GravarLinha();

  std::vector<TRegistroIndice>& registros_;
  TProblemasIndice& problemas_;
  TValidadorUtf8 utf8_;
  qint64 posicao_ = 0;      // file offset of the next byte
  qint64 inicioLinha_ = 0;
  qint64 tamanhoLinha_ = 0;
  bool retornoPendente_ = false;  // the last byte of the previous block was a carriage return
  unsigned char primeiros_[2] = {0, 0};
};
