#include "production/dados/LeitorLinhas.h"


#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "platform/ArquivoSistema.h"
#include "platform/Cp1252.h"
#include "production/dados/AberturaDados.h"

namespace {

const char BomUtf8[] = "\xEF\xBB\xBF";

// A little more than the length: a carriage return or two before the line
// feed are read in the same call.
constexpr qint64 Folga = 16;

// Lines read one after the other (the lists built from the whole file) are
// read this many bytes ahead, not one read per line.
constexpr qint64 LeituraAdiante = 64 * 1024;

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
  Esquecer();
  fd_ = FuncAbrirArquivoDados(arquivo, erro);
  return fd_.Valido();
}

qint64 TLeitorLinhas::Bytes(qint64 posicao, qint64 pedido, const char*& dados) {
  const bool guardados = posicao >= inicioBloco_ && posicao + pedido <= inicioBloco_ + validosBloco_;
  if (!guardados) {
    // One line alone is read as it is; the next line of the file brings the
    // bytes after it too.
    const bool seguinte = fimUltimo_ >= 0 && posicao >= fimUltimo_ && posicao <= fimUltimo_ + Folga;
    const qint64 quantos = seguinte ? std::max(pedido, LeituraAdiante) : pedido;
    if (bloco_.size() < quantos) bloco_.resize(quantos);
    ssize_t n;
    do n = ::pread(fd_.fd(), bloco_.data(), std::size_t(quantos), off_t(posicao));
    while (n < 0 && errno == EINTR);
    if (n < 0) return -1;
    inicioBloco_ = posicao;
    validosBloco_ = n;
  }
  dados = bloco_.constData() + (posicao - inicioBloco_);
  return std::min(pedido, inicioBloco_ + validosBloco_ - posicao);
}

bool TLeitorLinhas::Ler(const TIndiceDados& indice, qint64 k, QString& linha, QString& erro) {
  linha.clear();
  if (k < 1 || k > indice.QtdLinhas()) return true;
  const TRegistroIndice& r = indice.Linha(k);
  QByteArray bytes;
  qint64 posicao = r.Inicio;
  const qint64 pedido = qint64(r.Tamanho) + Folga;
  // Usually one read; more only when carriage returns inside the line
  // pushed its last bytes past what was read.
  for (;;) {
    const char* dados = nullptr;
    const qint64 n = Bytes(posicao, pedido, dados);
    if (n < 0) {
      erro = FuncErroSistema();
      return false;
    }
    bool completa = false;
    bytes += FuncBytesLinha(dados, n, r.Tamanho - qint32(bytes.size()), &completa);
    if (completa) break;
    if (n < pedido) {
      erro = QStringLiteral("ARQUIVO DE DADOS ALTERADO APÓS A INDEXAÇÃO (LINHA %1)").arg(k);
      return false;
    }
    posicao += n;
  }
  fimUltimo_ = qint64(r.Inicio) + r.Tamanho;
  linha = FuncTextoLinha(bytes, indice.Utf8() || (indice.Misto() && Utf8Valido(bytes)), r.Inicio);
  return true;
}
