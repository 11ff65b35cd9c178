// Field values from a record: columns by number, fixed columns by
// character positions, copied column settings, header names, and the edited
// value through the field's chain with its "empty" and "zeros" switches.
#include <gtest/gtest.h>

#include "engine/projeto/Avisos.h"
#include "engine/projeto/Projeto.h"
#include "platform/Cp1252.h"
#include "production/dados/ApoioDados.h"
#include "production/dados/EdicaoCampo.h"
#include "production/dados/MapeamentoCampos.h"
#include "support/TestSupport.h"

namespace {

// Each test works on the global Projeto: it sets up fields with Campo, feeds a line to the split
// and mapping, mostly through Ler, and checks what lands in the fields. TearDown zeroes the
// project so that one test's fields do not reach the next.
class MapeamentoCamposTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjetoDadosTexto({});
    Projeto.Separador = ";";
    Projeto.Delimitador = "\"";
  }
  void TearDown() override { ProcZerarProjeto(); }
  // CampoFinal is only ever raised, so setting up a lower field later does not drop a higher one.
  // The reference points into Projeto.Campos, so a change made through it counts at the next Ler.
  TPropriedadesCampo& Campo(int i, const QString& nome) {
    Projeto.CampoFinal = std::max<qint32>(Projeto.CampoFinal, i);
    Projeto.Campos[i].Nome = nome;
    return Projeto.Campos[i];
  }
  // The record starts afresh, so columns split from an earlier line cannot pass for this one's.
  // The split has to run before the mapping that picks columns by number; fixed columns skip it.
  void Ler(const QString& linha) {
    Projeto.RegistroDados = TRegistroDados{};
    Projeto.RegistroDados.Linha = linha;
    if (FuncDadosDelimitados()) ProcDividirColunas();
    ProcMapearCampos();
  }
};

// Function 1 of the catalogue replaces P1 by P2.
TFuncaoEdicao Trocar(const QString& de, const QString& para) {
  TFuncaoEdicao f;
  f.TipoFuncao = 1;
  f.Parametros[1].Texto = de;
  f.Parametros[2].Texto = para;
  return f;
}

}  // namespace

TEST_F(MapeamentoCamposTest, ColunasPorNumeroECopiadas) {
  Campo(1, "Nome").Ordem = 1;
  Campo(2, "Obs").Ordem = 9;  // beyond the line's columns: empty
  TPropriedadesCampo& copia = Campo(3, "Copia");
  copia.Ordem = 2;
  copia.CopiarDe = "nome";  // takes Nome's column, not its own
  Campo(4, "Perdido").CopiarDe = "Ninguém";
  // Two columns, trimmed to "Ana" and "x ^y". Copia finds Nome whatever the case of the letters,
  // and a copy from a field that does not exist gives an empty value.
  Ler(" Ana ; x ^y ");
  EXPECT_EQ(Projeto.Campos[1].ValorOriginal, "Ana");
  EXPECT_EQ(Projeto.Campos[2].ValorOriginal, "");
  EXPECT_EQ(Projeto.Campos[3].ValorOriginal, "Ana");
  EXPECT_EQ(Projeto.Campos[4].ValorOriginal, "");
  Projeto.Campos[2].Ordem = 2;
  Ler("Ana;x ^y");
  // The original value keeps its caret; only the edited one has it replaced.
  EXPECT_EQ(Projeto.Campos[2].ValorOriginal, "x ^y");
  EXPECT_EQ(Projeto.Campos[2].ValorEditado, "x ¤y");  // data never break a text into lines
}

