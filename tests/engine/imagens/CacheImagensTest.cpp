// The five-slot picture cache: hits hand out the same pixels, the least used
// slot (lowest number among equals) is replaced, a rewritten file is read
// again, and a photo decoded small is decoded again for a larger target.
#include <gtest/gtest.h>

#include <QFile>

#include "AmbienteImagens.h"
#include "engine/ambiente/Shell.h"
#include "engine/comum/Maiusculas.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/DecodificacaoAdiante.h"
#include "engine/imagens/Jpeg.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "platform/JpegOriginal.h"
#include "support/TestSupport.h"

namespace {

QString Chave(const QString& caminho) { return FuncMaiusculas(caminho + " - " + FuncDataHoraArquivo(caminho)); }

QStringList Chaves() {
  QStringList chaves;
  for (int n = 1; n <= TCacheImagens::Slots; ++n) chaves << CacheImagens.Slot(n).Chave();
  return chaves;
}

TBitmap Carregar(const QString& caminho, QSize alvo = {}) {
  TBitmap b;
  ProcCarregarImagemCache(b, caminho, alvo);
  return b;
}

}  // namespace

TEST(CacheImagens, AcertoEntregaAMesmaImagem) {
  AmbienteImagens amb;
  const QString foto = amb.Gravar("foto.jpg", ImagemPadrao(40, 30));
  const TBitmap a = Carregar(foto), b = Carregar(foto);
  EXPECT_EQ(a.Imagem.cacheKey(), b.Imagem.cacheKey());
  EXPECT_EQ(CacheImagens.Slot(1).Chave(), Chave(foto));
  EXPECT_EQ(CacheImagens.Slot(1).Acessos, 2);
  EXPECT_TRUE(CacheImagens.Slot(2).Chave().isEmpty());
}

TEST(CacheImagens, SubstituiOMenosUsadoEOMenorNumeroEntreIguais) {
  AmbienteImagens amb;
  QStringList fotos;
  for (int i = 1; i <= 7; ++i) fotos << amb.Gravar(QStringLiteral("f%1.bmp").arg(i), ImagemPadrao(i, 2));

  // Six pictures in turn: the sixth takes slot 1; the first is then a miss.
  for (int i = 0; i < 6; ++i) Carregar(fotos[i]);
  EXPECT_EQ(Chaves(),
            (QStringList{Chave(fotos[5]), Chave(fotos[1]), Chave(fotos[2]), Chave(fotos[3]), Chave(fotos[4])}));
  Carregar(fotos[0]);
  EXPECT_EQ(CacheImagens.Slot(1).Chave(), Chave(fotos[0]));
  EXPECT_EQ(CacheImagens.Slot(1).Acessos, 1);

  // A picture used often stays while others come and go.
  ProcEsvaziarCacheImagens();
  for (int i = 0; i < 3; ++i) Carregar(fotos[0]);
  for (int i = 1; i < 7; ++i) Carregar(fotos[i]);
  EXPECT_EQ(CacheImagens.Slot(1).Chave(), Chave(fotos[0]));
  EXPECT_EQ(CacheImagens.Slot(1).Acessos, 3);
  EXPECT_EQ(CacheImagens.Slot(2).Chave(), Chave(fotos[6]));
}

TEST(CacheImagens, ArquivoRegravadoELidoDeNovo) {
  AmbienteImagens amb;
  const QString foto = amb.Gravar("foto.jpg", ImagemPadrao(40, 30));
  const QString antiga = Chave(foto);
  const TBitmap antes = Carregar(foto);
  amb.Gravar("foto.jpg", ImagemPadrao(20, 10));
  AmbienteImagens::Envelhecer(foto, 5);
  const TBitmap depois = Carregar(foto);
  EXPECT_EQ(depois.Natural, QSize(20, 10));
  EXPECT_EQ(CacheImagens.Slot(1).Chave(), antiga);  // the old entry stays until replaced
  EXPECT_EQ(CacheImagens.Slot(2).Chave(), Chave(foto));
  EXPECT_NE(antiga, Chave(foto));

  // Written again within the same second: the key text is the same, the
  // file is not.
  amb.Gravar("foto.jpg", ImagemPadrao(8, 8));
  AmbienteImagens::Envelhecer(foto, 5);
  EXPECT_EQ(Carregar(foto).Natural, QSize(8, 8));

  // Names that differ only in letter case are different files here.
  const QString maiuscula = amb.Gravar("FOTO.jpg", ImagemPadrao(3, 3));
  EXPECT_EQ(Carregar(maiuscula).Natural, QSize(3, 3));
  EXPECT_EQ(Carregar(foto).Natural, QSize(8, 8));
}

