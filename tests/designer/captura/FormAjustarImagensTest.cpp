// The image adjustments window: the keys step the chosen component's
// picture and write its section of the picture's adjustment file.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "designer/captura/FormAjustarImagens.h"
#include "engine/imagens/ImagemComponente.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

// Two picture components share one image file, and the window adjusts only the one whose tab is
// chosen. Keys pressed in an edit box change the component in the global Projeto and the ini file
// beside the picture, both read back here. Projeto is emptied before and after, as it outlives the
// test.
TEST(FormAjustarImagens, TeclasPassoEscrevemAsChavesELimparZera) {
  const GanchosDispensados dispensados{"AcaoErrosProjeto", "AtualizarAcaoSalvar", "AtualizarJanelas",
                                       "SelecaoImpressora", "SelecionarLado"};  // the program's, not there
  QTemporaryDir dir;
  RoteiroMensagens roteiro;
  ProcLimparProjeto();
  const QString foto = dir.filePath("00123.jpg");
  QImage(40, 30, QImage::Format_RGB32).save(foto);
  Projeto.LadoAtual = 1;
  TLado& lado = Projeto.Lados[1];
  lado.ComponenteFinal = 2;
  for (int k : {1, 2}) {
    TPropriedadesComponente& c = lado.Componentes[k];
    c.Tipo = TipoComponenteImagem;
    c.Nome = k == 1 ? "Logo" : "Foto";
    c.Imagem.Ajustar = true;
    c.Imagem.ArquivoCarregado = foto;
  }
  TFormAjustarImagens janela;
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  ASSERT_EQ(janela.TabControlAjustarImagens->count(), 2);
  EXPECT_EQ(janela.TabControlAjustarImagens->tabText(1), "&2 Foto");
  // Tabs count from 0 and components from 1, so tab 1 is component 2, "Foto".
  janela.TabControlAjustarImagens->setCurrentIndex(1);

  const QString secao = FuncSecaoAjustesImagem(1, "Foto");
  // The file is opened anew on each call, so the value comes from disk; "?" tells a missing key
  // from a stored 0.
  auto chave = [&](const char* nome) { return IniFile(dir.filePath("00123.ini")).ReadString(secao, nome, "?"); };
  janela.EditAjsImgX->setFocus();
  janela.EditAjsImgX->setText("2mm");
  QTest::keyClick(janela.EditAjsImgX, Qt::Key_Right, Qt::ControlModifier);
  QTest::keyClick(janela.EditAjsImgX, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
  // The step starts from the typed text: 2 mm plus 1 mm is 3 mm, stored in thousandths as 3000.
  EXPECT_EQ(chave("AjsX"), "3000");
  EXPECT_EQ(chave("AjsA"), "1000");
  EXPECT_EQ(chave("AjsY"), "0");
  EXPECT_EQ(janela.EditAjsImgX->text(), "3,00mm");
  // An adjustment of zero is written as "0" but shown as an empty box.
  EXPECT_TRUE(janela.EditAjsImgY->text().isEmpty());
  EXPECT_DOUBLE_EQ(lado.Componentes[2].Imagem.AjsX, 3);
  EXPECT_DOUBLE_EQ(lado.Componentes[1].Imagem.AjsX, 0) << "the other tab's component is untouched";
  EXPECT_EQ(IniFile(dir.filePath("00123.ini")).ReadString(FuncSecaoAjustesImagem(1, "Logo"), "AjsX", "?"), "?");

  (*roteiro).Responder(BotaoMensagem::Sim);
  // The answer must be queued before the click, which asks "Limpar ?" before zeroing the keys.
  janela.ButtonLimpar->click();
  EXPECT_EQ(roteiro.Textos().last(), "Limpar ?");
  EXPECT_EQ(chave("AjsX"), "0");
  EXPECT_EQ(chave("AjsA"), "0");
  EXPECT_TRUE(janela.EditAjsImgX->text().isEmpty());
  EXPECT_TRUE(janela.EditAjsImgX->styleSheet().isEmpty());
  ProcLimparProjeto();
}
