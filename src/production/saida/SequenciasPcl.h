#pragma once
// The PCL sequences of spool printing. Each page of a data spool begins with
// ESC "&l0E"; the spool printer puts after it the call of a macro (ESC "&f"
// n "y3X", macro n executed), so the printer draws the macro's fixed design
// under every page. A macro file defines macro n when it begins with
// ESC "&f" n "yxS" (macro id n, start of the definition).

#include <QByteArray>
#include <QString>

// ESC "&l0E", 5 bytes.
const QByteArray& FuncInicioPaginaPcl();
// ESC "&l0E" ESC "&f" n "y3X": the page start and the call of macro n
// (1 or 2), 7 bytes more than the page start alone.
QByteArray FuncChamadaMacroPcl(int macro);
constexpr qint64 AcrescimoPaginaPcl = 7;
// ESC "&f" n "yxS".
QByteArray FuncDefinicaoMacroPcl(int macro);

// True when the file begins with the definition of macro n.
bool FuncMacroPclValida(const QString& caminho, int macro);
