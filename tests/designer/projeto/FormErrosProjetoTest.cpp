// The error-list window offscreen: it lists the stored lines on its red memo,
// keeps its check box in the project record, closes with Esc as with OK, and
// stands as a box in an unattended run. A picture of it goes to the build
// folder's "screenshots".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "designer/projeto/FormErrosProjeto.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "support/TestSupport.h"

namespace {

// Fills the global project with two error lines and checks both ways they reach a user: in the
// dialog, and as a scripted message box in an unattended run. The check box's state goes from the
// widget into the project record and from there into the next dialog built. Project and
// open-window flag are globals that outlive a test, so both tests begin with the reset done here
// and reset the project again at the end.
void ListaDeErros() {
  ProcZerarProjeto();
  // Ampersands are stored as in a caption: the memo is expected to show "&&" as a single "&" and
  // to drop the lone one in "&Impressão".
  ProcIncluirErroProjeto(QStringLiteral("Componente \"Foto&&Cia\" (Frente) -> Fonte Não Instalada (Fonte X)"));
  ProcIncluirErroProjeto(QStringLiteral("Guia \"Controle de &Impressão\" -> Caixa \"Campo do Controle de Impressão\" -> Não Informado"));
}

// Gives the share of pixels that are exactly red, with the mask dropping the alpha byte. A shade
// one step off does not count. The image must not be empty, since its pixel count is the divisor.
double FracaoVermelha(const QImage& imagem) {
  qint64 n = 0;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x) n += (imagem.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
  return double(n) / double(imagem.width() * imagem.height());
}

}  // namespace

TEST(FormErrosProjeto, ListaAsLinhasEGuardaDesativar) {
  ListaDeErros();
  {
    TFormErrosProjeto janela;
    EXPECT_TRUE(FlagErrosProjetoAberto);
    EXPECT_EQ(janela.windowTitle(), "Erros do Projeto");
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    EXPECT_EQ(janela.MemoErrosProjeto->toPlainText().split('\n'),
              (QStringList{QStringLiteral("001 -> Componente \"Foto&Cia\" (Frente) -> Fonte Não Instalada (Fonte X)"),
                           QStringLiteral("002 -> Guia \"Controle de Impressão\" -> Caixa \"Campo do Controle de "
                                          "Impressão\" -> Não Informado")}));
    EXPECT_TRUE(janela.MemoErrosProjeto->isReadOnly());
    EXPECT_EQ(janela.MemoErrosProjeto->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(janela.MemoErrosProjeto->font().pointSize(), 12);
    EXPECT_EQ(janela.focusWidget(), janela.ButtonOk);
    EXPECT_TRUE(janela.ButtonOk->isDefault());
    EXPECT_FALSE(janela.CheckBoxErrosNao->isChecked());
    EXPECT_EQ(janela.minimumSize(), janela.maximumSize());  // a fixed dialog

    const QImage imagem = janela.grab().toImage();
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    EXPECT_TRUE(imagem.save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/erros-do-projeto.png")));
    EXPECT_GT(FracaoVermelha(imagem), 0.3);

    // A QCheckBox reacts only over its indicator and label, so the click goes 8 pixels from the
    // left edge; the centre of a wide box could miss both.
    QTest::mouseClick(janela.CheckBoxErrosNao, Qt::LeftButton, {}, QPoint(8, janela.CheckBoxErrosNao->height() / 2));
    EXPECT_TRUE(janela.CheckBoxErrosNao->isChecked());
    // A plain QDialog rejects on Esc; this one has to end as Accepted.
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Accepted);
  }
  EXPECT_TRUE(Projeto.ErrosDesativados);
  EXPECT_FALSE(FlagErrosProjetoAberto);

  // Shown again, it starts from the record.
  TFormErrosProjeto janela;
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  EXPECT_TRUE(janela.CheckBoxErrosNao->isChecked());
  QTest::mouseClick(janela.ButtonOk, Qt::LeftButton);
  EXPECT_FALSE(janela.isVisible());
  ProcZerarProjeto();
}

TEST(FormErrosProjeto, SemPessoaViraCaixaNoRegistro) {
  ListaDeErros();
  RoteiroMensagens roteiro;
  ProcExibirErrosProjeto(true);
  ASSERT_EQ(roteiro->caixas.size(), 1);
  EXPECT_EQ(roteiro->caixas[0].titulo, "Erros do Projeto");
  // The stored lines are read from index 1, in step with the "001" numbering, and joined by CR LF.
  EXPECT_EQ(roteiro->caixas[0].texto, Projeto.ErrosLinhas[1] + "\r\n" + Projeto.ErrosLinhas[2]);
  EXPECT_FALSE(FlagErrosProjetoAberto);
  ProcZerarProjeto();
}