TEST_F(MapeamentoCamposTest, ColunasFixasContamCaracteres) {
  Projeto.Estilo = 2;
  auto posicao = [&](int i, const QString& nome, int p, int t) {
    Campo(i, nome).Posicao = p;
    Projeto.Campos[i].Tamanho = t;
  };
  // Positions count from 1 and the fields adjoin: characters 1 to 4, 5 to 14 and 15 to 24.
  posicao(1, "Codigo", 1, 4);
  posicao(2, "Nome", 5, 10);
  posicao(3, "Cidade", 15, 10);
  const QStringList linhas = DecodificarTextoDados(LerArquivo(CaminhoFixture("dados/colunado.txt"))).split("\r\n");
  Ler(linhas[0]);
  EXPECT_EQ(Projeto.Campos[2].ValorOriginal, "José");
  EXPECT_EQ(Projeto.Campos[3].ValorOriginal, "São Paulo");
  Ler(linhas[2]);  // "0003Bia": fewer characters at the line's end, nothing past it
  EXPECT_EQ(Projeto.Campos[2].ValorOriginal, "Bia");
  EXPECT_EQ(Projeto.Campos[3].ValorOriginal, "");
  Ler("12345678");  // position 5, size 10 on 8 characters: characters 5 to 8
  EXPECT_EQ(Projeto.Campos[2].ValorOriginal, "5678");
  // The four emoji take eight UTF-16 units but count as characters 1 to 4, so position 5 is the
  // "a".
  Ler(QString::fromUtf8("😀😀😀😀abc"));  // characters, not UTF-16 units
  EXPECT_EQ(Projeto.Campos[2].ValorOriginal, "abc");
}

TEST_F(MapeamentoCamposTest, CadeiaDoCampoComVazioEZeros) {
  TPropriedadesCampo& c = Campo(1, "Valor");
  c.Ordem = 1;
  c.ExeFunEdc = true;
  // The functions run from 1 up to FuncaoFinal: "00" has no "a" for the first to replace, and the
  // second makes it "ZZ".
  c.Edicao.FuncaoFinal = 2;
  c.Edicao.Funcoes[1] = Trocar("a", "X");
  c.Edicao.Funcoes[2] = Trocar("0", "Z");
  const struct {
    bool vazio, zeros;
    QString valor, editado;
  } casos[] = {
      {false, false, "00", "ZZ"},
      {false, true, "0 0", ""},  // only zeros and blanks
      {false, true, "01", "Z1"},
      {true, false, "", ""},
      {false, false, "", ""},
  };
  for (const auto& k : casos) {
    c.Edicao.NaoEdtVaz = k.vazio;
    c.Edicao.NaoEdtZer = k.zeros;
    Ler(k.valor);
    EXPECT_EQ(Projeto.Campos[1].ValorEditado, k.editado) << k.valor.toStdString();
  }
  // With 2 given, only the second function acts: the "a" stays, where the whole chain would give
  // "XZ".
  EXPECT_EQ(FuncAplicarEdicaoCampo(c.Edicao, 2, "a0"), "aZ");
  c.ExeFunEdc = false;
  // With ExeFunEdc off the chain stays configured but is not run, so the edited value equals the
  // original.
  Ler("00");
  EXPECT_EQ(Projeto.Campos[1].ValorEditado, "00");
}

TEST_F(MapeamentoCamposTest, NomesDoCabecalho) {
  RoteiroMensagens r;
  Campo(1, "Nome").Ordem = 7;
  Campo(2, "cidade");
  Campo(3, "Falta").Ordem = 2;
  Projeto.RegistroDados.Linha = "CIDADE;NOME;X;Nome";
  ProcDividirColunas();
  ProcMapearNomesColunas();
  // Names match without regard to case, and the first of the repeated columns, 2 and not 4,
  // replaces the old Ordem 7. Falta is not in the header, so its old column 2 becomes 0 and can no
  // longer point at another field's data.
  EXPECT_EQ(Projeto.Campos[1].Ordem, 2);
  EXPECT_EQ(Projeto.Campos[2].Ordem, 1);
  EXPECT_EQ(Projeto.Campos[3].Ordem, 0);
  // Only the repeated name brings a box; one absent field among others that are found brings none.
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].texto, "BASE DE DADOS COM CAMPO \"NOME\" REPETIDO NAS COLUNAS 2 E 4 !");
  Projeto.RegistroDados.Linha = "A;B";
  ProcDividirColunas();
  ProcMapearNomesColunas();
  ProcMapearNomesColunas();  // once per text
  ASSERT_EQ(r->caixas.size(), 2);
  EXPECT_EQ(r->caixas[1].texto,
            "TODOS NOMES DE CAMPOS AUSENTES NA BASE DE DADOS !\r\rCONFIGURE MENU -> CAMPOS / PROPRIEDADES DOS CAMPOS "
            "DE DADOS\r\rCONFIGURE MENU -> DADOS / PROPRIEDADES DOS DADOS");
}
