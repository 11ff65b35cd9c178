/*
 * Edits a macro's steps, kept in the parallel 1-based arrays Def and Arg, with Fim as the last
 * used step. Every change moves code and parameter together and leaves PassoSelecionado on a step
 * that exists, or 0 when none is left. Stored limits are clamped before use, so an out-of-range
 * Fim or selection cannot index outside the list.
 */
#include "production/macros/EdicaoMacro.h"

#include <algorithm>
#include <utility>

#include "engine/comum/Dialogos.h"
#include "production/macros/PassosMacro.h"

namespace {

constexpr int CodigoAguardar = 13;
constexpr int MinSegundos = 1, MaxSegundos = 9;

int FimMacro(const TMacPrd& macro) { return std::clamp<int>(macro.Fim, 0, MaxPassosMacro); }

}  // namespace

int FuncIndiceComandoMacro(const QString& rotulo) {
  // The search does not stop at the first match, which is what makes the last of several equal
  // labels win.
  int achado = -1;
  for (int codigo = 0; codigo <= MaxCodigoMacro; ++codigo)
    if (FuncNomeComandoMacro(codigo, QString()) == rotulo) achado = codigo;
  return achado;
}

bool FuncValidarSegundosMacro(int passo, const QString& parametro) {
  if (passo != CodigoAguardar) return false;
  bool ok = false;
  // Surrounding spaces are accepted: " 5 " passes as 5, while "2,5" fails to convert and is
  // refused as 0.
  int segundos = parametro.trimmed().toInt(&ok);
  if (!ok) segundos = 0;
  if (segundos >= MinSegundos && segundos <= MaxSegundos) return true;
  ProcErro(FuncNomeComandoMacro(passo, QString()) + QStringLiteral("\r\rINFORME SEGUNDOS DE 1 A 9 !"));
  return false;
}

QString FuncLinhaPassoMacro(const TMacPrd& macro, int passo) {
  return QStringLiteral("%1 : %2")
      .arg(passo, 2, 10, QLatin1Char('0'))
      .arg(FuncNomeComandoMacro(macro.Def[passo], macro.Arg[passo]));
}

int FuncPassoSelecionadoMacro(const TMacPrd& macro) {
  const int fim = FimMacro(macro);
  return fim == 0 ? 0 : std::clamp<int>(macro.PassoSelecionado, 1, fim);
}

bool FuncIncluirPassoMacro(TMacPrd& macro, int codigo) {
  const int fim = FimMacro(macro);
  if (fim >= MaxPassosMacro || !FuncPassoMacro(codigo)) return false;
  // An empty macro has selection 0, so the new step becomes 1.
  const int novo = FuncPassoSelecionadoMacro(macro) + 1;
  // Runs from the end down so no step is overwritten before it is copied. With 3 steps and step 2
  // selected, step 3 moves to 4 and the new one takes 3.
  for (int i = fim; i >= novo; --i) {
    macro.Def[i + 1] = macro.Def[i];
    macro.Arg[i + 1] = macro.Arg[i];
  }
  macro.Def[novo] = quint8(codigo);
  macro.Arg[novo].clear();
  macro.Fim = fim + 1;
  macro.PassoSelecionado = novo;
  return true;
}

void ProcExcluirPassoMacro(TMacPrd& macro) {
  const int fim = FimMacro(macro), passo = FuncPassoSelecionadoMacro(macro);
  if (passo == 0) return;
  for (int i = passo; i < fim; ++i) {
    macro.Def[i] = macro.Def[i + 1];
    macro.Arg[i] = macro.Arg[i + 1];
  }
  macro.Def[fim] = 0;
  macro.Arg[fim].clear();
  macro.Fim = fim - 1;
  // Must follow the change of Fim, which is the limit applied: deleting step 3 of 3 selects 2, and
  // deleting the only step gives 0.
  macro.PassoSelecionado = FuncPassoSelecionadoMacro(macro);
}

bool FuncMoverPassoMacro(TMacPrd& macro, int deslocamento) {
  const int passo = FuncPassoSelecionadoMacro(macro), outro = passo + deslocamento;
  if (passo == 0 || outro < 1 || outro > FimMacro(macro)) return false;
  std::swap(macro.Def[passo], macro.Def[outro]);
  std::swap(macro.Arg[passo], macro.Arg[outro]);
  macro.PassoSelecionado = outro;
  return true;
}
