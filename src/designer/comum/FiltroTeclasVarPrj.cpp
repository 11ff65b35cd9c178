/*
 * Watches key presses on a combo box and on its inner edit box, offering each first to the
 * prompt's own handler and then to the variable's check. Returning true from the filter stops the
 * key there.
 */
#include "designer/comum/FiltroTeclasVarPrj.h"

#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "engine/sessao/VariaveisProjeto.h"

TFiltroTeclasVarPrj::TFiltroTeclasVarPrj(QComboBox* caixa, std::function<QString()> nome, TeclaPropria propria)
    : QObject(caixa), caixa_(caixa), nome_(std::move(nome)), propria_(std::move(propria)) {
  caixa_->installEventFilter(this);
  if (caixa_->lineEdit()) caixa_->lineEdit()->installEventFilter(this);
}

bool TFiltroTeclasVarPrj::eventFilter(QObject* objeto, QEvent* e) {
  // A box made editable again gets a new edit box: it is watched too.
  if (e->type() == QEvent::ChildPolished && objeto == caixa_)
    if (auto* edit = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(e)->child())) edit->installEventFilter(this);
  if (e->type() != QEvent::KeyPress) return false;
  const auto* tecla = static_cast<QKeyEvent*>(e);
  if (propria_ && propria_(tecla->key())) return true;
  const QString texto = tecla->text();
  // Keys that produce no text, such as the arrows, pass without the check, and nome_ is not called
  // for them.
  return !texto.isEmpty() && !FuncTeclaValidaVarPrj(nome_(), texto.at(0));
}
