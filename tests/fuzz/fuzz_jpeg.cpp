// libFuzzer target for the picture readers: any bytes give a picture or an
// ErroImagem, never a crash, a hang, a jump out of libjpeg into nowhere or
// a picture beyond the memory limit; a JPEG is never empty and never larger
// than its file says. The first two bytes choose a target size, so every
// reduction is reached; the rest is read as a BMP when it starts with "BM",
// as a PNG when it starts with PNG's signature, else as a JPEG, so one
// corpus (tests/fuzz/corpus/fuzz_jpeg/) reaches every reader.
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/imagens/LeituraQt.h"
#include "engine/imagens/LimitesImagem.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho < 2) return 0;
  const QSize alvo(dados[0] * 4, dados[1] * 4);
  const QByteArray arquivo(reinterpret_cast<const char*>(dados + 2), static_cast<qsizetype>(tamanho - 2));
  const bool bmp = arquivo.startsWith("BM");
  const bool png = arquivo.startsWith("\x89PNG\r\n\x1a\n");
  try {
    TBitmap b;
    if (bmp || png) {
      ProcDecodificarImagemQt(b, arquivo, bmp ? "bmp" : "png");
    } else {
      ProcDecodificarJpeg(b, arquivo, alvo);
      if (b.Vazio() || b.Imagem.width() > b.Natural.width() || b.Imagem.height() > b.Natural.height()) std::abort();
    }
    if (qint64(b.Imagem.width()) * b.Imagem.height() > MaxPixelsDecodificados) std::abort();
  } catch (const ErroImagem&) {
  }
  return 0;
}
