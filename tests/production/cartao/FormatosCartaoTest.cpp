// Encoding a value into a card field's bytes and decoding it back, format
// by format; nothing that does not fit or is not what the format holds is
// written.
#include <gtest/gtest.h>

#include "production/cartao/FormatosCartao.h"
#include "production/cartao/ConferirResultado.h"
#include "support/TestSupport.h"

namespace {

// Runs tables of cases through the two conversions between a field's text and its hexadecimal
// digits, with no project or card involved. One table encodes values and checks either the digits
// or the words of the refusal; the other cuts a field out of a block's digits and decodes it. A
// last test chains both, handing the encoded digits to the decoder and expecting the first text
// again. Sizes and positions are in bytes, two digits each.
struct CasoCodificar {
  int formato;
  int tamanho;
  bool inverter;
  const char* valor;
  const char* esperado;  // nullptr: refused with a message containing erro
  // Every refused row must give it: a null text would turn into an empty string, which any message
  // contains, and the check would prove nothing.
  const char* erro = nullptr;
};

// Short values are filled with zeros on the left and reversal comes last, byte by byte: 258 is
// 00000102, then 02010000. Signed packed numbers spend their last digit on the sign, C or D, so 2
// bytes hold three digits and 1234 is too long. The unsigned packed format has no sign digit and
// drops the point of 12.34. Signed binary refuses text beyond 32 bits as not numeric, and a number
// that only exceeds the field's width as too large.
const CasoCodificar CasosCodificar[] = {
    {FormatoBinarioSinalizado, 2, false, "-1", "FFFF"},    // read back as 65535 (see below)
    {FormatoBinarioSinalizado, 2, false, "300", "012C"},
    {FormatoBinarioSinalizado, 2, false, "-2", "FFFE"},    // the low bytes, not the first digits of FFFFFFFE
    {FormatoBinarioSinalizado, 2, false, "65535", "FFFF"},
    {FormatoBinarioSinalizado, 2, false, "70000", nullptr, "MAIOR QUE O CAMPO"},
    {FormatoBinarioSinalizado, 2, false, "-32769", nullptr, "MAIOR QUE O CAMPO"},
    {FormatoBinarioSinalizado, 4, false, "-1", "FFFFFFFF"},
    {FormatoBinarioSinalizado, 6, false, "-1", "0000FFFFFFFF"},  // a 32-bit number in a wider field
    {FormatoBinarioSinalizado, 4, true, "258", "02010000"},
    {FormatoBinarioSinalizado, 4, false, "12a", nullptr, "NÃO NUMÉRICO"},  // was 0
    {FormatoBinarioSinalizado, 4, false, "", nullptr, "NÃO NUMÉRICO"},
    {FormatoBinarioSinalizado, 4, false, "4294967296", nullptr, "NÃO NUMÉRICO"},
    {FormatoBinarioNaoSinalizado, 8, false, "-1", "FFFFFFFFFFFFFFFF"},
    {FormatoBinarioNaoSinalizado, 3, false, "16777215", "FFFFFF"},
    {FormatoBinarioNaoSinalizado, 3, false, "16777216", nullptr, "MAIOR QUE O CAMPO"},
    {FormatoCompactadoSinalizado, 3, false, "-123", "00123D"},
    {FormatoCompactadoSinalizado, 2, false, "12", "012C"},
    {FormatoCompactadoSinalizado, 2, false, "1234", nullptr, "MAIOR QUE O CAMPO"},  // 5 digits in 4
    {FormatoCompactadoNaoSinalizado, 2, false, "12.34", "1234"},
    {FormatoAscii, 4, true, "ABCD", "44434241"},
    {FormatoAscii, 2, false, "\xC3\x89", "00C9"},  // É in the card's one-byte code
    {FormatoAscii, 2, false, "\xE2\x82\xAC", "0080"},  // the euro sign
    {FormatoAscii, 3, false, "ABCD", nullptr, "MAIOR QUE O CAMPO"},  // was cut to "ABC"
    {FormatoAscii, 2, false, "\xE3\x82\xA2", nullptr, "CARACTER INVÁLIDO"},
    {FormatoOriginal, 2, false, "a1b", "0A1B"},
    {FormatoOriginal, 2, false, "XY", nullptr, "NÃO HEXADECIMAL"},
    {FormatoOriginal, 2, false, "123456", nullptr, "MAIOR QUE O CAMPO"},
};

TEST(FormatosCartao, Codificar) {
  for (const CasoCodificar& c : CasosCodificar) {
    SCOPED_TRACE(testing::Message() << "formato " << c.formato << " tamanho " << c.tamanho << " valor " << c.valor);
    const TResultadoCartao r = FuncCodificarValorCartao(QStringLiteral("Matrícula"), QString::fromUtf8(c.valor),
                                                        c.formato, c.tamanho, c.inverter);
    if (c.esperado) {
      EXPECT_TRUE(r.Ok()) << r.Erro.toStdString();
      EXPECT_EQ(r.Dados, QString::fromUtf8(c.esperado));
    } else {
      EXPECT_TRUE(r.Dados.isEmpty());
      EXPECT_TRUE(r.Erro.contains(QString::fromUtf8(c.erro))) << r.Erro.toStdString();
      // The message names the field in capitals, accented letters included, so the user knows
      // which one to correct.
      EXPECT_TRUE(r.Erro.contains(QStringLiteral("MATRÍCULA"))) << r.Erro.toStdString();
    }
  }
}

struct CasoDecodificar {
  const char* bloco;
  // The position counts from 1: in AABB41, position 3 skips two bytes and reads 41, "A".
  int posicao, tamanho, formato;
  // zeros strips the leading zeros of a number but leaves at least one digit, so 000000 reads as
  // "0".
  bool inverter, zeros;
  const char* esperado;  // nullptr: refused
};

// Signed binary is read as a 32-bit number whatever the field's size, so FFFF is 65535 and only
// FFFFFFFF is -1; 123456789ABC does not fit and is refused. Unsigned binary uses 64 bits, so eight
// FF bytes also read as -1. Text loses the zero byte in front and the spaces behind. At position
// 15 with size 4 only the last two bytes exist, EEFF. A bad digit refuses the block even outside
// the field: the G is in byte 10, the field in bytes 1 and 2.
const CasoDecodificar CasosDecodificar[] = {
    {"FFFF", 1, 2, FormatoBinarioSinalizado, false, false, "65535"},  // 4 digits as 32 bits are positive
    {"FFFFFFFF", 1, 4, FormatoBinarioSinalizado, false, false, "-1"},
    {"02010000", 1, 4, FormatoBinarioSinalizado, true, false, "258"},
    {"0000FFFFFFFF", 1, 6, FormatoBinarioSinalizado, false, false, "-1"},
    {"123456789ABC", 1, 6, FormatoBinarioSinalizado, false, false, nullptr},  // beyond 32 bits
    {"FFFFFFFFFFFFFFFF", 1, 8, FormatoBinarioNaoSinalizado, false, false, "-1"},
    {"0000FFFFFFFF", 1, 6, FormatoBinarioNaoSinalizado, false, false, "4294967295"},
    {"00123D", 1, 3, FormatoCompactadoSinalizado, false, false, "-00123"},
    {"00123C", 1, 3, FormatoCompactadoSinalizado, false, true, "123"},
    {"00123c", 1, 3, FormatoCompactadoSinalizado, false, false, "00123"},
    {"000123", 1, 3, FormatoCompactadoNaoSinalizado, false, true, "123"},
    {"000000", 1, 3, FormatoCompactadoNaoSinalizado, false, true, "0"},
    {"44434241", 1, 4, FormatoAscii, true, false, "ABCD"},
    {"0041422020", 1, 5, FormatoAscii, false, false, "AB"},
    {"AABB41", 3, 1, FormatoAscii, false, false, "A"},
    {"00112233445566778899AABBCCDDEEFF", 15, 4, FormatoOriginal, false, false, "EEFF"},  // bytes past the data skipped
    {"0011223344556677889G", 1, 2, FormatoOriginal, false, false, nullptr},  // was a zero byte
};

TEST(FormatosCartao, Decodificar) {
  for (const CasoDecodificar& c : CasosDecodificar) {
    SCOPED_TRACE(testing::Message() << c.bloco << " formato " << c.formato);
    ConferirResultado(FuncDecodificarValorCartao(QStringLiteral("X"), QString::fromLatin1(c.bloco), c.posicao,
                                                 c.tamanho, c.formato, c.inverter, c.zeros),
                      c.esperado);
  }
}

// What a format writes, it reads back.
TEST(FormatosCartao, IdaEVolta) {
  // Not every accepted value comes back: -1 in a 2-byte signed field reads as 65535, so the
  // negative number here gets 4 bytes. -9000000000 goes beyond 32 bits and needs the 8-byte
  // unsigned format.
  const struct {
    int formato, tamanho;
    bool inverter;
    const char* valor;
  } casos[] = {{FormatoAscii, 8, true, "Ana Lé"},         {FormatoBinarioSinalizado, 4, false, "-123456"},
               {FormatoBinarioSinalizado, 4, true, "7"},  {FormatoBinarioNaoSinalizado, 8, true, "-9000000000"},
               {FormatoCompactadoSinalizado, 4, false, "4711"}, {FormatoCompactadoNaoSinalizado, 3, true, "90210"}};
  for (const auto& c : casos) {
    const QString valor = QString::fromUtf8(c.valor);
    const TResultadoCartao w = FuncCodificarValorCartao(QStringLiteral("X"), valor, c.formato, c.tamanho, c.inverter);
    // Stops here on a refusal, which leaves no digits to decode.
    ASSERT_TRUE(w.Ok()) << c.valor;
    // The final true removes the filling zeros: 4711 is stored as 0004711C and would otherwise
    // come back as 0004711.
    const TResultadoCartao r = FuncDecodificarValorCartao(QStringLiteral("X"), w.Dados, 1, c.tamanho, c.formato,
                                                          c.inverter, true);
    EXPECT_EQ(r.Dados, valor) << c.valor;
  }
}

}  // namespace
