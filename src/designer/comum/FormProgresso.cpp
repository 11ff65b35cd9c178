#include "designer/comum/FormProgresso.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFormProgresso* FormProgresso = nullptr;

int BarraProgressoWidget::Posicao() const { return barra_->value(); }
void BarraProgressoWidget::DefinirPosicao(int percentual) { barra_->setValue(percentual); }
int BarraProgressoWidget::Minimo() const { return barra_->minimum(); }

TFormProgresso::TFormProgresso(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ProgressBarProgresso(new QProgressBar(this)),
      ButtonCancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      barra_(ProgressBarProgresso) {
  setObjectName(QStringLiteral("FormProgresso"));
  ProgressBarProgresso->setObjectName(QStringLiteral("ProgressBarProgresso"));
  ProgressBarProgresso->setRange(0, 100);
  ProgressBarProgresso->setTextVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ProgressBarProgresso);
  ButtonCancelar->setObjectName(QStringLiteral("ButtonCancelar"));
  ButtonCancelar->hide();
  layout->addWidget(ButtonCancelar, 0, Qt::AlignRight);
  connect(ButtonCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
  setFixedSize(672, 8);
  ProcRegistrarBarraProgresso(&barra_);
  ProcDefinirJanelaProgresso(this);
}

TFormProgresso::~TFormProgresso() {
  ProcRemoverBarraProgresso(&barra_);
  ProcDefinirJanelaProgresso(nullptr);
  if (FormProgresso == this) FormProgresso = nullptr;
}

void TFormProgresso::Exibir(const QString& titulo, bool visivel) {
  if (QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->geometry();
    move((r.width() - width()) / 2, (r.height() - height()) / 2);
  }
  setWindowTitle(titulo);
  visivel_ = visivel;
  // A step that can be stopped keeps its Cancel on the screen.
  setVisible(visivel || bool(cancelar_));
}

void TFormProgresso::DefinirCancelar(std::function<void()> cancelar) {
  cancelar_ = std::move(cancelar);
  const bool pode = bool(cancelar_);
  if (pode == ButtonCancelar->isVisible() && (!pode || isVisible())) return;
  // The modality takes only while the window is hidden; meanwhile the main
  // window takes no input the step could meet half done. Without the
  // Cancel the window is again as the last caption asked.
  hide();
  setWindowModality(pode ? Qt::ApplicationModal : Qt::NonModal);
  ButtonCancelar->setEnabled(true);
  ButtonCancelar->setVisible(pode);
  setFixedSize(672, pode ? 8 + ButtonCancelar->sizeHint().height() : 8);
  if (QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->geometry();
    move((r.width() - width()) / 2, (r.height() - height()) / 2);
  }
  if (pode || visivel_) show();
  if (pode) ButtonCancelar->setFocus();
}

void TFormProgresso::Cancelar() {
  if (!cancelar_ || !ButtonCancelar->isEnabled()) return;
  ButtonCancelar->setEnabled(false);
  setWindowTitle(QStringLiteral("Cancelando ..."));
  const std::function<void()> cancelar = cancelar_;
  cancelar();
}

// Closing the window while a step can be stopped is its Cancel, and the
// window stays until the step ends.
void TFormProgresso::closeEvent(QCloseEvent* evento) {
  if (!cancelar_) return QWidget::closeEvent(evento);
  evento->ignore();
  Cancelar();
}

void TFormProgresso::Ocultar() {
  visivel_ = false;
  if (QScreen* tela = QGuiApplication::primaryScreen()) move(tela->geometry().width(), tela->geometry().height());
  hide();
}
