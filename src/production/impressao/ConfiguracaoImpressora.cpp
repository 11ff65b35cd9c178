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
  bool ok = !exibirConfiguracao || FuncDialogoConfigurarImpressora(impressora);
  // The driver's copies are set by the run, so the print dialog is not shown.
  if (ok && exibirImpressao && !Projeto.CopDrvPrn) ok = FuncDialogoImprimir(impressora);
  if (ok) {
    FuncSelecionarImpressora(impressora);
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
