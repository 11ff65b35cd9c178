// The treatment window driven with the mouse offscreen: a crop drawn with
// "3 x 4" stays in proportion and inside the picture, OK writes the crop at
// the field's size, OK without a change leaves the file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "designer/captura/FormTratarImagem.h"
#include "engine/imagens/CacheImagens.h"
#include "production/captura/EstadoCaptura.h"
#include "support/TestSupport.h"

namespace {

class TratarImagemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QImage imagem(640, 480, QImage::Format_RGB32);
    // Red grows with x from 0 to 254 and green with y, so the top-left pixel has red 0, which the
    // brightness check relies on.
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) imagem.setPixel(x, y, qRgb(x * 255 / 640, y * 255 / 480, 90));
    origem = dir.filePath("FOTO.bmp");
    ASSERT_TRUE(imagem.save(origem));
    cfg.SimetriaTipo = 3;
    cfg.Tamanho = 1;
    cfg.LarAlt = 300;
    // The same path is passed twice, so OK writes over the file that was loaded and the tests read
    // the result back from origem.
    janela.Preparar(origem, origem, "Foto", cfg);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  }
  // The picture cache is global and outlives the fixture, so it is emptied before the next test.
  void TearDown() override { ProcEsvaziarCacheImagens(); }

  void Arrastar(QPoint de, QPoint para) {
    QWidget* caixa = janela.PaintBoxTratarImagem;
    QTest::mousePress(caixa, Qt::LeftButton, {}, de);
    // Four even steps, the last one landing on para, so the window gets mouse moves between press
    // and release as in a real drag.
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(caixa, de + (para - de) * i / 4);
    QTest::mouseRelease(caixa, Qt::LeftButton, {}, para);
  }

  void Guardar(const char* nome) {
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    janela.grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/%1.png").arg(QLatin1String(nome)));
  }

  // Members are destroyed in reverse order: the window goes first, while its message script and
  // folder still exist.
  QTemporaryDir dir;
  QString origem;
  TCampoImagem cfg;
  RoteiroMensagens roteiro;
  TFormTratarImagem janela;
};

}  // namespace

TEST_F(TratarImagemTest, RecorteArrastadoFicaEmProporcaoEDentroDaImagem) {
  EXPECT_EQ(janela.windowTitle(), "Tratar Imagem - Foto");
  const QSize caixa = janela.PaintBoxTratarImagem->size();
  EXPECT_EQ(caixa, QSize(396, 297));
  // A new crop drawn far past the bottom-right corner, then moved beyond the
  // right edge by its inside, then grown by handle 4.
  Arrastar({100, 40}, {600, 500});
  // The first round checks the drawn crop and then drags its centre by (240, 10); the second has
  // de equal to para, so it checks the moved crop and drags nothing.
  for (const auto& [de, para] : {std::pair{QPoint(150, 150), QPoint(390, 160)}, std::pair{QPoint(0, 0), QPoint(0, 0)}}) {
    const QRect r = janela.Recorte();
    EXPECT_TRUE(janela.RecorteExiste());
    EXPECT_TRUE(QRect(QPoint(), caixa).contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    // At 3:4 four widths equal three heights; the tolerance of 4 allows one pixel of width, as
    // with 151 x 200 giving 604 against 600.
    EXPECT_NEAR(r.width() * 4.0, r.height() * 3.0, 4.0);
    if (de != para) Arrastar(r.center(), r.center() + (para - de));
  }
  // The pull of 60 left and 30 up is not in 3:4 itself, so the window has to correct it to keep
  // the proportion.
  Arrastar(janela.Recorte().bottomRight(), janela.Recorte().bottomRight() + QPoint(-60, -30));
  const QRect r = janela.Recorte();
  EXPECT_TRUE(QRect(QPoint(), caixa).contains(r));
  EXPECT_NEAR(r.width() * 4.0, r.height() * 3.0, 4.0);
  Guardar("tratar-imagem-recorte");

  janela.ButtonOkClick();
  EXPECT_EQ(janela.Resultado(), TResultadoTratamento::Ok);
  const QSize gravado = QImageReader(origem).size();
  EXPECT_EQ(gravado.width(), 300);
  EXPECT_NEAR(gravado.height(), 400, 3) << "the crop's own 3:4, at width 300";
}

TEST_F(TratarImagemTest, OkSemMudancaNaoTocaNoArquivo) {
  const QByteArray antes = LerArquivo(origem);
  janela.ButtonOkClick();
  EXPECT_EQ(janela.Resultado(), TResultadoTratamento::Ok);
  EXPECT_EQ(LerArquivo(origem), antes);
  EXPECT_FALSE(janela.ButtonDesfazer->isEnabled());
}

TEST_F(TratarImagemTest, RotacaoSemRecorteNaoConfirmaEAjustesMudamOsBytes) {
  janela.TrackBarRotacao->setValue(3);
  EXPECT_EQ(janela.LabelRotacao->text(), "Rotação +3");
  janela.ButtonOkClick();
  EXPECT_EQ(roteiro.Textos(), QStringList{"RECORTE IMAGEM !"});
  EXPECT_TRUE(janela.isVisible());
  // Undone before the slider moves, so the pixel below is judged on brightness alone.
  janela.ButtonDesfazerClick();
  janela.TrackBarBrilho->setValue(20);
  EXPECT_EQ(qRed(janela.Trabalho().pixel(0, 0)), 200) << "0 goes 200/255 of the way to 255";
  // Set by hand so that the confirmed crop has a pending mark to clear.
  ProcDefinirRecortePendente("Foto", true);
  Arrastar({10, 10}, {100, 200});
  janela.ButtonOkClick();
  EXPECT_FALSE(FuncRecortePendente("Foto"));
  EXPECT_EQ(QImageReader(origem).size().width(), 300);
}
