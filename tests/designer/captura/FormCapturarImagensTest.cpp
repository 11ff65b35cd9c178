// The capture window: a tab per picture field, Ins captures the chosen one
// into the task work folder, "&OK" copies it over the record's picture and
// hides, "&Cancelar" drops it.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "designer/captura/FormCapturarImagens.h"
#include "designer/captura/ProjetoCamposImagem.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "production/captura/ArquivosCaptura.h"
#include "production/captura/CapturaCampo.h"
#include "support/DesktopTeste.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

TEST(FormCapturarImagens, CapturaPorInsEOkCopiaSobreOsDoRegistro) {
  // The program's, not there: this window is made alone, not by the capture
  // windows' installation, which would fill the capture's window routines.
  const GanchosDispensados dispensados{"AcaoErrosProjeto", "AtualizarAcaoSalvar", "AtualizarJanelas",
                                       "JanelasCaptura",   "SelecaoImpressora",   "SelecionarLado"};
  QTemporaryDir dir;
  RoteiroMensagens roteiro;
  ProcProjetoCamposImagem(dir.filePath("imagens"), {"Foto", "Assinatura"}, 1);
  QImage origem(640, 480, QImage::Format_RGB32);
  origem.fill(qRgb(30, 120, 200));
  origem.save(dir.filePath("camera.bmp"));
  Projeto.Campos[1].Imagem.Arquivo = dir.filePath("camera.bmp");

  TFormCapturarImagens janela;
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  ASSERT_EQ(janela.TabControlCapturarImagens->count(), 2);
  EXPECT_EQ(janela.TabControlCapturarImagens->tabText(0), "&1 Foto");
  EXPECT_EQ(janela.LabelCapturarImagensComplemento->text(), "Arquivo");
  EXPECT_EQ(janela.EditCapturarImagensComplemento->text(), dir.filePath("camera.bmp"));
  EXPECT_FALSE(janela.ButtonDesfazer->isEnabled());

  QTest::keyClick(&janela, Qt::Key_Insert);
  const QString captura = FuncArquivoCaptura("Foto", ".bmp");
  EXPECT_EQ(QImageReader(captura).size(), QSize(360, 480)) << roteiro.Textos().join(" | ").toStdString();
  EXPECT_TRUE(janela.ButtonDesfazer->isEnabled());
  EXPECT_FALSE(janela.ImageCapturarImagens->pixmap().isNull());
  EXPECT_EQ(janela.LabelProporcao->text(), "3 x 4");
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  janela.grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/capturar-imagens.png"));

  janela.ButtonOk->click();
  EXPECT_FALSE(janela.isVisible());
  EXPECT_EQ(QImageReader(dir.filePath("imagens/00121.bmp")).size(), QSize(360, 480));
  EXPECT_FALSE(QFile::exists(captura));
  EXPECT_FALSE(QFile::exists(dir.filePath("imagens/00122.bmp")));
  ProcLimparProjeto();
}

namespace {

// What the desktop would open (the picture, its folder) is recorded
// instead of starting a program.
struct AberturasDesktop {
  AberturasDesktop() {
    desktop.Aplicacao("fotos", "%f", {"image/bmp"});
    desktop.Aplicacao("pastas", "%f", {"inode/directory"});
  }
  QStringList Abertos() const {
    QStringList r;
    for (const QStringList& p : desktop.Iniciados()) r << p.value(1);
    return r;
  }
  DesktopTeste desktop;
};

}  // namespace

