// Windows keep their controls at their natural size and place: the project
// properties, opened by their command, come up at their own size, and made
// as large as the screen they leave the extra room empty instead of
// stretching their controls over it.
#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "designer/support/JanelaTeste.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/projeto/FormPropriedadesProjeto.h"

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
