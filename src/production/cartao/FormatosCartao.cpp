/*
 * Converts between a field's value and its hexadecimal digits. Encoding checks the size, lets
 * Codificar choose the conversion by format, and reverses the bytes last. Decoding collects the
 * field's bytes in the wanted order first and then interprets them as text, a binary number or
 * packed digits. Problems come back as a result carrying a message, and nothing is shown from
 * here.
 */
#include "production/cartao/FormatosCartao.h"

#include <algorithm>
#include <limits>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "platform/Cp1252.h"
#include "production/cartao/LayoutCartao.h"

namespace {

QString Maiusculo(const QString& nome) { return FuncMaiusculas(nome.trimmed()); }

TResultadoCartao Grande(const QString& nome, int tamanho) {
  return TResultadoCartao::Falha(
      QStringLiteral("CONTEÚDO MAIOR QUE O CAMPO DO SMARTCARD ! (%1 : %2 BYTES)").arg(Maiusculo(nome)).arg(tamanho));
}
TResultadoCartao NaoNumerico(const QString& nome) {
  return TResultadoCartao::Falha(QStringLiteral("CONTEÚDO NÃO NUMÉRICO NO CAMPO DO SMARTCARD ! (%1)").arg(Maiusculo(nome)));
}

// Pads with zeros but does not shorten, so a caller must first reduce the value to the digits it
// wants.
QString Hex(quint64 valor, int digitos) {
  return QStringLiteral("%1").arg(valor, digitos, 16, QLatin1Char('0')).toUpper();
}

// Swaps whole pairs of digits, "0102A0" to "A00201", and so needs an even count, which the padding
// to 2 * tamanho guarantees.
QString InverterBytes(const QString& digitos) {
  QString r;
  for (qsizetype i = digitos.size() - 2; i >= 0; i -= 2) r += digitos.mid(i, 2);
  return r;
}

// A binary value of bits bits (32 or 64) in a field of tamanho bytes: its
// low bytes in two's complement, the field padded with zeros on the left
// when it is wider than the number.
TResultadoCartao Binario(const QString& nome, const QString& valor, int tamanho, int bits) {
  bool ok = false;
  const qint64 v = valor.trimmed().toLongLong(&ok);
  // A number outside the 32-bit range is refused here, before the size of the field matters.
  if (!ok || (bits == 32 && (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())))
    return NaoNumerico(nome);
  const int bytesNumero = bits / 8;
  if (tamanho < bytesNumero) {
    const int b = 8 * tamanho;
    // Accepts the signed and the unsigned range together. For 1 byte that is -128 to 255, so -1
    // and 255 both become "FF" and 256 is refused. In this branch b is at most 56, which keeps the
    // shifts within 64 bits.
    const qint64 minimo = -(qint64(1) << (b - 1)), maximo = (qint64(1) << b) - 1;
    if (v < minimo || v > maximo) return Grande(nome, tamanho);
    return {Hex(quint64(v) & ((quint64(1) << b) - 1), 2 * tamanho), QString()};
  }
  // Passing through 32 bits keeps a negative number from being extended to 64: -1 in a 6-byte
  // field gives "0000FFFFFFFF", not 16 digits.
  const quint64 padrao = bits == 32 ? quint64(quint32(qint32(v))) : quint64(v);
  return {Hex(padrao, 2 * tamanho), QString()};
}

TResultadoCartao Digitos(const QString& nome, const QString& digitos, int tamanho) {
  // The length is tested before padding, since rightJustified leaves a longer text as it is. "123"
  // in 2 bytes becomes "0123".
  if (digitos.size() > 2 * tamanho) return Grande(nome, tamanho);
  return {digitos.rightJustified(2 * tamanho, u'0'), QString()};
}

TResultadoCartao Codificar(const QString& nome, const QString& valor, int formato, int tamanho) {
  switch (formato) {
    case FormatoAscii: {
      bool completo = false;
      // A character without a Windows-1252 byte clears completo, and the whole value is refused.
      const QByteArray bytes = CodificarCp1252(valor, &completo);
      if (!completo)
        return TResultadoCartao::Falha(
            QStringLiteral("CARACTER INVÁLIDO NO CAMPO DO SMARTCARD ! (%1)").arg(Maiusculo(nome)));
      return Digitos(nome, QString::fromLatin1(bytes.toHex()).toUpper(), tamanho);
    }
    case FormatoBinarioSinalizado: return Binario(nome, valor, tamanho, 32);
    case FormatoBinarioNaoSinalizado: return Binario(nome, valor, tamanho, 64);
    case FormatoCompactadoSinalizado:
      // The sign takes the last half byte and counts towards the size: -123 becomes "123D", which
      // fills 2 bytes.
      return Digitos(nome, FuncSomenteDigitos(valor) + (valor.contains(u'-') ? u'D' : u'C'), tamanho);
    case FormatoCompactadoNaoSinalizado: return Digitos(nome, FuncSomenteDigitos(valor), tamanho);
    default: break;
  }
  // Reached by FormatoOriginal and by codes outside the list; the value must already be
  // hexadecimal digits. An empty one passes and is padded to zeros.
  if (!FuncSomenteHex(valor))
    return TResultadoCartao::Falha(
        QStringLiteral("CONTEÚDO NÃO HEXADECIMAL NO CAMPO DO SMARTCARD ! (%1)").arg(Maiusculo(nome)));
  return Digitos(nome, valor.toUpper(), tamanho);
}

// Hexadecimal digits as a number of at most bits bits (leading zeros
// aside), in two's complement; false when they do not fit.
bool LerBinario(const QString& digitos, int bits, qint64& valor) {
  // Zeros are dropped so that a field wider than the number can be read. One digit is kept, so an
  // all-zero field still gives 0.
  QString d = digitos;
  while (d.size() > 1 && d.startsWith(u'0')) d.remove(0, 1);
  if (d.isEmpty() || d.size() > bits / 4) return false;
  bool ok = false;
  const quint64 u = d.toULongLong(&ok, 16);
  if (!ok) return false;
  // The sign comes from the top bit of the full width: with 32 bits "FFFFFFFF" gives -1, while
  // "FF" gives 255.
  valor = bits == 32 ? qint64(qint32(quint32(u))) : qint64(u);
  return true;
}

}  // namespace