// "Abrir", "Pasta" and "Detalhes" act on the picture on show; a double click
// on the preview captures while there is none and opens it once there is;
// switching the device's interface off is warned.
TEST(FormCapturarImagens, BotoesDaImagemDuploCliqueEAvisoDaInterface) {
  // The program's, not there: this window is made alone, not by the capture
  // windows' installation, which would fill the capture's window routines.
  const GanchosDispensados dispensados{"AcaoErrosProjeto", "AtualizarAcaoSalvar", "AtualizarJanelas",
                                       "JanelasCaptura",   "SelecaoImpressora",   "SelecionarLado"};
  QTemporaryDir dir;
  RoteiroMensagens roteiro;
  AberturasDesktop desktop;
  ProcProjetoCamposImagem(dir.filePath("imagens"), {"Foto"}, 1);
  TPropriedadesCampo& c = Projeto.Campos[1];
  QImage origem(640, 480, QImage::Format_RGB32);
  origem.fill(qRgb(200, 60, 60));
  origem.save(dir.filePath("camera.bmp"));
  c.Imagem.Arquivo = dir.filePath("camera.bmp");

  TFormCapturarImagens janela;
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  for (QPushButton* b : {janela.ButtonAbrirImagem, janela.ButtonPastaImagem, janela.ButtonDetalhesImagem})
    EXPECT_FALSE(b->isEnabled());
  QTest::mouseDClick(janela.ImageCapturarImagens, Qt::LeftButton);
  const QString captura = FuncArquivoCaptura("Foto", ".bmp");
  ASSERT_EQ(janela.ImagemExibida(), captura) << roteiro.Textos().join(" | ").toStdString();
  EXPECT_TRUE(desktop.Abertos().isEmpty()) << "the first double click captured";

  roteiro->caixas.clear();
  janela.ButtonDetalhesImagem->click();
  ASSERT_EQ(roteiro->caixas.size(), 1u);
  const QStringList linhas = roteiro->caixas[0].texto.split(u'\r');
  ASSERT_EQ(linhas.size(), 10) << roteiro->caixas[0].texto.toStdString();
  EXPECT_EQ(linhas[0], "Arquivo da Imagem: FOTO.bmp");
  EXPECT_EQ(linhas[1], "Pasta da Imagem: " + QFileInfo(captura).absolutePath());
  EXPECT_TRUE(linhas[2].startsWith("Data do Arquivo: " + QDate::currentDate().toString("dd/MM/yyyy")));
  EXPECT_TRUE(linhas[3].startsWith("Tamanho do Arquivo: ")) << linhas[3].toStdString();
  EXPECT_EQ(linhas[4], "Tamanho em Pixels: 360 X 480 (LARGURA X ALTURA)");
  EXPECT_EQ(linhas[5], QStringLiteral("Proporção do Tamanho: 3 X 4 (LARGURA X ALTURA)"));
  EXPECT_EQ(linhas[6], "Quantidade de Cores: 16777216 (24 BITS)");
  EXPECT_EQ(linhas[7], "Tipo da Imagem: BITMAP");
  EXPECT_EQ(linhas[8], "");
  EXPECT_EQ(linhas[9], "Simetria de Captura: 3 X 4");

  janela.ButtonPastaImagem->click();
  QTest::mouseDClick(janela.ImageCapturarImagens, Qt::LeftButton);
  EXPECT_EQ(desktop.Abertos(), (QStringList{QFileInfo(captura).absolutePath(), captura}));

  // The device's interface: off asks, then warns; on again only asks.
  c.Imagem.Metodo = 4;
  c.Imagem.Interfaces = true;
  janela.ProcExibirCapturaCampo("Foto");
  roteiro->caixas.clear();
  roteiro->Responder(BotaoMensagem::Sim);
  janela.CheckBoxInterfaces->click();
  EXPECT_FALSE(c.Imagem.Interfaces);
  EXPECT_EQ(roteiro.Textos(), (QStringList{"EXIBIR INTERFACE DO DISPOSITIVO -> DESATIVAR ?",
                                           QStringLiteral("Desativando \"EXIBIR INTERFACE DO DISPOSITIVO\" o "
                                                          "computador poderá travar !\r\rCaso trave na captura, "
                                                          "ative esta opção !")}));
  roteiro->caixas.clear();
  roteiro->Responder(BotaoMensagem::Sim);
  janela.CheckBoxInterfaces->click();
  EXPECT_TRUE(c.Imagem.Interfaces);
  EXPECT_EQ(roteiro.Textos(), QStringList{"EXIBIR INTERFACE DO DISPOSITIVO -> ATIVAR ?"});
  ProcApagarTodasCapturas();
  ProcLimparProjeto();
}

