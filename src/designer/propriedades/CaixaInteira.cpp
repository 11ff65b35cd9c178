/*
 * Pairs a free-text line edit with a narrow spin box that serves only as its arrows. Typing moves
 * the spin box silently, while a step of the arrows writes the number into the text and then
 * applies. The readers take the text as the truth and use the spin box only for its range, so they
 * find it through the box's parent.
 */
#include "designer/propriedades/CaixaInteira.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

QWidget* FuncCaixaInteira(QLineEdit* caixa, int minimo, int maximo, int passo, std::function<void()> aplicar) {
  auto* conjunto = new QWidget;
  auto* linha = new QHBoxLayout(conjunto);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->setSpacing(1);
  linha->addWidget(caixa);
  auto* upDown = new QSpinBox(conjunto);
  QString nome = caixa->objectName();
  if (nome.startsWith(QLatin1String("Edit"))) nome.remove(0, 4);
  upDown->setObjectName(QStringLiteral("UpDown") + nome);
  upDown->setRange(minimo, maximo);
  upDown->setSingleStep(passo);
  upDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  upDown->setFixedWidth(18);
  upDown->setFocusPolicy(Qt::NoFocus);
  linha->addWidget(upDown);
  // The arrows sit against their box; what the row has to spare stays
  // empty after them.
  linha->addStretch(1);
  // Without the blocker each key typed would apply, and a number out of range would be rewritten:
  // with a maximum of 100, "500" sets the arrows to 100 but stays "500" in the box.
  QObject::connect(caixa, &QLineEdit::textChanged, upDown, [upDown](const QString& texto) {
    const QSignalBlocker quieto(upDown);
    upDown->setValue(texto.trimmed().toInt());
  });
  QObject::connect(upDown, &QSpinBox::valueChanged, caixa, [caixa, aplicar](int valor) {
    caixa->setText(QString::number(valor));
    if (aplicar) aplicar();
  });
  return conjunto;
}

// Works only after FuncCaixaInteira, whose row widget becomes the box's parent and holds a single
// spin box.
QSpinBox* FuncUpDownCaixa(const QLineEdit* caixa) {
  return caixa->parentWidget()->findChild<QSpinBox*>(QString(), Qt::FindDirectChildrenOnly);
}

void ProcMostrarInteiro(QLineEdit* caixa, int valor) { caixa->setText(QString::number(valor)); }

int FuncLerInteiro(const QLineEdit* caixa) { return caixa->text().trimmed().toInt(); }

int FuncLerInteiroFaixa(const QLineEdit* caixa, int padrao) {
  bool numero = false;
  const int lido = caixa->text().trimmed().toInt(&numero);
  if (!numero) return padrao;
  const QSpinBox* upDown = FuncUpDownCaixa(caixa);
  return std::clamp(lido, upDown->minimum(), upDown->maximum());
}
