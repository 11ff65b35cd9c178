// Pictures decoded ahead on worker threads: what the cache takes from them
// is exactly what reading the file there and then gives (the same pixels,
// the same error), and anything that would differ (another version of the
// file, another reduction) is left to the cache; the memory they hold stays
// within the budget and goes back when they are taken or dropped.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <optional>

#include "engine/imagens/DecodificacaoAdiante.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/imagens/LeituraQt.h"

namespace {

QImage Foto(int largura, int altura) {
  QImage imagem(largura, altura, QImage::Format_RGB32);
  for (int y = 0; y < altura; ++y)
    for (int x = 0; x < largura; ++x) imagem.setPixel(x, y, qRgb(x * 255 / largura, y * 255 / altura, (x ^ y) & 0xFF));
  return imagem;
}

struct Arquivo {
  QString caminho;
  qint64 modificado, tamanho;
};

Arquivo Examinar(const QString& caminho) {
  const QFileInfo info(caminho);
  return {caminho, info.lastModified().toMSecsSinceEpoch(), info.size()};
}

// What the cache reads on the spot: the picture, or the error's message.
struct Leitura {
  TBitmap bitmap;
  QString erro;
};
Leitura LerNaHora(const QString& caminho, QSize alvo) {
  Leitura l;
  try {
    if (caminho.endsWith(".jpg"))
      ProcCarregarJpeg(l.bitmap, caminho, alvo);
    else
      ProcCarregarImagemQt(l.bitmap, caminho, caminho.endsWith(".bmp") ? "bmp" : "png");
  } catch (const ErroImagem& e) {
    l.erro = e.Mensagem();
  }
  return l;
}

// Taken once its worker is done (a request not begun yet is left to the
// cache, which would read the file itself).
std::optional<TImagemAdiante> Tomar(const QString& caminho, QSize alvo) {
  DecodificacaoAdiante.Aguardar();
  const Arquivo a = Examinar(caminho);
  return DecodificacaoAdiante.Tomar(a.caminho, a.modificado, a.tamanho, alvo);
}

class DecodificacaoAdianteTest : public ::testing::Test {
 protected:
  void TearDown() override {
    DecodificacaoAdiante.Esvaziar();
    EXPECT_EQ(DecodificacaoAdiante.MemoriaReservada(), 0);
  }
  QString Gravar(const QString& nome, const QImage& imagem) {
    const QString caminho = dir_.filePath(nome);
    if (nome.endsWith(".jpg"))
      ProcSalvarJpeg(imagem, caminho);
    else
      EXPECT_TRUE(imagem.save(caminho));
    return caminho;
  }
  QString GravarBytes(const QString& nome, const QByteArray& dados) {
    QFile f(dir_.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
    return f.fileName();
  }
  QTemporaryDir dir_;
};

}  // namespace

// Asked for and taken with a target each: the same pixels, natural size and
// error as reading on the spot with the target taken with.
TEST_F(DecodificacaoAdianteTest, TomadaEOQueALeituraNaHoraDaria) {
  const QString jpg = Gravar("foto.jpg", Foto(800, 600));
  const QString bmp = Gravar("foto.bmp", Foto(30, 20));
  const QString png = Gravar("foto.png", Foto(31, 21));
  QFile inteira(Gravar("inteira.jpg", Foto(120, 90)));
  ASSERT_TRUE(inteira.open(QIODevice::ReadOnly));
  const QString truncado = GravarBytes("truncado.jpg", inteira.read(inteira.size() / 2));
  const QString semCabecalho = GravarBytes("sem-cabecalho.jpg", QByteArray("\xFF\xD8\xFF\xE0 truncado", 14));
  const QString bmpCurto = GravarBytes("curto.bmp", QByteArray("BM", 2));
  struct {
    QString caminho;
    QSize pedido, tomado;
    bool usada;
  } casos[] = {
      {jpg, {100, 75}, {100, 75}, true},   // reduced by 8
      {jpg, {100, 75}, {90, 70}, true},    // another target, the same reduction
      {jpg, {100, 75}, {101, 75}, false},  // needs 4: decoded on the spot
      {jpg, {}, {}, true},                 // whole
      {jpg, {400, 300}, {}, false},
      {bmp, {10, 10}, {500, 500}, true},   // read whole whatever the target
      {png, {}, {}, true},
      {truncado, {}, {}, true},            // the same error
      {truncado, {}, {50, 50}, false},     // an error for another target is not handed over
      {semCabecalho, {}, {}, false},       // no size in its header: the cache reads it and tells why
      {bmpCurto, {}, {}, false},
  };
  for (const auto& c : casos) {
    const std::string nome = QFileInfo(c.caminho).fileName().toStdString() + " " +
                             std::to_string(c.pedido.width()) + "->" + std::to_string(c.tomado.width());
    DecodificacaoAdiante.Pedir(c.caminho, c.pedido, 1);
    const std::optional<TImagemAdiante> adiante = Tomar(c.caminho, c.tomado);
    ASSERT_EQ(adiante.has_value(), c.usada) << nome;
    if (!adiante) continue;
    const Leitura naHora = LerNaHora(c.caminho, c.tomado);
    EXPECT_EQ(adiante->Lida, naHora.erro.isEmpty()) << nome;
    EXPECT_EQ(adiante->Erro, naHora.erro) << nome;
    EXPECT_EQ(adiante->Bitmap.Natural, naHora.bitmap.Natural) << nome;
    EXPECT_EQ(adiante->Bitmap.Imagem.format(), naHora.bitmap.Imagem.format()) << nome;
    EXPECT_TRUE(adiante->Bitmap.Imagem == naHora.bitmap.Imagem) << nome;
    EXPECT_EQ(DecodificacaoAdiante.Pedidos(), 0) << nome;
  }
}

// Only a picture file that exists is asked for, once; a file written again
// after it was asked for is another file for the cache, read on the spot.
TEST_F(DecodificacaoAdianteTest, SoOArquivoPedidoEComoFoiPedido) {
  const QString gif = GravarBytes("foto.gif", "GIF89a");
  DecodificacaoAdiante.Pedir(gif, {}, 1);
  DecodificacaoAdiante.Pedir(dir_.filePath("nenhuma.jpg"), {}, 1);
  EXPECT_EQ(DecodificacaoAdiante.Pedidos(), 0);

  const QString jpg = Gravar("foto.jpg", Foto(80, 60));
  DecodificacaoAdiante.Pedir(jpg, {}, 1);
  DecodificacaoAdiante.Pedir(jpg, {}, 2);
  EXPECT_EQ(DecodificacaoAdiante.Pedidos(), 1);
  const Arquivo antes = Examinar(jpg);
  Gravar("foto.jpg", Foto(40, 30));
  QFile f(jpg);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::fromMSecsSinceEpoch(antes.modificado + 5000), QFileDevice::FileModificationTime));
  f.close();
  EXPECT_FALSE(Tomar(jpg, {}).has_value());
  // The old version, if the cache still knew it, is not handed over either:
  // the worker found the file changed under it, or read the new one.
  DecodificacaoAdiante.Aguardar();
  const std::optional<TImagemAdiante> velha = DecodificacaoAdiante.Tomar(jpg, antes.modificado, antes.tamanho, {});
  if (velha) EXPECT_EQ(velha->Bitmap.Natural, QSize(80, 60));
}

