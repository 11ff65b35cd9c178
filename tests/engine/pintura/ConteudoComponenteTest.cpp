// The content pipeline of texts, pictures and barcodes, and the tracks of
// the magnetic stripe.
#include <gtest/gtest.h>

#include "AmbientePintura.h"
#include "engine/pintura/ConteudoComponente.h"
#include "engine/pintura/TarjaComponente.h"
#include "engine/pintura/TrilhasTarja.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

// Passed as the last argument below to select the record whose fields are expanded; an empty
// string there stands for no record.
const QString Chave = QStringLiteral("ANA PAULA DE SOUZA : 00001");

TPropriedadesComponente Componente(quint8 tipo = TipoComponenteTexto) {
  TPropriedadesComponente c;
  c.Tipo = tipo;
  return c;
}

}  // namespace

// Table-driven: each case adjusts a fresh component, runs its text through FuncConteudoComponente
// and compares the result.
TEST(ConteudoComponente, LinhasReferenciasELimpeza) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  struct Caso {
    const char* nome;
    std::function<void(TPropriedadesComponente&)> ajustar;
    const char* texto;
    const char* esperado;
  };
  // "»" comes out as the line mark "^", while "¤" passes unchanged. Zero stripping works line by
  // line and leaves one digit, so "00" becomes "0" and not an empty line.
  const Caso casos[] = {
      {"linhas", {}, "Olá»<NOME>^fim", "Olá^ANA PAULA DE SOUZA^fim"},
      {"circunflexo de uma linha", {}, "a¤b", "a¤b"},
      {"campo de dados", [](auto& c) { c.TipoDados = 1; c.Campo = QStringLiteral("MATRICULA"); }, "ignorado",
       "004217"},
      {"somente números", [](auto& c) { c.SomenteNumeros = true; }, "12.345-6", "123456"},
      {"zeros à esquerda", [](auto& c) { c.LimparZerosEsq = true; }, "<MATRICULA>^0^00", "4217^0^0"},
      // Mask before the check digit, whose digits ignore the mask's dots.
      {"máscara antes do dígito",
       [](auto& c) { c.ForMskTxt = QStringLiteral("###.###.###.###"); c.ForMskDvc = true;
                     // The 12 digits fill the mask first and the check digit is appended outside
                     // it. Weights 3 and 1 alternating from the right give 99 + 36 = 135, and 5
                     // more reach 140, hence the final 5.
                     c.CodigoBarras.DigitoVerificador = 1; c.CodigoBarras.DigitoTratamento = 1; },
       "789123456789", "789.123.456.7895"},
      {"máscara depois do dígito",
       [](auto& c) { c.ForMskTxt = QStringLiteral("############-#");
                     // With ForMskDvc left unset the digit is added first, so the mask needs a
                     // thirteenth "#" to receive it.
                     c.CodigoBarras.DigitoVerificador = 1; c.CodigoBarras.DigitoTratamento = 1; },
       "789123456789", "789123456789-5"},
      {"dígito e depois completar",
       [](auto& c) { c.CodigoBarras.DigitoVerificador = 1; c.CodigoBarras.DigitoTratamento = 1;
                     // For "123" the weighted sum is 9 + 2 + 3 = 14, so the digit is 6; "1236" is
                     // then filled with zeros on the left. The length of 10 therefore includes the
                     // check digit.
                     c.CodigoBarras.FormatarConteudo = 1; c.CodigoBarras.FormatarTamanho = 10; },
       "123", "0000001236"},
      {"máscara sem # nem | não vale", [](auto& c) { c.ForMskTxt = QStringLiteral("ABC"); }, "123", "123"},
      {"linhas em branco nas pontas", [](auto& c) { c.LimparLinhas = true; }, "^ ^a^^b^^", "a^^b"},
      {"e entre as linhas", [](auto& c) { c.LimparLinhas = true; c.LmpLinInt = true; }, "^ ^a^^b^^", "a^b"},
      {"tudo em branco", [](auto& c) { c.LmpLinInt = true; }, " ^^ ", ""},
      {"texto guarda a última quebra", {}, "123^", "123^"},
      {"código de barras não", [](auto& c) { c.Tipo = TipoComponenteCodigoBarras; }, "123^", "123"},
  };
  for (const Caso& caso : casos) {
    TPropriedadesComponente c = Componente();
    // Cases written with {} hold an empty std::function, and calling one would throw.
    if (caso.ajustar) caso.ajustar(c);
    EXPECT_EQ(FuncConteudoComponente(c, QString::fromUtf8(caso.texto), false, Chave), QString::fromUtf8(caso.esperado))
        << caso.nome;
  }
  EXPECT_TRUE(mensagens->caixas.empty());
}

