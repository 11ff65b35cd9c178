/*
 * Gets a card ready for each print pass and, at the end of a job, waits for it to leave.
 * FuncAlimentarCartao repeats Aguardar, which polls the reader until a card is usable or time runs
 * out, and answers each failed wait by rejecting, asking or giving up. The steps share
 * EstadoSmartCard: CartaoNaImpressora decides whether there is a card to reject, and IdProcessado
 * remembers the last card that was accepted.
 */
#include "production/smartcard/CicloCartao.h"

#include <cmath>

#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "production/smartcard/ConsultaSmartCard.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/GravacaoSmartCard.h"
#include "production/smartcard/ImpressoraSmartCard.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "production/smartcard/LeitorSmartCard.h"
#include "production/smartcard/TempoSmartCard.h"

namespace {

constexpr qint64 EsperaCartao = 5000;  // ms for a card to become ready

// Outro means the operator refused to overwrite a card and it was dealt with already; Falhou means
// the time ran out.
enum class Espera { Pronto, Outro, Falhou };

// Feeds another card after a reject that took place.
void Rejeitar(bool perguntar, bool carregarOutro) {
  if (!EstadoSmartCard.CartaoNaImpressora) return;
  if (perguntar && !FuncPerguntarSmartCard(QStringLiteral("REJEITAR CARTÃO ?"), 1)) return;
  FuncRejeitarCartao();
  // The flag still being set means the card did not leave, and no second one is loaded on top of
  // it.
  if (carregarOutro && !EstadoSmartCard.CartaoNaImpressora) FuncCarregarCartao();
}

// A write the project acts on, then the card read back: true when it is OK.
bool Gravar(bool (*gravar)(bool)) {
  if (!gravar(false)) return false;
  ProcConsultarSmartCard();
  return FuncCartaoOk();
}

Espera Aguardar(bool frente) {
  ProcLimparLeitura(false);
  const qint64 fim = FuncAgoraSmartCard() + EsperaCartao;
  while (FuncAgoraSmartCard() < fim) {
    ProcProcessarMensagens();
    // Rounded up, so 4200 ms left shows as 5 and the count does not show 0 while time remains.
    const double restante = std::ceil(double(fim - FuncAgoraSmartCard()) / 1000.0);
    ProcStatusSmartCard(QStringLiteral("AGUARDANDO CARTÃO : %1 SEGS").arg(restante, 0, 'f', 0), CorSmartCard::Amarelo,
                        true);
    ProcConsultarSmartCard();
    if (!FuncCartaoOk()) continue;
    TEstadoSmartCard& e = EstadoSmartCard;
    if (e.IdLido == e.IdProcessado &&
        !FuncPerguntarSmartCard(
            FuncMaiusculas(QStringLiteral("CARTÃO JÁ PROCESSADO ! (%1)\r\rDESEJA SOBREPOR ?").arg(e.IdLido)), 1)) {
      Rejeitar(false, true);
      return Espera::Outro;
    }
    // A failed write goes back to polling while time remains. The next OK card passes through all
    // the steps again, so the fields are written again even when only the conditions had failed.
    if (frente && Projeto.AcionarMfrGrvCpo && FuncCamposParaGravar() && !Gravar(FuncGravarCamposSmartCard)) continue;
    if (frente && Projeto.AcionarMfrGrvCon && FuncCondicoesParaGravar() && !Gravar(FuncGravarCondicoesSmartCard))
      continue;
    // Set only after the writes succeeded, so a card whose write failed does not become the
    // processed one.
    e.IdProcessado = e.IdLido;
    return Espera::Pronto;
  }
  return Espera::Falhou;
}

}  // namespace

bool FuncAcionarControleSmartCard() { return !FuncTextoVazio(Projeto.MfrCanLei) && Projeto.AcionarMfrSmtCrd; }

bool FuncAlimentarCartao(bool frente, bool manterControle) {
  if (manterControle) return true;
  const OcupacaoSmartCard ocupado;
  ProcExibirControleSmartCard();
  if (Projeto.AcionarMfrCarCrt && FuncImpressoraCartaoConfigurada()) FuncCarregarCartao();
  bool primeira = true;
  for (;;) {
    const Espera espera = Aguardar(frente);
    if (espera == Espera::Pronto) return true;
    // primeira is left alone, so a refused overwrite does not use up the one automatic reject.
    if (espera == Espera::Outro) continue;
    // With AcionarMfrRejCrt the first failed wait rejects without asking and the second asks;
    // without it the first already asks.
    if (primeira && Projeto.AcionarMfrRejCrt) {
      primeira = false;
      Rejeitar(false, true);
      continue;
    }
    primeira = false;
    if (!FuncPerguntarSmartCard(QStringLiteral("CARTÃO FALHOU !\r\rDESEJA CONTINUAR ?"), 0)) {
      Rejeitar(false, false);
      return false;
    }
    // The operator may decline this reject, and the next wait then tries the same card again.
    Rejeitar(true, true);
  }
}

void ProcAguardarEjetarCartao() {
  if (EstadoSmartCard.CartaoNaImpressora && Projeto.MfrSegEje > 0) {
    // Widened before multiplying, so a large number of seconds does not overflow an int.
    const qint64 fim = FuncAgoraSmartCard() + qint64(Projeto.MfrSegEje) * 1000;
    while (FuncAgoraSmartCard() < fim) {
      const double restante = std::ceil(double(fim - FuncAgoraSmartCard()) / 1000.0);
      ProcStatusSmartCard(FuncMaiusculas(QStringLiteral("%1 : %2 SEGS")
                                             .arg(QStringLiteral("Aguardar Ejetar/Rejeitar"))
                                             .arg(restante, 0, 'f', 0)),
                          CorSmartCard::Amarelo, true);
    }
  }
  EstadoSmartCard.CartaoNaImpressora = false;
}
