// JPEG files through libjpeg: the pixels agree with ImageMagick's reading of
// the same file, reduced decoding picks the reduction the target allows,
// CMYK and grey files read as RGB, damaged files are errors, and the file's
// own bytes stay with a picture decoded untouched.
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstdlib>

#include "AmbienteImagens.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/imagens/LeituraQt.h"
#include "platform/JpegOriginal.h"
#include "support/TestSupport.h"

namespace {

TBitmap Ler(const QString& caminho, QSize alvo = {}, bool adiarPixels = false) {
  TBitmap b;
  ProcCarregarJpeg(b, caminho, alvo, adiarPixels);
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
      // Never decoded beyond 64 megapixels, whatever the target.
      {{16384, 16384}, {0, 0}, 2},
      {{16384, 16384}, {16000, 16000}, 2},
      {{12000, 9000}, {0, 0}, 2},
      {{8000, 8000}, {0, 0}, 1},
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

// A photo decoded reduced by 2, 4 or 8 is the picture that decoding it whole
// and scaling it down gives, within JPEG's loss: same size as the header
// says for the target, no shift, no swapped channels, no lost rows.
TEST(Jpeg, ReduzidaEAInteiraDiminuida) {
  AmbienteImagens amb;
  const QString jpg = amb.Gravar("retrato.jpg", Foto(600, 800));
  const TBitmap inteira = Ler(jpg);
  QFile arquivo(jpg);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const QByteArray dados = arquivo.readAll();
  struct {
    QSize alvo, tamanho;
  } casos[] = {{{300, 400}, {300, 400}}, {{150, 200}, {150, 200}}, {{75, 100}, {75, 100}}, {{76, 100}, {150, 200}}};
  for (const auto& c : casos) {
    const TBitmap r = Ler(jpg, c.alvo);
    ASSERT_EQ(r.Imagem.size(), c.tamanho) << c.alvo.width();
    EXPECT_EQ(r.Natural, QSize(600, 800));
    EXPECT_EQ(FuncTamanhoDecodificadoJpeg(dados, c.alvo), c.tamanho) << c.alvo.width();
    const QImage diminuida = inteira.Imagem.scaled(c.tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Diferenca d = Comparar(r.Imagem, diminuida);
    EXPECT_LE(d.media, 1.5) << c.alvo.width();
    EXPECT_LE(d.maior, 12) << c.alvo.width();
  }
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

namespace {

// The file without its JFIF marker, its three components numbered as
// given (in the frame's header and in the scan's).
QByteArray SemJfif(QByteArray dados, const char* numeros) {
  if (dados.mid(2, 2) == "\xFF\xE0") dados.remove(2, 2 + (uchar(dados[4]) << 8 | uchar(dados[5])));
  const qsizetype quadro = dados.indexOf("\xFF\xC0"), varredura = dados.indexOf("\xFF\xDA");
  for (int i = 0; i < 3; ++i) {
    dados[quadro + 10 + 3 * i] = numeros[i];
    dados[varredura + 5 + 2 * i] = numeros[i];
  }
  return dados;
}

}  // namespace

// The bytes a PDF may hold for the picture: only of a file that any reader
// decodes to these pixels, decoded whole, and only while the picture is the
// one decoded.
TEST(Jpeg, ArquivoProprioSoDaImagemDecodificadaInteira) {
  AmbienteImagens amb;
  const QString origem = amb.Gravar("origem.png", Foto(64, 48));
  struct {
    const char* nome;
    QStringList argumentos;
    const char* numeros;  // components renumbered, the JFIF marker dropped
    QSize alvo;
    bool proprio, cinza;
  } casos[] = {
      {"cor.jpg", {}, nullptr, {}, true, false},
      {"cinza.jpg", {"-colorspace", "Gray"}, nullptr, {}, true, true},
      {"progressiva.jpg", {"-interlace", "JPEG"}, nullptr, {}, true, false},
      {"numerada.jpg", {}, "\1\2\3", {}, true, false},      // YCbCr by its numbers, as any reader takes it
      {"reduzida.jpg", {}, nullptr, {8, 6}, false, false},  // decoded by 8: other pixels
      {"cmyk.jpg", {"-colorspace", "CMYK"}, nullptr, {}, false, false},
      {"rgb.jpg", {}, "RGB", {}, false, false},  // RGB by its letters, a guess of libjpeg's
  };
  for (const auto& c : casos) {
    const QString jpg = amb.Caminho(c.nome);
    ASSERT_TRUE(Convert(QStringList{origem} + c.argumentos + QStringList{"-quality", "90", jpg})) << c.nome;
    QByteArray dados = LerArquivo(jpg);
    if (c.numeros) amb.GravarBytes(c.nome, dados = SemJfif(dados, c.numeros));
    TBitmap b;
    ProcCarregarJpeg(b, jpg, c.alvo);
    const std::optional<TJpegOriginal> proprio = FuncJpegOriginal(b.Imagem);
    ASSERT_EQ(proprio.has_value(), c.proprio) << c.nome;
    if (!proprio) continue;
    EXPECT_EQ(proprio->Dados, dados) << c.nome;
    EXPECT_EQ(QSize(proprio->Largura, proprio->Altura), QSize(64, 48)) << c.nome;
    EXPECT_EQ(proprio->Cinza, c.cinza) << c.nome;
    EXPECT_FALSE(proprio->Marcador.isNull()) << c.nome;

    // A copy that shares the pixels is the same picture; once the pixels
    // change, or are copied, it is another one.
    const QImage copia = b.Imagem;
    EXPECT_TRUE(FuncJpegOriginal(copia).has_value()) << c.nome;
    EXPECT_FALSE(FuncJpegOriginal(b.Imagem.copy()).has_value()) << c.nome;
    EXPECT_FALSE(FuncJpegOriginal(b.Imagem.mirrored()).has_value()) << c.nome;
    QImage mudada = b.Imagem;
    b = {};
    mudada.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_FALSE(FuncJpegOriginal(mudada).has_value()) << c.nome;
  }
}

// Pixels put off: only a file that may stand for itself keeps them off,
// with the same bytes; the pixels made later are those of the whole
// decoding, made once; any other file is decoded as without it.
TEST(Jpeg, PixelsAdiadosSoDoArquivoProprio) {
  AmbienteImagens amb;
  const QString origem = amb.Gravar("origem.png", Foto(64, 48));
  struct {
    const char* nome;
    QStringList argumentos;
    QSize alvo;
    bool adiado;
  } casos[] = {
      {"cor.jpg", {}, {}, true},
      {"meia.jpg", {"-sampling-factor", "2x2"}, {}, true},
      {"cinza.jpg", {"-colorspace", "Gray"}, {}, true},
      {"progressiva.jpg", {"-interlace", "JPEG"}, {}, true},
      {"estranha.jpg", {"-sampling-factor", "4x1"}, {}, false},  // brightness four times the colour across
      {"reduzida.jpg", {}, {8, 6}, false},
      {"cmyk.jpg", {"-colorspace", "CMYK"}, {}, false},
  };
  for (const auto& c : casos) {
    const QString jpg = amb.Caminho(c.nome);
    ASSERT_TRUE(Convert(QStringList{origem} + c.argumentos + QStringList{"-quality", "90", jpg})) << c.nome;
    const TBitmap inteiro = Ler(jpg, c.alvo);
    TBitmap b = Ler(jpg, c.alvo, true);
    EXPECT_EQ(b.Natural, inteiro.Natural) << c.nome;
    EXPECT_EQ(b.Imagem.size(), inteiro.Imagem.size()) << c.nome;
    ASSERT_EQ(FuncJpegAdiado(b.Imagem), c.adiado) << c.nome;
    EXPECT_EQ(FuncJpegOriginal(b.Imagem).has_value(), FuncJpegOriginal(inteiro.Imagem).has_value()) << c.nome;
    const QImage pixels = FuncPixelsJpeg(b.Imagem);
    ASSERT_EQ(pixels.size(), inteiro.Imagem.size()) << c.nome;
    EXPECT_EQ(Comparar(pixels, inteiro.Imagem).maior, 0) << c.nome;
    EXPECT_FALSE(FuncJpegAdiado(pixels)) << c.nome;
    if (!c.adiado) {
      EXPECT_EQ(pixels.cacheKey(), b.Imagem.cacheKey()) << c.nome;
      continue;
    }
    EXPECT_EQ(FuncJpegOriginal(b.Imagem)->Dados, LerArquivo(jpg)) << c.nome;
    // Made once, and still the file's own picture.
    EXPECT_EQ(FuncPixelsJpeg(b.Imagem).cacheKey(), pixels.cacheKey()) << c.nome;
    EXPECT_TRUE(FuncJpegOriginal(pixels).has_value()) << c.nome;
    // The decoded picture outlives the undecoded one.
    b = {};
    EXPECT_EQ(Comparar(pixels, inteiro.Imagem).maior, 0) << c.nome;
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
    // The same error whether the pixels are put off or not.
    for (const bool adiar : {false, true}) {
      try {
        Ler(caminho, {}, adiar);
        ADD_FAILURE() << c.nome << " was read";
      } catch (const ErroImagem& e) {
        EXPECT_FALSE(e.Mensagem().isEmpty()) << c.nome;
        EXPECT_TRUE(e.Mensagem().startsWith(QString::fromUtf8(c.mensagem))) << c.nome << ": " << e.what();
      }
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

namespace {

// PNG's chunk check, so a changed header is still a well-formed one.
quint32 Crc32(const QByteArray& dados) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : dados) {
    crc ^= uchar(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray ComTamanho(const QString& formato, QByteArray dados, quint32 largura, quint32 altura) {
  if (formato == "jpg") {
    for (qsizetype i = 2; i + 9 < dados.size(); i += 2 + (uchar(dados[i + 2]) << 8 | uchar(dados[i + 3])))
      if (uchar(dados[i + 1]) == 0xC0 || uchar(dados[i + 1]) == 0xC2) {
        qToBigEndian(quint16(altura), dados.data() + i + 5);
        qToBigEndian(quint16(largura), dados.data() + i + 7);
        break;
      }
  } else if (formato == "bmp") {
    qToLittleEndian(largura, dados.data() + 18);
    qToLittleEndian(altura, dados.data() + 22);
  } else {  // png: the IHDR chunk right after the signature
    qToBigEndian(largura, dados.data() + 16);
    qToBigEndian(altura, dados.data() + 20);
    qToBigEndian(Crc32(dados.mid(12, 17)), dados.data() + 29);
  }
  return dados;
}

}  // namespace

// A header that claims a size no photo has (65000 x 65000 pixels, 16 GB as a
// picture, in a file of a few hundred bytes) is refused from the header,
// with the size it claims, by every reader; a JPEG whose data end long
// before its claimed rows is an error too, not a picture of grey rows.
TEST(Jpeg, CabecalhosQueMentemOTamanhoSaoRecusados) {
  AmbienteImagens amb;
  for (const QString formato : {"jpg", "bmp", "png"}) {
    SCOPED_TRACE(formato.toStdString());
    const QByteArray verdadeiro = LerArquivo(amb.Gravar("foto." + formato, Foto(32, 24)));
    const QString caminho = amb.GravarBytes("mentira." + formato, ComTamanho(formato, verdadeiro, 65000, 65000));
    try {
      TBitmap b;
      if (formato == "jpg")
        ProcCarregarJpeg(b, caminho, {});
      else
        ProcCarregarImagemQt(b, caminho, formato.toLatin1().constData());
      ADD_FAILURE() << "read as " << b.Imagem.width() << " x " << b.Imagem.height();
    } catch (const ErroImagem& e) {
      EXPECT_TRUE(e.Mensagem().startsWith("Imagem de 65000 x 65000 pixels, acima do limite de ")) << e.what();
    }
  }
  const QString menor = amb.GravarBytes("menor.jpg", ComTamanho("jpg", LerArquivo(amb.Caminho("foto.jpg")), 4000, 3000));
  EXPECT_THROW(Ler(menor), ErroImagem);
}
