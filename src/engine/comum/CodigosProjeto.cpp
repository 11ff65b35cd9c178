#include "engine/comum/CodigosProjeto.h"

#include <QDateTime>

#include <algorithm>

int FuncRotacaoGraus(int rotacao) {
  switch (rotacao) {
    case 1: return 90;
    case 2: return 180;
    case 3: return 270;
    default: return 0;
  }
}

int FuncTrilhaCapacidade(int trilha) {
  // Characters each magnetic-stripe track holds (ISO/IEC 7811).
  switch (trilha) {
    case 1: return 76;
    case 2: return 37;
    case 3: return 104;
    default: return 0;
  }
}

QString FuncTextoDataHora(const QDateTime& quando) { return quando.toString(QStringLiteral("dd/MM/yyyy-HH:mm:ss")); }

QString FuncDataHoraAtual() {
  // Fixed separators: the stamp is also the key of the password scramble, so
  // it must not change with the locale.
  return FuncTextoDataHora(QDateTime::currentDateTime());
}

bool FuncCoresPersonalizadas(std::initializer_list<qint64> cores) {
  return std::any_of(cores.begin(), cores.end(), [](qint64 cor) { return cor != 0xFFFFFF; });
}