const QStringList& FuncItensFormatoCartao() {
  // The order must match the values of FormatoCartao, as the item's index is the format code.
  static const QStringList itens = {QStringLiteral("ORIGINAL (HEXADECIMAL)"),
                                    QStringLiteral("ASCII (TEXTO)"),
                                    QStringLiteral("BINÁRIO SINALIZADO PARA DECIMAL"),
                                    QStringLiteral("BINÁRIO NÃO SINALIZADO PARA DECIMAL"),
                                    QStringLiteral("DECIMAL COMPACTADO SINALIZADO"),
                                    QStringLiteral("DECIMAL COMPACTADO NÃO SINALIZADO")};
  return itens;
}

TResultadoCartao FuncCodificarValorCartao(const QString& nome, const QString& valor, int formato, int tamanho,
                                          bool inverter) {
  // Must precede the encoding: Binario shifts by 8 * tamanho - 1, which a size of 0 would make
  // negative.
  if (tamanho < 1 || tamanho > BytesBlocoCartao) return Grande(nome, tamanho);
  TResultadoCartao r = Codificar(nome, valor, formato, tamanho);
  if (r.Ok() && inverter) r.Dados = InverterBytes(r.Dados);
  return r;
}

TResultadoCartao FuncDecodificarValorCartao(const QString& nome, const QString& digitosBloco, int posicao,
                                            int tamanho, int formato, bool inverter, bool limparZeros) {
  if (!FuncSomenteHex(digitosBloco))
    return TResultadoCartao::Falha(
        QStringLiteral("DADOS LIDOS NÃO HEXADECIMAIS NO CAMPO DO SMARTCARD ! (%1)").arg(Maiusculo(nome)));
  QString valor;
  for (int i = 0; i < tamanho; ++i) {
    // Two digits per byte: position 3 starts at digit (3 - 1) * 2 = 4.
    const qsizetype inicio = qsizetype(posicao - 1 + i) * 2;
    if (inicio < 0 || inicio + 2 > digitosBloco.size()) continue;
    QString byte = digitosBloco.mid(inicio, 2).toUpper();
    if (formato == FormatoAscii) byte = CaractereCp1252(byte.toInt(nullptr, 16));
    // Putting each new byte in front reverses the order while keeping its two digits, or its
    // character in ASCII, together.
    valor = inverter ? byte + valor : valor + byte;
  }
  qint64 numero = 0;
  switch (formato) {
    case FormatoAscii: valor = FuncAparar(valor); break;
    case FormatoBinarioSinalizado:
    case FormatoBinarioNaoSinalizado:
      // Also refuses a field whose bytes all lie past the data, because no digits were collected.
      if (!LerBinario(valor, formato == FormatoBinarioSinalizado ? 32 : 64, numero)) return NaoNumerico(nome);
      valor = QString::number(numero);
      break;
    case FormatoCompactadoSinalizado:
      // The last digit is the sign and is removed: "123C" becomes "123" and "123D" becomes "-123".
      if (!valor.isEmpty()) valor = valor.endsWith(u'C', Qt::CaseInsensitive) ? valor.chopped(1) : u'-' + valor.chopped(1);
      break;
    default: break;
  }
  if (limparZeros) {
    valor = FuncAparar(valor);
    while (valor.size() >= 2 && valor.startsWith(u'0')) valor.remove(0, 1);
  }
  return {valor, QString()};
}
