/*
 * Talks to the card reader and keeps the shared reading state in step with its replies. Commands
 * with a reply go through FuncComandoSmartCard, which marks the control busy, logs the exchange
 * and lets the operator decide on another try. A block can be read once its sector is open, so
 * FuncLoginSetor comes before FuncLerBloco. Ids in EstadoSmartCard decide whether the card is OK,
 * while block data and field values live in Projeto and are emptied by ProcLimparLeitura.
 */
#include "production/smartcard/LeitorSmartCard.h"

#include <QStringList>

#include <algorithm>

#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/PortaSerial.h"
#include "production/cartao/LayoutCartao.h"
#include "production/cartao/TransacaoLeitor.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "production/smartcard/TempoSmartCard.h"

namespace {

// The card family's published transport keys, the common default first.
const QString ChaveTransporte = QStringLiteral("FFFFFFFFFFFF");
const QString ChaveTransporteA = QStringLiteral("A0A1A2A3A4A5");
const QString ChaveTransporteB = QStringLiteral("B0B1B2B3B4B5");

QString Hex2(int n) { return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper(); }

// The keys of one login try, each as the command's key part ("FF", "AA" or
// "BB" and its digits or a carriage return).
QStringList ChavesLogin(const TMfrSet& s) {
  // With neither key type chosen, both are tried after a first "FF" entry. If the sector also has
  // all its keys set and MfrSetCnd on, that makes 1 + 5 + 5 = 11 entries; with both types chosen
  // it is 10, as "FF" is left out.
  const bool a = Projeto.MfrLogAAA, b = Projeto.MfrLogBBB, nenhuma = !a && !b;
  QStringList chaves;
  if (nenhuma) chaves << (Projeto.MfrLogEnt ? QStringLiteral("FF\r") : QStringLiteral("FF"));
  const auto tipo = [&](const QString& letras, const QString& nova, const QString& atual, const QString& transporte) {
    // The new key is tried only for a sector that writes its access conditions, and then ahead of
    // the current one, since an earlier write may already have put it on the card.
    if (!FuncTextoVazio(nova) && s.MfrSetCnd) chaves << letras + nova;
    if (!FuncTextoVazio(atual)) chaves << letras + atual;
    chaves << letras + QStringLiteral("\r") << letras + ChaveTransporte << letras + transporte;
  };
  // Type B goes before type A, and the first key that opens the sector ends the search.
  if (b || nenhuma) tipo(QStringLiteral("BB"), s.MfrSetCBN, s.MfrSetCBA, ChaveTransporteB);
  if (a || nenhuma) tipo(QStringLiteral("AA"), s.MfrSetCAN, s.MfrSetCAA, ChaveTransporteA);
  return chaves;
}

// Makes FuncCartaoOk false for this card even if its id is still held as read.
void MarcarFalha() { EstadoSmartCard.IdFalhou = EstadoSmartCard.IdSelecionado; }

}  // namespace

QString FuncTextoLeitorFechado() {
  return QStringLiteral("LEITOR FECHADO : PORTA %1 : BAUDRATE %2").arg(Projeto.MfrCanLei).arg(Projeto.MfrVelCom);
}

bool FuncAbrirLeitor() {
  // Needed here because the automatic clearing on the next line keeps the failed id.
  EstadoSmartCard.IdFalhou.clear();
  ProcLimparLeitura(false);
  if (!FuncAbrirPorta(SlotLeitorSmartCard, Projeto.MfrCanLei, 4096, 4096, Projeto.MfrVelCom, 8, ParidadeNenhuma,
                      UmBitParada)) {
    ProcErro(QStringLiteral("LEITOR SMARTCARD NÃO ABRE ! (PORTA %1 : BAUDRATE %2)").arg(Projeto.MfrCanLei).arg(Projeto.MfrVelCom));
    ProcAtualizarBotoesSmartCard();
    return false;
  }
  // Goes straight to the port, past FuncComandoSmartCard, so it is not logged and no reply is read
  // here.
  FuncEscreverPorta(SlotLeitorSmartCard, QByteArrayLiteral("s"));
  ProcAtualizarBotoesSmartCard();
  return true;
}

void ProcFecharLeitor() {
  ProcFecharPorta(SlotLeitorSmartCard);
  ProcAtualizarBotoesSmartCard();
}

bool FuncLeitorAberto() { return FuncPortaAberta(SlotLeitorSmartCard); }

QString FuncComandoSmartCard(const QString& comando) {
  const OcupacaoSmartCard ocupado;
  TGanchosLeitor ganchos;
  ganchos.Registrar = [](QChar sentido, const QString& texto) { ProcRegistrarSmartCard(sentido, texto); };
  // The question stops the poll timer while its box is open.
  ganchos.PerguntarNovamente = [](const QString& texto) { return FuncPerguntarSmartCard(texto, 0); };
  return FuncComandoLeitor(comando, ganchos);
}

