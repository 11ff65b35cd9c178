// The live video window and the driver list over the test-pattern device:
// a moving picture laid out at 4:3, a frame written as the frame file, the
// driver failure told, the overlay switch confirmed and warned, the modal
// window's OK and Cancel, and the video method of the capture window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "designer/captura/FormCapturarDirectX.h"
#include "designer/captura/FormCapturarImagens.h"
#include "designer/captura/FormSelecionarDirectX.h"
#include "designer/captura/ProjetoCamposImagem.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "production/captura/ArquivosCaptura.h"
#include "production/captura/JanelasCaptura.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

namespace {

std::shared_ptr<const CatalogoVideo> Camera(QSize tamanho = {320, 240}) {
  EstadoFonteTeste estado;
  estado.tamanho = tamanho;
  return CriarCatalogoTeste({{0, DescricaoFonteTeste(), estado}});
}

class CapturarDirectXTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AcaoErrosProjeto", "AtualizarAcaoSalvar", "AtualizarJanelas", "SelecaoImpressora",
                                  "SelecionarLado"};

 protected:
  void SetUp() override {
    FuncPastaTarefa();
    campo.Nome = QStringLiteral("Foto");
    Preferencias.DirectXIndex = 0;
  }
  void TearDown() override { Preferencias.DirectXIndex = 0; }

  QTemporaryDir dir;
  RoteiroMensagens roteiro;
  TPropriedadesCampo campo;
};

}  // namespace

TEST_F(CapturarDirectXTest, ImagemAoVivoEm4por3EQuadroGravado) {
  TFormCapturarDirectX janela(campo, nullptr, Camera());
  janela.ArquivoQuadro = dir.filePath("MIVVIDEO.BMP");
  EXPECT_EQ(janela.windowTitle(), "Capturar DirectX - Foto");
  ASSERT_TRUE(janela.Conectar(0, true, true));
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !janela.MivVideo->Quadro().isNull(); }));
  const QImage primeiro = janela.MivVideo->Quadro();
  // The square in the band moves: the panel shows a live picture.
  ASSERT_TRUE(QTest::qWaitFor([&] { return janela.MivVideo->Quadro() != primeiro; }));
  EXPECT_EQ(primeiro.size(), QSize(320, 240));

  for (int altura : {300, 450}) {
    SCOPED_TRACE(altura);
    janela.resize(janela.width(), altura);
    QCoreApplication::processEvents();
    const int painel = janela.height() * 4 / 3;
    EXPECT_EQ(janela.MivVideo->geometry(), QRect(0, 0, painel, janela.height()));
    EXPECT_EQ(janela.width(), painel + janela.ButtonOk->width() + 12);
    for (QWidget* w : std::initializer_list<QWidget*>{janela.ButtonOk, janela.ButtonCancelar, janela.ButtonAjustar,
                                                      janela.CheckBoxOverlay})
      EXPECT_EQ(w->x(), painel + 6);
    EXPECT_TRUE(janela.MivVideo->Ativo()) << "a resize keeps the picture running";
  }
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  janela.grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/capturar-directx.png"));

  ASSERT_TRUE(janela.CapturarQuadro());
  QImageReader leitor(janela.ArquivoQuadro);
  EXPECT_EQ(leitor.format(), "bmp");
  EXPECT_EQ(leitor.size(), QSize(320, 240));
  janela.Desconectar();
  EXPECT_FALSE(janela.MivVideo->Ativo());
  EXPECT_TRUE(roteiro->caixas.empty()) << roteiro.Textos().join(" | ").toStdString();
}

TEST_F(CapturarDirectXTest, DriverQueNaoConectaEAvisado) {
  TFormCapturarDirectX janela(campo, nullptr, Camera());
  EXPECT_FALSE(janela.Conectar(5, true, true));
  EXPECT_FALSE(janela.Conectar(5, true, false));  // a resize's reconnect tells nothing
  ASSERT_EQ(roteiro.Textos(), QStringList{"FALHA DIRECTX !\r\rDISPOSITIVO: 5\r\rERRO: NO CAPTURE DEVICE IN SLOT 5"});
  EXPECT_FALSE(janela.CapturarQuadro());
  EXPECT_EQ(roteiro->caixas.size(), 2u);
}

