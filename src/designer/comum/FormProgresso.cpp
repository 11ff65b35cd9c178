#include "designer/comum/FormProgresso.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TFormProgresso* FormProgresso = nullptr;

int BarraProgressoWidget::Posicao() const { return barra_->value(); }
void BarraProgressoWidget::DefinirPosicao(int percentual) { barra_->setValue(percentual); }
int BarraProgressoWidget::Minimo() const { return barra_->minimum(); }

TFormProgresso::TFormProgresso(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ProgressBarProgresso(new QProgressBar(this)),
      barra_(ProgressBarProgresso) {
  setObjectName(QStringLiteral("FormProgresso"));
  ProgressBarProgresso->setObjectName(QStringLiteral("ProgressBarProgresso"));
  ProgressBarProgresso->setRange(0, 100);
  ProgressBarProgresso->setTextVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ProgressBarProgresso);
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
  if (visivel) show();
  else hide();
}

void TFormProgresso::Ocultar() {
  if (QScreen* tela = QGuiApplication::primaryScreen()) move(tela->geometry().width(), tela->geometry().height());
  hide();
}
