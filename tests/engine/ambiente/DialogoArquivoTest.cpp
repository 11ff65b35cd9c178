// The folder prompt: empty and missing folders are refused and asked again,
// an existing one must be confirmed, Cancel ends it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/ambiente/DialogoArquivo.h"
#include "support/TestSupport.h"

TEST(InformarPasta, RecusaPedeDeNovoEConfirma) {
  QTemporaryDir dir;
  QStringList respostas = {"  ", dir.filePath("falta"), dir.path() + "/", dir.path()};
  int perguntas = 0;
  auto anterior = DefinirDialogoPasta([&](const PedidoPasta& p) -> std::optional<QString> {
    EXPECT_EQ(p.legenda, "Pasta das Imagens");
    ++perguntas;
    if (respostas.isEmpty()) return std::nullopt;
    return respostas.takeFirst();
  });
  RoteiroMensagens r;
  r->Responder(BotaoMensagem::Ok);
  r->Responder(BotaoMensagem::Ok);
  r->Responder(BotaoMensagem::Nao);  // the first existing answer is not confirmed
  r->Responder(BotaoMensagem::Sim);
  QString pasta = "/antiga";
  EXPECT_TRUE(FuncInformarPasta("&Pasta das Imagens ...", pasta));
  EXPECT_EQ(pasta, dir.path());
  EXPECT_EQ(perguntas, 4);
  ASSERT_EQ(r->caixas.size(), 4);
  EXPECT_EQ(r->caixas[0].texto, QString("PASTA NÃO INFORMADA !"));
  EXPECT_EQ(r->caixas[1].texto, "PASTA NÃO EXISTE !\r\r" + dir.filePath("falta"));
  EXPECT_EQ(r->caixas[3].texto, "PASTA SELECIONADA ESTÁ CORRETA ?\r\r" + dir.path());
  EXPECT_EQ(r->caixas[3].botaoPadrao(), BotaoMensagem::Nao);

  EXPECT_FALSE(FuncInformarPasta("Pasta das Imagens", pasta));  // cancelled
  EXPECT_EQ(pasta, dir.path());
  DefinirDialogoPasta(anterior);
}
