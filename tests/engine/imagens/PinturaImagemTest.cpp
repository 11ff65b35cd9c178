// Painting a bitmap into a component's rectangle: Windows' raster
// operations by their definitions, transparency, the paint methods and when
// they apply, one embedded picture in a PDF however many labels show it,
// and a photo whose pixels were put off painted as if decoded.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "AmbienteImagens.h"
#include "engine/ambiente/Shell.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/EfeitosBitmap.h"
#include "engine/imagens/Jpeg.h"
#include "engine/imagens/PinturaImagem.h"
#include "platform/JpegOriginal.h"
#include "platform/PaginaGravada.h"
#include "support/TestSupport.h"

namespace {

constexpr quint32 S = 0x33CCAA;  // source pixel
constexpr quint32 D = 0x0FF055;  // what was there
constexpr quint32 P = 0xFFFFFF;  // the canvas brush: white
constexpr quint32 M = 0xFFFFFF;

QImage Pintar(const QImage& bitmap, QSize tamanho, quint32 fundo, const TComponenteEfeitos& efeitos,
              bool impressora, QRect destino = {}) {
  QImage alvo(tamanho, QImage::Format_RGB32);
  alvo.fill(QColor(QRgb(fundo)));
  QPainter p(&alvo);
  ProcCopyRectFunction(p, bitmap, destino.isNull() ? QRect(QPoint(0, 0), tamanho) : destino, efeitos, impressora);
  p.end();
  return alvo;
}

QImage Pixel(quint32 cor) {
  QImage i(1, 1, QImage::Format_RGB32);
  i.setPixel(0, 0, QRgb(cor) | 0xFF000000u);
  return i;
}

}  // namespace

TEST(PinturaImagem, OperacoesRasterDoWindows) {
  struct {
    int codigo;
    const char* nome;
    quint32 resultado;
  } casos[] = {
      {0, "Padrão", S},
      {1, "Blackness", 0},
      {2, "DstInvert", ~D & M},
      {3, "MergeCopy", P & S},
      {4, "MergePaint", (~S | D) & M},
      {5, "NotSrcCopy", ~S & M},
      {6, "NotSrcErase", ~(S | D) & M},
      {7, "PatCopy", P},
      {8, "PatInvert", (P ^ D) & M},
      {9, "PatPaint", (P | ~S | D) & M},
      {10, "SrcAnd", S & D},
      {11, "SrcCopy", S},
      {12, "SrcErase", S & ~D & M},
      {13, "SrcInvert", S ^ D},
      {14, "SrcPaint", S | D},
      {15, "Whiteness", M},
      {16, "", S},  // any other code copies
  };
  for (const auto& c : casos) {
    TComponenteEfeitos efeitos;
    efeitos.CopyMode = quint8(c.codigo);
    EXPECT_EQ(FuncNomeOperacaoRaster(c.codigo), QString::fromUtf8(c.nome));
    for (int metodo : {0, 3}) {
      efeitos.Metodo = quint8(metodo);
      const QImage r = Pintar(Pixel(S), {1, 1}, D, efeitos, true);
      EXPECT_EQ(r.pixel(0, 0) & M, c.resultado) << c.nome << " method " << metodo;
    }
  }
  EXPECT_FALSE(FuncOperacaoRasterUsaFundo(0));
  EXPECT_TRUE(FuncOperacaoRasterUsaFundo(10));
}

TEST(PinturaImagem, CorTransparenteNaoEPintada) {
  // Red (Windows 0x0000FF) is transparent; the blue pixel is painted.
  QImage bitmap(2, 1, QImage::Format_RGB32);
  bitmap.setPixel(0, 0, qRgb(255, 0, 0));
  bitmap.setPixel(1, 0, qRgb(0, 0, 255));
  TComponenteEfeitos efeitos;
  efeitos.Transparente = true;
  efeitos.TransparenteCor = 0x0000FF;
  for (int metodo : {0, 2, 4}) {
    efeitos.Metodo = quint8(metodo);
    const QImage r = Pintar(bitmap, {2, 1}, 0x00FF00, efeitos, true);
    EXPECT_EQ(r.pixel(0, 0), qRgb(0, 255, 0)) << metodo;
    EXPECT_EQ(r.pixel(1, 0), qRgb(0, 0, 255)) << metodo;
  }
  // "Função Windows" copies the bits as they are.
  efeitos.Metodo = 3;
  EXPECT_EQ(Pintar(bitmap, {2, 1}, 0x00FF00, efeitos, true).pixel(0, 0), qRgb(255, 0, 0));
}

