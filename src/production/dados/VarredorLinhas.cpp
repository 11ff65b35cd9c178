#include "production/dados/VarredorLinhas.h"

#include <cstring>

namespace {

const char* Procurar(const char* de, const char* ate, char c) {
  const void* achado = de < ate ? std::memchr(de, c, std::size_t(ate - de)) : nullptr;
  return achado ? static_cast<const char*>(achado) : ate;
}

bool ByteUnicode(unsigned char b) { return b == 0 || b > 253; }

}  // namespace

void TVarredorLinhas::GravarLinha() {
  qint64 tamanho = tamanhoLinha_;
  if (tamanho > TamanhoMaximoLinha) {
    if (problemas_.LinhaLonga == 0) {
      problemas_.LinhaLonga = qint64(registros_.size()) + 1;
      problemas_.TamanhoLinhaLonga = tamanho;
    }
    tamanho = TamanhoMaximoLinha;
  }
  registros_.push_back({qint32(inicioLinha_), qint32(tamanho)});
}

void TVarredorLinhas::Bloco(const char* dados, qint64 tamanho) {
  if (tamanho <= 0) return;
  // A file that starts like UTF-16 (a byte-order mark, or a zero high byte).
  for (qint64 i = 0; i < tamanho && posicao_ + i < 2; ++i) {
    primeiros_[posicao_ + i] = static_cast<unsigned char>(dados[i]);
    if (posicao_ + i == 1 && (ByteUnicode(primeiros_[0]) || ByteUnicode(primeiros_[1]))) problemas_.Unicode = true;
  }
  utf8_.Alimentar(dados, std::size_t(tamanho));

  const char* p = dados;
  const char* const fim = dados + tamanho;
  if (retornoPendente_) {
    if (*p != '\n') problemas_.RetornoSemAvanco = true;
    retornoPendente_ = false;
  }
  // Carriage returns are rare outside line ends; each one is visited once.
  const char* retorno = Procurar(p, fim, '\r');
  while (p < fim) {
    const char* const avanco = Procurar(p, fim, '\n');
    qint64 retornos = 0;
    while (retorno < avanco) {
      ++retornos;
      if (retorno + 1 == fim)
        retornoPendente_ = true;
      else if (retorno[1] != '\n')
        problemas_.RetornoSemAvanco = true;
      retorno = Procurar(retorno + 1, fim, '\r');
    }
    tamanhoLinha_ += (avanco - p) - retornos;
    if (avanco == fim) break;
    GravarLinha();
    inicioLinha_ = posicao_ + (avanco - dados) + 1;
    tamanhoLinha_ = 0;
    p = avanco + 1;
  }
  posicao_ += tamanho;
}

void TVarredorLinhas::Fim() {
  if (retornoPendente_) problemas_.RetornoSemAvanco = true;
  retornoPendente_ = false;
  if (tamanhoLinha_ > 0) GravarLinha();
  tamanhoLinha_ = 0;
  inicioLinha_ = posicao_;
}
