// The dialog protocol: the apply gate and its password, the modified flag,
// the close question, the once-only notices and the edit-mode record limit.
#include <gtest/gtest.h>

#include <climits>

#include "engine/projeto/Avisos.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/RegistrosEdicao.h"
#include "engine/sessao/SenhaProjeto.h"
#include "support/TestSupport.h"

namespace {
class ProtocoloDialogoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcLimparProjeto();
    ProcLimparLinhaComando();
    Projeto.Lados[1].ComponenteFinal = 1;  // a project is open
    DefinirAtualizarJanelas([this](bool reabastecer) { atualizacoes += reabastecer ? 1 : 0; });
    DefinirAtualizarAcaoSalvar([this] { ++acoesSalvar; });
  }
  void TearDown() override {
    DefinirAtualizarJanelas(nullptr);
    DefinirAtualizarAcaoSalvar(nullptr);
    DefinirDialogoSenha(nullptr);
    FlagMovendoMouse = false;
    ProcLimparLinhaComando();
    ProcLimparProjeto();
  }

  // The project asks its password ("segredo") before changes; the prompt
  // answers from the list and counts how often it was shown.
  void ProtegerComSenha(QList<std::optional<QString>> respostas) {
    Projeto.SenPrjAtv = true;
    Projeto.SenPrjAlt = true;
    Projeto.SenPrjTxt = "SEGREDO";
    DefinirDialogoSenha([this, respostas](const QString&) mutable -> std::optional<QString> {
      ++pedidosSenha;
      return respostas.isEmpty() ? std::nullopt : respostas.takeFirst();
    });
  }

  int atualizacoes = 0;
  int acoesSalvar = 0;
  int pedidosSenha = 0;
};
}  // namespace

TEST_F(ProtocoloDialogoTest, AlteracaoPassaPeloPortao) {
  ProcProjetoAlterado(true);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  EXPECT_EQ(acoesSalvar, 1);

  // Filling a dialog holds the lock: neither a change nor a clearing is
  // recorded, so a fill never touches the flag.
  {
    TravaAplicar trava;
    ProcProjetoAlterado(false);
    EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  }
  Projeto.FlagProjetoAlterado = false;
  {
    TravaAplicar trava;
    ProcProjetoAlterado(true);
  }
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);

  // Without a project nothing is recorded.
  Projeto.Lados[1].ComponenteFinal = 0;
  ProcProjetoAlterado(true);
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
}

TEST_F(ProtocoloDialogoTest, SenhaRecusadaNaoMudaNadaEAceitaValeParaOResto) {
  RoteiroMensagens r;
  ProtegerComSenha({std::nullopt, QString("segredo")});
  Projeto.FlagProjetoAlterado = false;

  ProcProjetoAlterado(true);  // refused: the controls are refilled with the old values
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
  EXPECT_EQ(pedidosSenha, 1);
  EXPECT_EQ(atualizacoes, 1);

  ProcProjetoAlterado(true);  // accepted
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  ProcProjetoAlterado(true);  // remembered for the run
  ProcProjetoAlterado(false);  // clearing never asks
  EXPECT_EQ(pedidosSenha, 2);
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
}

TEST_F(ProtocoloDialogoTest, RecusaComOFlagLigadoNaoOLimpa) {
  RoteiroMensagens r;
  Projeto.FlagProjetoAlterado = true;
  ProtegerComSenha({});
  ProcProjetoAlterado(true);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
}

TEST_F(ProtocoloDialogoTest, ArrastarNuncaPedeSenha) {
  ProtegerComSenha({});
  FlagMovendoMouse = true;
  EXPECT_FALSE(FuncAplicarNao(true));
  EXPECT_EQ(pedidosSenha, 0);
  FlagMovendoMouse = false;
  EXPECT_TRUE(FuncAplicarNao(true));
  EXPECT_EQ(pedidosSenha, 1);
  EXPECT_FALSE(FuncAplicarNao(false));  // asked without the password
}

TEST_F(ProtocoloDialogoTest, TravaDesequilibradaEErroInterno) {
  RoteiroMensagens r;
  ProcAplicarNaoSair();
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].texto, QStringLiteral("ENTRE EM CONTATO COM SUPORTE TÉCNICO !\r\rERRO: FlagAplicarNao<0"));
  FlagAplicarNao = 0;
}

TEST_F(ProtocoloDialogoTest, FecharProjetoAbortaAMacro) {
  RoteiroMensagens r;
  Projeto.MacroAtual = 3;
  Projeto.PassoMacro = 2;
  Projeto.MacPrd[3].Nom = QStringLiteral("Lote");
  EXPECT_TRUE(FuncFecharProjeto());
  Projeto.MacPrd[3].Nom.clear();
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].texto, QStringLiteral("ABORTADA MACRO \"LOTE\" !\r\rFECHAR PROJETO FOI ACIONADO !"));
  EXPECT_EQ(Projeto.PassoMacro, 0);
  EXPECT_EQ(Projeto.MacroAtual, 0);
}

