/*
 * The modified flag is cleared last, and a failed write returns before the windows are refreshed.
 */
#include "engine/sessao/SalvarProjeto.h"

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

bool FuncSalvarProjeto(const QString& arquivo, QString* erro) {
  if (!FuncGravarArquivoProjeto(arquivo, erro)) return false;
  ProcAtualizarJanelas(true);
  ProcLimparProjetoAlterado();
  return true;
}
