/*
 * Compares the step or call its caller names with an environment variable, the stop step being
 * looked up once and the failure list at every call.
 */
#include "platform/PontoParada.h"

#include <QByteArray>
#include <QList>

#include <csignal>
#include <cstdlib>
#include <cstring>

void ProcPontoParada(const char* passo) {
  static const char* const parar = std::getenv("DRAVELT_TESTE_PARAR_EM");
  if (parar && std::strcmp(parar, passo) == 0) std::raise(SIGKILL);
}

bool FuncFalhaTeste(const char* chamada) {
  return QByteArray(std::getenv("DRAVELT_TESTE_FALHAR")).split(',').contains(QByteArray(chamada));
}
