// The project variables' services: the lookup of several names that differ
// only in case, the key filter of an INTEIRO box, the fill's normalisation
// of a record and the box and order kept to one variable.
#include <gtest/gtest.h>

#include "engine/projeto/ConteudoVarPrj.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VariaveisProjeto.h"
#include "support/TestSupport.h"

namespace {

// Works on three variables in the global Projeto: Lote and LOTE at 1 and 2, both of the integer
// type, and Texto at 3. The tests call a service, then compare the records in VarPrj and the texts
// gathered by mensagens. That member is new for each test, so an exact list also proves that no
// other message was shown.
class VariaveisProjetoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcZerarProjeto();
    FuncIncluirVarPrj(QStringLiteral("Lote"));
    FuncIncluirVarPrj(QStringLiteral("LOTE"));
    FuncIncluirVarPrj(QStringLiteral("Texto"));
    Projeto.VarPrj[1].TipoClasse = TipoVarPrjInteiro;
    Projeto.VarPrj[2].TipoClasse = TipoVarPrjInteiro;
  }
  void TearDown() override { ProcZerarProjeto(); }
  RoteiroMensagens mensagens;
};

TEST_F(VariaveisProjetoTest, ProcuraAUltimaDeNomesIguais) {
  // Blanks and case are ignored, so 1 and 2 both match and the higher index is returned. This
  // lookup shows no message, unlike FuncVarPrjExiste below.
  EXPECT_EQ(FuncIndiceVarPrj(QStringLiteral(" lote ")), 2);
  EXPECT_TRUE(FuncVarPrjExiste(QStringLiteral("lote")));
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("VARIÁVEL DO PROJETO JÁ EXISTE ! (LOTE)")}));
}

TEST_F(VariaveisProjetoTest, FiltroDeTeclas) {
  const struct {
    const char* nome;
    char16_t tecla;
    bool aceita;
  } casos[] = {
      {"Lote", u'-', true},  {"Lote", u'+', true}, {"Lote", u'7', true}, {"Lote", u'\b', true},
      {"Lote", u'a', false}, {"Lote", u',', false}, {"Texto", u'a', true}, {"Nenhuma", u'a', true},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncTeclaValidaVarPrj(QLatin1String(c.nome), QChar(c.tecla)), c.aceita) << c.nome;
  // Only the two refused keys, the letter and the comma in Lote, show the message; a name that is
  // not found filters nothing.
  EXPECT_EQ(mensagens.Textos(), QStringList(2, QStringLiteral("Tipo de Conteúdo = INTEIRO (18 DÍGITOS NO MÁXIMO) !")));
}

TEST_F(VariaveisProjetoTest, NormalizacaoDoRegistro) {
  TVarPrj& v = Projeto.VarPrj[1];
  v.ConteudoAtual = QStringLiteral("0042");
  v.ConteudoInicio = QStringLiteral(" 0007 ");
  v.TamMax = 8;  // not typed: no maximum
  v.TamDig = true;
  v.ConteudoLote = 5;
  v.DigitoVerificador = 2;
  ProcNormalizarRegistroVarPrj(1);
  EXPECT_EQ(v.ConteudoIncremento, 1);
  // 0042 loses its leading zeros, while ConteudoInicio loses only the blanks around it.
  EXPECT_EQ(v.ConteudoAtual, QStringLiteral("42"));
  EXPECT_EQ(v.ConteudoInicio, QStringLiteral("0007"));  // the initial text is kept
  EXPECT_EQ(v.TamMax, 0);
  EXPECT_FALSE(v.TamDig);
  // ConteudoBloco takes the 5 of ConteudoLote, and a DigitoVerificador of 2 sets DigitoTratamento
  // to 1; with both sources at 0 the second call takes them back to 0.
  EXPECT_EQ(v.ConteudoBloco, 5);
  EXPECT_EQ(v.DigitoTratamento, 1);
  EXPECT_EQ(v.ConteudoReutilizar, 1);
  v.ConteudoLote = 0;
  v.DigitoVerificador = 0;
  ProcNormalizarRegistroVarPrj(1);
  EXPECT_EQ(v.ConteudoBloco, 0);
  EXPECT_EQ(v.DigitoTratamento, 0);
  v.DigitarIndividual = 1;  // typed now: the maximum stays
  v.TamMax = 8;
  ProcNormalizarRegistroVarPrj(1);
  EXPECT_EQ(v.TamMax, 8);
  EXPECT_EQ(FuncQtdVarPrjDigitaveis(), 1);
}

TEST_F(VariaveisProjetoTest, CaixaEOrdemUnicas) {
  Projeto.VarPrj[1].ExibirCaixa = 3;
  Projeto.VarPrj[2].DigitarIndividual = 1;
  // The arguments are the variable, its box and its order. Variable 1 holds box 3 and variable 2
  // holds order 1, so each loses just the clashing value, with a message, and variable 3 receives
  // both.
  ProcTornarCaixaOrdemUnicas(3, 3, 1);
  EXPECT_EQ(Projeto.VarPrj[1].ExibirCaixa, 0);
  EXPECT_EQ(Projeto.VarPrj[2].DigitarIndividual, 0);
  EXPECT_EQ(Projeto.VarPrj[3].ExibirCaixa, 3);
  EXPECT_EQ(Projeto.VarPrj[3].DigitarIndividual, 1);
  EXPECT_EQ(mensagens.Textos(),
            QStringList({QStringLiteral("\"Caixa de Impressão\" da variável \"Lote\" foi desativada porque é igual a \"3\" !"),
                         QStringLiteral("\"Ordem de Digitação\" da variável \"LOTE\" foi desativada porque é igual a \"1\" !")}));
  ProcExcluirVarPrj(QStringLiteral("lote"));  // both spellings go
  EXPECT_EQ(Projeto.VarPrjFinal, 1);
  EXPECT_EQ(Projeto.VarPrj[1].Nome, QStringLiteral("Texto"));
  // Texto moves down from 3 to 1, and slot 2, now past VarPrjFinal, is back to a default record.
  EXPECT_EQ(Projeto.VarPrj[2], TVarPrj{});
}

}  // namespace
