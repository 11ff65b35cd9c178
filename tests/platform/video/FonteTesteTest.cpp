// The synthetic capture device and the choice of devices by the environment.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/video/CatalogoVideo.h"
#include "platform/video/FonteTeste.h"
#include "support/TestSupport.h"

namespace {

TEST(FonteTeste, BarrasEQuadradoQueAnda) {
  const QImage q0 = QuadroTeste(QSize(700, 400), 0, 0);
  ASSERT_EQ(q0.size(), QSize(700, 400));
  // Seven bars across 700 pixels are 100 wide each, so barra * 100 + 50 samples the middle of a
  // bar: column 50 for bar 0, column 650 for bar 6.
  for (int barra = 0; barra < 7; ++barra) EXPECT_EQ(q0.pixel(barra * 100 + 50, 150), CorBarraTeste(barra)) << barra;
  EXPECT_EQ(CorBarraTeste(0), qRgb(255, 255, 255));
  EXPECT_EQ(CorBarraTeste(6), qRgb(0, 0, 255));
  // The band below the bars: black, with the white square at 8 pixels a frame.
  EXPECT_EQ(q0.pixel(10, 350), qRgb(255, 255, 255));
  EXPECT_EQ(q0.pixel(300, 350), qRgb(0, 0, 0));
  // Five frames at 8 pixels each move the square by 40, so column 0 is black and column 45 lies
  // inside the square.
  const QImage q5 = QuadroTeste(QSize(700, 400), 0, 5);
  EXPECT_EQ(q5.pixel(0, 350), qRgb(0, 0, 0));
  EXPECT_EQ(q5.pixel(45, 350), qRgb(255, 255, 255));
  // The second input: grey steps from white to black.
  const QImage cinza = QuadroTeste(QSize(700, 400), 1, 0);
  EXPECT_EQ(cinza.pixel(50, 150), qRgb(255, 255, 255));
  EXPECT_EQ(cinza.pixel(650, 150), qRgb(0, 0, 0));
  // The fourth of the seven steps lies between white and black; its exact level is left open here.
  EXPECT_EQ(qRed(cinza.pixel(350, 150)), qGreen(cinza.pixel(350, 150)));
}

TEST(FonteTeste, CapturaUmQuadroEVoltaAoQueEstava) {
  // The test keeps its own pointer to the state, and the size set through it before the source
  // exists is the size of the frames that come out.
  auto estado = std::make_shared<EstadoFonteTeste>();
  estado->tamanho = QSize(320, 240);
  const auto fonte = CriarFonteTeste(estado);
  QImage quadro;
  FalhaVideo falha;
  // Stopped: started for the frame and stopped again.
  ASSERT_TRUE(fonte->CapturarQuadro(&quadro, 1000, &falha)) << falha.texto.toStdString();
  EXPECT_FALSE(fonte->Ativa());
  EXPECT_EQ(quadro, QuadroTeste(QSize(320, 240), 0, 0));
  // Flowing: it stays so, and each frame is the next one.
  ASSERT_TRUE(fonte->Iniciar(&falha));
  ASSERT_EQ(fonte->UltimoQuadro(&quadro, &falha), FonteVideo::Leitura::Quadro);
  ASSERT_TRUE(fonte->CapturarQuadro(&quadro, 1000, &falha));
  EXPECT_TRUE(fonte->Ativa());
  // Frame 1 fits a count that begins again with Iniciar: UltimoQuadro takes frame 0 and this
  // capture takes the one after it, whatever the one-off capture above delivered.
  EXPECT_EQ(quadro, QuadroTeste(QSize(320, 240), 0, 1));
  fonte->Parar();
  // Once stopped, the source reports a failure instead of handing out the last picture again.
  EXPECT_EQ(fonte->UltimoQuadro(&quadro, &falha), FonteVideo::Leitura::Falha);
}

TEST(FonteTeste, OCatalogoGuardaOFormatoEntreAberturas) {
  // Slot 3 is given twice on purpose: the first entry keeps it, so "Um" is found below and
  // "Repetido" is not.
  const auto catalogo = CriarCatalogoTeste({{3, "Um", {}}, {3, "Repetido", {}}, {12, "Fora", {}}});
  EXPECT_FALSE(catalogo->Driver(0).has_value());
  ASSERT_TRUE(catalogo->Driver(3).has_value());
  EXPECT_EQ(catalogo->Driver(3)->descricao, "Um");
  FalhaVideo falha;
  {
    const auto fonte = catalogo->Abrir(3, &falha);
    ASSERT_NE(fonte, nullptr);
    EXPECT_TRUE(fonte->Tamanhos().contains(QSize(320, 240)));
    ASSERT_TRUE(fonte->DefinirTamanho(QSize(320, 240), &falha));
    ASSERT_TRUE(fonte->DefinirEntrada(1, &falha));
    // Input 2 is refused, and the refusal leaves the earlier choice alone: the source opened next
    // still reports input 1.
    EXPECT_FALSE(fonte->DefinirEntrada(2, &falha));
  }
  // The first source was destroyed at the end of the block, so the size and input read from this
  // one must have been kept outside it, by the catalogue.
  const auto outra = catalogo->Abrir(3, &falha);
  ASSERT_NE(outra, nullptr);
  EXPECT_EQ(outra->Tamanho(), QSize(320, 240));
  EXPECT_EQ(outra->Entrada(), 1);
  EXPECT_EQ(catalogo->Abrir(0, &falha), nullptr);
}

TEST(FonteTeste, VariavelDeAmbienteEscolheOsDispositivos) {
  // A width and height joined by either case of x sets the size. "1x1" and "qualquer" still select
  // the test device, but at 640x480. "0", an empty value and an unset variable leave it out.
  struct Caso {
    const char* valor;  // null: unset
    bool teste;
    QSize tamanho;
  } casos[] = {
      {"1", true, {640, 480}},   {"320x240", true, {320, 240}}, {"800X600", true, {800, 600}},
      {"1x1", true, {640, 480}}, {"qualquer", true, {640, 480}},
      {"0", false, {}},          {"", false, {}},                {nullptr, false, {}},
  };
  for (const Caso& c : casos) {
    // The variable is in place before the catalogue is created and stays in scope for the whole
    // turn, so the later Abrir runs under the same value.
    VariavelAmbiente variavel("DRAVELT_VIDEO_TESTE", c.valor ? std::optional<QByteArray>(c.valor) : std::nullopt);
    const auto catalogo = CriarCatalogoVideo();
    const auto driver = catalogo->Driver(0);
    // Without the test device, slot 0 may be empty or hold a real camera of the machine, so the
    // description decides and not the mere presence of a driver.
    const bool teste = driver && driver->descricao == DescricaoFonteTeste();
    EXPECT_EQ(teste, c.teste) << (c.valor ? c.valor : "(unset)");
    if (!c.teste) continue;
    FalhaVideo falha;
    const auto fonte = catalogo->Abrir(0, &falha);
    ASSERT_NE(fonte, nullptr);
    EXPECT_EQ(fonte->Tamanho(), c.tamanho) << c.valor;
    // The test device takes slot 0 alone; real cameras must not appear beside it.
    for (int slot = 1; slot < CatalogoVideo::Slots; ++slot) EXPECT_FALSE(catalogo->Driver(slot).has_value());
  }
}

}  // namespace
