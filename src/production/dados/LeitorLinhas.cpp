#include "production/dados/LeitorLinhas.h"


#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "platform/Cp1252.h"
#include "production/dados/AberturaDados.h"

namespace {

const char BomUtf8[] = "\xEF\xBB\xBF";

// A little more than the length: a carriage return or two before the line
// feed are read in the same call.
constexpr qint64 Folga = 16;

}  // namespace

QByteArray FuncBytesLinha(const char* dados, qint64 disponivel, qint32 tamanho, bool* completa) {
  QByteArray r;
  r.reserve(tamanho);
  qint64 i = 0;
  while (i < disponivel && r.size() < tamanho) {
    const char c = dados[i++];
    if (c == '\n') break;
    if (c != '\r') r.append(c);
  }
  if (completa) *completa = r.size() == tamanho || (i > 0 && dados[i - 1] == '\n');
  return r;
}

QString FuncTextoLinha(const QByteArray& bytes, bool utf8, qint64 inicio) {
  if (!utf8) return DecodificarCp1252(bytes);
  if (inicio == 0 && bytes.startsWith(BomUtf8)) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
  return QString::fromUtf8(bytes);
}

bool TLeitorLinhas::Abrir(const QString& arquivo, QString& erro) {
  fd_ = FuncAbrirArquivoDados(arquivo, erro);
  return fd_.Valido();
}

bool TLeitorLinhas::Ler(const TIndiceDados& indice, qint64 k, QString& linha, QString& erro) {
  linha.clear();
  if (k < 1 || k > indice.QtdLinhas()) return true;
  const TRegistroIndice& r = indice.Linha(k);
  QByteArray bytes;
  qint64 posicao = r.Inicio;
  qint64 pedido = qint64(r.Tamanho) + Folga;
  // Usually one read; more only when carriage returns inside the line
  // pushed its last bytes past what was read.
  for (;;) {
    if (bloco_.size() < pedido) bloco_.resize(pedido);
    ssize_t n;
    do n = ::pread(fd_.fd(), bloco_.data(), std::size_t(pedido), off_t(posicao));
    while (n < 0 && errno == EINTR);
    if (n < 0) {
      erro = QString::fromLocal8Bit(std::strerror(errno));
      return false;
    }
    bool completa = false;
    bytes += FuncBytesLinha(bloco_.constData(), n, r.Tamanho - qint32(bytes.size()), &completa);
    if (completa) break;
    if (n < pedido) {
      erro = QStringLiteral("ARQUIVO DE DADOS ALTERADO APÓS A INDEXAÇÃO (LINHA %1)").arg(k);
      return false;
    }
    posicao += n;
  }
  linha = FuncTextoLinha(bytes, indice.Utf8(), r.Inicio);
  return true;
}
