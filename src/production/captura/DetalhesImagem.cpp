#include "production/captura/DetalhesImagem.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <QtEndian>

#include <cmath>

#include "engine/comum/DescricaoImagem.h"
#include "engine/comum/Maiusculas.h"

namespace {

constexpr quint32 BitFields = 3;     // the compression of a bitmap with colour masks
constexpr quint32 Verde565 = 0x07E0;  // the green mask of 5-6-5 colour

quint32 Palavra32(const QByteArray& b, int i) { return qFromLittleEndian<quint32>(b.constData() + i); }
quint16 Palavra16(const QByteArray& b, int i) { return qFromLittleEndian<quint16>(b.constData() + i); }

// From the file header and the info header that follows it (the old 12-byte
// core header keeps its count at another place). Without colour masks 16
// bits are 5-5-5.
int BitsBitmap(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray b = f.read(14 + 40 + 12);
  if (b.size() < 26 || !b.startsWith("BM")) return 0;
  const quint32 cabecalho = Palavra32(b, 14);
  if (cabecalho == 12) return Palavra16(b, 24);
  if (b.size() < 34) return 0;
  const int bits = Palavra16(b, 28);
  if (bits != 16) return bits;
  const bool mascaras = Palavra32(b, 30) == BitFields;
  // The green mask follows the 40-byte header, or sits at the same place
  // inside a longer one.
  const quint32 verde = b.size() >= 62 ? Palavra32(b, 58) : 0;
  return mascaras && verde == Verde565 ? 16 : 15;
}

}  // namespace

int FuncBitsImagem(const QString& arquivo) {
  int bits = 0;
  if (FuncTipoImagem(arquivo) == 0) {
    bits = BitsBitmap(arquivo);
  } else {
    QImageReader leitor(arquivo);
    if (leitor.canRead()) bits = leitor.imageFormat() == QImage::Format_Grayscale8 ? 8 : 24;
  }
  switch (bits) {
    case 1: case 4: case 8: case 15: case 16: case 24: case 32:
      return bits;
    default:
      return 0;
  }
}

QString FuncDetalhesImagem(const QString& arquivo, const QString& simetria) {
  const QFileInfo info(arquivo);
  const QSize tamanho = QImageReader(arquivo).size();
  const int bits = FuncBitsImagem(arquivo);
  QStringList linhas{
      QStringLiteral("Arquivo da Imagem: %1").arg(info.fileName()),
      QStringLiteral("Pasta da Imagem: %1").arg(info.absolutePath()),
      QStringLiteral("Data do Arquivo: %1").arg(info.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))),
      QStringLiteral("Tamanho do Arquivo: %1").arg(FuncTamanhoArquivoTexto(arquivo)),
      QStringLiteral("Tamanho em Pixels: %1 X %2 (LARGURA X ALTURA)").arg(tamanho.width()).arg(tamanho.height()),
      QStringLiteral("Proporção do Tamanho: %1 X %2 (LARGURA X ALTURA)")
          .arg(FuncProporcaoImagem(tamanho.width(), tamanho.height(), 1))
          .arg(FuncProporcaoImagem(tamanho.width(), tamanho.height(), 2)),
      QStringLiteral("Quantidade de Cores: %1 (%2 BITS)").arg(std::pow(2.0, bits), 0, 'f', 0).arg(bits),
      QStringLiteral("Tipo da Imagem: %1")
          .arg(FuncTipoImagem(arquivo) == 0 ? QStringLiteral("BITMAP") : QStringLiteral("JPEG")),
  };
  if (!simetria.isEmpty()) linhas << QStringLiteral("\rSimetria de Captura: ") + FuncMaiusculas(simetria);
  return linhas.join(u'\r');
}
