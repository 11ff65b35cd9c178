// The capture control over test-pattern devices and a scripted device that
// fails on cue (the stand-in for a camera that is busy or unplugged).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "fenwisp/ExcecoesVideoCap.h"
#include "fenwisp/VideoCap.h"
#include "platform/video/CatalogoVideo.h"
#include "support/LeitorBmp.h"

using namespace fenwisp;

namespace {

// A device that opens, and then refuses to stream or stops delivering after
// a number of frames, as it is told.
struct Roteiro {
  // Makes Iniciar fail although the device could be opened.
  bool recusaFluxo = false;
  // Frames still to be delivered: 3 gives three frames and fails on the fourth read. At -1 there
  // is no limit.
  int quadrosAteFalhar = -1;
  int quadrosPorLeitura = 1;  // frames waiting at each look at the stream
};

// Serves numbered test-pattern frames at a fixed 64 x 48 and refuses a change of size or input.
// Its behaviour comes from the shared Roteiro, so a test can steer a source that the control has
// opened and owns.
class FonteRoteirizada final : public FonteVideo {
 public:
  explicit FonteRoteirizada(std::shared_ptr<Roteiro> r) : r_(std::move(r)) {}
  QSize Tamanho() const override { return {64, 48}; }
  QList<QSize> Tamanhos() const override { return {{64, 48}}; }
  bool DefinirTamanho(QSize, FalhaVideo*) override { return false; }
  QStringList Entradas() const override { return {}; }
  int Entrada() const override { return 0; }
  bool DefinirEntrada(int, FalhaVideo*) override { return false; }
  bool Iniciar(FalhaVideo* f) override {
    if (r_->recusaFluxo) {
      *f = {16, "VIDIOC_STREAMON: Device or resource busy"};
      return false;
    }
    return ativa_ = true;
  }
  void Parar() override { ativa_ = false; }
  bool Ativa() const override { return ativa_; }
  Leitura UltimoQuadro(QImage* q, FalhaVideo* f) override {
    if (r_->quadrosAteFalhar == 0) {
      *f = {19, "VIDIOC_DQBUF: No such device"};
      return Leitura::Falha;
    }
    // Only a positive count goes down. It stops at 0, which is the failing state, and -1 is never
    // touched.
    if (r_->quadrosAteFalhar > 0) --r_->quadrosAteFalhar;
    *q = QuadroTeste(Tamanho(), 0, numero_++);
    return Leitura::Quadro;
  }
  Leitura QuadrosChegados(QList<QImage>* quadros, FalhaVideo* f) override {
    // A failure part way returns Falha with the earlier frames already in the list: two frames
    // left and three per look give two pictures and then the failure.
    for (int i = 0; i < r_->quadrosPorLeitura; ++i) {
      QImage q;
      if (UltimoQuadro(&q, f) == Leitura::Falha) return Leitura::Falha;
      quadros->append(q);
    }
    return Leitura::Quadro;
  }
  // A frame is always ready, so there is nothing to wait for.
  bool EsperarQuadro(int) override { return true; }

