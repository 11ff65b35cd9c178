#include "engine/imagens/LeituraQt.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cstring>

#include "engine/imagens/ErroImagem.h"

namespace {

// An uncompressed BMP (BI_RGB or BI_BITFIELDS) holds its rows from the
// header's pixel offset on, each padded to 4 bytes; a shorter file lost
// part of its picture.
bool BmpIncompleto(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return false;  // the reader tells why
  const QByteArray cabecalho = f.read(54);
  if (cabecalho.size() < 54 || !cabecalho.startsWith("BM")) return false;
  const auto* b = reinterpret_cast<const uchar*>(cabecalho.constData());
  const quint32 inicio = qFromLittleEndian<quint32>(b + 10);
  const qint32 largura = qFromLittleEndian<qint32>(b + 18);
  const qint32 altura = qFromLittleEndian<qint32>(b + 22);
  const quint16 bits = qFromLittleEndian<quint16>(b + 28);
  const quint32 compressao = qFromLittleEndian<quint32>(b + 30);
  if ((compressao != 0 && compressao != 3) || largura <= 0 || altura == 0 || bits == 0) return false;
  const qint64 porLinha = (qint64(largura) * bits + 31) / 32 * 4;
  return f.size() < qint64(inicio) + porLinha * qAbs(qint64(altura));
}

}  // namespace

void ProcCarregarImagemQt(TBitmap& bitmap, const QString& caminho, const char* formato) {
  const bool bmp = std::strcmp(formato, "bmp") == 0;
  if (bmp && BmpIncompleto(caminho)) throw ErroImagem(QStringLiteral("Arquivo BMP incompleto"));
  QImageReader leitor(caminho, formato);
  const QImage imagem = leitor.read();
  if (imagem.isNull()) throw ErroImagem(leitor.errorString());
  bitmap.Imagem = imagem.convertToFormat(QImage::Format_RGB32);
  bitmap.Natural = bitmap.Imagem.size();
}
