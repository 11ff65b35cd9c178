#include "designer/comum/BotoesOkCancelar.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

void ProcIncluirBotoesOkCancelar(QDialog* dialogo, QBoxLayout* layout) {
  auto* botoes = new QDialogButtonBox(dialogo);
  botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
  QObject::connect(botoes, &QDialogButtonBox::accepted, dialogo, &QDialog::accept);
  QObject::connect(botoes, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
  layout->addWidget(botoes);
}
