// The photo program's window, offscreen, over test-pattern devices: its
// driver menu, live state, OK and Cancelar, proportions and settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "fenwisp/ApoioFenwisp.h"
#include "fenwisp/FormPrincipal.h"
#include "fenwisp/RespostaAutomatica.h"
#include "fenwisp/VideoCap.h"
#include "platform/IniFile.h"
#include "support/LeitorBmp.h"
#include "support/TestSupport.h"

using namespace fenwisp;

namespace {

// Panel background the tests expect beside "Ao Vivo !"; red is expected beside "Driver ?".
const QColor Lima(0x00, 0xFF, 0x00);
const QColor Vermelho(0xFF, 0x00, 0x00);

// Gives each test its own temporary folder, so settings and photos don't carry over from one test
// to the next. A test stores settings with Preferencias before it creates the window, because a
// stored DriverName is what brings the window up already live. It then drives the window's public
// widgets and reads the outcome from Caixas, the photo file and the ini.
class JanelaFenwisp : public ::testing::Test {
 protected:
  // A fatal failure here keeps GoogleTest from running the test body, so no test works on a folder
  // that was not made.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("trabalho")));
  }

  // The ini sits outside "trabalho", so a test can remove the photo's folder and still have its
  // settings stored.
  ArquivosFenwisp Arquivos() const { return {dir_.filePath("trabalho/fenwisp.bmp"), dir_.filePath("fenwisp.ini")}; }
  QString Foto() const { return Arquivos().foto; }

  // Call it before the window is created. A failed ASSERT_TRUE leaves only this helper: the
  // failure is recorded, but the calling test goes on.
  void Preferencias(const QList<std::pair<QString, QString>>& chaves) {
    IniFile ini(Arquivos().ini);
    for (const auto& [chave, valor] : chaves) ini.WriteString("Geral", chave, valor);
    ASSERT_TRUE(ini.UpdateFile());
  }

  // The caller owns the window, and several tests end its scope on purpose before they read the
  // ini.
  std::unique_ptr<TFormPrincipal> Mostrar(std::shared_ptr<const CatalogoVideo> catalogo) {
    auto janela = std::make_unique<TFormPrincipal>(std::move(catalogo), Arquivos());
    janela->show();
    // Has to be an EXPECT: the ASSERT macros return without a value and don't compile in a
    // function that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    return janela;
  }

  // Live takes three signs at once: OK enabled, the text and the green background. A false result
  // doesn't tell which sign is missing, so tests that care about the text check it separately.
  static bool AoVivo(const TFormPrincipal& j) {
    return j.ButtonOk->isEnabled() && j.PanelStatus->text() == QStringLiteral("Ao Vivo !") &&
           j.PanelStatus->palette().color(QPalette::Window) == Lima;
  }

  // Turns each recorded box into "title: text", such as "Aviso: Não está ao vivo !", so that one
  // list comparison covers the number, order and wording of the boxes.
  QStringList Caixas() {
    QStringList textos;
    for (const CaixaMensagem& c : caixas_->caixas) textos << c.titulo + ": " + c.texto;
    return textos;
  }

  QTemporaryDir dir_;
  // Exists before a test creates its window, so boxes raised during start-up are recorded too.
  RoteiroMensagens caixas_;
};

// One device in slot 0. Its name is the one the tests store as DriverName, which is how the window
// finds it again.
std::shared_ptr<const CatalogoVideo> Padrao(QSize tamanho = {320, 240}, bool overlay = false) {
  EstadoFonteTeste estado;
  estado.tamanho = tamanho;
  estado.overlay = overlay;
  return CriarCatalogoTeste({{0, DescricaoFonteTeste(), estado}});
}

