#include "engine/arquivo/Autenticacao.h"

#include <QFile>
#include <QFileInfo>

#include "engine/comum/Dialogos.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"

QString FuncCrcBinario(const QString& caminho) {
  // Blocks of 4096 bytes; a byte at offset i of its block weighs (i mod 251)
  // + 1. One block adds at most 4096 * 255 * 251 (about 2.6e8) to a sum kept
  // below 999983 (the largest prime under a million), so the 32-bit sum never
  // overflows and always fits six digits.
  constexpr qint64 TamanhoBloco = 4096;
  constexpr quint32 Modulo = 999983;
  quint32 soma = 0;
  if (QFileInfo(caminho).isFile()) {
    QFile arquivo(caminho);
    QString erro;
    if (!arquivo.open(QIODevice::ReadOnly)) {
      erro = arquivo.errorString();
    } else {
      std::array<char, TamanhoBloco> bloco{};
      for (;;) {
        // A short read is not the end of the block: fill it first, so every
        // byte keeps the weight of its offset in the file.
        qint64 cheio = 0;
        while (cheio < TamanhoBloco) {
          const qint64 lidos = arquivo.read(bloco.data() + cheio, TamanhoBloco - cheio);
          if (lidos <= 0) {
            if (lidos < 0) erro = arquivo.errorString();
            break;
          }
          cheio += lidos;
        }
        for (qint64 i = 0; i < cheio; ++i)
          soma += quint32(static_cast<unsigned char>(bloco[std::size_t(i)])) * quint32(i % 251 + 1);
        soma %= Modulo;
        if (cheio < TamanhoBloco || !erro.isEmpty()) break;
      }
    }
    if (!erro.isEmpty())
      ProcErro(FuncMaiusculas(QStringLiteral("FALHA FUNCCRCBINARIO !\r\rARQUIVO: \"") + FuncCaminhoMensagem(caminho) +
                              QStringLiteral("\"\r\rERRO: ") + erro));
  }
  return FuncDigitoVerificador(FuncZerosEsquerda(soma, 6), 3, 1);
}
