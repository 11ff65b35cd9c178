#pragma once
// Codes the project keeps as numbers and what they stand for: rotations,
// magnetic tracks, the creation stamp and the custom palette.

#include <QString>

#include <initializer_list>

class QDateTime;

int FuncRotacaoGraus(int rotacao);     // 1, 2, 3 -> 90, 180, 270; else 0
int FuncTrilhaCapacidade(int trilha);  // characters of magnetic track 1, 2, 3; else 0
QString FuncDataHoraAtual();           // "DD/MM/YYYY-HH:NN:SS", the project's creation stamp
// A date and time as "DD/MM/YYYY-HH:NN:SS", with fixed separators whatever
// the locale: the creation stamp, a file's time in messages and keys.
QString FuncTextoDataHora(const QDateTime& quando);

// True when any of the ten custom palette colours differs from white.
bool FuncCoresPersonalizadas(std::initializer_list<qint64> cores);
