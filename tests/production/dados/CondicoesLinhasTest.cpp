// The filter-line language: results of condition sets, the annotated lines
// with their errors, and values that hold operators or double quotes.
#include <gtest/gtest.h>

#include "engine/projeto/Projeto.h"
#include "production/dados/ApoioDados.h"
#include "production/dados/CondicoesLinhas.h"

namespace {

class CondicoesLinhasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjetoDadosTexto({"IDADE", "UF", "VIP", "CIDADE", "VAZIO", "N", "OBS"});
  }
  void TearDown() override { ProcZerarProjeto(); }
  void Registro(const QString& idade, const QString& uf, const QString& vip) {
    Projeto.Campos[1].ValorEditado = idade;
    Projeto.Campos[2].ValorEditado = uf;
    Projeto.Campos[3].ValorEditado = vip;
  }
};

}  // namespace

TEST_F(CondicoesLinhasTest, EAmarraMaisQueOu) {
  const QString duas = "SE <IDADE> >= 18^E \"<UF>\" = \"SP\"";
  const QString tres = duas + "^OU <VIP> = 1";
  const struct {
    const char *idade, *uf, *vip;
    bool duas, tres;
  } casos[] = {
      {"20", "SP", "0", true, true},  {"20", "RJ", "0", false, false}, {"17", "SP", "0", false, false},
      {"17", "RJ", "1", false, true}, {"20", "sp", "0", true, true},  // elements are upper-cased
  };
  for (const auto& c : casos) {
    Registro(c.idade, c.uf, c.vip);
    EXPECT_EQ(FuncAvaliarCondicoes(duas).Resultado, c.duas) << c.idade << c.uf << c.vip;
    EXPECT_EQ(FuncAvaliarCondicoes(tres).Resultado, c.tres) << c.idade << c.uf << c.vip;
  }
  Registro("20", "SP", "0");
  const TResultadoCondicoes r = FuncAvaliarCondicoes(tres);
  EXPECT_EQ(r.LinhaErro, -1);
  EXPECT_EQ(r.Linhas, QStringList({"ACEITAR : 001 : SE 20 >= 18", "ACEITAR : 002 : E \"SP\" = \"SP\"",
                                   "IGNORAR : 003 : OU 0 = 1"}));
}

TEST_F(CondicoesLinhasTest, ComparacoesDeTextoENumero) {
  Projeto.Campos[4].ValorEditado = "Santos";
  Projeto.Campos[6].ValorEditado = "12";
  const struct {
    const char* linha;
    bool resultado;
  } casos[] = {
      {"SE \"<CIDADE>\" >> \"RIO,SANTOS,CAMPINAS\"", true},  // inside the list
      {"SE \"<CIDADE>\" << \"RIO,CAMPINAS\"", true},
      {"SE \"<CIDADE>\" > \"RIO\"", true},  // by character codes
      {"SE \"<CIDADE>\" <> \"SANTOS\"", false},
      {"SE <VAZIO> = 0", true},  // an empty field compares 0
      {"SE <N> = 12,0", true},   // either decimal separator
      {"SE <N> = 12.0", true},
      {"SE <N> <= 11", false},
      {"SE <N> >> 3120", true},  // "12" inside "3120"
      {"SE <N> << 3120", false},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncAvaliarCondicoes(c.linha).Resultado, c.resultado) << c.linha;
}

TEST_F(CondicoesLinhasTest, LinhasComErro) {
  const struct {
    const char* linhas;
    int erro;  // index of the first faulty annotated line
    QString mensagem;
  } casos[] = {
      {"SE", 0, "SEPARE COM ESPAÇO"},
      {"SE <IDADE>>=18", 0, "SINAL LÓGICO INVÁLIDO OU SEM ESPAÇOS SEPARANDO"},
      {"SE <UF> = \"SP\"", 0, "TIPOS DIFERENTES"},
      {"XX <IDADE> = 1", 0, "COMANDO INVÁLIDO"},
      {"E <IDADE> = 1", 0, "FALTA \"SE\" NO INÍCIO"},
      {"SE <IDADE> = 1^^SE <VIP> = 1", 1, "COMANDO \"SE\" NO MEIO"},  // the empty line is no condition
      {"SE = 1", 0, "FALTA ELEMENTO 1"},
      // A quoted element that is only its quotes is missing too: an empty
      // field is no element, not a text found in every list.
      {"SE <IDADE> = 20^E \"<VAZIO>\" >> \"SP RJ MG\"", 1, "FALTA ELEMENTO 1"},
      {"SE \"<UF>\" = \"<VAZIO>\"", 0, "FALTA ELEMENTO 2"},
  };
  Registro("20", "SP", "1");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linhas);
    const TResultadoCondicoes r = FuncAvaliarCondicoes(c.linhas);
    EXPECT_FALSE(r.Resultado);  // a faulty line fails the whole set
    ASSERT_EQ(r.LinhaErro, c.erro);
    EXPECT_TRUE(r.Linhas[c.erro].startsWith("ERRO*** : ")) << r.Linhas[c.erro].toStdString();
    EXPECT_TRUE(r.Linhas[c.erro].endsWith(" : " + c.mensagem)) << r.Linhas[c.erro].toStdString();
  }
  // Each faulty line is padded to the longest stored line before its message.
  const TResultadoCondicoes r = FuncAvaliarCondicoes("SE <IDADE> >= 18^E");
  EXPECT_EQ(r.Linhas, QStringList({"ACEITAR : 001 : SE 20 >= 18", "ERRO*** : 002 : E           : SEPARE COM ESPAÇO"}));
  const TResultadoCondicoes vazio = FuncAvaliarCondicoes(" ^ ");
  EXPECT_EQ(vazio.Linhas, QStringList{"DIGITE OS COMANDOS LÓGICOS"});
  EXPECT_EQ(vazio.LinhaErro, 0);
  EXPECT_FALSE(vazio.Resultado);
}

// The line is cut where the user wrote its operator; what a record's value
// holds is compared, never read as part of the line.
TEST_F(CondicoesLinhasTest, ValoresComOperadoresOuAspas) {
  const struct {
    const char *valor, *linha;
    bool resultado;
    const char* anotada;
  } casos[] = {
      {"3 > 1", "SE <N> = 5", false, "IGNORAR : 001 : SE 3 > 1 = 5"},
      {"5", "SE <N> = 5", true, "ACEITAR : 001 : SE 5 = 5"},
      {"5\"", "SE <N> = 5", false, "IGNORAR : 001 : SE 5\" = 5"},  // not a text comparison
      {"x < y", "SE \"<OBS>\" = \"X < Y\"", true, "ACEITAR : 001 : SE \"X < Y\" = \"X < Y\""},
      {"O\"Neil", "SE \"<OBS>\" = \"O\"NEIL\"", true, "ACEITAR : 001 : SE \"O\"NEIL\" = \"O\"NEIL\""},
  };
  for (const auto& c : casos) {
    Projeto.Campos[6].ValorEditado = QString::fromUtf8(c.valor);
    Projeto.Campos[7].ValorEditado = QString::fromUtf8(c.valor);
    const TResultadoCondicoes r = FuncAvaliarCondicoes(QString::fromUtf8(c.linha));
    EXPECT_EQ(r.Resultado, c.resultado) << c.valor;
    EXPECT_EQ(r.LinhaErro, -1) << c.valor;
    EXPECT_EQ(r.Linhas.value(0), QString::fromUtf8(c.anotada));
  }
}
