/*
 * Classifies the card's blocks and supplies the texts and the hexadecimal check that the other
 * card code shares. It works from its arguments alone, apart from one list that is built at the
 * first call and then reused.
 */
#include "production/cartao/LayoutCartao.h"

TipoBlocoCartao FuncTipoBloco(int bloco) {
  // Block 0 is tested first, otherwise the remainder would class it as data. Block 7 gives 7 % 4 =
  // 3 and holds keys.
  if (bloco == 0) return TipoBlocoCartao::Reservado;
  return bloco % 4 == 3 ? TipoBlocoCartao::Chaves : TipoBlocoCartao::Dados;
}

QString FuncNomeTipoBloco(int bloco) {
  switch (FuncTipoBloco(bloco)) {
    case TipoBlocoCartao::Reservado: return QStringLiteral("Bloco Reservado");
    case TipoBlocoCartao::Chaves: return QStringLiteral("Bloco de Chaves");
    case TipoBlocoCartao::Dados: break;
  }
  return QStringLiteral("Bloco de Dados");
}

QString FuncTextoBloco(int bloco) { return QStringLiteral("%1").arg(bloco, 3, 10, QLatin1Char('0')); }
QString FuncTextoSetor(int setor) { return QStringLiteral("%1").arg(setor, 2, 10, QLatin1Char('0')); }

bool FuncSomenteHex(const QString& texto) {
  for (QChar c : texto)
    if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'))) return false;
  return true;
}

const QStringList& FuncItensCompletarBloco() {
  // "NÃO" comes first, so a byte's index is its value plus 1: 20 hexadecimal is item 33.
  static const QStringList itens = [] {
    QStringList l{QStringLiteral("NÃO")};
    for (int b = 0; b <= 255; ++b) {
      QString item = QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
      if (b == 0x00) item += QStringLiteral(" : LOW VALUES");
      else if (b == 0x20) item += QStringLiteral(" : ESPAÇO");
      else if (b > 0x20 && b < 0x7F) item += QStringLiteral(" : ") + QChar(b);
      else if (b == 0xFF) item += QStringLiteral(" : HIGH VALUES");
      l << item;
    }
    return l;
  }();
  return itens;
}
