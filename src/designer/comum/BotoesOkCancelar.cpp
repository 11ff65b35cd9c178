/*
 * Two ways to give a dialog its OK and Cancel: a finished button box, or a row whose buttons the
 * caller keeps.
 */
#include "designer/comum/BotoesOkCancelar.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

void ProcIncluirBotoesOkCancelar(QDialog* dialogo, QBoxLayout* layout) {
  auto* botoes = new QDialogButtonBox(dialogo);
  botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
  // Connecting to the virtual accept lets a dialog that overrides it check its answers first.
  QObject::connect(botoes, &QDialogButtonBox::accepted, dialogo, &QDialog::accept);
  QObject::connect(botoes, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
  layout->addWidget(botoes);
}

// Both pointers are set before returning, so the caller can enable or rename the buttons; they
// have no parent until the row is placed.
QHBoxLayout* FuncLinhaOkCancelar(QDialog* dialogo, QPushButton*& ok, QPushButton*& cancelar, const QString& legendaOk) {
  ok = new QPushButton(legendaOk);
  ok->setDefault(true);
  cancelar = new QPushButton(QStringLiteral("&Cancelar"));
  QObject::connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
  QObject::connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
  auto* linha = new QHBoxLayout;
  linha->addStretch();
  linha->addWidget(ok);
  linha->addWidget(cancelar);
  return linha;
}
