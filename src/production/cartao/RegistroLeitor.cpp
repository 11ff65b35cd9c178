/*
 * Prepares reader commands and answers as text for a record, leaving out the keys of sector
 * trailers and making carriage returns visible.
 */
#include "production/cartao/RegistroLeitor.h"

#include "production/cartao/LayoutCartao.h"

namespace {

QString Marcas(QString texto) { return texto.replace(u'\r', QStringLiteral("<CR>")); }

// True when the command reads or writes a sector trailer ("R07", "W07...").
bool Trailer(const QString& comando) {
  // The block number is two hexadecimal digits after the letter: "R0B" is block 11, and 11 % 4 = 3
  // makes it a trailer.
  if (comando.size() < 3 || !FuncSomenteHex(comando.mid(1, 2))) return false;
  const QChar c = comando.at(0).toUpper();
  return (c == u'R' || c == u'W') && FuncTipoBloco(comando.mid(1, 2).toInt(nullptr, 16)) == TipoBlocoCartao::Chaves;
}

// A trailer's 32 digits without the keys: the 8 access digits alone.
QString SemChaves(const QString& dados) {
  // Digits 0 to 11 and 20 to 31 are left out. Shorter data cannot be divided this way, so it is
  // masked whole.
  return dados.size() >= DigitosBlocoCartao ? dados.mid(DigitosChaveCartao, 8) + dados.mid(DigitosBlocoCartao)
                                            : QString(dados.size(), u'*');
}

}  // namespace

QString FuncComandoParaRegistro(const QString& comando) {
  if (comando.startsWith(u'L', Qt::CaseInsensitive)) return comando.left(5);
  if (Trailer(comando) && comando.at(0).toUpper() == u'W') return Marcas(comando.left(3) + SemChaves(comando.mid(3)));
  return Marcas(comando);
}

QString FuncRespostaParaRegistro(const QString& comando, const QString& resposta) {
  // An answer does not name its block, so the command decides whether it is a trailer.
  if (Trailer(comando) && resposta.size() >= DigitosBlocoCartao) return Marcas(SemChaves(resposta));
  return Marcas(resposta);
}
