#include "platform/PontoParada.h"

#include <QByteArray>

#include <csignal>
#include <cstdlib>
#include <cstring>

void ProcPontoParada(const char* passo) {
  static const char* const parar = std::getenv("DRAVELT_TESTE_PARAR_EM");
  if (parar && std::strcmp(parar, passo) == 0) std::raise(SIGKILL);
}