 private:
  std::shared_ptr<Roteiro> r_;
  bool ativa_ = false;
  // Neither Iniciar nor Parar resets it: the numbers run on through the life of one source.
  quint64 numero_ = 0;
};

class CatalogoRoteirizado final : public CatalogoVideo {
 public:
  // Shared with each source Abrir creates, so a change made here also reaches sources that are
  // already open, and the frame countdown carries on from one opening to the next.
  std::shared_ptr<Roteiro> roteiro = std::make_shared<Roteiro>();
  std::optional<DriverVideo> Driver(int slot) const override {
    // One driver, in slot 4; the other slots are empty.
    if (slot != 4) return std::nullopt;
    return DriverVideo{"Camera Roteirizada", ""};
  }
  std::unique_ptr<FonteVideo> Abrir(int, FalhaVideo*) const override { return std::make_unique<FonteRoteirizada>(roteiro); }
};

// Two drivers in separate slots, 2 and 7, so that a slot number can't be mistaken for a position
// in a list. The overlay flag goes to the small one; the large one keeps the default state, 640 x
// 480.
std::shared_ptr<const CatalogoVideo> DoisPadroes(bool overlay = false) {
  EstadoFonteTeste pequeno;
  pequeno.tamanho = QSize(320, 240);
  pequeno.overlay = overlay;
  return CriarCatalogoTeste({{2, "Padrao Pequeno", pequeno}, {7, "Padrao Grande", {}}});
}

// Which frame of the test pattern a picture is, counted from the start of
// the stream; -1 when none of the first 200.
int NumeroQuadro(const QImage& q) {
  // Draws each candidate frame again and compares whole pictures. This identifies a frame by its
  // content, since the events hand over only an image.
  for (int n = 0; n < 200; ++n)
    if (q == QuadroTeste(q.size(), 0, quint64(n))) return n;
  return -1;
}

TEST(VideoCap, LimitesDasTaxas) {
  TVideoCap cap(DoisPadroes());
  EXPECT_EQ(cap.PreviewRate(), 30);
  EXPECT_EQ(cap.MicroSecPerFrame(), 66667u);
  EXPECT_EQ(cap.FrameRate(), 15);
  // The rate is held between 1 and 30, and the interval is 1000 / rate in whole milliseconds: 1000
  // / 30 gives 33 and 1000 / 16 gives 62.
  struct {
    quint16 taxa, esperada;
    int intervalo;
  } taxas[] = {{0, 1, 1000}, {60, 30, 33}, {30, 30, 33}, {16, 16, 62}, {8, 8, 125}};
  for (const auto& t : taxas) {
    cap.SetPreviewRate(t.taxa);
    EXPECT_EQ(cap.PreviewRate(), t.esperada) << t.taxa;
    EXPECT_EQ(cap.PreviewInterval(), t.intervalo) << t.taxa;
  }
  // 1000 microseconds would be 1000 frames a second; the setter raises it to 33333, which reads
  // back as 30.
  cap.SetMicroSecPerFrame(1000);
  EXPECT_EQ(cap.MicroSecPerFrame(), 33333u);
  EXPECT_EQ(cap.FrameRate(), 30);
  // Set through the rate, the interval has no lower bound.
  cap.SetFrameRate(60);
  EXPECT_EQ(cap.MicroSecPerFrame(), 16667u);
  EXPECT_EQ(cap.FrameRate(), 60);
  // A rate of 0 has no interval, so the call leaves the earlier value in place.
  cap.SetFrameRate(0);
  EXPECT_EQ(cap.MicroSecPerFrame(), 16667u);
}

TEST(VideoCap, TamanhoDaJanelaDeCaptura) {
  // Keeping 4:3 in 636 x 400, the height is the limit: 400 * 320 / 240 = 533. In 300 x 400 it is
  // the width: 300 * 240 / 320 = 225. An empty picture has no proportion to keep, so the control's
  // own size is used.
  struct {
    QSize controle, imagem;
    bool escalar, proporcional;
    QSize esperado;
  } casos[] = {
      {{636, 400}, {320, 240}, true, true, {533, 400}},   // wider control: full height
      {{300, 400}, {320, 240}, true, true, {300, 225}},   // taller control: full width
      {{636, 400}, {320, 240}, true, false, {636, 400}},  // stretched
      {{636, 400}, {320, 240}, false, true, {320, 240}},  // the picture's own size
      {{636, 400}, {0, 0}, true, true, {636, 400}},       // no picture yet
  };
  for (const auto& c : casos)
    EXPECT_EQ(TamanhoJanelaCaptura(c.controle, c.imagem, c.escalar, c.proporcional), c.esperado)
        << c.controle.width() << "x" << c.controle.height();
}

// Slot and name are two views of one choice: setting either must change both.
TEST(VideoCap, EscolhaDoDriverPorSlotOuNome) {
  TVideoCap cap(DoisPadroes());
  EXPECT_EQ(cap.DriverIndex(), -1);
  cap.SetDriverIndex(7);
  EXPECT_EQ(cap.DriverName(), "Padrao Grande");
  cap.SetDriverName("Padrao Pequeno");
  EXPECT_EQ(cap.DriverIndex(), 2);
  // A slot without a driver, and a name no slot reports, leave none.
  cap.SetDriverIndex(3);
  EXPECT_EQ(cap.DriverIndex(), -1);
  EXPECT_EQ(cap.DriverName(), "");
  // Chooses a valid driver first, so that the -1 below shows the partial name clearing an existing
  // choice and not just failing to make one.
  cap.SetDriverIndex(2);
  cap.SetDriverName("Padrao");
  EXPECT_EQ(cap.DriverIndex(), -1);
  EXPECT_EQ(cap.DriverName(), "");
}

TEST(VideoCap, FalhasAoAbrirTemSuasMensagens) {
  // The folder doesn't exist, so the catalogue has no driver to offer.
  TVideoCap cap(CriarCatalogoV4l2("/caminho/que/nao/existe"));
  int status = 0;
  cap.OnStatus = [&](TVideoCap&) { ++status; };
  try {
    cap.SetDriverOpen(true);
    // Reached only when nothing was thrown; without it, a call that wrongly succeeds would pass
    // unnoticed.
    ADD_FAILURE() << "opened without a driver";
  } catch (const ENoDriverException& e) {
    EXPECT_STREQ(e.what(), "No capture driver selected");
  }
  // The failed opening is still announced, exactly once.
  EXPECT_EQ(status, 1);
  try {
    cap.SetVideoOverlay(true);
    ADD_FAILURE() << "overlay without a driver";
  } catch (const ENoOverlayException& e) {
    EXPECT_STREQ(e.what(), "Driver has no overlay mode");
  }
  // A device that opens but will not stream did not connect, and is closed.
  auto catalogo = std::make_shared<CatalogoRoteirizado>();
  // Set before the driver is opened, since the script is read when the stream starts.
  catalogo->roteiro->recusaFluxo = true;
  TVideoCap ocupada(catalogo);
  QStringList erros;
  ocupada.OnError = [&](TVideoCap&, int, const QString& texto) { erros << texto; };
  ocupada.SetDriverIndex(4);
  // The capture window can be created before streaming is tried. The null JanelaCaptura below
  // therefore shows that the failed preview took it away again.
  ASSERT_TRUE(ocupada.CreateCapWindow());
  EXPECT_THROW(ocupada.SetVideoPreview(true), ENotConnectException);
  EXPECT_FALSE(ocupada.DriverOpen());
  EXPECT_EQ(ocupada.JanelaCaptura(), nullptr);
  // The device's own text goes to OnError, while the exception only tells that the connection
  // failed.
  EXPECT_EQ(erros, QStringList{"VIDIOC_STREAMON: Device or resource busy"});
}

// A device whose picture the capture window cannot take: no frame size, or
// one beyond the 16 bits the control reports it in.
TEST(VideoCap, JanelaDeCapturaQueNaoPodeSerCriada) {
  // 70000 is above 65535, the largest value 16 bits can hold; the height of 480 would fit.
  for (const QSize tamanho : {QSize(0, 0), QSize(70000, 480)}) {
    // Adds the width to each failure message, so it is clear which of the two sizes failed.
    SCOPED_TRACE(tamanho.width());
    EstadoFonteTeste estado;
    estado.tamanho = tamanho;
    TVideoCap cap(CriarCatalogoTeste({{0, "Sem Imagem", estado}}));
    int status = 0;
    QStringList erros, relatos;
    cap.OnStatus = [&](TVideoCap&) { ++status; };
    cap.OnError = [&](TVideoCap&, int, const QString& texto) { erros << texto; };
    cap.OnStatusCallback = [&](TVideoCap&, int id, const QString& texto) { relatos << QString::number(id) + texto; };
    cap.SetDriverIndex(0);
    try {
      cap.SetVideoPreview(true);
      ADD_FAILURE() << "opened";
    } catch (const ENoCapWindowException& e) {
      EXPECT_STREQ(e.what(), "Can not create capture window");
    }
    EXPECT_FALSE(cap.DriverOpen());
    EXPECT_FALSE(cap.VideoPreview());
    EXPECT_EQ(cap.JanelaCaptura(), nullptr);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(
        erros,
        QStringList{
            QStringLiteral("the device reports a frame size of %1 x %2").arg(tamanho.width()).arg(tamanho.height())});
    // The device never counted as connected, so neither the "1 Connected" report nor the "0 " of a
    // closing may appear.
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join(" | ").toStdString();
    EXPECT_FALSE(cap.HasVideoOverlay()) << "a question to a driver that will not open has no answer";
  }
}

// The capture's state, as OnStatusCallback tells it at each change.
TEST(VideoCap, EstadoDaCapturaNoStatusCallback) {
  TVideoCap cap(DoisPadroes());
  QStringList relatos;
  cap.OnStatusCallback = [&](TVideoCap&, int id, const QString& texto) {
    relatos << QStringLiteral("%1 %2").arg(id).arg(texto);
  };
  // The chooser reads this variable at each call, so setting it before a dialog scripts that
  // dialog's answer: a list position, or nullopt for cancelling.
  std::optional<int> resposta;
  cap.EscolherItem = [&](const QString&, const QStringList&, int) { return resposta; };
  cap.SetDriverIndex(2);
  cap.SetVideoPreview(true);
  ASSERT_TRUE(cap.GrabFrameNoStop());
  // Position 2 in the format list is 640 x 480, which is why the second grab reports that size.
  resposta = 2;
  ASSERT_TRUE(cap.DlgVideoFormat());
  resposta = 1;
  ASSERT_TRUE(cap.DlgVideoSource());
  resposta = std::nullopt;
  EXPECT_FALSE(cap.DlgVideoSource());  // cancelled: nothing changed
  // Unlike GrabFrameNoStop, this ends the preview, so "4 Stopped" comes before its "5 Frame
  // grabbed".
  ASSERT_TRUE(cap.GrabFrame());
  cap.SetVideoPreview(true);
  cap.SetVideoPreview(true);  // no change, nothing to tell
  cap.SetVideoPreview(false);
  // The preview has already ended, so closing adds just the "0 " report, with an empty text.
  cap.SetDriverOpen(false);
  EXPECT_EQ(relatos, (QStringList{"1 Connected to Padrao Pequeno", "2 Live window", "5 Frame grabbed: 320 x 240",
                                  "6 Video format: 640 x 480", "7 Video source: Escala de Cinza", "4 Stopped",
                                  "5 Frame grabbed: 640 x 480", "2 Live window", "4 Stopped", "0 "}));

  // Overlay starts from a grabbed frame; a device that stops delivering
  // stops the picture.
  TVideoCap overlay(DoisPadroes(true));
  relatos.clear();
  // The copied callback still writes to the same relatos list, which is why the list is cleared
  // before each new control.
  overlay.OnStatusCallback = cap.OnStatusCallback;
  overlay.SetDriverIndex(2);
  ASSERT_TRUE(overlay.HasVideoOverlay());  // opens for the question and closes
  overlay.SetVideoOverlay(true);
  EXPECT_EQ(relatos, (QStringList{"1 Connected to Padrao Pequeno", "0 ", "1 Connected to Padrao Pequeno",
                                  "5 Frame grabbed: 320 x 240", "3 Overlay window"}));
  auto catalogo = std::make_shared<CatalogoRoteirizado>();
  // Two frames arrive and then the device fails. The list ends at "4 Stopped" without a "0 ",
  // because the driver stays connected.
  catalogo->roteiro->quadrosAteFalhar = 2;
  TVideoCap falha(catalogo);
  relatos.clear();
  falha.OnStatusCallback = cap.OnStatusCallback;
  falha.SetDriverIndex(4);
  falha.SetVideoPreview(true);
  QTRY_COMPARE_WITH_TIMEOUT(relatos.size(), 3, 10000);
  EXPECT_EQ(relatos, (QStringList{"1 Connected to Camera Roteirizada", "2 Live window", "4 Stopped"}));
}

// Every frame of the stream reaches OnVideoStream in the order the device
// delivered it, also when several wait at one look; the live picture shows
// the newest. The devices have no sound: OnAudioStream never fires.
TEST(VideoCap, CadaQuadroDoFluxoNoVideoStream) {
  TVideoCap cap(DoisPadroes());
  // The frame numbers each event saw.
  QList<int> fluxo, mostrados;
  int audio = 0;
  cap.OnVideoStream = [&](TVideoCap&, const QImage& q) { fluxo << NumeroQuadro(q); };
  cap.OnFrameCallback = [&](TVideoCap&, const QImage& q) { mostrados << NumeroQuadro(q); };
  cap.OnAudioStream = [&](TVideoCap&, const QByteArray&) { ++audio; };
  cap.SetDriverIndex(7);
  cap.SetDriverOpen(true);
  ASSERT_TRUE(cap.GrabFrame());  // a single frame is no stream
  EXPECT_TRUE(fluxo.isEmpty());
  cap.SetVideoPreview(true);
  QTRY_VERIFY_WITH_TIMEOUT(fluxo.size() >= 5, 10000);
  cap.SetVideoPreview(false);
  // Entry i being frame i rules out lost, repeated and swapped frames at once. It also shows that
  // the stream counts from 0, although a single frame was grabbed before it.
  for (int i = 0; i < fluxo.size(); ++i) EXPECT_EQ(fluxo[i], i);
  // At most one frame was waiting at each look here, so the shown frames and the stream are the
  // same.
  EXPECT_EQ(mostrados, fluxo);
  const int recebidos = int(fluxo.size());
  // Long enough for three more looks at the device, had the preview's timer kept running.
  QTest::qWait(3 * cap.PreviewInterval());
  EXPECT_EQ(fluxo.size(), recebidos) << "frames after the picture stopped";

  // Three frames waiting at each look: all three, in order, and the newest
  // shown.
  auto catalogo = std::make_shared<CatalogoRoteirizado>();
  catalogo->roteiro->quadrosPorLeitura = 3;
  TVideoCap lotes(catalogo);
  // The second control reuses the callbacks, which write to these same lists.
  fluxo.clear();
  mostrados.clear();
  lotes.OnVideoStream = cap.OnVideoStream;
  lotes.OnFrameCallback = cap.OnFrameCallback;
  lotes.OnAudioStream = cap.OnAudioStream;
  lotes.SetDriverIndex(4);
  lotes.SetVideoPreview(true);
  QTRY_VERIFY_WITH_TIMEOUT(mostrados.size() >= 2, 10000);
  lotes.SetVideoPreview(false);
  ASSERT_EQ(fluxo.size(), 3 * mostrados.size());
  for (int i = 0; i < fluxo.size(); ++i) EXPECT_EQ(fluxo[i], i);
  // Each look takes three frames and shows the last: frames 0, 1 and 2 show 2, the next three show
  // 5, then 8.
  for (int i = 0; i < mostrados.size(); ++i) EXPECT_EQ(mostrados[i], 3 * i + 2);
  EXPECT_EQ(audio, 0);
}

TEST(VideoCap, PreviewMostraQuadrosAteODispositivoFalhar) {
  auto catalogo = std::make_shared<CatalogoRoteirizado>();
  catalogo->roteiro->quadrosAteFalhar = 3;
  TVideoCap cap(catalogo);
  int quadros = 0;
  QList<int> erros;
  cap.OnFrameCallback = [&](TVideoCap&, const QImage& q) {
    EXPECT_EQ(q.size(), QSize(64, 48));
    ++quadros;
  };
  cap.OnError = [&](TVideoCap&, int id, const QString&) { erros << id; };
  cap.SetDriverIndex(4);
  cap.SetPreviewRate(30);
  cap.SetVideoPreview(true);
  EXPECT_TRUE(cap.VideoPreview());
  // Exactly one error with the device's code 19: a control that kept polling after the failure
  // could add more and break the comparison.
  QTRY_COMPARE_WITH_TIMEOUT(erros, QList<int>{19}, 10000);
  EXPECT_EQ(quadros, 3);
  // The picture stops where it was; the driver stays connected.
  EXPECT_FALSE(cap.VideoPreview());
  EXPECT_TRUE(cap.DriverOpen());
  // The last good picture is kept after the failure.
  EXPECT_EQ(cap.Quadro().size(), QSize(64, 48));
}

TEST(VideoCap, CapturaComESemParar) {
  TVideoCap cap(DoisPadroes());
  cap.resize(636, 400);
  cap.SetPreviewScaleToWindow(true);
  cap.SetPreviewScaleProportional(true);
  // Without a driver, grabbing returns false, where opening throws.
  EXPECT_FALSE(cap.GrabFrame());
  cap.SetDriverIndex(2);
  cap.SetVideoPreview(true);
  ASSERT_TRUE(cap.DriverOpen());
  EXPECT_EQ(cap.ImageWidth(), 320);
  EXPECT_EQ(cap.ImageHeight(), 240);
  ASSERT_NE(cap.JanelaCaptura(), nullptr);
  // The picture keeps 4:3 at the full height, 533 x 400, and sits in the top left corner instead
  // of being centred in the 636 pixels.
  EXPECT_EQ(cap.JanelaCaptura()->geometry(), QRect(0, 0, 533, 400));
  // Takes a picture while the preview goes on; GrabFrame below ends the preview but leaves the
  // driver open.
  ASSERT_TRUE(cap.GrabFrameNoStop());
  EXPECT_TRUE(cap.VideoPreview());
  EXPECT_EQ(cap.Quadro().size(), QSize(320, 240));
  ASSERT_TRUE(cap.GrabFrame());
  EXPECT_FALSE(cap.VideoPreview());
  EXPECT_TRUE(cap.DriverOpen());
  // Closing forgets the picture and the window.
  cap.SetDriverOpen(false);
  EXPECT_EQ(cap.ImageWidth(), 0);
  EXPECT_EQ(cap.JanelaCaptura(), nullptr);
  EXPECT_FALSE(cap.SaveAsDIB());
}

TEST(VideoCap, SalvaOQuadroComoBmp) {
  QTemporaryDir dir;
  TVideoCap cap(DoisPadroes());
  EXPECT_EQ(cap.SingleImageFile(), "Capture.bmp");
  cap.SetSingleImageFile(dir.filePath("quadro.bmp"));
  cap.SetDriverIndex(7);
  cap.SetDriverOpen(true);
  ASSERT_TRUE(cap.GrabFrame());
  ASSERT_TRUE(cap.SaveAsDIB());
  // Each bar is 640 / 7, about 91 pixels wide, so x = 45 falls in bar 0 and x = 590 in bar 6,
  // which starts near 549.
  const auto lido = LerBmpExterno(dir.filePath("quadro.bmp"), {{45, 100}, {590, 100}});
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(lido->largura, 640);
  EXPECT_EQ(lido->altura, 480);
  EXPECT_EQ(lido->pixels, (QStringList{Hex(CorBarraTeste(0)), Hex(CorBarraTeste(6))}));
  // The folder "falta" was never created: saving reports this with false and doesn't throw.
  cap.SetSingleImageFile(dir.filePath("falta/quadro.bmp"));
  EXPECT_FALSE(cap.SaveAsDIB());
}

TEST(VideoCap, DialogosDoDriver) {
  TVideoCap cap(DoisPadroes());
  QStringList perguntas;
  std::optional<int> resposta;
  cap.EscolherItem = [&](const QString& titulo, const QStringList& itens, int atual) {
    // Records the title, the choices and, in brackets, the position marked as current, so the
    // comparison at the end also checks what the dialog would have preselected.
    perguntas << QStringLiteral("%1: %2 [%3]").arg(titulo, itens.join(", ")).arg(atual);
    return resposta;
  };
  // With no driver open it returns false before asking anything.
  EXPECT_FALSE(cap.DlgVideoFormat());
  EXPECT_TRUE(perguntas.isEmpty());
  cap.SetDriverIndex(7);
  cap.SetVideoPreview(true);
  resposta = 1;
  ASSERT_TRUE(cap.DlgVideoFormat());
  EXPECT_EQ(cap.ImageWidth(), 320);
  EXPECT_TRUE(cap.VideoPreview());
  // Cancelling must leave the 320 chosen just before.
  resposta = std::nullopt;
  EXPECT_FALSE(cap.DlgVideoFormat());
  EXPECT_EQ(cap.ImageWidth(), 320);
  resposta = 1;
  ASSERT_TRUE(cap.DlgVideoSource());
  ASSERT_TRUE(cap.GrabFrameNoStop());
  // The second input's grey where the first has its yellow bar.
  EXPECT_EQ(cap.Quadro().pixel(70, 100), qRgb(213, 213, 213));
  // The current position goes from 2 to 1 because the first dialog chose 320 x 240; the cancelled
  // second question is still recorded.
  EXPECT_EQ(perguntas, (QStringList{"Formato de Vídeo: 160 x 120, 320 x 240, 640 x 480, 800 x 600 [2]",
                                    "Formato de Vídeo: 160 x 120, 320 x 240, 640 x 480, 800 x 600 [1]",
                                    "Fonte de Vídeo: Barras Coloridas, Escala de Cinza [0]"}));
  // The driver keeps what was chosen when it is opened again.
  cap.SetDriverOpen(false);
  cap.SetDriverOpen(true);
  EXPECT_EQ(cap.ImageWidth(), 320);
}

TEST(VideoCap, OverlayEPreviewSeExcluem) {
  TVideoCap semOverlay(DoisPadroes(false));
  semOverlay.SetDriverIndex(2);
  semOverlay.SetVideoPreview(true);
  EXPECT_FALSE(semOverlay.HasVideoOverlay());
  // The refusal comes before anything is stopped, so the running preview must survive it.
  EXPECT_THROW(semOverlay.SetVideoOverlay(true), ENoOverlayException);
  EXPECT_TRUE(semOverlay.VideoPreview());

  TVideoCap cap(DoisPadroes(true));
  cap.SetDriverIndex(2);
  EXPECT_TRUE(cap.HasVideoOverlay());
  EXPECT_FALSE(cap.DriverOpen()) << "asking for the capabilities opens only for the question";
  cap.SetVideoOverlay(true);
  EXPECT_TRUE(cap.DriverOpen());
  EXPECT_TRUE(cap.VideoOverlay());
  EXPECT_FALSE(cap.VideoPreview());
  EXPECT_FALSE(cap.Quadro().isNull()) << "overlay starts from a grabbed frame";
  // Switching needs no explicit end of overlay: turning one mode on turns the other off.
  cap.SetVideoPreview(true);
  EXPECT_TRUE(cap.VideoPreview());
  EXPECT_FALSE(cap.VideoOverlay());
}

TEST(VideoCap, DuploCliqueEsquerdoSobreOVideo) {
  QWidget janela;
  // Has a parent although it lives on the stack. It is declared after janela, so it is destroyed
  // first and leaves the parent's children before the parent would delete them.
  TVideoCap cap(DoisPadroes(), &janela);
  cap.setGeometry(0, 0, 400, 300);
  cap.SetPreviewScaleToWindow(true);
  cap.SetDriverIndex(2);
  cap.SetVideoPreview(true);
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  // Clicks on the picture land on the control, not on its capture window.
  EXPECT_EQ(janela.childAt(200, 150), &cap);
  int duplos = 0, cliques = 0;
  cap.OnDblClick = [&](TVideoCap&) { ++duplos; };
  cap.OnClick = [&](TVideoCap&) { ++cliques; };
  // The right button comes first, while the counter is still 0, so a wrongly counted double click
  // shows at once.
  QTest::mouseDClick(&cap, Qt::RightButton, {}, QPoint(200, 150));
  EXPECT_EQ(duplos, 0);
  QTest::mouseDClick(&cap, Qt::LeftButton, {}, QPoint(200, 150));
  EXPECT_EQ(duplos, 1);
  QTest::mouseClick(&cap, Qt::LeftButton, {}, QPoint(10, 10));
  // At least one, and not exactly one, because the presses of the double clicks before may count
  // as clicks too.
  EXPECT_GE(cliques, 1);
}

}  // namespace
