/*
 * Writes data blocks or sector trailers to the card, one block at a time, as a walk over the
 * sectors. A predicate picks the blocks and a callback composes each block, sends it through
 * GravarBloco and judges the reply. The two walks differ in those two parts and in what counts as
 * an accepted reply. Both hold the busy mark and ask for a new reading before the first block goes
 * out.
 */
#include "production/smartcard/GravacaoSmartCard.h"

#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "production/cartao/BlocoCartao.h"
#include "production/cartao/LayoutCartao.h"
#include "production/cartao/SetorCartao.h"
#include "production/controle/AtualizacaoSql.h"
#include "production/smartcard/EstadoSmartCard.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "production/smartcard/LeitorSmartCard.h"
#include "production/smartcard/SetoresSmartCard.h"

namespace {

// Two upper-case digits, zero-filled: block 4 gives "04" and block 62 gives "3E". The command has
// no separators, so the fixed width is what keeps the data in place.
QString Hex2(int n) { return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper(); }

bool Perguntar(const QString& legenda) {
  return FuncPerguntarSmartCard(FuncMaiusculas(FuncTextoCaption(legenda)) + QStringLiteral(" ?"), 1);
}

// One block: its status, the data composed (or the refusal), "W" and the echo.
bool GravarBloco(const QString& rotulo, int bloco, const TResultadoCartao& dados,
                 const std::function<bool(const QString& resposta)>& aceito) {
  const QString texto = QStringLiteral("%1 : BLOCO %2").arg(rotulo, FuncTextoBloco(bloco));
  ProcStatusSmartCard(texto, CorSmartCard::Aqua);
  // Refused data is never sent: resposta stays empty, aceito is not called, and the refusal text
  // becomes the error shown below.
  const QString resposta = dados.Ok() ? FuncComandoSmartCard(QStringLiteral("W") + Hex2(bloco) + dados.Dados) : QString();
  if (dados.Ok() && aceito(resposta)) return true;
  // A trailer's echo holds its keys: only the refusal or the reader's short
  // answer is shown.
  const bool chaves = FuncTipoBloco(bloco) == TipoBlocoCartao::Chaves && resposta.size() == DigitosBlocoCartao;
  const QString erro = !dados.Ok() ? dados.Erro : chaves ? QStringLiteral("ECO DIFERENTE") : resposta;
  ProcStatusSmartCard(QStringLiteral("%1 : ERRO %2").arg(texto, erro), CorSmartCard::Vermelho, true, true);
  return false;
}

// Blocos must be above zero, so a walk that wrote nothing is not reported as a success.
bool Resultado(const TPercursoSmartCard& p) { return !p.Removido && p.Completo && p.Blocos > 0; }

}  // namespace

bool FuncTrailerGravado(int bloco) {
  const int setor = FuncSetorBloco(bloco);
  return FuncTipoBloco(bloco) == TipoBlocoCartao::Chaves && Projeto.MfrSet[setor].MfrSetCnd && FuncSetorComCampo(setor);
}

bool FuncCamposParaGravar() {
  for (int b = 0; b <= UltimoBlocoCartao; ++b)
    if (FuncBlocoGravado(b)) return true;
  return false;
}

bool FuncCondicoesParaGravar() {
  for (int b = 0; b <= UltimoBlocoCartao; ++b)
    if (FuncTrailerGravado(b)) return true;
  return false;
}

bool FuncGravarCamposSmartCard(bool clicado) {
  // The question comes before the busy mark and before any state changes, so answering No leaves
  // everything as it was.
  if (clicado && !Perguntar(QStringLiteral("&Gravar Campos"))) return false;
  const OcupacaoSmartCard ocupado;
  // Set before the walk, so a write that stops halfway also leads to a new reading.
  EstadoSmartCard.LerNovamente = true;
  return Resultado(FuncPercorrerSetores(FuncBlocoGravado, [](int bloco) {
    const TResultadoCartao dados = FuncComporBloco(bloco);
    // Only the data sent is upper-cased for the comparison; the reply must already be in upper
    // case to match.
    const bool ok = GravarBloco(QStringLiteral("GRAVANDO CAMPOS"), bloco, dados,
                                [&](const QString& resposta) { return resposta == dados.Dados.toUpper(); });
    // Runs after each block whose echo matched, not once at the end; when a later block fails, it
    // has already run for the earlier ones.
    if (ok) ProcAtualizarDadosSql(2);
    return ok;
  }));
}

bool FuncGravarCondicoesSmartCard(bool clicado) {
  if (clicado && !Perguntar(QStringLiteral("Gravar C&ondições"))) return false;
  const OcupacaoSmartCard ocupado;
  EstadoSmartCard.LerNovamente = true;
  // Read once here and shared by each trailer of the walk.
  const QStringList modelos = FuncLerCondicoesAcesso(FuncArquivoCondicoesAcesso());
  return Resultado(FuncPercorrerSetores(FuncTrailerGravado, [&](int bloco) {
    return GravarBloco(QStringLiteral("GRAVANDO CONDIÇÕES"), bloco, FuncComporTrailer(FuncSetorBloco(bloco), modelos),
                       [](const QString& resposta) {
                         // Unlike a data block, a 32-digit reply is accepted by its length alone,
                         // without comparing the digits.
                         return resposta == QStringLiteral("U") || resposta.size() == DigitosBlocoCartao;
                       });
  }));
}

bool FuncGravarCamposHabilitado() {
  // The block scan stands last, so it runs only when the cheaper conditions hold.
  return !FuncImpressaoAtiva() && FuncCartaoOk() && FlagModoOperar && FuncCamposParaGravar();
}

bool FuncGravarCondicoesHabilitado() {
  return !FuncImpressaoAtiva() && FuncCartaoOk() && FlagModoOperar && FuncCondicoesParaGravar();
}
