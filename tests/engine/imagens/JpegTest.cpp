// JPEG files through libjpeg: the pixels agree with ImageMagick's reading of
// the same file, reduced decoding picks the reduction the target allows,
// CMYK and grey files read as RGB, and damaged files are errors.
#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <cstdlib>

#include "AmbienteImagens.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/Jpeg.h"
#include "support/TestSupport.h"

namespace {

TBitmap Ler(const QString& caminho, QSize alvo = {}) {
  TBitmap b;
  ProcCarregarJpeg(b, caminho, alvo);
  return b;
}

// How far two pictures of the same size are apart, channel by channel.
struct Diferenca {
  int maior = 0;
  double media = 0;
};

Diferenca Comparar(const QImage& a, const QImage& b) {
  Diferenca d;
  double soma = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      for (int canal : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) {
        d.maior = std::max(d.maior, canal);
        soma += canal;
      }
    }
  d.media = soma / (3.0 * a.width() * a.height());
  return d;
}

// A photo-like picture: smooth shades.
QImage Foto(int largura, int altura) {
  QImage imagem(largura, altura, QImage::Format_RGB32);
  for (int y = 0; y < altura; ++y)
    for (int x = 0; x < largura; ++x)
      imagem.setPixel(x, y, qRgb(x * 255 / largura, y * 255 / altura,
                                 int(128 + 100 * std::sin(x / 15.0) * std::cos(y / 20.0))));
  return imagem;
}

}  // namespace

TEST(Jpeg, ReducaoConformeOAlvo) {
  struct {
    QSize natural, alvo;
    int reducao;
  } casos[] = {
      {{3000, 4000}, {354, 472}, 8},  // 30 x 40 mm at 300 dpi
      {{3000, 4000}, {376, 0}, 4},    // 3000 / 8 = 375 is too small
      {{3000, 4000}, {0, 501}, 4},
      {{3000, 4000}, {1500, 2000}, 2},
      {{3000, 4000}, {1501, 10}, 1},
      {{3000, 4000}, {0, 0}, 1},      // no target: full size
      {{801, 601}, {101, 76}, 8},     // sides rounded up
      {{801, 601}, {101, 77}, 4},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncReducaoJpeg(c.natural, c.alvo), c.reducao) << c.alvo.width();
}

TEST(Jpeg, PixelsComoImageMagickOsLe) {
  AmbienteImagens amb;
  const QString jpg = amb.Gravar("foto.jpg", Foto(801, 601));
  const QString png = amb.Caminho("foto.png");
  ASSERT_TRUE(Convert({jpg, "PNG24:" + png}));
  const TBitmap b = Ler(jpg);
  EXPECT_EQ(b.Natural, QSize(801, 601));
  EXPECT_EQ(b.Imagem.format(), QImage::Format_RGB32);
  EXPECT_TRUE(MesmosPixels(b.Imagem, QImage(png)));
  EXPECT_LE(Comparar(b.Imagem, Foto(801, 601)).media, 2.0);  // what was written, within JPEG's loss

  // Reduced by 8: ImageMagick asks libjpeg for the same reduction (its size
  // hint must be at most 801 / 8 wide).
  const QString reduzido = amb.Caminho("reduzido.png");
  ASSERT_TRUE(Convert({"-define", "jpeg:size=100x75", jpg, "PNG24:" + reduzido}));
  const TBitmap r = Ler(jpg, {101, 76});
  EXPECT_EQ(r.Imagem.size(), QSize(101, 76));
  EXPECT_EQ(r.Natural, QSize(801, 601));
  EXPECT_TRUE(MesmosPixels(r.Imagem, QImage(reduzido)));
}

TEST(Jpeg, CmykECinzaViramRgb) {
  AmbienteImagens amb;
  const QString origem = amb.Gravar("origem.png", Foto(64, 48));
  struct {
    const char* nome;
    QStringList argumentos;
    int tolerancia;
  } casos[] = {
      {"cinza.jpg", {"-colorspace", "Gray"}, 0},
      {"cmyk.jpg", {"-colorspace", "CMYK"}, 2},
  };
  for (const auto& c : casos) {
    const QString jpg = amb.Caminho(c.nome);
    ASSERT_TRUE(Convert(QStringList{origem} + c.argumentos + QStringList{"-quality", "95", jpg}));
    const QString png = jpg + ".png";
    ASSERT_TRUE(Convert({jpg, "-colorspace", "sRGB", "PNG24:" + png}));
    const TBitmap b = Ler(jpg);
    ASSERT_EQ(b.Imagem.size(), QSize(64, 48)) << c.nome;
    EXPECT_LE(Comparar(b.Imagem, QImage(png).convertToFormat(QImage::Format_RGB32)).maior, c.tolerancia) << c.nome;
  }
}

TEST(Jpeg, ArquivosDanificadosSaoErros) {
  AmbienteImagens amb;
  const QString bom = amb.Gravar("bom.jpg", Foto(64, 48));
  const QByteArray dados = LerArquivo(bom);
  struct {
    const char* nome;
    QByteArray conteudo;
    const char* mensagem;  // the start of libjpeg's message
  } casos[] = {
      {"metade.jpg", dados.left(dados.size() / 2), "Premature end of JPEG file"},
      {"cabecalho.jpg", dados.left(300), "Premature end of JPEG file"},
      {"vazio.jpg", QByteArray(), ""},
      {"texto.jpg", "não é JPEG", "Not a JPEG file"},
  };
  for (const auto& c : casos) {
    const QString caminho = amb.GravarBytes(c.nome, c.conteudo);
    try {
      Ler(caminho);
      ADD_FAILURE() << c.nome << " was read";
    } catch (const ErroImagem& e) {
      EXPECT_FALSE(e.Mensagem().isEmpty()) << c.nome;
      EXPECT_TRUE(e.Mensagem().startsWith(QString::fromUtf8(c.mensagem))) << c.nome << ": " << e.what();
    }
  }
  EXPECT_THROW(Ler(amb.Caminho("falta.jpg")), ErroImagem);
}

TEST(Jpeg, GravacaoSubstituiSoQuandoCompleta) {
  AmbienteImagens amb;
  const QString jpg = amb.Gravar("foto.jpg", Foto(32, 24));
  const QByteArray antes = LerArquivo(jpg);
  EXPECT_THROW(ProcSalvarJpeg(QImage(), jpg), ErroImagem);
  EXPECT_EQ(LerArquivo(jpg), antes);
  EXPECT_THROW(ProcSalvarJpeg(Foto(4, 4), amb.Caminho("nao/existe/foto.jpg")), ErroImagem);

  // Qualities: a higher one keeps the picture closer.
  ProcSalvarJpeg(Foto(64, 48), jpg, 30);
  const double baixa = Comparar(Ler(jpg).Imagem, Foto(64, 48)).media;
  ProcSalvarJpeg(Foto(64, 48), jpg, 100);
  EXPECT_LT(Comparar(Ler(jpg).Imagem, Foto(64, 48)).media, baixa);
}
