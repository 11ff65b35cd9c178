#include "engine/imagens/LeituraQt.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <cstring>

#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/LimitesImagem.h"

namespace {

// The size a BMP's header claims, whatever Qt makes of it.
QSize TamanhoBmp(QIODevice& arquivo) {
  const QByteArray cabecalho = arquivo.peek(26);
  if (cabecalho.size() < 26 || !cabecalho.startsWith("BM")) return {};
  const auto* b = reinterpret_cast<const uchar*>(cabecalho.constData());
  // A height below zero is a picture stored top-down.
  const qint64 altura = std::abs(qint64(qFromLittleEndian<qint32>(b + 22)));
  return {qFromLittleEndian<qint32>(b + 18), int(std::min<qint64>(altura, std::numeric_limits<int>::max()))};
}

// An uncompressed BMP (BI_RGB or BI_BITFIELDS) holds its rows from the
// header's pixel offset on, each padded to 4 bytes; a shorter file lost
// part of its picture.
bool BmpIncompleto(QIODevice& arquivo) {
  const QByteArray cabecalho = arquivo.peek(54);
  if (cabecalho.size() < 54 || !cabecalho.startsWith("BM")) return false;
  const auto* b = reinterpret_cast<const uchar*>(cabecalho.constData());
  const quint32 inicio = qFromLittleEndian<quint32>(b + 10);
  const qint32 largura = qFromLittleEndian<qint32>(b + 18);
  const qint32 altura = qFromLittleEndian<qint32>(b + 22);
  const quint16 bits = qFromLittleEndian<quint16>(b + 28);
  const quint32 compressao = qFromLittleEndian<quint32>(b + 30);
  if ((compressao != 0 && compressao != 3) || largura <= 0 || altura == 0 || bits == 0) return false;
  const qint64 porLinha = (qint64(largura) * bits + 31) / 32 * 4;
  return arquivo.size() < qint64(inicio) + porLinha * qAbs(qint64(altura));
}

void Ler(TBitmap& bitmap, QIODevice& arquivo, const char* formato) {
  // The header's size first, before a single row is read.
  const bool bmp = std::strcmp(formato, "bmp") == 0;
  {
    QImageReader cabecalho(&arquivo, formato);
    QSize tamanho = cabecalho.size();
    if (!tamanho.isValid() && bmp && arquivo.seek(0)) tamanho = TamanhoBmp(arquivo);
    if (tamanho.isValid()) {
      const QString excesso = FuncExcessoPixels(tamanho, MaxPixelsDecodificados);
      if (!excesso.isEmpty()) throw ErroImagem(excesso);
    }
  }
  arquivo.seek(0);
  if (bmp && BmpIncompleto(arquivo)) throw ErroImagem(QStringLiteral("Arquivo BMP incompleto"));
  arquivo.seek(0);
  QImageReader leitor(&arquivo, formato);
  const QImage imagem = leitor.read();
  if (imagem.isNull()) throw ErroImagem(leitor.errorString());
  bitmap.Imagem = imagem.convertToFormat(QImage::Format_RGB32);
  bitmap.Natural = bitmap.Imagem.size();
}

}  // namespace

void ProcCarregarImagemQt(TBitmap& bitmap, const QString& caminho, const char* formato) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) throw ErroImagem(arquivo.errorString());
  Ler(bitmap, arquivo, formato);
}

void ProcDecodificarImagemQt(TBitmap& bitmap, const QByteArray& dados, const char* formato) {
  QBuffer buffer;
  buffer.setData(dados);
  buffer.open(QIODevice::ReadOnly);
  Ler(bitmap, buffer, formato);
}