// Without a record, only the editor shows what a field-bound text expands to.
TEST(ConteudoComponente, SemRegistro) {
  AmbientePintura ambiente;
  ProcMontarCracha();
  ProcRegistroAna();
  TPropriedadesComponente c = Componente();
  // The field name is in lower case on purpose: it must still match NOME.
  const QString texto = QStringLiteral("Nome: <nome>");
  // The whole text disappears, the fixed "Nome: " included, not just the field.
  EXPECT_EQ(FuncConteudoComponente(c, texto, false, QString()), "");
  EXPECT_EQ(FuncConteudoComponente(c, texto, true, QString()), "Nome: ANA PAULA DE SOUZA");
  EXPECT_EQ(FuncConteudoComponente(c, texto, false, Chave), "Nome: ANA PAULA DE SOUZA");
  EXPECT_EQ(FuncConteudoComponente(c, QStringLiteral("Fixo"), false, QString()), "Fixo");
  // From here the content comes from Campo, so even the fixed text "Fixo" yields nothing without a
  // record.
  c.TipoDados = 1;
  c.Campo = QStringLiteral("NOME");
  EXPECT_EQ(FuncConteudoComponente(c, QStringLiteral("Fixo"), false, QString()), "");
  EXPECT_TRUE(FuncMencionaCampoDados(QStringLiteral("<Matricula>")));
  EXPECT_FALSE(FuncMencionaCampoDados(QStringLiteral("<OUTRO>")));
}

// An empty error means the content is valid. Positions in the messages count from 1, and the last
// case has 38 digits against track 2's limit of 37.
TEST(TrilhasTarja, ValidacaoDoConteudo) {
  struct {
    int trilha;
    const char* conteudo;
    const char* erro;
  } casos[] = {
      {1, "%ANA PAULA", ""},
      {1, "ANA^SOUZA", ""},                                        // "^" is 94
      {2, "0042=17", ""},
      {2, "A1", "\"A\" INVÁLIDO NA POSIÇÃO 1"},
      {1, "ANA?", "\"?\" INVÁLIDO NA POSIÇÃO 4"},                   // 63 is not a track-1 character
      {3, "12 3", "\" \" INVÁLIDO NA POSIÇÃO 3"},
      {2, "", "CONTEÚDO VAZIO"},
      {1, "<NAO>", "FALTA CAMPO OU VARIÁVEL"},
      {2, "12345678901234567890123456789012345678", "TAMANHO INVÁLIDO, MÁXIMO 37 CARACTERES"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncValidarConteudoTrilha(c.trilha, QString::fromUtf8(c.conteudo)), QString::fromUtf8(c.erro))
        << c.trilha << " " << c.conteudo;
}

TEST(TrilhasTarja, ConteudoELinhas) {
  AmbientePintura ambiente;
  ProcMontarCracha();
  ProcRegistroAna();
  // A reference into the global project, so each change below is seen by the next call.
  TTarMag& tarja = Projeto.Lados[1].Componentes[Tarja].TarMag;
  // The expected "E" shows the accent removed and the letter raised to upper case; "?" survives
  // until Lmp is set.
  tarja.Trilhas[1].Cnt = QStringLiteral("%<NOME> é?");
  EXPECT_EQ(FuncConteudoTrilha(1, Tarja, 1), "%ANA PAULA DE SOUZA E?");
  tarja.Trilhas[1].Lmp = true;  // characters the track cannot hold go
  EXPECT_EQ(FuncConteudoTrilha(1, Tarja, 1), "%ANA PAULA DE SOUZA E");
  // Fmt 1 fills with zeros on the left up to Tam characters: "004217" becomes "0000004217".
  tarja.Trilhas[2].Fmt = 1;
  tarja.Trilhas[2].Tam = 10;
  EXPECT_EQ(FuncConteudoTrilha(1, Tarja, 2), "0000004217");
  bool gravada = false, erro = false;
  EXPECT_EQ(FuncLinhaTrilha(1, Tarja, 2, gravada, erro), "Trilha 2 =  10 caracteres = \"0000004217\"");
  EXPECT_TRUE(gravada);
  EXPECT_FALSE(erro);
  // gravada is still true from track 2, so this also checks that the call resets it.
  EXPECT_EQ(FuncLinhaTrilha(1, Tarja, 3, gravada, erro), QStringLiteral("Trilha 3 = Não"));
  EXPECT_FALSE(gravada);
  // A name has letters, which track 2 rejects, so the line must now report an error.
  tarja.Trilhas[2].Cpo = QStringLiteral("NOME");
  tarja.Trilhas[2].Fmt = 0;
  FuncLinhaTrilha(1, Tarja, 2, gravada, erro);
  EXPECT_TRUE(erro);
}
