// The modal windows of the program come over the window the user works in:
// each is made transient for it as it is shown, and never for a window that
// is transient for it, however far up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QShowEvent>
#include <QWindow>

#include <memory>

#include "platform/Mensagens.h"
#include "platform_ui/MensagensJanela.h"

namespace {
// A loop in the chain of transient parents from the window up.
bool CadeiaFechada(const QWindow* janela) {
  QList<const QWindow*> vistas;
  for (const QWindow* j = janela; j; j = j->transientParent()) {
    if (vistas.contains(j)) return true;
    vistas.append(j);
  }
  return false;
}
}  // namespace

TEST(MensagensJanela, ModalNuncaFicaTransitorioDeUmaJanelaSua) {
  // The program's service, with its filter of the shown windows; the boxes
  // still go to the tests' script.
  std::unique_ptr<ServicoMensagens> roteiro = DefinirServicoMensagens(nullptr);
  InstalarServicoMensagensPrograma();
  DefinirServicoMensagens(std::move(roteiro));

  // The print dialog, "Mover Seleção" over it and a box over that, each
  // modal and shown over the one before.
  QDialog imprimir, mover, caixa;
  imprimir.setObjectName("imprimir");
  mover.setObjectName("mover");
  for (QDialog* d : {&imprimir, &mover, &caixa}) {
    d->setWindowModality(Qt::ApplicationModal);
    d->show();
  }
  ASSERT_EQ(mover.windowHandle()->transientParent(), imprimir.windowHandle());
  ASSERT_EQ(caixa.windowHandle()->transientParent(), mover.windowHandle());

  // The window manager gives the windows under the box back (a restore
  // after a minimise): each is shown again while the box is the modal on top.
  for (QDialog* d : {&imprimir, &mover}) {
    QShowEvent mostrar;
    QCoreApplication::sendEvent(d, &mostrar);
    const bool fechada = CadeiaFechada(d->windowHandle());
    // A loop left in place would hold every later modal in Qt's walk of it.
    if (fechada) d->windowHandle()->setTransientParent(nullptr);
    EXPECT_FALSE(fechada) << d->objectName().toStdString();
  }
  EXPECT_EQ(mover.windowHandle()->transientParent(), imprimir.windowHandle());
  EXPECT_EQ(caixa.windowHandle()->transientParent(), mover.windowHandle());
  for (QDialog* d : {&caixa, &mover, &imprimir}) d->hide();
}
