#include "production/impressao/EntregaTrabalho.h"

#include <utility>

#include "engine/comum/Dialogos.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"
#include "platform/TrabalhoImpressao.h"
#include "production/controle/ControleImpressao.h"
#include "production/controle/MarcasTrabalho.h"
#include "production/impressao/ControleSmartCard.h"
#include "production/impressao/ExecucaoImpressao.h"

// The job in progress never reached the printer: its notes are dropped. The
// jobs before it saved their marks when each was delivered; only what a
// failed save left waiting is saved again (a disk that is full says so
// once, not once more here).
void TExecucaoImpressao::CancelarImpressao() {
  if (trabalho_ && trabalho_->Aberto()) trabalho_->Abortar();
  trabalho_.reset();
  marcas_.DescartarTrabalho();
  if (FuncControleImpressaoPendente()) ProcGravarControleImpressao();
}

bool TExecucaoImpressao::TerminarTrabalhoImpressao() {
  const std::unique_ptr<TrabalhoImpressao> t = std::move(trabalho_);
  bool ok = true;
  // Only a job that was open and ended without error was delivered; one
  // that ended before (a page it failed to take) delivered nothing.
  const bool aberto = t && t->Aberto();
  if (aberto) t->DefinirAntesDeEntregar(marcas_.AnotacaoAntesDeEntregar());
  if (aberto && t->Terminar()) {
    // Done with: what it holds of the job's keys goes before they are marked.
    t->DefinirAntesDeEntregar({});
    ok = marcas_.ConfirmarTrabalho();
    // Delivered, and kept as printed, but the operator should know: the
    // print modes then end with "done, but look".
    if (!t->Aviso().isEmpty()) {
      ProcAviso(FuncMaiusculas(t->Aviso()));
      ProcRegistrarAvisoExecucao();
    }
  } else if (t) {
    // The printer did not take the job: none of its records is printed.
    const QString motivo = t->Erro().isEmpty() ? QStringLiteral("O trabalho não estava aberto") : t->Erro();
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA AO TERMINAR IMPRESSÃO !\r\r%1").arg(motivo)));
    marcas_.DescartarTrabalho();
    ok = false;
  } else {
    marcas_.DescartarTrabalho();
  }
  ProcAguardarEjetarCartao();
  if (Projeto.TecEntImp)
    ProcAviso(FuncMaiusculas(QStringLiteral("Clique OK quando terminar a impressão") + QStringLiteral(" !")));
  return ok;
}
