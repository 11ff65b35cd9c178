#pragma once
// The matching of the position window: the typed text is split at "," into
// items, and an entry of the record list is listed when any item matches it
// in the chosen mode (PosDadosFun).

#include <QList>
#include <QString>
#include <QStringList>

#include "production/dados/EntradasNavegacao.h"

enum TModoPosicionar : quint8 {
  TextoQualquerParte = 0,  // the entry (upper case) contains the item
  TextoInicio = 1,         // the entry (upper case) starts with the item
  OrdemNavegacao = 2,      // the item's number is the entry's place in the list (from 1)
  LinhaDados = 3,          // the number counts data lines from PrimeiraLinhaContada
  LinhaArquivo = 4,        // the number is the entry's line in the data file
};

// The captions of ComboBoxPosDadosFun, in mode order.
QStringList FuncModosPosicionar();
// Modes 2 to 4 take only digits and ",".
bool FuncModoPosicionarNumerico(int modo);

// Indices (0-based, in list order) of the entries the text matches; only
// the first unless todos. primeiraLinhaContada is the data line counted as 1
// in mode 3.
QList<int> FuncPosicionarEntradas(const TEntradasNavegacao& entradas, const QString& texto, int modo, bool todos,
                                  qint32 primeiraLinhaContada);