TEST(CacheImagens, FotoReduzidaELidaDeNovoParaAlvoMaior) {
  AmbienteImagens amb;
  const QString foto = amb.Gravar("grande.jpg", ImagemPadrao(800, 600));
  const TBitmap pequena = Carregar(foto, {100, 75});
  EXPECT_EQ(pequena.Imagem.size(), QSize(100, 75));
  EXPECT_EQ(pequena.Natural, QSize(800, 600));
  const TBitmap media = Carregar(foto, {400, 300});
  EXPECT_EQ(media.Imagem.size(), QSize(400, 300));
  EXPECT_EQ(CacheImagens.Slot(1).Acessos, 2);
  EXPECT_TRUE(CacheImagens.Slot(2).Chave().isEmpty());
  // The larger one now serves the smaller target too.
  EXPECT_EQ(Carregar(foto, {100, 75}).Imagem.cacheKey(), media.Imagem.cacheKey());
  EXPECT_EQ(Carregar(foto).Imagem.size(), QSize(800, 600));
}

TEST(CacheImagens, DiagnosticoIMG) {
  AmbienteImagens amb;
  const QString foto = amb.Gravar("foto.bmp", ImagemPadrao(4, 4));
  DefinirArgumentosLinhaComando({"/D:IMG"});
  RoteiroMensagens r;
  Carregar(foto);
  Carregar(foto);
  ASSERT_EQ(r->caixas.size(), 2);
  EXPECT_EQ(r->caixas[0].titulo, "Diagnóstico");
  EXPECT_EQ(r->caixas[0].texto, "CHAVE: IMG\r\rGUARDOU NO CACHE !\r\rARQUIVO: \"" + Chave(foto) +
                                    "\"\rINDEXADOR: 1\rACESSOS: 1");
  EXPECT_EQ(r->caixas[1].texto, "CHAVE: IMG\r\rPEGOU DO CACHE !\r\rARQUIVO: \"" + Chave(foto) +
                                    "\"\rINDEXADOR: 1\rACESSOS: 2");
}

TEST(CacheImagens, FecharOProjetoEsvaziaOCache) {
  AmbienteImagens amb;
  Carregar(amb.Gravar("foto.bmp", ImagemPadrao(4, 4)));
  ASSERT_FALSE(CacheImagens.Slot(1).Chave().isEmpty());
  ProcLimparProjeto();
  EXPECT_EQ(Chaves(), QStringList(TCacheImagens::Slots, QString()));
}

// A photo whose pixels were put off for one caller is decoded for the next
// one that needs them, once: the slot keeps the decoded picture. The same
// for a photo decoded ahead with its pixels put off.
TEST(CacheImagens, PixelsAdiadosDecodificadosParaQuemPrecisa) {
  AmbienteImagens amb;
  const QImage origem = ImagemPadrao(40, 30);
  for (const bool adiante : {false, true}) {
    ProcEsvaziarCacheImagens();
    const QString foto = amb.Gravar(adiante ? "adiante.jpg" : "foto.jpg", origem);
    TBitmap inteiro;
    ProcCarregarJpeg(inteiro, foto);
    TBitmap adiado;
    if (adiante) {
      DecodificacaoAdiante.Pedir(foto, {}, 1, true);
      CacheImagens.Carregar(adiado, foto, {}, true);
    } else {
      ProcCarregarImagemCache(adiado, foto, {}, true);
    }
    ASSERT_TRUE(FuncJpegAdiado(adiado.Imagem)) << adiante;
    EXPECT_EQ(adiado.Imagem.size(), QSize(40, 30));
    // Asked for again with the pixels put off: the same undecoded picture.
    TBitmap denovo;
    ProcCarregarImagemCache(denovo, foto, {}, true);
    EXPECT_EQ(denovo.Imagem.cacheKey(), adiado.Imagem.cacheKey());

    const TBitmap comPixels = Carregar(foto);
    EXPECT_FALSE(FuncJpegAdiado(comPixels.Imagem));
    EXPECT_EQ(comPixels.Imagem, inteiro.Imagem) << adiante;
    EXPECT_EQ(CacheImagens.Slot(1).Bitmap.Imagem.cacheKey(), comPixels.Imagem.cacheKey());
    EXPECT_EQ(Carregar(foto).Imagem.cacheKey(), comPixels.Imagem.cacheKey());
    EXPECT_EQ(CacheImagens.Slot(1).Acessos, 4);
  }
}
