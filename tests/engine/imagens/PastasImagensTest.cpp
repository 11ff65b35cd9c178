// The check of the picture folders: one notice per cause and project, the
// offer to create a missing folder, and no check of the data-images folder
// for a project with fixed data.
#include <gtest/gtest.h>

#include <QDir>

#include "AmbienteImagens.h"
#include "engine/imagens/PastasImagens.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

TEST(PastasImagens, AvisoPorCausaUmaVezPorProjeto) {
  AmbienteImagens amb;
  const QString rotulo = FuncRotuloPastaImagensFixas();
  const QString nome = "PASTA IMAGENS FIXAS (FUNDOS, LOGOS, FIGURAS, ETC)";
  // Nothing creates this folder, so its case reaches the missing-folder notice, while the project
  // folder in the first case exists and stays silent.
  const QString falta = amb.Caminho("fixas");
  struct {
    QString pasta;
    QString aviso;  // empty: no notice
    bool existe;
  } casos[] = {
      {amb.PastaProjeto(), "", true},
      {"  ", "NOME DA PASTA VAZIO -> " + nome + " !", false},
      {"C:/Fotos", "UNIDADE DE DISCO NÃO EXISTE -> " + nome + " !\r\rC:/Fotos", false},
      {falta, "PASTA NÃO EXISTE -> " + nome + " !\r\r" + falta, false},
  };
  for (const auto& c : casos) {
    // A fresh script for each case, so the boxes counted below come from that case's two calls
    // alone.
    RoteiroMensagens r;
    EXPECT_EQ(FuncVerificarPasta(c.pasta, rotulo, false), c.existe) << c.pasta.toStdString();
    // The second call must give the same answer without a second box: the notice is held back, not
    // the result.
    EXPECT_EQ(FuncVerificarPasta(c.pasta, rotulo, false), c.existe) << c.pasta.toStdString();
    if (c.aviso.isEmpty()) {
      EXPECT_TRUE(r->caixas.isEmpty());
    } else {
      ASSERT_EQ(r->caixas.size(), 1) << c.pasta.toStdString();
      EXPECT_EQ(r->caixas[0].titulo, "Aviso");
      EXPECT_EQ(r->caixas[0].texto, c.aviso);
    }
  }
}

TEST(PastasImagens, OfereceCriarAPasta) {
  AmbienteImagens amb;
  // Two levels that don't exist yet, so accepting the offer has to create the parent "novas" as
  // well.
  const QString pasta = amb.Caminho("novas/fotos");
  {
    RoteiroMensagens r;
    r->Responder(BotaoMensagem::Nao);
    // With true as the last argument the notice becomes a question, and a No returns false and
    // leaves the disk untouched.
    EXPECT_FALSE(FuncVerificarPasta(pasta, FuncRotuloPastaImagensDados(), true));
    ASSERT_EQ(r->caixas.size(), 1);
    EXPECT_EQ(r->caixas[0].titulo, "Confirme");
    EXPECT_EQ(r->caixas[0].texto, "PASTA NÃO EXISTE -> PASTA IMAGENS DADOS (FOTOS, DIGITAIS, ASSINATURAS, ETC) !\r\r" +
                                      pasta + "\r\rDESEJA CRIAR ESTA PASTA ?");
    EXPECT_FALSE(QDir(pasta).exists());
  }
  RoteiroMensagens r;
  r->Responder(BotaoMensagem::Sim);
  // The earlier No doesn't settle the matter: the same folder is offered again, and a Yes creates
  // it and returns true.
  EXPECT_TRUE(FuncVerificarPasta(pasta, FuncRotuloPastaImagensDados(), true));
  EXPECT_TRUE(QDir(pasta).exists());
}

TEST(PastasImagens, DadosFixosNaoVerificamAPastaImagensDados) {
  AmbienteImagens amb;
  Projeto.Conexao.ImagensDadosPasta = amb.Caminho("dados");
  // An existing folder, so the fixed-images check adds no box and the counts below concern the
  // data folder alone.
  Projeto.PastaImagensUsuario = amb.PastaProjeto();
  RoteiroMensagens r;
  // The missing folder's path comes back unchecked while EstiloProjetoDados has its initial value;
  // setting it to 1 brings the offer.
  EXPECT_EQ(FuncPastaImagensDados(), amb.Caminho("dados"));
  EXPECT_EQ(FuncPastaImagensFixas(), amb.PastaProjeto());
  EXPECT_TRUE(r->caixas.isEmpty());
  Projeto.EstiloProjetoDados = 1;
  FuncPastaImagensDados();
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_TRUE(r->caixas[0].texto.endsWith("DESEJA CRIAR ESTA PASTA ?"));
}
