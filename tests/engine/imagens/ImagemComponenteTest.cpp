// The picture of an image component: searched, loaded, turned, and adjusted
// by its own section of the picture's adjustment file.
#include <gtest/gtest.h>

#include "AmbienteImagens.h"
#include "engine/imagens/ImagemComponente.h"
#include "engine/imagens/NomesImagem.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

TEST(ImagemComponente, CarregaGiraEAjustaPelaSecaoDoComponente) {
  AmbienteImagens amb;
  Projeto.PastaImagensUsuario = amb.Caminho("fixas");
  const QString foto = amb.Gravar("fixas/00123.jpg", ImagemPadrao(80, 60));
  amb.GravarBytes("fixas/00123.ini",
                  "[OUTRO.VQP_1_Foto]\r\nAjsX=9000\r\n[TESTE.VQP_1_Foto]\r\nAjsX=1500\r\nAjsL=-250\r\n"
                  "[TESTE.VQP_2_Foto]\r\nAjsX=7000\r\n");
  EXPECT_EQ(FuncArquivoAjustesImagem(foto), amb.Caminho("fixas/00123.ini"));

  TPropriedadesComponente c;
  c.Tipo = TipoComponenteImagem;
  c.Nome = "Foto";
  c.Imagem.Ajustar = true;
  c.Efeitos.Rotacao = 1;
  TBitmap b;
  ProcImagemComponente(c, 1, "00123", b);
  EXPECT_EQ(c.Imagem.ArquivoCarregado, foto);
  EXPECT_EQ(b.Natural, QSize(60, 80));
  EXPECT_EQ(b.Imagem.size(), QSize(60, 80));
  EXPECT_DOUBLE_EQ(c.Imagem.AjsX, 1.5);
  EXPECT_DOUBLE_EQ(c.Imagem.AjsY, 0);
  EXPECT_DOUBLE_EQ(c.Imagem.AjsL, -0.25);
  EXPECT_DOUBLE_EQ(c.Imagem.AjsA, 0);

  // A component that does not take part, and a placeholder, have none.
  c.Imagem.Ajustar = false;
  ProcImagemComponente(c, 1, "00123", b);
  EXPECT_DOUBLE_EQ(c.Imagem.AjsX, 0);
  c.Imagem.Ajustar = true;
  RoteiroMensagens r;
  ProcImagemComponente(c, 1, "00124", b);
  EXPECT_EQ(c.Imagem.ArquivoCarregado, FuncArquivoImagemSubstituta(TImagemSubstituta::Falta));
  EXPECT_DOUBLE_EQ(c.Imagem.AjsX, 0);

  // Searching the data-images folder only.
  amb.ConectarDados(amb.Caminho("dados"));
  c.Imagem.SomenteDados = true;
  ProcImagemComponente(c, 1, "00123", b);
  EXPECT_EQ(c.Imagem.ArquivoCarregado, FuncArquivoImagemSubstituta(TImagemSubstituta::Falta));
}
