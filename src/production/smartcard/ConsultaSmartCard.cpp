/*
 * Polls the reader once per call of ProcConsultarSmartCard: the reply is stored, shown as a status
 * and, when it is a card's id, followed by a read of the blocks that hold fields. EstadoSmartCard
 * links one poll to the next: IdSelecionado is the latest reply, IdLido the last card read in full
 * and IdFalhou a card that could not be. IdSelecionado must be set before FuncLerCartao, which
 * copies it into one of the other two.
 */
#include "production/smartcard/ConsultaSmartCard.h"

#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/cartao/CampoCartao.h"
#include "production/cartao/LayoutCartao.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "production/smartcard/LeitorSmartCard.h"
#include "production/smartcard/PosicionarSmartCard.h"
#include "production/smartcard/SetoresSmartCard.h"

namespace {

// Having data is the only mark of a block already read, so clearing DadosLidos makes it be read
// again.
bool BlocoLido(int bloco) { return !Projeto.MfrBlc[bloco].DadosLidos.isEmpty(); }

// Sets the status by the reply; true when a card is in the field.
bool Mostrar(const QString& resposta) {
  TEstadoSmartCard& e = EstadoSmartCard;
  if (!FuncLeitorAberto()) {
    ProcStatusSmartCard(FuncTextoLeitorFechado(), CorSmartCard::Cinza);
    return false;
  }
  if (resposta == QStringLiteral("N")) {
    ProcStatusSmartCard(QStringLiteral("LEITOR OK : %1").arg(FuncTextoCaption(QStringLiteral("&Carregar Cartão"))),
                        CorSmartCard::Amarelo);
    return false;
  }
  // Tested before the general id case: returning false here keeps a failed card from being read
  // again at each poll.
  if (!e.IdFalhou.isEmpty() && resposta == e.IdFalhou) {
    ProcStatusSmartCard(QStringLiteral("CARTÃO FALHOU : ID %1").arg(resposta), CorSmartCard::Vermelho, true, true);
    return false;
  }
  if (FuncIdCartao(resposta)) {
    if (FuncCartaoOk())
      ProcStatusSmartCard(QStringLiteral("CARTÃO OK : ID %1").arg(resposta), CorSmartCard::Lima);
    else
      ProcStatusSmartCard(QStringLiteral("CARTÃO DETECTADO : ID %1").arg(resposta), CorSmartCard::Aqua);
    return true;
  }
  ProcStatusSmartCard(QStringLiteral("ERRO DESCONHECIDO : %1").arg(resposta), CorSmartCard::Vermelho, true, true);
  return false;
}

}  // namespace

bool FuncLerCartao() {
  ProcLimparLeitura(false);
  const TPercursoSmartCard p = FuncPercorrerSetores(FuncBlocoComCampo, [](int bloco) {
    const int trailer = FuncBlocoTrailer(FuncSetorBloco(bloco));
    // The sector's trailer comes first and is read once, however many blocks of that sector
    // follow.
    bool ok = BlocoLido(trailer) || FuncLerBloco(trailer);
    // The read stands left of "&& ok", so the block is tried even after the trailer failed, yet
    // the result is true only if both worked.
    if (bloco != trailer && !BlocoLido(bloco)) ok = FuncLerBloco(bloco) && ok;
    return ok;
  });
  // A card taken away is not marked as failed, so it can be read when it returns.
  if (p.Removido) return false;
  if (!p.Completo) {
    // Part of the card could not be read: its fields would show a blank or
    // stale value as if it were the card's, so the card is a failed one.
    EstadoSmartCard.IdFalhou = EstadoSmartCard.IdSelecionado;
    // Blocks that were read are dropped too, or BlocoLido would take them as done in a later pass.
    for (int b = 0; b <= UltimoBlocoCartao; ++b) Projeto.MfrBlc[b].DadosLidos.clear();
    return false;
  }
  EstadoSmartCard.IdLido = EstadoSmartCard.IdSelecionado;
  ProcDecodificarCamposCartao();
  if (Projeto.MacroAtual <= 0 && Projeto.MfrPosReg && FuncPosicionarHabilitado()) FuncPosicionarDadosSmartCard(false);
  if (!FuncImpressaoAtiva()) ProcAtualizarJanelas(false);
  return true;
}

void ProcConsultarSmartCard() {
  const OcupacaoSmartCard ocupado;
  TEstadoSmartCard& e = EstadoSmartCard;
  const QString resposta = FuncLeitorAberto() ? FuncComandoSmartCard(QStringLiteral("S")) : QString();
  e.IdSelecionado = resposta;
  // Any other reply forgets the failed card. If card A failed, a further poll giving A stays red;
  // after an "N", the next A is read anew.
  if (resposta != e.IdFalhou) e.IdFalhou.clear();
  if (Mostrar(resposta)) {
    // LerNovamente is set by each poll that ends without a usable card, so a card put back is read
    // again even if it still counts as OK.
    if (e.LerNovamente || !FuncCartaoOk()) FuncLerCartao();
    e.LerNovamente = false;
    return;
  }
  if (Projeto.MacroAtual <= 0 && Projeto.MfrLmpLei && FuncIdCartao(e.IdLido)) ProcLimparLeitura(false);
  e.LerNovamente = true;
}
