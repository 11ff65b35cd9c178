// The frame saved as a device-independent bitmap, read back by an
// independent reader.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/video/FonteTeste.h"
#include "platform/video/GravacaoDib.h"
#include "support/LeitorBmp.h"
#include "support/TestSupport.h"

namespace {

TEST(GravacaoDib, BmpDe24BitsQueOutroLeitorLe) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath("foto.bmp");
  // An odd width makes the rows need padding to four bytes.
  const QImage quadro = QuadroTeste(QSize(701, 300), 0, 0);
  QString erro;
  ASSERT_TRUE(GravarDib(quadro, arquivo, &erro)) << erro.toStdString();
  // The first three points fall in bars 0, 6 and 3, and the last on the white square in the band
  // below. Row 10 would land in that band if the rows were stored upside down, so the blue of bar
  // 6 also checks their order.
  const auto lido = LerBmpExterno(arquivo, {{50, 10}, {650, 10}, {350, 224}, {5, 260}});
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(lido->erro, QString());
  // A row of 701 pixels takes 2103 bytes, padded to 2104.
  EXPECT_EQ(lido->largura, 701);
  EXPECT_EQ(lido->altura, 300);
  EXPECT_EQ(lido->bits, 24);
  // In a BMP header, compression 0 means plain uncompressed pixels.
  EXPECT_EQ(lido->compressao, 0);
  EXPECT_EQ(lido->pixels, (QStringList{Hex(CorBarraTeste(0)), Hex(CorBarraTeste(6)), Hex(CorBarraTeste(3)), "ffffff"}));
  // Nothing is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"foto.bmp"});
}

TEST(GravacaoDib, SubstituiUmLinkSemSeguiLo) {
  QTemporaryDir dir;
  const QString alvo = dir.filePath("alheio.txt");
  ASSERT_TRUE(GravarArquivo(alvo, "intocado"));
  const QString arquivo = dir.filePath("foto.bmp");
  // The link carries the very name to be saved, so a writer that followed it would overwrite
  // alheio.txt. The checks below want the old text intact and a plain file with the new picture
  // under the link's name.
  ASSERT_TRUE(QFile::link(alvo, arquivo));
  ASSERT_TRUE(GravarDib(QuadroTeste(QSize(16, 12), 0, 0), arquivo));
  EXPECT_EQ(LerArquivo(alvo), QByteArray("intocado"));
  EXPECT_FALSE(QFileInfo(arquivo).isSymLink());
  EXPECT_EQ(LerBmpExterno(arquivo)->largura, 16);
}

TEST(GravacaoDib, FalhaDizPorqueENaoDeixaNada) {
  QTemporaryDir dir;
  QString erro;
  // The folder "falta" does not exist, so the file cannot be created.
  EXPECT_FALSE(GravarDib(QuadroTeste(QSize(16, 12), 0, 0), dir.filePath("falta/foto.bmp"), &erro));
  EXPECT_FALSE(erro.isEmpty());
  // Here the folder is fine and the picture is null, which must be refused before a file appears.
  EXPECT_FALSE(GravarDib(QImage(), dir.filePath("foto.bmp"), &erro));
  EXPECT_FALSE(erro.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
