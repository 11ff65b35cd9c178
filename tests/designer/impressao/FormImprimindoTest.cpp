// The printing progress window: "&Cancelar" and the close box ask first, and
// only a Yes marks the run as cancelled; its text starts with the page when a
// sheet holds several positions.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "designer/impressao/FormImprimindo.h"
#include "engine/projeto/Projeto.h"
#include "support/InstalacaoTeste.h"
#include "support/TestSupport.h"

namespace {

// The tests drive the window directly, without a print run: Iniciar resets it for a total,
// Atualizar moves the count, side and page, and the buttons ask through the scripted messages. The
// window reads the number of positions and the components' effects from the global Projeto, so
// each test sets those before the update that should show them. SetUp leaves one label position
// and one component.
class FormImprimindoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcZerarProjeto();
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.Lados[1].QtdEtiquetas = 1;
    Projeto.EstiloProjetoMidia = 0;  // labels
  }
  // Projeto is global and outlives the test, so it is emptied for the next one.
  void TearDown() override { ProcZerarProjeto(); }
  InstalacaoTeste dir;
  RoteiroMensagens mensagens;
};

}  // namespace

TEST_F(FormImprimindoTest, CancelarPerguntaESoOSimCancela) {
  TFormImprimindo form;
  form.Iniciar(0, 10);

  // The click asks before it returns, so the answer has to be queued first.
  mensagens->Responder(BotaoMensagem::Nao);
  form.ButtonCancelar->click();
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_EQ(mensagens->caixas[0].texto, QStringLiteral("DESEJA CANCELAR IMPRESSÃO ?"));
  EXPECT_EQ(mensagens->caixas[0].botaoPadrao(), BotaoMensagem::Nao);
  EXPECT_TRUE(form.ButtonCancelar->isEnabled());
  EXPECT_FALSE(form.Cancelado());

  // The close box asks the same and never closes the window.
  form.show();
  // A Yes through the close box cancels the run but leaves the window visible, and the disabled
  // button keeps the question from being asked again.
  mensagens->Responder(BotaoMensagem::Sim);
  form.close();
  EXPECT_EQ(mensagens->caixas.size(), 2);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.ButtonCancelar->isEnabled());
  EXPECT_TRUE(form.Cancelado());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Cancelando ..."));

  // The next run starts uncancelled.
  form.Iniciar(0, 5);
  EXPECT_FALSE(form.Cancelado());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Imprimindo"));
}

TEST_F(FormImprimindoTest, TextoComUmaEVariasPosicoes) {
  struct Caso {
    int posicoes;
    int lado;
    QString inicio;
    QString fim;
  };
  // The page prefix comes with the number of positions, not the number of pages: one position
  // starts at "Imprimindo", ten start at "Página 3 de 7". Side 0 names no side, 1 is Frente and 2
  // is Verso.
  const Caso casos[] = {
      {1, 0, QStringLiteral("Imprimindo Etiqueta 0 de 10 - 0% - Restante "), QString()},
      {1, 2, QStringLiteral("Imprimindo Etiqueta 0 de 10"), QStringLiteral(" - Verso")},
      {10, 1, QStringLiteral("Página 3 de 7 - Imprimindo Etiqueta 0 de 10"), QStringLiteral(" - Frente")},
  };
  for (const Caso& c : casos) {
    Projeto.Lados[1].QtdEtiquetas = c.posicoes;
    TFormImprimindo form;
    form.Iniciar(0, 10);
    form.Atualizar(0, c.lado, 3, QStringLiteral("7"));
    const QString texto = form.PanelImprimindo->text();
    EXPECT_TRUE(texto.startsWith(c.inicio)) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(c.fim)) << texto.toStdString();
    EXPECT_EQ(form.ProgressBarImprimindo->value(), 0);
  }
}

TEST_F(FormImprimindoTest, AvisoDeEfeitosLentosAumentaAJanela) {
  TFormImprimindo form;
  form.Iniciar(0, 4);
  form.Atualizar(2, 1, 1, QStringLiteral("1"));
  // The height is taken after an update without effects, so the later growth comes from the
  // warning alone.
  const int semAviso = form.height();
  EXPECT_TRUE(form.PanelStatusEfeitos->isHidden());

  // A picture drawn by "Cópia Pixels".
  Projeto.Lados[1].ComponenteFinal = 2;
  Projeto.Lados[1].Componentes[2].Tipo = 3;
  // Only the second of the two components has a method set, hence the count of 1 in the text.
  Projeto.Lados[1].Componentes[2].Efeitos.Metodo = 2;
  form.Atualizar(3, 1, 1, QStringLiteral("1"));
  EXPECT_FALSE(form.PanelStatusEfeitos->isHidden());
  EXPECT_TRUE(form.PanelStatusEfeitos->text().startsWith(QStringLiteral("1 componentes com \"efeitos/método\"")));
  EXPECT_GT(form.height(), semAviso);
  EXPECT_EQ(form.ProgressBarImprimindo->value(), 3);

  form.show();
  const QImage imagem = form.grab().toImage();
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(imagem.save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/imprimindo.png")));
}
