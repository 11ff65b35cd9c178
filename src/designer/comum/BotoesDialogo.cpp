/*
 * Makes three buttons and gives them to one button box, which owns them; nothing is connected
 * here, so the caller wires the clicks and places the box.
 */
#include "designer/comum/BotoesDialogo.h"

#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* FuncCriarBotoesDialogo(QPushButton*& ok, QPushButton*& cancelar, QPushButton*& aplicar) {
  ok = new QPushButton(QStringLiteral("&OK"));
  cancelar = new QPushButton(QStringLiteral("&Cancelar"));
  aplicar = new QPushButton(QStringLiteral("&Aplicar"));
  aplicar->setDefault(true);
  auto* botoes = new QDialogButtonBox;
  botoes->addButton(ok, QDialogButtonBox::AcceptRole);
  botoes->addButton(cancelar, QDialogButtonBox::RejectRole);
  botoes->addButton(aplicar, QDialogButtonBox::ApplyRole);
  return botoes;
}
