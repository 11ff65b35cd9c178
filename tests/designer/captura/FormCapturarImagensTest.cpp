// The capture window: a tab per picture field, Ins captures the chosen one
// into the task work folder, "&OK" copies it over the record's picture and
// hides, "&Cancelar" drops it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "designer/captura/FormCapturarImagens.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "production/captura/ArquivosCaptura.h"
#include "support/TestSupport.h"

TEST(FormCapturarImagens, CapturaPorInsEOkCopiaSobreOsDoRegistro) {
  QTemporaryDir dir;
  RoteiroMensagens roteiro;
  FuncPastaTarefa();
  ProcLimparProjeto();
  QDir().mkpath(dir.filePath("imagens"));
  Projeto.Conexao.ImagensDadosPasta = dir.filePath("imagens");
  Projeto.CampoFinal = 2;
  for (int i : {1, 2}) {
    TPropriedadesCampo& c = Projeto.Campos[i];
    c.Nome = i == 1 ? "Foto" : "Assinatura";
    c.Imagem.Captura = true;
    c.Imagem.Metodo = 1;
    c.Imagem.SimetriaTipo = 3;
    c.Imagem.AutoCrop = true;
    c.ValorEditado = QStringLiteral("0012%1").arg(i);
  }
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
