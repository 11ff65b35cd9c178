// A picture of the live window, for people to look at: written to the build
// folder's screenshots, after checking that it shows the test pattern where
// the video goes.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include "fenwisp/FormPrincipal.h"
#include "fenwisp/VideoCap.h"
#include "platform/IniFile.h"
#include "platform/video/FonteTeste.h"

using namespace fenwisp;

namespace {

TEST(ImagemJanela, JanelaAoVivoComOPadraoDeTeste) {
  QTemporaryDir dir;
  IniFile ini(dir.filePath("fenwisp.ini"));
  ini.WriteString("Geral", "DriverName", DescricaoFonteTeste());
  ASSERT_TRUE(ini.UpdateFile());
  TFormPrincipal janela(CriarCatalogoTeste({{0, DescricaoFonteTeste(), {}}}),
                        {dir.filePath("fenwisp.bmp"), dir.filePath("fenwisp.ini")});
  int quadros = 0;
  janela.VideoCap->OnFrameCallback = [&](TVideoCap&, const QImage&) { ++quadros; };
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  // A few preview frames, so the square has moved off its first place.
  QTRY_VERIFY_WITH_TIMEOUT(quadros >= 12, 20000);
  const QImage imagem = janela.grab().toImage();
  ASSERT_EQ(imagem.size(), janela.size());

  // Each colour bar where the video area shows it.
  const QRect video(janela.VideoCap->mapTo(&janela, QPoint(0, 0)), janela.VideoCap->size());
  for (int barra = 0; barra < 7; ++barra) {
    const QPoint p(video.x() + video.width() * (2 * barra + 1) / 14, video.y() + video.height() / 3);
    EXPECT_EQ(imagem.pixel(p) & 0xFFFFFF, CorBarraTeste(barra) & 0xFFFFFF) << "bar " << barra;
  }
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR)));
  ASSERT_TRUE(imagem.save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/fenwisp.png")));
}

}  // namespace
