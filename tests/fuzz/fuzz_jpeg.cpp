// libFuzzer target for the JPEG reader: any bytes give a picture or an
// ErroImagem, never a crash, a hang or a jump out of libjpeg into nowhere;
// a picture is never empty and never larger than its file says.
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/Jpeg.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho < 2) return 0;
  // The first two bytes choose a target, so every reduction is reached.
  const QSize alvo(dados[0] * 4, dados[1] * 4);
  const QByteArray jpeg(reinterpret_cast<const char*>(dados + 2), static_cast<qsizetype>(tamanho - 2));
  try {
    TBitmap b;
    ProcDecodificarJpeg(b, jpeg, alvo);
    if (b.Vazio() || b.Imagem.width() > b.Natural.width() || b.Imagem.height() > b.Natural.height()) std::abort();
  } catch (const ErroImagem&) {
  }
  return 0;
}
