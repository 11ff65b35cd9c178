// The field wizard: its list aligned as meant (names padded to the longest,
// computed positions following each size), a list holding the blank mark
// or a field whose end precedes its start refused with a message, the
// execution creating the fields and a second one updating them, and the
// 200-line limit; the new field's column and position after the others.
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <optional>

#include "designer/support/RoteiroPerguntas.h"
#include "designer/dados/FormAssistenteCampos.h"
#include "designer/dados/InclusaoCampo.h"
#include "designer/dados/ListaCampos.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

namespace {

TFormatoLista PosicaoTamanho() {
  TFormatoLista f;
  f.Separador = QStringLiteral(",");
  f.Formatos = {ElementoCampo, ElementoPosicao, ElementoTamanho};
  return f;
}

TEST(ListaCamposTest, AlinhaNomesENumeros) {
  QStringList avisos;
  EXPECT_EQ(FuncAlinharListaCampos({"NOME,0,10", "CPF,0,11"}, PosicaoTamanho(), true, 1, 1, &avisos),
            QStringList({"NOME,00001,00010", "CPF ,00011,00011"}));
  EXPECT_TRUE(avisos.isEmpty());
  // Without calculation the numbers stay; blanks inside a name stay one.
  EXPECT_EQ(FuncAlinharListaCampos({"  nome   do  pai , 3 ,7", "", "ID,x"}, PosicaoTamanho(), false, 1, 1, &avisos),
            QStringList({"nome do pai,00003,00007", "ID         ,00000,00000"}));
  // A computed position after a size of 0 is reported.
  FuncAlinharListaCampos({"A,0,0", "B,0,2"}, PosicaoTamanho(), true, 1, 1, &avisos);
  EXPECT_EQ(avisos, QStringList({"Campo \"A\" com Tamanho ZERO !"}));
}

TEST(ListaCamposTest, LimpezaESeparadores) {
  EXPECT_EQ(FuncLimparListaCampos({" ,A ,, 1 ,", "", "  ", "B  C,2"}, ","), QStringList({"A,1", "B C,2"}));
}

// "~" marks a name's blanks while aligning: in the list (or as the
// separator) it would come out as a blank, so it is refused.
TEST(ListaCamposTest, MarcaDeBrancoRecusada) {
  EXPECT_EQ(FuncErroMarcaLista({"NOME,1", "NO~ME,2"}, ","), QStringLiteral("CARACTER \"~\" NÃO PERMITIDO NA LISTA ! (LINHA 2)"));
  EXPECT_EQ(FuncErroMarcaLista({"NOME,1"}, "~"), QStringLiteral("SEPARADOR \"~\" NÃO PERMITIDO !"));
  EXPECT_TRUE(FuncErroMarcaLista({"NOME DO PAI,1"}, ",").isEmpty());
}

TEST(ListaCamposTest, OrdemEFinalDosElementos) {
  TFormatoLista f = PosicaoTamanho();
  f.Formatos = {ElementoCampo, ElementoPosicao, ElementoFinal};
  EXPECT_TRUE(FuncErroOrdemFinal(f).isEmpty());
  QList<TCampoLista> campos;
  QString erro;
  ASSERT_TRUE(FuncLerListaCampos({"NOME,00005,00014"}, f, campos, erro));
  EXPECT_EQ(campos.value(0).Valores[ElementoFinal], 14);
  EXPECT_FALSE(FuncLerListaCampos({"NOME,00005,00014", "CPF,00020,00011"}, f, campos, erro));
  EXPECT_EQ(erro, QStringLiteral("Campo \"CPF\" com FINAL (11) antes da POSIÇÃO (20) !"));
  EXPECT_TRUE(campos.isEmpty());
  f.Formatos = {ElementoCampo, ElementoFinal, ElementoPosicao};
  EXPECT_EQ(FuncErroOrdemFinal(f), QStringLiteral("Em \"Ordem dos Elementos\" informe FINAL depois de POSIÇÃO !"));
}

class AssistenteCamposTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarAcaoSalvar", "AtualizarJanelas"};

 protected:
  void SetUp() override {
    ProcZerarProjeto();
    VariavelInicialLista = PosicaoInicialLista = 0;
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.EstiloProjetoDados = 1;
    Projeto.CpoLstSeparador = QStringLiteral(",");
    Projeto.CpoLstFormato1 = ElementoCampo;
    Projeto.CpoLstFormato2 = ElementoPosicao;
    Projeto.CpoLstFormato3 = ElementoTamanho;
  }
  void TearDown() override {
    ProcZerarProjeto();
  }
  // Yes to the given number of questions.
  void Sim(int vezes) {
    for (int i = 0; i < vezes; ++i) mensagens->Responder(BotaoMensagem::Sim);
  }

  RoteiroMensagens mensagens;
  RoteiroPerguntas perguntas;
};