// "&Ajustar" hands the camera to its settings program and takes it back,
// also when that program is missing (told by the program runner).
TEST_F(CapturarDirectXTest, AjustarDevolveOPainelAoDriver) {
  DefinirPastaPrograma(dir.path());
  TFormCapturarDirectX janela(campo, nullptr, Camera());
  ASSERT_TRUE(janela.Conectar(0, true, true));
  janela.ButtonAjustar->click();
  DefinirPastaPrograma(QString());
  EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("PROGRAMA NÃO EXISTE !\r\r") + dir.filePath("amcap")});
  EXPECT_TRUE(janela.MivVideo->Ativo());
}

TEST_F(CapturarDirectXTest, OverlayConfirmadoEAvisado) {
  struct Caso {
    BotaoMensagem resposta;
    bool overlay;
    QStringList textos;
  } casos[] = {
      {BotaoMensagem::Nao, false, {"OVERLAY -> ATIVAR ?"}},
      {BotaoMensagem::Sim, true,
       {"OVERLAY -> ATIVAR ?", QStringLiteral("Ativando \"OVERLAY\" a imagem poderá congelar !\r\r"
                                              "Caso congele na captura, não ative esta opção !")}},
  };
  for (const Caso& c : casos) {
    RoteiroMensagens proprio;
    campo.Imagem.Overlay = false;
    TFormCapturarDirectX janela(campo, nullptr, Camera());
    proprio->Responder(c.resposta);
    janela.CheckBoxOverlay->click();
    EXPECT_EQ(proprio.Textos(), c.textos);
    EXPECT_EQ(campo.Imagem.Overlay, c.overlay);
    EXPECT_EQ(janela.CheckBoxOverlay->isChecked(), c.overlay);
    EXPECT_EQ(janela.MivVideo->Overlay(), c.overlay);
  }
}

// With the device's interface on, the window is asked (no one is there to
// press its buttons: a box of its caption); with it off the frame is taken
// at once.
TEST_F(CapturarDirectXTest, JanelaModalOkCancelarESemInterface) {
  struct Caso {
    bool interfaces;
    std::optional<BotaoMensagem> resposta;
    bool gravado;
    int caixas;
  } casos[] = {
      {true, BotaoMensagem::Ok, true, 1},
      {true, BotaoMensagem::Cancelar, false, 1},
      {false, std::nullopt, true, 0},
  };
  const QString quadro = dir.filePath("MIVVIDEO.BMP");
  for (const Caso& c : casos) {
    RoteiroMensagens proprio;
    if (c.resposta) proprio->Responder(*c.resposta);
    campo.Imagem.Interfaces = c.interfaces;
    ASSERT_TRUE(GravarArquivo(quadro, "velho"));
    EXPECT_EQ(FuncCapturarDirectX(campo, quadro, Camera({160, 120})), c.gravado);
    EXPECT_EQ(QImageReader(quadro).size(), c.gravado ? QSize(160, 120) : QSize()) << "an old frame never stays";
    ASSERT_EQ(int(proprio->caixas.size()), c.caixas);
    if (c.caixas) {
      EXPECT_EQ(proprio->caixas[0].titulo, "Capturar DirectX - Foto");
    }
  }
}

