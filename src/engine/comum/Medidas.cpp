#include "engine/comum/Medidas.h"

#include <array>
#include <utility>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"

QString FuncMedidaTexto(double mm) {
  // Two decimals with the locale's separator and no digit grouping.
  QString numero = QString::number(mm, 'f', 2);
  numero.replace(u'.', LocaleSistema().decimalPoint());
  return numero + QStringLiteral("mm");
}

QString FuncMedidaTextoZeros(double mm) {
  // The number is padded to seven characters ("0012,50mm"), so measures up to
  // 9999,99 mm sort as texts; longer texts are not cut.
  return FuncMedidaTexto(mm).rightJustified(9, u'0');
}

double FuncLerMedida(const QString& texto, double padrao) {
  QString t = FuncMaiusculas(FuncAparar(FuncSeparadorDecimal(texto)));
  if (t.isEmpty()) t = QStringLiteral("0");
  double valor = 0;
  if (FuncTentarStrToFloat(t, valor)) return valor;
  // Each try removes its unit for good, so "1CMMM" loses "MM" first and is
  // then read as centimetres.
  static const std::array<std::pair<QString, double>, 3> Unidades{{
      {QStringLiteral("MM"), 1.0},
      {QStringLiteral("CM"), 10.0},
      {QStringLiteral("PO"), MilimetrosPorPolegada},
  }};
  for (const auto& [unidade, fator] : Unidades) {
    const qsizetype onde = t.indexOf(unidade);
    if (onde >= 0) t.remove(onde, unidade.size());
    t = FuncAparar(t);
    if (FuncTentarStrToFloat(t, valor)) return valor * fator;
  }
  ProcErro(QStringLiteral("MEDIDA INVÁLIDA !\r\rMM = MILÍMETROS\rCM = CENTÍMETROS\rPO = POLEGADAS"));
  return padrao;
}
