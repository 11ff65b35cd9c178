#pragma once
// Lengths as the user sees and types them. Every length of the system is a
// number of millimetres; typed lengths may carry a unit: "MM" (1), "CM" (10)
// or "PO" (inches, 25.43 mm each), before or after the number.

#include <QString>

constexpr double MilimetrosPorPolegada = 25.43;

QString FuncMedidaTexto(double mm);       // 12.5 -> "12,50mm" in a Brazilian locale
QString FuncMedidaTextoZeros(double mm);  // the number zero-padded: 12.5 -> "0012,50mm"
// The typed measure in millimetres; an invalid text shows the error box and
// gives the default. An empty text is 0.
double FuncLerMedida(const QString& texto, double padrao);