TEST_F(JanelaFenwisp, ApagaAFotoAntigaAoSerCriada) {
  // Written before the window exists, so its absence right after the constructor shows that
  // construction alone removes it; the window is never shown here.
  ASSERT_TRUE(GravarArquivo(Foto(), "foto de outra captura"));
  TFormPrincipal janela(Padrao(), Arquivos());
  EXPECT_FALSE(QFile::exists(Foto()));
  EXPECT_EQ(janela.windowTitle(), QStringLiteral("Fenwisp 2.1.28"));
  EXPECT_TRUE(janela.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(JanelaFenwisp, SemDriverInstalado) {
  {
    // The window lives in an inner block and is destroyed before the ini is read, so the checks
    // below see the settings as a finished window leaves them.
    auto janela = Mostrar(CriarCatalogoTeste({}));
    for (QAction* item : janela->MenuItemDriver) EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(janela->PanelStatus->text(), "Driver ?");
    EXPECT_EQ(janela->PanelStatus->palette().color(QPalette::Window), Vermelho);
    EXPECT_FALSE(janela->ButtonOk->isEnabled());
    EXPECT_FALSE(janela->MenuPreferencias->menuAction()->isEnabled());
    // With OK disabled, the focus is expected on Cancelar.
    EXPECT_EQ(janela->focusWidget(), janela->ButtonCancelar);
    EXPECT_EQ(janela->PanelsStatusBar[0]->text(), "Driver ?");
    EXPECT_EQ(janela->PanelsStatusBar[1]->text(), "");
    // The key goes to the window itself, not to the focused button. Return is answered with the
    // warning and the window stays open; Escape is what ends it.
    QTest::keyClick(janela.get(), Qt::Key_Return);
    EXPECT_EQ(Caixas(), QStringList{QStringLiteral("Aviso: Não está ao vivo !")});
    EXPECT_TRUE(janela->isVisible());
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_TRUE(janela->Terminado());
    EXPECT_FALSE(janela->isVisible());
  }
  EXPECT_FALSE(QFile::exists(Foto()));
  const QMap<QString, QString> geral = GeralPeloPython(Arquivos().ini);
  // QMap returns its keys sorted, so this list is alphabetical whatever the order in the file. An
  // extra key fails the comparison just as a missing one does.
  EXPECT_EQ(geral.keys(), (QStringList{"DriverName", "Height", "Left", "Top", "VideoOverlay", "Width", "WindowState"}));
  // value() also gives an empty string for a missing key; the key list above has already shown
  // that DriverName was written.
  EXPECT_EQ(geral.value("DriverName"), "");
  EXPECT_EQ(geral.value("VideoOverlay"), "0");
  EXPECT_EQ(geral.value("WindowState"), "0");
}

TEST_F(JanelaFenwisp, DoisDriversNosSlots0e6) {
  // Left at its defaults, which give the 640 x 480 expected in the status bar below.
  EstadoFonteTeste grande;
  auto janela = Mostrar(CriarCatalogoTeste({{0, "Padrao Pequeno", {{320, 240}}}, {6, "Padrao Grande", grande}}));
  // The position in MenuItemDriver is the slot number, so the gap between 0 and 6 must show as
  // hidden items and not as a shorter menu. Nothing is checked yet because no DriverName was
  // stored.
  for (int slot = 0; slot < 10; ++slot) {
    QAction* item = janela->MenuItemDriver[std::size_t(slot)];
    EXPECT_EQ(item->isVisible(), slot == 0 || slot == 6) << slot;
    EXPECT_FALSE(item->isChecked()) << slot;
  }
  EXPECT_EQ(janela->MenuItemDriver[0]->text(), "&0 Padrao Pequeno");
  EXPECT_EQ(janela->MenuItemDriver[6]->text(), "&6 Padrao Grande");
  EXPECT_FALSE(AoVivo(*janela));

  janela->MenuItemDriver[6]->trigger();
  EXPECT_TRUE(AoVivo(*janela));
  EXPECT_EQ(janela->PanelsStatusBar[0]->text(), "Padrao Grande");
  EXPECT_EQ(janela->PanelsStatusBar[1]->text(), "640 x 480");
  EXPECT_EQ(janela->focusWidget(), janela->ButtonOk);
  EXPECT_TRUE(janela->MenuPreferencias->menuAction()->isEnabled());
  EXPECT_FALSE(janela->MenuItemVideoOverlay->isEnabled());

  // Switches straight from one driver to the other. The size going from 640 x 480 to 320 x 240
  // shows that the device changed, not just the check mark.
  janela->MenuItemDriver[0]->trigger();
  EXPECT_FALSE(janela->MenuItemDriver[6]->isChecked());
  EXPECT_TRUE(AoVivo(*janela));
  EXPECT_EQ(janela->PanelsStatusBar[1]->text(), "320 x 240");

  // Clicking the checked driver leaves none.
  janela->MenuItemDriver[0]->trigger();
  EXPECT_FALSE(AoVivo(*janela));
  EXPECT_EQ(janela->PanelStatus->text(), "Driver ?");
  // None of the three steps, not even the one that leaves no driver, may raise a box.
  EXPECT_TRUE(Caixas().isEmpty());
}

TEST_F(JanelaFenwisp, DriverGuardadoEscolheOItemPeloTituloInteiro) {
  // "Camera" is part of the other caption too; only its own item is checked.
  Preferencias({{"DriverName", "Camera"}});
  // The longer name sits in the lower slot, so a search by part of the caption would meet it
  // first. It also has the default size, so a wrong pick would show 640 x 480 in the status bar.
  auto janela = Mostrar(CriarCatalogoTeste({{1, "Camera 2", {}}, {3, "Camera", {{320, 240}}}}));
  EXPECT_FALSE(janela->MenuItemDriver[1]->isChecked());
  EXPECT_TRUE(janela->MenuItemDriver[3]->isChecked());
  EXPECT_TRUE(AoVivo(*janela));
  EXPECT_EQ(janela->PanelsStatusBar[1]->text(), "320 x 240");
}

TEST_F(JanelaFenwisp, DriverGuardadoQueNaoEstaMaisInstalado) {
  Preferencias({{"DriverName", "Camera Antiga"}});
  // Slot 0 does hold a driver, but under another name: the window must not fall back to it.
  auto janela = Mostrar(Padrao());
  for (QAction* item : janela->MenuItemDriver) EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(AoVivo(*janela));
}

TEST_F(JanelaFenwisp, OkSalvaAFotoETermina) {
  Preferencias({{"DriverName", DescricaoFonteTeste()}});
  {
    // 352 x 288 differs from the sizes other tests use, so the photo's size can only match if it
    // came from this device.
    auto janela = Mostrar(Padrao({352, 288}));
    ASSERT_TRUE(AoVivo(*janela));
    QTest::mouseClick(janela->ButtonOk, Qt::LeftButton);
    EXPECT_TRUE(janela->Terminado());
    EXPECT_FALSE(janela->isVisible());
  }
  // The pattern has seven bars, each 352 / 7, about 50 pixels wide. So x = 25 is the middle of bar
  // 0 (0 to 50) and x = 326 the middle of bar 6 (302 to 352).
  const auto lido = LerBmpExterno(Foto(), {{25, 100}, {326, 100}});
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(lido->largura, 352);
  EXPECT_EQ(lido->altura, 288);
  EXPECT_EQ(lido->bits, 24);
  EXPECT_EQ(lido->pixels, (QStringList{Hex(CorBarraTeste(0)), Hex(CorBarraTeste(6))}));
  const QMap<QString, QString> geral = GeralPeloPython(Arquivos().ini);
  EXPECT_EQ(geral.value("DriverName"), DescricaoFonteTeste());
  EXPECT_EQ(geral.value("VideoOverlay"), "0");
  EXPECT_TRUE(Caixas().isEmpty());
}

TEST_F(JanelaFenwisp, DuploCliqueNoVideoEhOk) {
  Preferencias({{"DriverName", DescricaoFonteTeste()}});
  auto janela = Mostrar(Padrao());
  // Sent to the video control and not to the window, since the double click has to travel from
  // there to the form.
  QTest::mouseDClick(janela->VideoCap, Qt::LeftButton, {}, janela->VideoCap->rect().center());
  EXPECT_TRUE(janela->Terminado());
  EXPECT_EQ(LerBmpExterno(Foto())->largura, 320);
}

TEST_F(JanelaFenwisp, FotoQueNaoPodeSerGravadaDeixaAJanelaAberta) {
  Preferencias({{"DriverName", DescricaoFonteTeste()}});
  // Without its folder the photo cannot be written. The settings lie one level up, so the window
  // still comes up live and gets as far as saving.
  ASSERT_TRUE(QDir(dir_.filePath("trabalho")).removeRecursively());
  auto janela = Mostrar(Padrao());
  // Key_Enter is the keypad's key, where the test without a driver uses Key_Return; both act as
  // OK.
  QTest::keyClick(janela.get(), Qt::Key_Enter);
  // The box gives the photo's full path after two carriage returns. The window has to stay open,
  // with Terminado still false.
  EXPECT_EQ(Caixas(), QStringList{QStringLiteral("Erro: Erro na captura !\r\r") + Foto()});
  EXPECT_FALSE(janela->Terminado());
  EXPECT_TRUE(janela->isVisible());
}

TEST_F(JanelaFenwisp, PosicaoGuardada) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  // A place that doesn't fit is not corrected on one axis: Left 5000 with Top 20 gives (0, 0), not
  // a corrected Left with Top kept at 20.
  struct Caso {
    QList<std::pair<QString, QString>> chaves;
    QPoint esperado;  // (-1, -1): centred
    const char* porque;
  } casos[] = {
      {{}, {-1, -1}, "no settings: centred"},
      {{{"Left", "10"}, {"Top", "20"}}, {10, 20}, "the stored place"},
      {{{"Left", "5000"}, {"Top", "20"}}, {0, 0}, "off the desktop: back to the corner"},
      {{{"Left", "-5"}, {"Top", "20"}}, {0, 0}, "left of the desktop"},
      {{{"Left", "10"}, {"Top", "20"}, {"Width", "5000"}}, {0, 0}, "wider than the desktop"},
  };
  for (const Caso& c : casos) {
    // The window of the previous round may have saved its own position here, so each round starts
    // without a file; otherwise old keys would mix with this case's.
    QFile::remove(Arquivos().ini);
    Preferencias(c.chaves);
    TFormPrincipal janela(Padrao(), Arquivos());
    // A negative x marks the centred case. With a desktop 800 wide starting at 0 and a window 600
    // wide, x would be (800 - 600) / 2 = 100.
    const QPoint esperado = c.esperado.x() >= 0 ? c.esperado
                                                : QPoint(tela.x() + (tela.width() - janela.width()) / 2,
                                                         tela.y() + (tela.height() - janela.height()) / 2);
    EXPECT_EQ(janela.pos(), esperado) << c.porque;
  }
}

TEST_F(JanelaFenwisp, AreaDoVideoFicaEm4Por3) {
  auto janela = Mostrar(Padrao());
  // The division comes first and drops the remainder: a width of 403 asks for 403 / 4 * 3 = 300,
  // not 302. The expected height has to be computed in this order.
  const auto quatroPorTres = [&] {
    const QSize v = janela->PanelVideoCap->size();
    return v.height() == v.width() / 4 * 3;
  };
  EXPECT_TRUE(quatroPorTres()) << janela->PanelVideoCap->width() << "x" << janela->PanelVideoCap->height();
  const QSize antes = janela->size();
  janela->resize(antes.width() + 100, antes.height());
  // The matching height may come in a later event, so the check runs the event loop until it does.
  // The width must stay as it was asked for.
  QTRY_VERIFY(janela->height() > antes.height());
  EXPECT_EQ(janela->width(), antes.width() + 100);
  EXPECT_TRUE(quatroPorTres()) << janela->PanelVideoCap->width() << "x" << janela->PanelVideoCap->height();
  // Growing taller makes the width follow.
  const QSize depois = janela->size();
  // 90 more in height needs about 120 more in width for 4:3. Here the height is the side that must
  // stay as asked.
  janela->resize(depois.width(), depois.height() + 90);
  QTRY_VERIFY(janela->width() > depois.width());
  EXPECT_EQ(janela->height(), depois.height() + 90);
  EXPECT_EQ(janela->PanelVideoCap->height(), janela->PanelVideoCap->width() / 4 * 3);
  // The buttons stay at the right edge.
  EXPECT_EQ(janela->ButtonOk->x(), janela->width() - janela->ButtonOk->width() - 6);
  EXPECT_EQ(janela->PanelStatus->x(), janela->ButtonOk->x());
}

TEST_F(JanelaFenwisp, OverlayGuardadoNumDriverSemOverlay) {
  Preferencias({{"DriverName", DescricaoFonteTeste()}, {"VideoOverlay", "1"}});
  {
    auto janela = Mostrar(Padrao());
    // The box comes up while the window starts, without a click. The window then goes on in
    // preview and is live.
    EXPECT_EQ(Caixas(), QStringList{"Fenwisp 2.1.28: Driver has no overlay mode"});
    // value(0) gives a default box when none was recorded, so a failure above doesn't turn into an
    // index out of range here.
    EXPECT_EQ(caixas_->caixas.value(0).icone, IconeMensagem::Erro);
    EXPECT_TRUE(AoVivo(*janela));
    EXPECT_TRUE(janela->VideoCap->VideoPreview());
    EXPECT_FALSE(janela->MenuItemVideoOverlay->isEnabled());
  }
  // The stored 1 has been replaced, so the next start would not ask for overlay again.
  EXPECT_EQ(GeralPeloPython(Arquivos().ini).value("VideoOverlay"), "0");
}

TEST_F(JanelaFenwisp, OverlayNumDriverQueTem) {
  {
    Preferencias({{"DriverName", DescricaoFonteTeste()}});
    auto janela = Mostrar(Padrao({320, 240}, true));
    ASSERT_TRUE(janela->MenuItemVideoOverlay->isEnabled());
    janela->MenuItemVideoOverlay->trigger();
    EXPECT_TRUE(janela->MenuItemVideoOverlay->isChecked());
    EXPECT_EQ(janela->PanelsStatusBar[2]->text(), "Overlay");
    EXPECT_TRUE(AoVivo(*janela));
  }
  EXPECT_EQ(GeralPeloPython(Arquivos().ini).value("VideoOverlay"), "1");
  // The next start comes back in overlay; leaving it goes back to the preview.
  auto janela = Mostrar(Padrao({320, 240}, true));
  EXPECT_TRUE(janela->VideoCap->VideoOverlay());
  janela->MenuItemVideoOverlay->trigger();
  EXPECT_FALSE(janela->MenuItemVideoOverlay->isChecked());
  EXPECT_EQ(janela->PanelsStatusBar[2]->text(), "");
  EXPECT_TRUE(janela->VideoCap->VideoPreview());
  EXPECT_TRUE(Caixas().isEmpty());
}

TEST_F(JanelaFenwisp, DispositivosDaPastaNoMenuDriver) {
  QTemporaryDir dev;
  // Plain empty files stand for device nodes. The number after "video" gives the slot, and
  // "video1x" has more than a number there, so it gets no item.
  for (const char* nome : {"video0", "video6", "video1x"}) ASSERT_TRUE(GravarArquivo(dev.filePath(nome), QByteArray()));
  auto janela = Mostrar(CriarCatalogoV4l2(dev.path()));
  QStringList visiveis;
  for (QAction* item : janela->MenuItemDriver)
    if (item->isVisible()) visiveis << item->text();
  EXPECT_EQ(visiveis, (QStringList{"&0 video0", "&6 video6"}));
  // A node that is no camera does not connect: the window stays not live.
  janela->MenuItemDriver[6]->trigger();
  EXPECT_EQ(Caixas(), QStringList{"Fenwisp 2.1.28: Can not connect capture driver with capture window"});
  EXPECT_FALSE(AoVivo(*janela));
  EXPECT_EQ(janela->PanelStatus->text(), "Driver ?");
}

TEST_F(JanelaFenwisp, DialogoDeFormatoMudaOTamanho) {
  Preferencias({{"DriverName", DescricaoFonteTeste()}});
  auto janela = Mostrar(Padrao({640, 480}));
  QStringList perguntas;
  // Replaces the dialog, so nothing waits for a person. The answer is a position in the list
  // offered, looked up by text so that the test doesn't depend on the order of the sizes.
  janela->VideoCap->EscolherItem = [&](const QString& titulo, const QStringList& itens, int) -> std::optional<int> {
    perguntas << titulo;
    return int(itens.indexOf("160 x 120"));
  };
  janela->MenuItemFormatoVideo->trigger();
  EXPECT_EQ(perguntas, QStringList{QStringLiteral("Formato de Vídeo")});
  EXPECT_TRUE(AoVivo(*janela));
  EXPECT_EQ(janela->PanelsStatusBar[1]->text(), "160 x 120");
}

TEST_F(JanelaFenwisp, RespostaSemOperador) {
  // An empty resposta leaves the box to its default answer, which acts as OK: the first case saves
  // a photo. In the third, OK without a live picture leads to the warning, and the window still
  // ends.
  struct Caso {
    bool comDriver;
    std::optional<BotaoMensagem> resposta;
    bool foto;
    QStringList caixas;
  } casos[] = {
      {true, std::nullopt, true, {"Fenwisp 2.1.28: Ao Vivo !"}},
      {true, BotaoMensagem::Cancelar, false, {"Fenwisp 2.1.28: Ao Vivo !"}},
      {false, std::nullopt, false, {"Fenwisp 2.1.28: Driver ?", QStringLiteral("Aviso: Não está ao vivo !")}},
  };
  for (const Caso& c : casos) {
    // A separate record for each round, since the exact list is compared. It is declared before
    // the window, so it is destroyed after it.
    RoteiroMensagens caixas;
    if (c.resposta) caixas->Responder(*c.resposta);
    // The third case stores no driver and would come up live if it found the name left by the
    // rounds before.
    QFile::remove(Arquivos().ini);
    if (c.comDriver) Preferencias({{"DriverName", DescricaoFonteTeste()}});
    auto janela = Mostrar(Padrao());
    ProcResponderSemOperador(*janela);
    EXPECT_TRUE(janela->Terminado());
    // The first round leaves a photo behind; the second can expect none because creating the
    // window removes the old one.
    EXPECT_EQ(QFile::exists(Foto()), c.foto);
    QStringList textos;
    for (const CaixaMensagem& cm : caixas->caixas) textos << cm.titulo + ": " + cm.texto;
    EXPECT_EQ(textos, c.caixas);
    // Must be fatal, since the next line takes element 0.
    ASSERT_FALSE(caixas->caixas.isEmpty());
    EXPECT_EQ(caixas->caixas[0].botoes, (QList<BotaoMensagem>{BotaoMensagem::Ok, BotaoMensagem::Cancelar}));
  }
}

}  // namespace
