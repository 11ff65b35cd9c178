#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/desenho/Impressora.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/impressao/ExecucaoImpressao.h"
#include "production/impressao/JanelasImpressao.h"

namespace {
bool ImpressoraEscolhida = false;
}  // namespace

bool FuncImpressoraEscolhida() { return ImpressoraEscolhida; }

bool FuncConfigurarImpressora(int lado, bool exibirConfiguracao, bool exibirImpressao) {
  ProcPrepararImpressoraLado(lado);
  QString impressora = FuncImpressoraAtual();
  const QString oferecida = impressora;
  bool ok = !exibirConfiguracao || FuncDialogoConfigurarImpressora(impressora);
  // The driver's copies are set by the run, so the print dialog is not shown.
  if (ok && exibirImpressao && !Projeto.CopDrvPrn) ok = FuncDialogoImprimir(impressora);
  if (ok) {
    FuncSelecionarImpressora(impressora);
    // A project whose printer is missing (a queue no longer installed, or
    // out of reach) prints on the start-up default, and keeps the name of
    // its own printer for the runs after, when it may be back; only a
    // printer the operator chose in a dialog takes its place.
    if (impressora.compare(oferecida, Qt::CaseInsensitive) != 0 ||
        !FuncImpressoraAusente(Projeto.Imprimir.NomeImpressora))
      Projeto.Imprimir.NomeImpressora = FuncImpressoraAtual();
    ImpressoraEscolhida = true;
  }
  ProcAtualizarJanelas(false);
  return ok;
}

bool FuncPerguntarLadoPronto(int lado, const QString& pergunta, bool exibirConfiguracao, bool exibirImpressao) {
  if (!Projeto.OffPerLad && !FuncConfirmar(FuncMaiusculas(pergunta), 0)) return false;
  return FuncConfigurarImpressora(lado, exibirConfiguracao, exibirImpressao);
}
