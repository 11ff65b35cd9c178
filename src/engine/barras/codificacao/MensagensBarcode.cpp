/*
 * Builds the encoder component's error texts on demand; the ones that name the class share one
 * constant, so its spelling is the same in each.
 */
#include "engine/barras/codificacao/MensagensBarcode.h"

namespace {

const QString NomeClasse = QStringLiteral("TKpBarcode");

}  // namespace

QString FuncMsgBarcodeNumerico() { return QStringLiteral("Barcode must be numeric"); }

QString FuncMsgTipoBarcodeErrado() { return QStringLiteral("%1: wrong BarcodeType").arg(NomeClasse); }

QString FuncMsgTipoErradoCode128() {
  return QStringLiteral("%1: wrong BarcodeType in Code_128").arg(NomeClasse);
}

QString FuncMsgErroInterno() { return QStringLiteral("%1: internal Error").arg(NomeClasse); }

QString FuncMsgFaixaLarguras() { return QStringLiteral("Range check error"); }

QString FuncMsgDadosInvalidos(const char* simbologia, QChar caractere) {
  // The three values go in with a single arg call, so a percent sign in the rejected character is
  // not taken for a place marker.
  return QStringLiteral("%1:%2 bad Data <%3>").arg(NomeClasse, QLatin1String(simbologia), QString(caractere));
}

QString FuncMsgTamanhoTexto(const char* nomeExibicao) {
  return QStringLiteral("Invalid Text len (%1)").arg(QLatin1String(nomeExibicao));
}
