// The standard boxes: captions, icons, buttons, default button, beep and the
// answer each one returns, checked through the scripted message service.
#include <gtest/gtest.h>

#include "engine/comum/Dialogos.h"
#include "support/TestSupport.h"

using B = BotaoMensagem;

// One box and what it must look like. The call is kept as a function so that it runs only once the
// row's own message script is in place.
struct CasoCaixa {
  const char* nome;
  std::function<void()> mostrar;
  QString titulo;
  IconeMensagem icone;
  QList<B> botoes;
  B padrao;
  bool bipe;
};

// Boxes that ask something beep and have a default that depends on the call; boxes with only OK
// stay silent. A default number beyond the buttons, such as 7, gives the first button. Deleting
// and overwriting start on No, so a hasty Enter destroys nothing.
TEST(Dialogos, CadaCaixaTemTituloIconeBotoesEPadrao) {
  const QList<CasoCaixa> casos = {
      {"confirmar 0", [] { FuncConfirmar("X ?", 0); }, "Confirme", IconeMensagem::Pergunta, {B::Sim, B::Nao}, B::Sim, true},
      {"confirmar 1", [] { FuncConfirmar("X ?", 1); }, "Confirme", IconeMensagem::Pergunta, {B::Sim, B::Nao}, B::Nao, true},
      {"confirmar 7", [] { FuncConfirmar("X ?", 7); }, "Confirme", IconeMensagem::Pergunta, {B::Sim, B::Nao}, B::Sim, true},
      // With two buttons a request for the third falls back to the first.
      {"confirmar 2", [] { FuncConfirmar("X ?", 2); }, "Confirme", IconeMensagem::Pergunta, {B::Sim, B::Nao}, B::Sim, true},
      {"cancelar 2", [] { FuncConfirmarCancelar("X ?", 2); }, "Confirme", IconeMensagem::Pergunta,
       {B::Sim, B::Nao, B::Cancelar}, B::Cancelar, true},
      {"cancelar 1", [] { FuncConfirmarCancelar("X ?", 1); }, "Confirme", IconeMensagem::Pergunta,
       {B::Sim, B::Nao, B::Cancelar}, B::Nao, true},
      {"erro", [] { ProcErro("X"); }, "Erro", IconeMensagem::Erro, {B::Ok}, B::Ok, false},
      {"aviso", [] { ProcAviso("X"); }, "Aviso", IconeMensagem::Aviso, {B::Ok}, B::Ok, false},
      {"informacao", [] { ProcInformacao("X"); }, "Informação", IconeMensagem::Informacao, {B::Ok}, B::Ok, false},
      {"diagnostico", [] { ProcDiagnostico("X"); }, "Diagnóstico", IconeMensagem::Informacao, {B::Ok}, B::Ok, false},
      {"exclusao", [] { FuncConfirmarExclusao("x"); }, "Confirme", IconeMensagem::Pergunta, {B::Sim, B::Nao}, B::Nao, true},
      {"sobrepor", [] { FuncConfirmarSobrepor("x"); }, "Confirme", IconeMensagem::Pergunta, {B::Sim, B::Nao}, B::Nao, true},
  };
  for (const CasoCaixa& c : casos) {
    // A new script for each row, so the count of one box below belongs to this row alone.
    RoteiroMensagens r;
    c.mostrar();
    // Stops the test here when no box came up, because first() on an empty list is not allowed.
    ASSERT_EQ(r->caixas.size(), 1) << c.nome;
    const CaixaMensagem& cx = r->caixas.first();
    EXPECT_EQ(cx.titulo, c.titulo) << c.nome;
    EXPECT_EQ(cx.icone, c.icone) << c.nome;
    EXPECT_EQ(cx.botoes, c.botoes) << c.nome;
    EXPECT_EQ(cx.botaoPadrao(), c.padrao) << c.nome;
    EXPECT_EQ(cx.bipe, c.bipe) << c.nome;
  }
}

// The button number counts from 0. The results are the values of MB_DEFBUTTON2 (0x100) and
// MB_DEFBUTTON3 (0x200); a number outside 0 to 2 gives 0, the first button.
TEST(Dialogos, BotaoPadraoDaAsFlagsDoWindows) {
  EXPECT_EQ(FuncBotaoPadrao(0), 0u);
  EXPECT_EQ(FuncBotaoPadrao(1), 0x100u);
  EXPECT_EQ(FuncBotaoPadrao(2), 0x200u);
  EXPECT_EQ(FuncBotaoPadrao(3), 0u);
  EXPECT_EQ(FuncBotaoPadrao(255), 0u);
}

// No answer is queued, so each box returns its default button. The names are upper-cased together
// with their accents.
TEST(Dialogos, ExclusaoESobreporMaiusculasComAcentos) {
  RoteiroMensagens r;
  EXPECT_FALSE(FuncConfirmarExclusao("Campo São João"));  // Enter answers No
  EXPECT_FALSE(FuncConfirmarSobrepor("relatório.txt"));
  ASSERT_EQ(r->caixas.size(), 2);
  EXPECT_EQ(r->caixas[0].texto, QString("CAMPO SÃO JOÃO\r\rDESEJA EXCLUIR ?"));
  EXPECT_EQ(r->caixas[1].texto, QString("JÁ EXISTE !\r\rRELATÓRIO.TXT\r\rDESEJA SOBREPOR ?"));
}

// Each queued answer serves the next box, so it has to be queued before the call that shows that
// box.
TEST(Dialogos, RespostasDoRoteiro) {
  RoteiroMensagens r;
  r->Responder(B::Sim);
  EXPECT_TRUE(FuncConfirmarExclusao("a"));
  r->Responder(B::Nao);
  // With 0 the default would be Yes, so a false here can only come from the queued No.
  EXPECT_FALSE(FuncConfirmar("b", 0));
  // Esc or the close box on a Yes/No/Cancel box means Cancel.
  r->ResponderEscape();
  EXPECT_EQ(FuncConfirmarCancelar("c", 0), B::Cancelar);
  // An empty text still shows a box.
  ProcAviso(QString());
  // The three questions and the empty warning.
  EXPECT_EQ(r->caixas.size(), 4);
  EXPECT_TRUE(r->caixas.last().texto.isEmpty());
}