TEST_F(AssistenteCamposTest, ExecutaAlinhaCriaEAtualiza) {
  Projeto.CpoLstTexto = QStringLiteral("NOME,0,10^CPF,0,11");
  Projeto.CpoLstCalcular = true;
  TFormAssistenteCampos janela;
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  // The first run aligns the list and asks to check it.
  Sim(3);
  perguntas.respostas = {QStringLiteral("1")};
  EXPECT_FALSE(janela.FuncExecutarAssistenteCampos());
  EXPECT_EQ(Projeto.CpoLstTexto, QStringLiteral("NOME,00001,00010^CPF ,00011,00011"));
  EXPECT_EQ(perguntas.rotulos, QStringList({"Posição Inicial"}));
  EXPECT_EQ(Projeto.CampoFinal, 0);
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela.grab().toImage().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/assistente-campos.png")));
  // The aligned list runs.
  Sim(3);
  perguntas.respostas = {QStringLiteral("1")};
  EXPECT_TRUE(janela.FuncExecutarAssistenteCampos());
  ASSERT_EQ(Projeto.CampoFinal, 2);
  EXPECT_EQ(Projeto.Campos[1].Nome, QStringLiteral("NOME"));
  EXPECT_EQ(Projeto.Campos[1].Posicao, 1);
  EXPECT_EQ(Projeto.Campos[1].Tamanho, 10);
  EXPECT_EQ(Projeto.Campos[2].Nome, QStringLiteral("CPF"));
  EXPECT_EQ(Projeto.Campos[2].Posicao, 11);
  EXPECT_EQ(Projeto.Campos[2].Tamanho, 11);
  EXPECT_EQ(mensagens.Textos(), QStringList({"ASSISTENTE DE CAMPOS DE DADOS - EXECUTAR ?",
                                             "Configurou as Caixas \"Ordem dos Elementos\" ?", "Formatar ?",
                                             "VERIFIQUE AJUSTES !", "ASSISTENTE DE CAMPOS DE DADOS - EXECUTAR ?",
                                             "Configurou as Caixas \"Ordem dos Elementos\" ?", "Formatar ?"}));

  // A second run with other numbers, in another letter case, updates them.
  Projeto.CpoLstCalcular = false;
  Projeto.CpoLstTexto = QStringLiteral("Nome,00001,00020^CPF ,00021,00011");
  janela.ProcAtualizarAssistenteCampos();
  Sim(3);
  EXPECT_TRUE(janela.FuncExecutarAssistenteCampos());
  ASSERT_EQ(Projeto.CampoFinal, 2);
  EXPECT_EQ(Projeto.Campos[1].Nome, QStringLiteral("Nome"));
  EXPECT_EQ(Projeto.Campos[1].Tamanho, 20);
  EXPECT_EQ(Projeto.Campos[2].Posicao, 21);
}

// Refusals leave the fields as they were, each with its message.
TEST_F(AssistenteCamposTest, RecusasComMensagem) {
  const struct {
    QString lista;
    quint8 terceiro;
    int respostasSim;
    QString mensagem;
  } casos[] = {
      {QStringLiteral("NO~ME,1,2"), ElementoTamanho, 3, "CARACTER \"~\" NÃO PERMITIDO NA LISTA ! (LINHA 1)"},
      {QStringLiteral("NOME,00020,00011"), ElementoFinal, 3, "Campo \"NOME\" com FINAL (11) antes da POSIÇÃO (20) !"},
      {QStringLiteral("A,1,1^").repeated(201), ElementoTamanho, 0, "Quantidade de Linhas com Campos > 200 ! (201)"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mensagem.toStdString());
    RoteiroMensagens roteiro;
    Projeto.CpoLstTexto = caso.lista;
    Projeto.CpoLstFormato3 = caso.terceiro;
    TFormAssistenteCampos janela;
    for (int i = 0; i < caso.respostasSim; ++i) roteiro->Responder(BotaoMensagem::Sim);
    EXPECT_FALSE(janela.FuncExecutarAssistenteCampos());
    EXPECT_EQ(roteiro.Textos().value(caso.respostasSim), caso.mensagem);
    EXPECT_EQ(Projeto.CampoFinal, 0);
  }
}

// A new field takes the column after the highest and the position after
// the farthest end, leaving out the fields that copy another.
TEST_F(AssistenteCamposTest, NovoCampoDepoisDosOutros) {
  const struct {
    int ordem, posicao, tamanho;
    const char* copiarDe;
  } campos[] = {{1, 1, 5, ""}, {3, 21, 10, ""}, {2, 6, 3, "<Não>"}, {9, 90, 9, "CAMPO1"}};
  for (const auto& c : campos) {
    TPropriedadesCampo& p = Projeto.Campos[++Projeto.CampoFinal];
    p.Nome = QStringLiteral("CAMPO%1").arg(Projeto.CampoFinal);
    p.Ordem = c.ordem;
    p.Posicao = c.posicao;
    p.Tamanho = c.tamanho;
    p.CopiarDe = QString::fromUtf8(c.copiarDe);
  }
  ASSERT_TRUE(FuncIncluirCampo(QStringLiteral("NOVO"), false));
  const TPropriedadesCampo& novo = Projeto.Campos[5];
  EXPECT_EQ(novo.Nome, QStringLiteral("NOVO"));
  EXPECT_EQ(novo.Ordem, 4);
  EXPECT_EQ(novo.Posicao, 31);
  EXPECT_EQ(novo.Tamanho, 1);
  EXPECT_TRUE(novo.Imagem.Interfaces);
  // A name asked for: blank and existing names ask again.
  perguntas.respostas = {QStringLiteral("  "), QStringLiteral("novo"), QStringLiteral(" Outro ")};
  ASSERT_TRUE(FuncIncluirCampo(QString(), false));
  EXPECT_EQ(Projeto.Campos[6].Nome, QStringLiteral("Outro"));
  EXPECT_EQ(mensagens.Textos(), QStringList({"CAMPO DE DADOS JÁ EXISTE ! (NOVO)"}));
}

}  // namespace
