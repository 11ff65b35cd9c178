/*
 * Ties the main window's life to the engine. The constructor hands over the progress bar and a
 * visibility test, and the destructor withdraws both, since each refers to this object. Closing
 * goes ahead only when no project is open or the open one agrees to close.
 */
#include "designer/FormPrincipal.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QStatusBar>

#include "designer/PosicaoJanela.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

TFormPrincipal* FormPrincipal = nullptr;

TFormPrincipal::TFormPrincipal(QWidget* parent)
    : QMainWindow(parent), ProgressBarPrincipal(new QProgressBar), barra_(ProgressBarPrincipal) {
  setObjectName(QStringLiteral("FormPrincipal"));
  setWindowTitle(FuncTituloAplicacao());
  resize(800, 600);
  ProgressBarPrincipal->setObjectName(QStringLiteral("ProgressBarPrincipal"));
  ProgressBarPrincipal->setRange(0, 100);
  ProgressBarPrincipal->setMaximumWidth(200);
  statusBar()->addPermanentWidget(ProgressBarPrincipal);
  ProcRegistrarBarraProgresso(&barra_);
  ProcDefinirJanelaPrincipalVisivel([this] { return isVisible() && !isMinimized(); });
  // Must follow the object name, which forms the settings section, and the resize, whose 800 x 600
  // stands in for a size not stored.
  ProcRestaurarPosicaoJanela(this);
}

TFormPrincipal::~TFormPrincipal() {
  ProcGravarPosicaoJanela(this);
  ProcRemoverBarraProgresso(&barra_);
  ProcDefinirJanelaPrincipalVisivel(nullptr);
  if (FormPrincipal == this) FormPrincipal = nullptr;
}

void TFormPrincipal::closeEvent(QCloseEvent* evento) {
  // A modified project asks whether to save it; Cancel keeps the program running.
  if (FuncProjetoAberto() && !FuncFecharProjeto()) {
    evento->ignore();
    return;
  }
  evento->accept();
}
