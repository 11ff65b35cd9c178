/*
 * Builds a small modal prompt whose label, items and text are set by the caller through its public
 * controls. The label is more than a caption: the key filter reads it at the time of need to learn
 * which variable is being typed, so it must be set before the user types.
 */
#include "designer/projeto/FormDigitarVariaveis.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/comum/BotoesOkCancelar.h"
#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/FiltroTeclasVarPrj.h"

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
  QHBoxLayout* botoes = FuncLinhaOkCancelar(this, ButtonOk, ButtonCancelar);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelInfVarPrj);
  layout->addWidget(ComboBoxInfVarPrj);
  layout->addLayout(botoes);
  // The form takes Enter and Esc before the combo and its edit box see them.
  new TFiltroTeclasVarPrj(ComboBoxInfVarPrj, [this] { return LabelInfVarPrj->text(); }, [this](int tecla) {
    switch (tecla) {
      case Qt::Key_Return:
      case Qt::Key_Enter: accept(); return true;
      case Qt::Key_Escape: reject(); return true;
      default: return false;
    }
  });
  // Pairs with the save in the destructor, so the position outlives a prompt that is created anew
  // for each use.
  ProcRestaurarPosicaoJanela(this);
}

TFormDigitarVariaveis::~TFormDigitarVariaveis() { ProcGravarPosicaoJanela(this); }

void TFormDigitarVariaveis::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A disabled combo cannot take the focus, so the OK button gets it instead.
  if (ComboBoxInfVarPrj->isEnabled()) ComboBoxInfVarPrj->setFocus();
  else ButtonOk->setFocus();
}