TEST_F(CapturarDirectXTest, ListaDeDriversPorSlot) {
  EstadoFonteTeste estado;
  const std::shared_ptr<const CatalogoVideo> catalogo = CriarCatalogoTeste({{0, "Camera A", estado}, {2, "Camera B", estado}});
  Preferencias.DirectXIndex = 2;
  {
    TFormSelecionarDirectX janela(nullptr, catalogo);
    EXPECT_EQ(janela.windowTitle(), "Selecionar DirectX");
    ASSERT_EQ(janela.ListBoxDirectX->count(), 2);
    EXPECT_EQ(janela.ListBoxDirectX->item(0)->text(), "0 : Camera A");
    EXPECT_EQ(janela.ListBoxDirectX->item(1)->text(), "2 : Camera B");
    EXPECT_EQ(janela.ListBoxDirectX->currentRow(), 1);
    EXPECT_EQ(janela.SlotEscolhido(), 2);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    janela.grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/selecionar-directx.png"));
    QWidget* lista = janela.ListBoxDirectX->viewport();
    const QPoint item = janela.ListBoxDirectX->visualItemRect(janela.ListBoxDirectX->item(0)).center();
    QTest::mouseClick(lista, Qt::LeftButton, {}, item);
    QTest::mouseDClick(lista, Qt::LeftButton, {}, item);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.SlotEscolhido(), 0);
  }
  // Confirmed as it stands when no one answers: the choice is the slot.
  EXPECT_TRUE(FuncSelecionarDirectX(catalogo));
  EXPECT_EQ(Preferencias.DirectXIndex, 2);
  // No driver at all: nothing to choose, the preference stays.
  const std::shared_ptr<const CatalogoVideo> vazio = CriarCatalogoTeste({});
  TFormSelecionarDirectX janela(nullptr, vazio);
  EXPECT_FALSE(janela.ListBoxDirectX->isEnabled());
  EXPECT_FALSE(janela.ButtonSelecionar->isEnabled());
  EXPECT_FALSE(FuncSelecionarDirectX(vazio));
  EXPECT_EQ(Preferencias.DirectXIndex, 2);
}

// The capture window's video method through the live window, on the test
// pattern the program selects with DRAVELT_VIDEO_TESTE.
TEST_F(CapturarDirectXTest, MetodoDirectXDaJanelaDeCaptura) {
  VariavelAmbiente teste("DRAVELT_VIDEO_TESTE", QByteArray("320x240"));
  TJanelasCaptura rotinas = FuncJanelasCapturaSemJanela();
  rotinas.CapturarVideo = [](TPropriedadesCampo& c, const QString& q) { return FuncCapturarDirectX(c, q); };
  TJanelasCaptura anteriores = DefinirJanelasCaptura(rotinas);
  ProcProjetoCamposImagem(dir.filePath("imagens"), {"Foto"}, 4);
  Projeto.Campos[1].Imagem.Interfaces = true;

  TFormCapturarImagens janela;
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  EXPECT_EQ(janela.EditCapturarImagensComplemento->text(), "SELECIONE ->");
  EXPECT_TRUE(janela.ButtonSelecionar->isEnabled());
  EXPECT_TRUE(janela.CheckBoxInterfaces->isVisible());
  // A device chosen with "Selecionar": the box names it.
  QTest::mouseClick(janela.ButtonSelecionar, Qt::LeftButton);
  EXPECT_NE(janela.EditCapturarImagensComplemento->text(), "SELECIONE ->");
  EXPECT_TRUE(janela.EditCapturarImagensComplemento->text().startsWith(QStringLiteral("%1 : ").arg(Preferencias.DirectXIndex)))
      << janela.EditCapturarImagensComplemento->text().toStdString();
  ASSERT_FALSE(roteiro->caixas.empty());
  EXPECT_EQ(roteiro->caixas[0].titulo, "Selecionar DirectX");
  roteiro->caixas.clear();
  roteiro->Responder(BotaoMensagem::Ok);  // the live window's OK
  QTest::keyClick(&janela, Qt::Key_Insert);
  EXPECT_EQ(QImageReader(FuncArquivoCaptura("Foto", ".bmp")).size(), QSize(180, 240))
      << roteiro.Textos().join(" | ").toStdString();
  ASSERT_FALSE(roteiro->caixas.empty());
  EXPECT_EQ(roteiro->caixas[0].titulo, "Capturar DirectX - Foto");
  ProcApagarCapturas("Foto");
  DefinirJanelasCaptura(std::move(anteriores));
  ProcLimparProjeto();
}
