// The unattended mode: every box is appended to the log file with its
// caption, text, buttons and the answer, and answered with its default.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Mensagens.h"
#include "support/TestSupport.h"

TEST(Mensagens, ModoAutomaticoRegistraEResponderPadrao) {
  QTemporaryDir dir;
  const QString log = dir.filePath("mensagens.txt");
  ServicoMensagensAutomatico servico(log);

  CaixaMensagem c;
  c.titulo = "Confirme";
  // The carriage returns reach the log as the two characters \r, which keeps each field of an
  // entry on one line.
  c.texto = "RESTAURAR ?\r\rLINHA 2";
  c.icone = IconeMensagem::Pergunta;
  c.botoes = {BotaoMensagem::Sim, BotaoMensagem::Nao, BotaoMensagem::Cancelar};
  // An index into botoes, counted from 0: 1 picks Não.
  c.padrao = 1;
  EXPECT_EQ(servico.Mostrar(c), BotaoMensagem::Nao);

  CaixaMensagem e;
  e.titulo = "Erro";
  e.texto = "FALHA";
  // No buttons or default were set on this box, so it offers OK alone and answers with it.
  EXPECT_EQ(servico.Mostrar(e), BotaoMensagem::Ok);

  EXPECT_EQ(QString::fromUtf8(LerArquivo(log)),
            QString("título: Confirme\ntexto: RESTAURAR ?\\r\\rLINHA 2\nbotões: Sim, Não, Cancelar\n"
                    "padrão: Não\nresposta: Não\n\n"
                    "título: Erro\ntexto: FALHA\nbotões: OK\npadrão: OK\nresposta: OK\n\n"));
}

TEST(Mensagens, PadraoForaDaListaEEscape) {
  CaixaMensagem c;
  c.botoes = {BotaoMensagem::Sim, BotaoMensagem::Nao};
  c.padrao = 5;
  // Index 5 is past the two buttons, so the default falls back to the first.
  EXPECT_EQ(c.botaoPadrao(), BotaoMensagem::Sim);
  // Escape answers Não while there is no Cancelar, Cancelar once it is added, and the only button
  // when OK stands alone.
  EXPECT_EQ(c.botaoEscape(), BotaoMensagem::Nao);
  c.botoes << BotaoMensagem::Cancelar;
  EXPECT_EQ(c.botaoEscape(), BotaoMensagem::Cancelar);
  c.botoes = {BotaoMensagem::Ok};
  EXPECT_EQ(c.botaoEscape(), BotaoMensagem::Ok);
}

TEST(Mensagens, RespostasRoteirizadasDoModoAutomatico) {
  QTemporaryDir dir;
  const QString log = dir.filePath("m.txt");
  ServicoMensagensAutomatico servico(log, {"Sim", "Cancelar", "não"});
  CaixaMensagem c;
  c.botoes = {BotaoMensagem::Sim, BotaoMensagem::Nao};
  c.padrao = 1;
  EXPECT_EQ(servico.Mostrar(c), BotaoMensagem::Sim);
  EXPECT_EQ(servico.Mostrar(c), BotaoMensagem::Nao);  // not offered: the default
  EXPECT_EQ(servico.Mostrar(c), BotaoMensagem::Nao);
  // With the default moved to Sim, the fallback after the three scripted answers differs from the
  // Não of the second call.
  c.padrao = 0;
  EXPECT_EQ(servico.Mostrar(c), BotaoMensagem::Sim);  // the list has ended
  EXPECT_EQ(QString::fromUtf8(LerArquivo(log)).count("resposta: Sim"), 2);
}
