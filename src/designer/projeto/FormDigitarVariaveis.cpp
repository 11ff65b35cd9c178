#include "designer/projeto/FormDigitarVariaveis.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/PosicaoJanela.h"
#include "engine/sessao/VariaveisProjeto.h"

namespace {
constexpr int LarguraCombo = 400;  // pixels
}

TFormDigitarVariaveis::TFormDigitarVariaveis(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormDigitarVariaveis"));
  setWindowTitle(QStringLiteral("?"));
  LabelInfVarPrj = new QLabel(QStringLiteral("?"));
  ComboBoxInfVarPrj = new QComboBox;
  ComboBoxInfVarPrj->setEditable(true);
  ComboBoxInfVarPrj->setFixedWidth(LarguraCombo);
  for (QWidget* w : std::initializer_list<QWidget*>{LabelInfVarPrj, ComboBoxInfVarPrj}) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
  }
  ButtonOk = new QPushButton(QStringLiteral("&OK"));
  ButtonOk->setDefault(true);
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(ButtonOk);
  botoes->addWidget(ButtonCancelar);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelInfVarPrj);
  layout->addWidget(ComboBoxInfVarPrj);
  layout->addLayout(botoes);
  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // The form sees the keys before its controls: the combo and its edit box.
  ComboBoxInfVarPrj->installEventFilter(this);
  if (ComboBoxInfVarPrj->lineEdit()) ComboBoxInfVarPrj->lineEdit()->installEventFilter(this);
  ProcRestaurarPosicaoJanela(this);
}

TFormDigitarVariaveis::~TFormDigitarVariaveis() { ProcGravarPosicaoJanela(this); }

void TFormDigitarVariaveis::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (ComboBoxInfVarPrj->isEnabled()) ComboBoxInfVarPrj->setFocus();
  else ButtonOk->setFocus();
}

bool TFormDigitarVariaveis::eventFilter(QObject* objeto, QEvent* e) {
  // A combo made editable again gets a new edit box: it is watched too.
  if (e->type() == QEvent::ChildPolished && objeto == ComboBoxInfVarPrj)
    if (auto* edit = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(e)->child())) edit->installEventFilter(this);
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, e);
  const auto* tecla = static_cast<QKeyEvent*>(e);
  switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); return true;
    case Qt::Key_Escape: reject(); return true;
    default: break;
  }
  // A refused key is dropped; the filter has shown its warning.
  const QString texto = tecla->text();
  if (!texto.isEmpty() && !FuncTeclaValidaVarPrj(LabelInfVarPrj->text(), texto.at(0))) return true;
  return QDialog::eventFilter(objeto, e);
}