TEST(PinturaImagem, MetodosValemNaImpressoraOuComVID) {
  // Copying pixels samples (i * 3 div 6, j * 2 div 4) of a 3 x 2 bitmap.
  const QImage bitmap = ImagemPadrao(3, 2);
  QImage esperada(6, 4, QImage::Format_RGB32);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 6; ++i) esperada.setPixel(i, j, bitmap.pixel(i * 3 / 6, j * 2 / 4));
  TComponenteEfeitos pixels;
  pixels.Metodo = 2;
  const TComponenteEfeitos padrao;
  EXPECT_TRUE(MesmosPixels(Pintar(bitmap, {6, 4}, 0, pixels, true), esperada));
  // On the screen method 2 draws as method 0, unless the command line asks.
  EXPECT_TRUE(MesmosPixels(Pintar(bitmap, {6, 4}, 0, pixels, false), Pintar(bitmap, {6, 4}, 0, padrao, false)));
  EXPECT_FALSE(MesmosPixels(Pintar(bitmap, {6, 4}, 0, padrao, false), esperada));
  DefinirArgumentosLinhaComando({"/D:VID"});
  EXPECT_TRUE(MesmosPixels(Pintar(bitmap, {6, 4}, 0, pixels, false), esperada));
  RestaurarArgumentosLinhaComando();

  // "Caracter Texto" writes an asterisk per pixel, in the pixel's colour.
  TComponenteEfeitos caracteres;
  caracteres.Metodo = 1;
  const QImage r = Pintar(Pixel(0xFF0000), {12, 12}, 0xFFFFFF, caracteres, true);
  int vermelhos = 0, outros = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const QRgb p = r.pixel(x, y);
      if (p == qRgb(255, 255, 255)) continue;
      (qRed(p) == 255 && qGreen(p) == qBlue(p) ? vermelhos : outros) += 1;
    }
  EXPECT_GT(vermelhos, 0);
  EXPECT_EQ(outros, 0);
  // Only inside the rectangle.
  const QImage fora = Pintar(Pixel(0xFF0000), {12, 12}, 0xFFFFFF, pixels, true, QRect(2, 3, 4, 5));
  EXPECT_EQ(fora.pixel(1, 3), qRgb(255, 255, 255));
  EXPECT_EQ(fora.pixel(2, 3), qRgb(255, 0, 0));
  EXPECT_EQ(fora.pixel(5, 7), qRgb(255, 0, 0));
  EXPECT_EQ(fora.pixel(6, 8), qRgb(255, 255, 255));
  EXPECT_EQ(FuncNomeMetodoPintura(4), "MoveTo / LineTo");
}

TEST(PinturaImagem, BitmapVazioEErroInterno) {
  RoteiroMensagens r;
  const QImage intacta = Pintar(QImage(), {2, 2}, 0x123456, {}, true);
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].texto,
            QStringLiteral("ENTRE EM CONTATO COM SUPORTE TÉCNICO !\r\rERRO: ProcCopyRectFunction:WBitMap.Empty"));
  EXPECT_EQ(intacta.pixel(1, 1), qRgb(0x12, 0x34, 0x56));
}

TEST(PinturaImagem, PdfGuardaAFotoUmaVez) {
  AmbienteImagens amb;
  const QString foto = amb.Gravar("foto.jpg", ImagemPadrao(120, 90));
  QBuffer saida;
  saida.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&saida);
    pdf.setResolution(300);
    QPainter p(&pdf);
    TComponenteEfeitos efeitos;
    efeitos.Rotacao = 1;
    for (int pagina = 0; pagina < 20; ++pagina) {
      if (pagina) pdf.newPage();
      TBitmap b;
      ProcCarregarImagemCache(b, foto, {354, 472});
      ProcEfeitosBitmap(b, efeitos.Rotacao, efeitos.RotacaoMetodo, efeitos.Espelho);
      ProcCopyRectFunction(p, b.Imagem, QRect(100, 100, 354, 472), efeitos, true);
    }
  }
  EXPECT_EQ(saida.data().count("/Subtype /Image"), 1);
}

// A photo whose pixels were put off is painted with the pixels of its whole
// decoding wherever they are read: on a canvas, turned, through a
// transparent colour on a page recorder, and when the recorded page is drawn
// again on a device that does not take the file itself. Only a direct copy
// onto a recorder keeps them off.
TEST(PinturaImagem, PixelsAdiadosPintadosComoDecodificados) {
  AmbienteImagens amb;
  const QString foto = amb.Gravar("foto.jpg", ImagemPadrao(40, 30));
  const auto ler = [&](bool adiar) {
    TBitmap b;
    ProcCarregarJpeg(b, foto, {}, adiar);
    return b;
  };
  const TBitmap inteiro = ler(false);
  TComponenteEfeitos direta, transparente;
  transparente.Transparente = true;
  transparente.TransparenteCor = 0x00FFFFFF;

  // On a canvas.
  for (const TComponenteEfeitos& efeitos : {direta, transparente}) {
    const TBitmap adiado = ler(true);
    ASSERT_TRUE(FuncJpegAdiado(adiado.Imagem));
    EXPECT_EQ(Pintar(adiado.Imagem, {80, 60}, D, efeitos, true), Pintar(inteiro.Imagem, {80, 60}, D, efeitos, true))
        << efeitos.Transparente;
  }
  // Turned.
  TBitmap girado = ler(true), giradoInteiro = inteiro;
  ProcEfeitosBitmap(girado, 1, 0, 0);
  ProcEfeitosBitmap(giradoInteiro, 1, 0, 0);
  EXPECT_FALSE(FuncJpegAdiado(girado.Imagem));
  EXPECT_EQ(girado.Imagem, giradoInteiro.Imagem);

  // On a page recorder, drawn again on a picture.
  for (const TComponenteEfeitos& efeitos : {direta, transparente}) {
    QImage modelo(80, 60, QImage::Format_RGB32);
    TGravadorPagina gravador(modelo);
    {
      QPainter p(&gravador);
      ProcCopyRectFunction(p, ler(true).Imagem, QRect(0, 0, 80, 60), efeitos, true);
    }
    QImage novamente(80, 60, QImage::Format_RGB32);
    novamente.fill(QColor(QRgb(D)));
    bool adiadaNaGravacao = false;
    {
      QPainter p(&novamente);
      ProcReproduzirPagina(*gravador.Retirar(), p, [&](const QRectF&, const QImage& imagem) {
        adiadaNaGravacao = FuncJpegAdiado(imagem);
        return false;
      });
    }
    EXPECT_EQ(adiadaNaGravacao, !efeitos.Transparente);
    EXPECT_EQ(novamente, Pintar(inteiro.Imagem, {80, 60}, D, efeitos, true)) << efeitos.Transparente;
  }
}
