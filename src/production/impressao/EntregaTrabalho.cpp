#include "production/impressao/EntregaTrabalho.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"
#include "platform/TrabalhoImpressao.h"
#include "production/controle/ControleImpressao.h"
#include "production/controle/MarcasTrabalho.h"
#include "production/impressao/ControleSmartCard.h"
#include "production/impressao/ExecucaoImpressao.h"

namespace {
std::unique_ptr<TrabalhoImpressao>& Aberto() {
  static std::unique_ptr<TrabalhoImpressao> trabalho;
  return trabalho;
}
}  // namespace

TrabalhoImpressao* FuncTrabalhoAberto() { return Aberto().get(); }

std::unique_ptr<TrabalhoImpressao> DefinirTrabalhoAberto(std::unique_ptr<TrabalhoImpressao> trabalho) {
  std::swap(Aberto(), trabalho);
  return trabalho;
}

// The job in progress never reached the printer: its notes are dropped. The
// jobs before it saved their marks when each was delivered; only what a
// failed save left waiting is saved again (a disk that is full says so
// once, not once more here).
void ProcCancelarImpressao() {
  if (TrabalhoImpressao* t = FuncTrabalhoAberto(); t && t->Aberto()) t->Abortar();
  DefinirTrabalhoAberto(nullptr);
  ProcDescartarMarcasTrabalho();
  if (FuncControleImpressaoPendente()) ProcGravarControleImpressao();
}

bool ProcTerminarTrabalhoImpressao() {
  std::unique_ptr<TrabalhoImpressao> t = DefinirTrabalhoAberto(nullptr);
  bool ok = true;
  // Only a job that was open and ended without error was delivered; one
  // that ended before (a page it failed to take) delivered nothing.
  const bool aberto = t && t->Aberto();
  if (aberto) t->DefinirAntesDeEntregar(FuncAnotacaoAntesDeEntregar());
  if (aberto && t->Terminar()) {
    ok = FuncConfirmarMarcasTrabalho();
    // Delivered, and kept as printed, but the operator should know.
    if (!t->Aviso().isEmpty()) ProcAviso(FuncMaiusculas(t->Aviso()));
  } else if (t) {
    // The printer did not take the job: none of its records is printed.
    const QString motivo = t->Erro().isEmpty() ? QStringLiteral("O trabalho não estava aberto") : t->Erro();
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA AO TERMINAR IMPRESSÃO !\r\r%1").arg(motivo)));
    ProcDescartarMarcasTrabalho();
    ok = false;
  } else {
    ProcDescartarMarcasTrabalho();
  }
  ProcAguardarEjetarCartao();
  if (Projeto.TecEntImp)
    ProcAviso(FuncMaiusculas(QStringLiteral("Clique OK quando terminar a impressão") + QStringLiteral(" !")));
  return ok;
}