TEST_F(ProtocoloDialogoTest, FecharProjetoAlteradoCancelarMantem) {
  RoteiroMensagens r;
  Projeto.FlagProjetoAlterado = true;
  r->Responder(BotaoMensagem::Cancelar);
  EXPECT_FALSE(FuncFecharProjeto());
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].texto, QStringLiteral("PROJETO ALTERADO !\r\rNOVO CARTÃO\r\rSALVAR ALTERAÇÕES ?"));
  r->Responder(BotaoMensagem::Nao);
  EXPECT_TRUE(FuncFecharProjeto());
}

TEST_F(ProtocoloDialogoTest, LegendaOkReiniciarEConfirmarCheckBox) {
  EXPECT_EQ(FuncLegendaBotaoOk(), "&OK");
  Projeto.FlagNovoProjeto = true;
  EXPECT_EQ(FuncLegendaBotaoOk(), "C&ontinuar");

  ProcReiniciarDadosAtualizar();
  EXPECT_EQ(atualizacoes, 1);

  RoteiroMensagens r;
  EXPECT_TRUE(FuncConfirmarCheckBox("&Limites Componentes", true, true));  // unchanged: no box
  EXPECT_TRUE(r->caixas.isEmpty());
  r->Responder(BotaoMensagem::Nao);
  EXPECT_FALSE(FuncConfirmarCheckBox("&Limites Componentes", true, false));
  r->Responder(BotaoMensagem::Sim);
  EXPECT_FALSE(FuncConfirmarCheckBox("Ação &Única", false, true));
  ASSERT_EQ(r->caixas.size(), 2);
  EXPECT_EQ(r->caixas[0].texto, "LIMITES COMPONENTES -> ATIVAR ?");
  EXPECT_EQ(r->caixas[0].botaoPadrao(), BotaoMensagem::Nao);
  EXPECT_EQ(r->caixas[1].texto, QStringLiteral("AÇÃO ÚNICA -> DESATIVAR ?"));
}

TEST(AjustarValorUpDown, AbsolutoEDepoisLimites) {
  struct Caso {
    int valor, esperado;
  } casos[] = {{-3, 3}, {25, 10}, {0, 1}, {-30, 10}, {7, 7}};
  for (const Caso& c : casos) EXPECT_EQ(FuncAjustarValorUpDown(c.valor, 1, 10), c.esperado) << c.valor;
}

TEST(AvisarUmaVez, ComparaAvisosInteiros) {
  ProcZerarProjeto();
  RoteiroMensagens r;
  FlagReorganizarJanela = false;
  ProcAvisarUmaVez("Falha: arquivo ausente (dados.txt)");
  EXPECT_TRUE(FlagReorganizarJanela);
  ProcAvisarUmaVez("falha: ARQUIVO ausente (dados.txt)");  // the same notice in other case
  ProcAvisarUmaVez("arquivo ausente");                     // part of the first: a notice of its own
  ProcAvisarUmaVez("ARQUIVO AUSENTE");
  ASSERT_EQ(r->caixas.size(), 2);
  EXPECT_EQ(r->caixas[1].texto, "arquivo ausente");
  ProcZerarProjeto();  // a new project shows them again
  ProcAvisarUmaVez("arquivo ausente");
  EXPECT_EQ(r->caixas.size(), 3);
}

TEST_F(ProtocoloDialogoTest, AvisoDeRegistrosNaEdicao) {
  RoteiroMensagens r;
  Projeto.EstiloProjetoDados = 1;
  Projeto.QtdRegEdc = 2;
  ProcAvisarRegistrosEdicao();  // not in edit mode
  EXPECT_TRUE(r->caixas.isEmpty());
  FlagModoEditar = true;
  ProcAvisarRegistrosEdicao();
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].texto, QStringLiteral("PROPRIEDADES DOS DADOS / REGISTROS NA EDIÇÃO = 200 !"));
  Projeto.EstiloProjetoDados = 0;  // fixed data are read whole
  ProcAvisarRegistrosEdicao();
  EXPECT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(FuncTextoQtdRegEdc(0), "Todos");
}

// The record-limit choice, read from the project file, is a hundred records
// per step in 64 bits: the largest choice is said as it is, never wrapped.
TEST(RegistrosEdicao, QuantidadeSemDarAVolta) {
  const struct {
    int escolha;
    const char* texto;
  } casos[] = {
      {1, "100"},    {21474836, "2147483600"}, {21474837, "2147483700"}, {INT_MAX, "214748364700"}, {0, "Todos"},
      {-1, "Todos"}, {INT_MIN, "Todos"}};
  for (const auto& c : casos) EXPECT_EQ(FuncTextoQtdRegEdc(c.escolha), c.texto) << c.escolha;
}
