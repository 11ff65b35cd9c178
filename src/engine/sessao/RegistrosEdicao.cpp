#include "engine/sessao/RegistrosEdicao.h"

#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"

QString FuncTextoQtdRegEdc(int qtdRegEdc) {
  if (qtdRegEdc <= 0) return QStringLiteral("Todos");
  // The choice comes from the project file: a hundred records per step, in
  // 64 bits, so no choice comes out as another number.
  return QString::number(qint64(qtdRegEdc) * 100);
}

bool FuncLimiteRegistrosEdicao() {
  return FlagModoEditar && FuncProjetoAberto() && !FuncDadosFixos() && Projeto.QtdRegEdc > 0;
}

void ProcAvisarRegistrosEdicao() {
  if (!FuncLimiteRegistrosEdicao()) return;
  ProcAviso(FuncMaiusculas(QStringLiteral("%1 / %2 = %3 !")
                               .arg(FuncTextoCaption(QString::fromUtf8(LegendaPropriedadesDados)),
                                    FuncTextoCaption(QString::fromUtf8(LegendaGuiaRegistrosEdicao)),
                                    FuncTextoCaption(FuncTextoQtdRegEdc(Projeto.QtdRegEdc)))));
}
