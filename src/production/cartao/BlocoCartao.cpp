/*
 * Composes the hexadecimal text of one data block from the project's card fields, its fill and the
 * bytes read. Encoding goes through FuncCodificarCampoCartao, so composing a block also refreshes
 * ValorGravado of the fields it places.
 */
#include "production/cartao/BlocoCartao.h"

#include <algorithm>

#include "engine/projeto/Projeto.h"
#include "production/cartao/CampoCartao.h"
#include "production/cartao/LayoutCartao.h"

namespace {
// Fields are numbered from 1; the limit keeps the index within the table whatever the project's
// count says.
int QtdCampos() { return std::min<int>(Projeto.MfrCpoFim, MaxMfrCpo); }
}  // namespace

bool FuncBlocoGravado(int bloco) {
  for (int i = 1; i <= QtdCampos(); ++i)
    if (Projeto.MfrCpo[i].MfrCpoGrv && Projeto.MfrCpo[i].MfrCpoBlc == bloco) return true;
  return false;
}

TResultadoCartao FuncComporBloco(int bloco) {
  if (bloco < 0 || bloco > UltimoBlocoCartao || FuncTipoBloco(bloco) != TipoBlocoCartao::Dados)
    return TResultadoCartao::Falha(QStringLiteral("BLOCO %1 NÃO É BLOCO DE DADOS !").arg(FuncTextoBloco(bloco)));
  const TMfrBlc& b = Projeto.MfrBlc[bloco];
  // Bytes that were not read become asterisks, which fail the hexadecimal check below if such a
  // byte is needed.
  const QString lidos = b.DadosLidos.left(DigitosBlocoCartao).leftJustified(DigitosBlocoCartao, u'*');
  QString pendente, bloco32;
  for (int pos = 1; pos <= BytesBlocoCartao; ++pos) {
    // Fields are looked up only once the previous one is fully placed: with 4 bytes starting at 1,
    // a field starting at 3 is passed over.
    if (pendente.isEmpty()) {
      for (int i = 1; i <= QtdCampos(); ++i) {
        TMfrCpo& c = Projeto.MfrCpo[i];
        if (!c.MfrCpoGrv || c.MfrCpoBlc != bloco || c.MfrCpoPos != pos) continue;
        const TResultadoCartao r = FuncCodificarCampoCartao(c);
        if (!r.Ok()) return r;
        pendente = r.Dados;
      }
    }
    if (!pendente.isEmpty()) {
      bloco32 += pendente.left(2);
      pendente.remove(0, 2);
    } else if (b.MfrBlcCmp >= 1 && b.MfrBlcCmp <= 256) {
      // The fill is stored as its list index, with 0 for "NÃO": 33 writes byte 32, "20".
      bloco32 += QStringLiteral("%1").arg(b.MfrBlcCmp - 1, 2, 16, QLatin1Char('0')).toUpper();
    } else {
      const QString lido = lidos.mid((pos - 1) * 2, 2);
      if (!FuncSomenteHex(lido))
        return TResultadoCartao::Falha(
            QStringLiteral("BLOCO %1 NÃO LIDO DO CARTÃO PARA O BYTE %2 !").arg(FuncTextoBloco(bloco)).arg(pos, 2, 10, QLatin1Char('0')));
      bloco32 += lido.toUpper();
    }
  }
  return {bloco32, QString()};
}