// Taking a picture drops what was asked for earlier records and not taken;
// a picture larger than the budget is never decoded ahead, and what is held
// goes back to the budget once taken or dropped.
TEST_F(DecodificacaoAdianteTest, MemoriaLimitadaEDevolvida) {
  const QString a = Gravar("a.jpg", Foto(64, 48)), b = Gravar("b.jpg", Foto(48, 64)), c = Gravar("c.png", Foto(20, 20));
  DecodificacaoAdiante.Pedir(a, {}, 1);
  DecodificacaoAdiante.Pedir(b, {}, 2);
  DecodificacaoAdiante.Pedir(c, {}, 2);
  EXPECT_EQ(DecodificacaoAdiante.Pedidos(), 3);
  EXPECT_GT(DecodificacaoAdiante.MemoriaReservada(), 0);
  EXPECT_LE(DecodificacaoAdiante.MemoriaReservada(), TDecodificacaoAdiante::Memoria);
  ASSERT_TRUE(Tomar(b, {}).has_value());
  EXPECT_EQ(DecodificacaoAdiante.Pedidos(), 1);  // c, of the same record, stays
  EXPECT_FALSE(Tomar(a, {}).has_value());
  ASSERT_TRUE(Tomar(c, {}).has_value());
  EXPECT_EQ(DecodificacaoAdiante.MemoriaReservada(), 0);

  // 4200 x 4200 pixels take 70 MB once decoded whole, beyond the budget; a
  // quarter of it fits.
  QImage grande(4200, 4200, QImage::Format_RGB32);
  grande.fill(qRgb(90, 120, 150));
  const QString g = Gravar("grande.jpg", grande);
  grande = QImage();
  DecodificacaoAdiante.Pedir(g, {}, 3);
  EXPECT_FALSE(Tomar(g, {}).has_value());
  DecodificacaoAdiante.Pedir(g, {2100, 2100}, 4);
  const std::optional<TImagemAdiante> metade = Tomar(g, {2100, 2100});
  ASSERT_TRUE(metade.has_value());
  EXPECT_EQ(metade->Bitmap.Imagem.size(), QSize(2100, 2100));
  EXPECT_EQ(DecodificacaoAdiante.MemoriaReservada(), 0);
}
