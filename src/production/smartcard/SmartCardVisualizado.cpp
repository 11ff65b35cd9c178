/*
 * Builds the viewer's text lines from the global Projeto: field lines through PorCampo and
 * LinhaCampo, block lines through LinhaBloco. The reading lists slice digits already stored in
 * Projeto.MfrBlc, while the writing lists run the encoding and composing functions again, so each
 * of their lines carries either the digits or the refusal's text. Trailer digits pass through
 * SemChaves in both block lists.
 */
#include "production/smartcard/SmartCardVisualizado.h"

#include <algorithm>

#include "engine/projeto/Projeto.h"
#include "production/cartao/BlocoCartao.h"
#include "production/cartao/CampoCartao.h"
#include "production/cartao/LayoutCartao.h"
#include "production/cartao/SetorCartao.h"
#include "production/navegacao/TextosVisualizarDados.h"
#include "production/smartcard/GravacaoSmartCard.h"
#include "production/smartcard/SetoresSmartCard.h"

namespace {

QString LinhaCampo(const TMfrCpo& c, const QString& valor, const QString& bytes) {
  return FuncLinhaValor(c.MfrCpoNom, valor) +
         QStringLiteral(" %1 bytes \"%2\" |").arg(c.MfrCpoTam, 3).arg(bytes);
}

// The field's bytes within the block's digits; empty when nothing was read.
QString BytesCampo(const TMfrCpo& c) {
  // Block numbers index MfrBlc and positions count from 1, so an unplaced field must stop here,
  // before it indexes outside the array or gives a negative offset.
  if (c.MfrCpoBlc < 0 || c.MfrCpoBlc > UltimoBlocoCartao || c.MfrCpoPos < 1) return {};
  // A byte is two digits: position 3 with size 4 starts at digit 4 and takes 8 digits. A negative
  // size becomes 0, so that mid never gets a negative length.
  return Projeto.MfrBlc[c.MfrCpoBlc].DadosLidos.mid((c.MfrCpoPos - 1) * 2, std::max(c.MfrCpoTam, 0) * 2);
}

template <typename F>
QStringList PorCampo(F linha) {
  QStringList linhas;
  for (int i = 1; i <= std::min<int>(Projeto.MfrCpoFim, MaxMfrCpo); ++i) {
    const QString l = linha(Projeto.MfrCpo[i]);
    // An empty line is how the callback leaves a field out.
    if (!l.isEmpty()) linhas.append(l);
  }
  return linhas;
}

// Keys A and B of a trailer's digits masked; its access digits kept.
QString SemChaves(int bloco, const QString& digitos) {
  if (FuncTipoBloco(bloco) != TipoBlocoCartao::Chaves || digitos.isEmpty()) return digitos;
  const QString chave(DigitosChaveCartao, QLatin1Char('*'));
  // The masks are as long as the keys, so the access digits keep their place in the block.
  return chave + digitos.mid(DigitosChaveCartao, DigitosBlocoCartao - 2 * DigitosChaveCartao) + chave;
}

QString LinhaBloco(int bloco, const QString& valor) {
  return QStringLiteral("| BLOCO %1 (SETOR %2 : %3) | %4 |")
      .arg(FuncTextoBloco(bloco), FuncTextoSetor(FuncSetorBloco(bloco)),
           FuncTipoBloco(bloco) == TipoBlocoCartao::Chaves ? QStringLiteral("CHAVE") : QStringLiteral("DADOS"),
           valor.isEmpty() ? QStringLiteral("NÃO") : valor);
}

bool BlocoListado(int bloco) {
  // A trailer is judged by its whole sector, so it is listed as soon as one block of the sector
  // holds a field.
  return FuncTipoBloco(bloco) == TipoBlocoCartao::Chaves ? FuncSetorComCampo(FuncSetorBloco(bloco))
                                                         : FuncBlocoComCampo(bloco);
}

QString Resultado(const TResultadoCartao& r) { return r.Ok() ? r.Dados : r.Erro; }
QString ResultadoBloco(int bloco, const TResultadoCartao& r) { return r.Ok() ? SemChaves(bloco, r.Dados) : r.Erro; }

}  // namespace

QStringList FuncLinhasCamposLeitura() {
  return PorCampo([](const TMfrCpo& c) { return LinhaCampo(c, c.ValorLido, BytesCampo(c)); });
}

QStringList FuncLinhasCamposGravacao() {
  return PorCampo([](const TMfrCpo& c) {
    if (!c.MfrCpoGrv) return QString();
    TMfrCpo copia = c;  // the viewer leaves the field's last encoding alone
    return LinhaCampo(c, FuncValorGravarCampoCartao(c), Resultado(FuncCodificarCampoCartao(copia)));
  });
}

QStringList FuncLinhasBlocosLeitura() {
  QStringList linhas;
  for (int b = 0; b <= UltimoBlocoCartao; ++b)
    if (BlocoListado(b)) linhas.append(LinhaBloco(b, SemChaves(b, Projeto.MfrBlc[b].DadosLidos)));
  return linhas;
}

QStringList FuncLinhasBlocosGravacao() {
  // Read once before the loop, as the same models serve each trailer composed below.
  const QStringList modelos = FuncLerCondicoesAcesso(FuncArquivoCondicoesAcesso());
  QStringList linhas;
  for (int b = 0; b <= UltimoBlocoCartao; ++b) {
    if (FuncBlocoGravado(b))
      linhas.append(LinhaBloco(b, ResultadoBloco(b, FuncComporBloco(b))));
    else if (FuncTrailerGravado(b))
      linhas.append(LinhaBloco(b, ResultadoBloco(b, FuncComporTrailer(FuncSetorBloco(b), modelos))));
  }
  return linhas;
}
