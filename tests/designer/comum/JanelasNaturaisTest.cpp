// Windows keep their controls at their natural size and place: the project
// properties, opened by their command, come up at their own size, and made
// as large as the screen they leave the extra room empty instead of
// stretching their controls over it. Every long-lived window fits the
// smallest screen the program is used on, 1366 x 768.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "designer/aplicacao/InstalacaoImpressao.h"
#include "designer/impressao/FormImprimir.h"
#include "designer/support/JanelaTeste.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/projeto/FormPropriedadesProjeto.h"
#include "engine/projeto/Projeto.h"
#include "platform_ui/Impressoras.h"

namespace {
class JanelasNaturaisTest : public JanelaPrincipalTeste {};

// Where each of the window's controls lies, in the window's coordinates.
QList<QRect> Lugares(const QList<QWidget*>& controles, const QWidget* janela) {
  QList<QRect> r;
  for (const QWidget* c : controles) r << QRect(c->mapTo(janela, QPoint(0, 0)), c->size());
  return r;
}
}  // namespace

TEST_F(JanelasNaturaisTest, PropriedadesDoProjetoMaximizadasNaoEsticamOsControles) {
  AbrirCracha();
  Acao("ActionPropriedadesProjeto")->trigger();
  auto* janelaProjeto = dynamic_cast<TFormPropriedadesProjeto*>(FormPropriedadesProjeto);
  ASSERT_NE(janelaProjeto, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(janelaProjeto));
  EXPECT_FALSE(janelaProjeto->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(janelaProjeto->size(), janelaProjeto->sizeHint());  // its own size

  QList<QWidget*> controles;
  for (QGroupBox* g : janelaProjeto->findChildren<QGroupBox*>())
    if (g->isVisible()) controles << g;
  for (QPushButton* b : {janelaProjeto->ButtonOk, janelaProjeto->ButtonCancelar, janelaProjeto->ButtonAplicar})
    controles << b;
  ASSERT_GE(controles.size(), 7);  // the four style groups and the three buttons
  const QList<QRect> antes = Lugares(controles, janelaProjeto);

  janelaProjeto->resize(1900, 1000);
  QCoreApplication::processEvents();
  EXPECT_EQ(Lugares(controles, janelaProjeto), antes);
  janelaProjeto->hide();
}

// Each window opened by its command, over a database project (the data
// dialog then shows all its pages), and the print dialog the print run
// shows: none asks for more than a 1366 x 768 screen holds under the window
// manager's title bar.
TEST_F(JanelasNaturaisTest, JanelasLongasCabemNumaTelaDe1366x768) {
  constexpr int Largura = 1366, Altura = 768 - 32;
  AbrirCracha();
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.SuporteDBF = false;
  Atualizar();
  InstalarServicoImpressorasPrograma();
  ProcCriarJanelasImpressao();
  for (const char* acao :
       {"ActionPropriedadesProjeto", "ActionPropriedadesPapel", "ActionPropriedadesDados", "ActionPropriedadesCampos",
        "ActionPropriedadesComponentes", "ActionPropriedadesVariaveis", "ActionCaminhosPastas",
        "ActionPreferenciasAplicativo", "ActionInformacoesSistema", "ActionExibirCamposVariaveis",
        "ActionExibirCamposDados", "ActionVisualizarDados", "ActionPropriedadesSmartCard", "ActionControleSmartCard"}) {
    QAction* a = Acao(acao);
    ASSERT_NE(a, nullptr) << acao;
    if (a->isEnabled()) a->trigger();
  }
  QTest::qWait(100);  // the windows' layouts settle
  QStringList grandes;
  int vistas = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!qobject_cast<QDialog*>(w)) continue;
    ++vistas;
    // A hidden window's minimum is the one its layout last set; the layout
    // sets it again from its hint when the window shows.
    const QSize minimo = w->isVisible() ? w->minimumSizeHint().expandedTo(w->minimumSize()) : w->minimumSizeHint();
    if (minimo.width() > Largura || minimo.height() > Altura)
      grandes << QStringLiteral("%1 %2x%3").arg(w->windowTitle()).arg(minimo.width()).arg(minimo.height());
  }
  EXPECT_GE(vistas, 10);
  EXPECT_TRUE(grandes.isEmpty()) << grandes.join(" | ").toStdString();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != janela.get() && w->isVisible()) w->hide();
  ProcLiberarJanelasImpressao();
}
