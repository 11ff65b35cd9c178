// The capture window opened by its menu over the fixture card, whose field
// "Setor" is made a picture captured from a file: the data-images folder
// emptied in "Caminhos das Pastas" while captures wait stops the commit and
// "Remover Imagem" instead of sending them to the file system's root, and
// the rotation chosen in the window turns the capture and stays with the
// project.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "designer/captura/FormCapturarImagens.h"
#include "designer/captura/InstalacaoCaptura.h"
#include "designer/comandos/ApoioComandos.h"
#include "designer/projeto/FormCaminhosPastas.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/captura/ArquivosCaptura.h"
#include "production/captura/CapturaCampo.h"

namespace {

class CapturaMenuTeste : public ComandosTeste {
 protected:
  void TearDown() override {
    ProcApagarTodasCapturas();
    ComandosTeste::TearDown();
  }

  // Both fields of the card made pictures captured from a 640 x 480 file,
  // into the folder "fotos", the folders not assumed; the window opened by
  // its menu.
  TFormCapturarImagens* AbrirCaptura() {
    QImage origem(640, 480, QImage::Format_RGB32);
    origem.fill(qRgb(30, 120, 200));
    origem.save(PastaTeste("camera.bmp"));
    QDir().mkpath(PastaTeste("fotos"));
    for (int i = 1; i <= 2; ++i) {
      TCampoImagem& im = Projeto.Campos[i].Imagem;
      im.Captura = true;
      im.Metodo = 1;
      im.Arquivo = PastaTeste("camera.bmp");
    }
    Projeto.NaoAssDir = true;
    Projeto.Conexao.ImagensDadosPasta = PastaTeste("fotos");
    Atualizar();
    Acao("ActionCapturarImagens")->trigger();
    TFormCapturarImagens* janela = JanelaCapturarImagens();
    EXPECT_TRUE(janela && janela->isVisible()) << roteiro->Textos().join(" | ").toStdString();
    return janela;
  }
};

}  // namespace

TEST_F(CapturaMenuTeste, PastaImagensDadosEmBrancoNaoLevaImagensParaARaiz) {
  AbrirCracha();
  TFormCapturarImagens* janela = AbrirCaptura();
  ASSERT_TRUE(janela && janela->isVisible());
  const QString nome = FuncValorImagemRegistro("Nome"), setor = FuncValorImagemRegistro("Setor");
  ASSERT_FALSE(nome.isEmpty());
  ASSERT_FALSE(setor.isEmpty());
  janela->ProcExibirCapturaCampo("Setor");
  QTest::keyClick(janela, Qt::Key_Insert);
  ASSERT_FALSE(FuncCapturaExistente("Setor").isEmpty()) << roteiro->Textos().join(" | ").toStdString();

  // The folder emptied in its window, which the folders not assumed allow.
  TFormCaminhosPastas* pastas = FuncFormCaminhosPastas();
  ASSERT_NE(pastas, nullptr);
  pastas->Atualizar();
  pastas->EditPastaImagensDados->clear();
  pastas->ButtonAplicar->click();
  ASSERT_TRUE(Projeto.Conexao.ImagensDadosPasta.isEmpty());

  const QString aviso = QStringLiteral("NOME DA PASTA VAZIO -> PASTA IMAGENS DADOS (FOTOS, DIGITAIS, ASSINATURAS, ETC) !");
  (*roteiro)->caixas.clear();
  janela->ButtonOk->click();
  EXPECT_EQ(roteiro->Textos(), QStringList{aviso});
  EXPECT_TRUE(janela->isVisible());
  EXPECT_FALSE(FuncCapturaExistente("Setor").isEmpty()) << "the capture waits for the folder";
  for (const QString& v : {setor, nome})
    for (const char* ext : {".bmp", ".jpg"}) EXPECT_FALSE(QFile::exists(u'/' + v + QLatin1String(ext))) << v.toStdString();

  // Removing every picture: the capture of "Setor" goes, the record's
  // pictures of "Nome" are not looked for at the root.
  (*roteiro)->caixas.clear();
  (*roteiro)->Responder(BotaoMensagem::Sim);
  janela->ButtonRemoverClick(true);
  EXPECT_EQ(roteiro->Textos(), (QStringList{QStringLiteral("REMOVER IMAGEM \"TODAS\" ?"), aviso}));
  EXPECT_TRUE(FuncCapturaExistente("Setor").isEmpty());
  janela->hide();
}

TEST_F(CapturaMenuTeste, RotacaoDaCapturaNaJanelaEGuardadaComOProjeto) {
  AbrirCracha();
  TFormCapturarImagens* janela = AbrirCaptura();
  ASSERT_TRUE(janela && janela->isVisible());
  janela->ProcExibirCapturaCampo("Setor");
  ASSERT_EQ(janela->ComboBoxRotacao->count(), 4);
  EXPECT_EQ(janela->ComboBoxRotacao->itemText(1), QStringLiteral("90º"));
  EXPECT_EQ(janela->ComboBoxRotacao->currentText(), QStringLiteral("Não"));
  janela->ComboBoxRotacao->setCurrentIndex(1);
  EXPECT_EQ(Projeto.Campos[2].Imagem.Rotacao, 1);
  EXPECT_EQ(Projeto.Campos[1].Imagem.Rotacao, 0) << "only the field shown";

  // A 640 x 480 frame turned a quarter is 480 x 640.
  QTest::keyClick(janela, Qt::Key_Insert);
  EXPECT_EQ(QImageReader(FuncCapturaExistente("Setor")).size(), QSize(480, 640))
      << roteiro->Textos().join(" | ").toStdString();
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/capturar-imagens-rotacao.png"));
  janela->ButtonCancelarClick();

  // Saved and opened again, the field keeps its rotation and the window
  // shows it; the other field's shows "Não".
  ProcProjetoAlterado(true);  // as the data fields dialog does for the fields made pictures
  Acao("ActionSalvarProjeto")->trigger();
  ASSERT_FALSE(Projeto.FlagProjetoAlterado) << roteiro->Textos().join(" | ").toStdString();
  ASSERT_TRUE(FuncAbrirProjeto(projeto, false, false)) << roteiro->Textos().join(" | ").toStdString();
  Atualizar();
  EXPECT_EQ(Projeto.Campos[2].Imagem.Rotacao, 1);
  janela->ProcExibirCapturaCampo("Setor");
  EXPECT_EQ(janela->ComboBoxRotacao->currentText(), QStringLiteral("90º"));
  janela->ProcExibirCapturaCampo("Nome");
  EXPECT_EQ(janela->ComboBoxRotacao->currentText(), QStringLiteral("Não"));
}