bool FuncCartaoPresente() {
  if (FuncIdCartao(FuncComandoSmartCard(QStringLiteral("S")))) return true;
  ProcStatusSmartCard(QStringLiteral("CARTÃO REMOVIDO : ID %1").arg(EstadoSmartCard.IdSelecionado),
                      CorSmartCard::Vermelho, true, true);
  // Passing false keeps IdFalhou, so this call does not forget that a card failed.
  ProcLimparLeitura(false);
  return false;
}

bool FuncCartaoOk() {
  const TEstadoSmartCard& e = EstadoSmartCard;
  // The length test comes first for a reason: with IdLido and IdSelecionado both empty and some
  // other card failed, the two comparisons alone would report a card as OK.
  return FuncIdCartao(e.IdLido) && e.IdLido == e.IdSelecionado && e.IdLido != e.IdFalhou;
}

bool FuncLoginSetor(int bloco) {
  const int setor = FuncSetorBloco(bloco);
  const QStringList chaves = ChavesLogin(Projeto.MfrSet[setor]);
  // A setting of 0 gives one attempt and 7 gives three. With 11 keys, three attempts send at most
  // 33 logins.
  const int tentativas = std::clamp<int>(Projeto.MfrMaxLog, 1, 3);
  QString resposta;
  // Tells a refused login from a card that was gone before the first key; in that case
  // FuncCartaoPresente has already shown the error and no second one follows.
  bool respondeu = false;
  for (int t = 1; t <= tentativas; ++t) {
    if (!FuncCartaoPresente()) break;
    for (const QString& chave : chaves) {
      const QString letras = chave.left(2);
      ProcStatusSmartCard(QStringLiteral("LOGIN %1 : SETOR %2 : CHAVE %3")
                              .arg(t, 3, 10, QLatin1Char('0'))
                              .arg(FuncTextoSetor(setor), letras),
                          CorSmartCard::Aqua);
      // The card is selected anew before each key, so a login never directly follows a refused
      // one. The reply is not checked here; presence is tested once per attempt.
      FuncComandoSmartCard(QStringLiteral("S"));
      // Sector 10 with the plain "FF" entry is sent as "L0AFF".
      resposta = FuncComandoSmartCard(QStringLiteral("L") + Hex2(setor) + chave);
      respondeu = true;
      if (resposta == QStringLiteral("L")) {
        ProcStatusSmartCard(QStringLiteral("LOGIN SIM : SETOR %1 : CHAVE %2").arg(FuncTextoSetor(setor), letras),
                            CorSmartCard::Aqua);
        return true;
      }
    }
    ProcPausarSmartCard(1000);
  }
  if (respondeu)
    ProcStatusSmartCard(QStringLiteral("LOGIN NÃO : SETOR %1 : ERRO %2").arg(FuncTextoSetor(setor), resposta),
                        CorSmartCard::Vermelho, true, true);
  // Also reached when the card was removed during the attempts.
  MarcarFalha();
  return false;
}

bool FuncLerBloco(int bloco) {
  ProcStatusSmartCard(QStringLiteral("LENDO CAMPOS : BLOCO %1").arg(FuncTextoBloco(bloco)), CorSmartCard::Aqua);
  const QString resposta = FuncComandoSmartCard(QStringLiteral("R") + Hex2(bloco));
  // Both tests are needed: a short error answer fails the length, and a garbled reply of 32
  // characters fails the digit test. The block's data is replaced only after both pass. Unlike a
  // failed login, a failed read does not mark the card here.
  if (resposta.size() == DigitosBlocoCartao && FuncSomenteHex(resposta)) {
    Projeto.MfrBlc[bloco].DadosLidos = resposta;
    return true;
  }
  ProcStatusSmartCard(QStringLiteral("LENDO CAMPOS : BLOCO %1 : ERRO %2").arg(FuncTextoBloco(bloco), resposta),
                      CorSmartCard::Vermelho, true, true);
  return false;
}

void ProcLimparLeitura(bool manual) {
  ProcStatusSmartCard(QStringLiteral("%1 (%2)").arg(FuncTextoCaption(QStringLiteral("&Limpar Leitura")),
                                                   manual ? QStringLiteral("MANUAL") : QStringLiteral("AUTO")),
                      CorSmartCard::Aqua);
  EstadoSmartCard.IdLido.clear();
  // Only a clearing by hand gives a failed card another chance.
  if (manual) EstadoSmartCard.IdFalhou.clear();
  // Fields are counted from 1 and blocks from 0, both up to and including their last index.
  for (int i = 1; i <= MaxMfrCpo; ++i) Projeto.MfrCpo[i].ValorLido.clear();
  for (int b = 0; b <= UltimoBlocoCartao; ++b) Projeto.MfrBlc[b].DadosLidos.clear();
  if (!FuncImpressaoAtiva()) ProcAtualizarJanelas(false);
}
