/*
 * Small factories for named controls, created without a parent: the caller must place each one in
 * a window's layout or give it a parent, which then owns and deletes it.
 */
#include "designer/projeto/ControlesProjeto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

QLineEdit* FuncCriarEdit(const char* nome) {
  auto* e = new QLineEdit;
  e->setObjectName(QLatin1String(nome));
  return e;
}

QCheckBox* FuncCriarCheckBox(const char* nome, const char* legenda) {
  // Captions are read as UTF-8, so accents work; object names are read as Latin-1 and should keep
  // to ASCII.
  auto* c = new QCheckBox(QString::fromUtf8(legenda));
  c->setObjectName(QLatin1String(nome));
  return c;
}

QComboBox* FuncCriarCombo(const char* nome, const QStringList& itens) {
  auto* c = new QComboBox;
  c->setObjectName(QLatin1String(nome));
  c->addItems(itens);
  return c;
}

QLabel* FuncCriarPainel(const char* nome) {
  auto* p = new QLabel;
  p->setObjectName(QLatin1String(nome));
  p->setAlignment(Qt::AlignCenter);
  p->setAutoFillBackground(true);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Sunken);
  return p;
}

QStringList FuncItens(std::initializer_list<const char*> itens) {
  QStringList l;
  for (const char* i : itens) l << QString::fromUtf8(i);
  return l;
}
