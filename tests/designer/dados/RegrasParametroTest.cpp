// The catalogue's rules for one edit-function parameter: the refill's
// check (forced positions, entry format, exact length, the empty value),
// the label's count, and the limits applied when it is stored.
#include <gtest/gtest.h>

#include "designer/dados/RegrasParametro.h"

namespace {

// The tests feed rules built in memory to three free functions: FuncConferirParametro corrects and
// checks a typed value, FuncRotuloParametro builds the label, and FuncLimitarParametro brings a
// value within its bounds. Regra fills only the fields the first two need and leaves the bounds at
// their defaults. No fixture or global state is shared, so each row stands alone.
TRegraParametro Regra(int validar, int contador, int tamanho = 0, const char* seVazio = "") {
  TRegraParametro r;
  r.Titulo = QStringLiteral("Valores");
  r.Validar = validar;
  r.Contador = contador;
  r.ChkTamDef = tamanho;
  r.ChkTamMsg = QStringLiteral("Quantidade de Caracteres Diferente de %1").arg(tamanho);
  r.SeVazio = QString::fromUtf8(seVazio);
  return r;
}

TEST(RegrasParametroTest, ConferenciaDoValor) {
  // Validar 1 forces a plus sign into the third position and Validar 2 a comma into the fourth, so
  // the x of "123x456" is overwritten without an error. Any other wrong character becomes "?", and
  // positions in the message count from 1.
  const struct {
    TRegraParametro regra;
    const char* valor;
    const char* resultado;
    const char* erro;
  } casos[] = {
      {Regra(1, 0), "12x34,5", "12+34,5", ""},
      {Regra(1, 0), "1a+34", "1?+34", "CARACTER NÃO NUMÉRICO NA POSIÇÃO 2"},
      {Regra(2, 0), "123x456", "123,456", ""},
      {Regra(2, 0), "12b,", "12?,", "CARACTER NÃO NUMÉRICO NA POSIÇÃO 3"},
      {Regra(0, 3), " 12,34 ", "12,34", ""},
      {Regra(0, 3), "12,3", "12,3", "FORMATO DOS VALORES INCORRETO"},
      {Regra(0, 0, 3), "ab", "ab", "Quantidade de Caracteres Diferente de 3"},
      {Regra(0, 0, 3), "abc", "abc", ""},
      {Regra(0, 0, 0, "X"), "", "X", ""},
      {Regra(0, 0), "", "{}", ""},
      {Regra(0, 0), "{ a }", "{ a }", ""},  // blanks inside the braces are kept
  };
  for (const auto& c : casos) {
    QString erro;
    EXPECT_EQ(FuncConferirParametro(QString::fromUtf8(c.valor), c.regra, &erro), QString::fromUtf8(c.resultado))
        << c.valor;
    EXPECT_EQ(erro, QString::fromUtf8(c.erro)) << c.valor;
  }
}

TEST(RegrasParametroTest, RotuloConta) {
  // Contador 1 counts characters without the braces but with the blank, so "{ abc}" gives 4;
  // Contador 3 counts the items between commas.
  EXPECT_EQ(FuncRotuloParametro(QStringLiteral("{ abc}"), Regra(0, 1)), QStringLiteral("Valores (4)"));
  EXPECT_EQ(FuncRotuloParametro(QStringLiteral("12,34,56"), Regra(0, 3)), QStringLiteral("Valores (3)"));
  EXPECT_EQ(FuncRotuloParametro(QStringLiteral("12,34"), Regra(0, 0)), QStringLiteral("Valores"));
}

TEST(RegrasParametroTest, LimitesAoGravar) {
  TRegraParametro inteiro;
  inteiro.TipoClasse = 1;
  inteiro.ValorMinimo = QStringLiteral("1");
  inteiro.ValorMaximo = QStringLiteral("9999");
  TRegraParametro texto;
  texto.ValorMinimo = QStringLiteral("B");
  texto.ValorMaximo = QStringLiteral("D");
  TRegraParametro livre;
  livre.TipoClasse = 1;  // no bounds: the number alone
  // TipoClasse 1 compares as numbers: "20000" falls to 9999, though as text it would sort below
  // it. In "{ C}" the blank is what sorts below B; the brace would sort above D.
  const struct {
    const TRegraParametro& regra;
    const char* valor;
    const char* gravado;
  } casos[] = {
      {inteiro, "0", "1"},     {inteiro, "20000", "9999"}, {inteiro, "abc", "1"},  {inteiro, " 30 ", "30"},
      {inteiro, "<CPF>", "<CPF>"},  // a data-field reference is kept outside the limits
      {texto, "A", "B"},       {texto, "E", "D"},          {texto, "C", "C"},      {texto, "{ C}", "B"},
      {livre, "-5", "-5"},     {livre, "x", "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncLimitarParametro(QString::fromUtf8(c.valor), c.regra), QString::fromUtf8(c.gravado)) << c.valor;
}

}  // namespace
