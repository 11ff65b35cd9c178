/*
 * Repeats pread, pwrite or write until the whole amount is done, since one call may move fewer
 * bytes than asked.
 */
#include "platform/ArquivoSistema.h"

#include <unistd.h>

#include <cstring>

QString FuncErroSistema(int numero) { return QString::fromLocal8Bit(std::strerror(numero)); }

bool FuncLerTudo(int fd, QByteArray& dados, QString& erro) {
  char bloco[65536];
  for (off_t lido = 0;;) {
    const ssize_t n = ::pread(fd, bloco, sizeof bloco, lido);
    if (n > 0) {
      dados.append(bloco, n);
      // pread does not move the descriptor's offset, so the position is counted here.
      lido += n;
    } else if (n == 0) {
      return true;
    } else if (errno != EINTR) {
      erro = FuncErroSistema();
      return false;
    }
  }
}

bool FuncEscreverTudo(int fd, const char* dados, std::size_t tamanho, off_t inicio) {
  for (std::size_t feito = 0; feito < tamanho;) {
    const ssize_t n = inicio >= 0 ? ::pwrite(fd, dados + feito, tamanho - feito, inicio + off_t(feito))
                                  : ::write(fd, dados + feito, tamanho - feito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Going on after a zero-byte write could loop forever; it sets no errno, so the caller gets
      // EIO.
      if (n == 0) errno = EIO;
      return false;
    }
    feito += std::size_t(n);
  }
  return true;
}
