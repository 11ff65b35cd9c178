/*
 * Repacks a window's layout into a child panel pinned at the top left, so that surplus room stays
 * empty. The items of a box, grid or form layout are recorded with their positions, taken out and
 * put into a new layout of the same kind on the panel; the old layout is then deleted and an outer
 * grid holds the panel. The panel's object name marks a window as done, and the later resize step
 * finds the panel by it.
 */
#include "designer/comum/LayoutNatural.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace {
const char* const PainelNatural = "ConteudoNatural";

bool GradeCresce(const QGridLayout* g) {
  for (int i = 0; i < g->rowCount(); ++i)
    if (g->rowStretch(i) > 0) return true;
  for (int i = 0; i < g->columnCount(); ++i)
    if (g->columnStretch(i) > 0) return true;
  return false;
}

// A stretch given to a control or a nested layout (a stretch of empty space
// only pushes the controls together).
bool CaixaCresce(const QBoxLayout* b) {
  for (int i = 0; i < b->count(); ++i)
    if (b->stretch(i) > 0 && !b->itemAt(i)->spacerItem()) return true;
  return false;
}

// Moves one item into the new layout; a control is added as a control, so
// it follows the layout into its new parent.
struct Posto {
  QLayoutItem* item;
  int linha, coluna, linhas, colunas;
  int esticar;
};

QWidget* Controle(QLayoutItem* item) { return item->widget(); }

QLayout* Subordinado(QLayoutItem* item) {
  QLayout* l = item->layout();
  // Qt refuses to adopt a layout that already has a parent, so any parent still set is cleared
  // before the layout is added elsewhere.
  if (l && l->parent()) l->setParent(nullptr);
  return l;
}

void MoverCaixa(QBoxLayout* de, QBoxLayout* para) {
  // Items and stretch factors are recorded before anything is taken out, since each takeAt shifts
  // the remaining indexes.
  QVector<Posto> postos;
  for (int i = 0; i < de->count(); ++i) postos.append({de->itemAt(i), 0, 0, 0, 0, de->stretch(i)});
  while (de->count() > 0) de->takeAt(0);
  for (const Posto& p : postos) {
    if (QWidget* w = Controle(p.item)) {
      para->addWidget(w, p.esticar, p.item->alignment());
      // addWidget makes a fresh item for the control, so the old wrapper is deleted. Nested
      // layouts and spacers are their own items and are handed on instead.
      delete p.item;
    } else if (QLayout* l = Subordinado(p.item)) {
      para->addLayout(l, p.esticar);
    } else {
      para->addItem(p.item);
      // addItem takes no stretch factor, so it is set afterwards on the item just appended at the
      // end.
      para->setStretch(para->count() - 1, p.esticar);
    }
  }
}

void MoverGrade(QGridLayout* de, QGridLayout* para) {
  QVector<Posto> postos;
  for (int i = 0; i < de->count(); ++i) {
    Posto p{de->itemAt(i), 0, 0, 0, 0, 0};
    de->getItemPosition(i, &p.linha, &p.coluna, &p.linhas, &p.colunas);
    postos.append(p);
  }
  // Row and column stretch factors are not copied: ProcConteudoNatural turns away a grid that has
  // a positive one before it gets here.
  for (int i = 0; i < de->rowCount(); ++i) para->setRowMinimumHeight(i, de->rowMinimumHeight(i));
  for (int i = 0; i < de->columnCount(); ++i) para->setColumnMinimumWidth(i, de->columnMinimumWidth(i));
  para->setHorizontalSpacing(de->horizontalSpacing());
  para->setVerticalSpacing(de->verticalSpacing());
  while (de->count() > 0) de->takeAt(0);
  for (const Posto& p : postos) {
    if (QWidget* w = Controle(p.item)) {
      para->addWidget(w, p.linha, p.coluna, p.linhas, p.colunas, p.item->alignment());
      delete p.item;
    } else if (QLayout* l = Subordinado(p.item)) {
      para->addLayout(l, p.linha, p.coluna, p.linhas, p.colunas, p.item->alignment());
    } else {
      para->addItem(p.item, p.linha, p.coluna, p.linhas, p.colunas, p.item->alignment());
    }
  }
}

void MoverFormulario(QFormLayout* de, QFormLayout* para) {
  struct Linha {
    QLayoutItem* item;
    int linha;
    QFormLayout::ItemRole papel;
  };
  QVector<Linha> linhas;
  for (int i = 0; i < de->count(); ++i) {
    Linha l{de->itemAt(i), 0, QFormLayout::FieldRole};
    de->getItemPosition(i, &l.linha, &l.papel);
    linhas.append(l);
  }
  para->setLabelAlignment(de->labelAlignment());
  para->setFormAlignment(de->formAlignment());
  para->setFieldGrowthPolicy(de->fieldGrowthPolicy());
  para->setRowWrapPolicy(de->rowWrapPolicy());
  para->setHorizontalSpacing(de->horizontalSpacing());
  para->setVerticalSpacing(de->verticalSpacing());
  while (de->count() > 0) de->takeAt(0);
  for (const Linha& l : linhas) {
    if (QWidget* w = Controle(l.item)) {
      para->setWidget(l.linha, l.papel, w);
      delete l.item;
    } else if (QLayout* sub = Subordinado(l.item)) {
      para->setLayout(l.linha, l.papel, sub);
    } else {
      para->setItem(l.linha, l.papel, l.item);
    }
  }
}

// A new layout of the same kind on the panel, with the old one's items.
QLayout* Mover(QLayout* de, QWidget* painel) {
  QLayout* para = nullptr;
  if (auto* b = qobject_cast<QBoxLayout*>(de)) {
    auto* nova = new QBoxLayout(b->direction(), painel);
    MoverCaixa(b, nova);
    para = nova;
  } else if (auto* g = qobject_cast<QGridLayout*>(de)) {
    auto* nova = new QGridLayout(painel);
    MoverGrade(g, nova);
    para = nova;
  } else if (auto* f = qobject_cast<QFormLayout*>(de)) {
    auto* nova = new QFormLayout(painel);
    MoverFormulario(f, nova);
    para = nova;
  }
  if (!para) return nullptr;
  para->setSpacing(de->spacing());
  para->setContentsMargins(de->contentsMargins());
  para->setSizeConstraint(QLayout::SetDefaultConstraint);
  return para;
}
}  // namespace

// Only boxes and grids are examined, so a form layout counts as not growing, as does a null window
// or one without a layout.
bool FuncLayoutCresce(const QWidget* janela) {
  const QLayout* l = janela ? janela->layout() : nullptr;
  if (const auto* b = qobject_cast<const QBoxLayout*>(l)) return CaixaCresce(b);
  if (const auto* g = qobject_cast<const QGridLayout*>(l)) return GradeCresce(g);
  return false;
}

void ProcConteudoNatural(QWidget* janela) {
  QLayout* antigo = janela ? janela->layout() : nullptr;
  // A dialog of fixed size is laid out for that size.
  if (!antigo || janela->minimumSize() == janela->maximumSize() || FuncLayoutCresce(janela) || janela->findChild<QWidget*>(QLatin1String(PainelNatural), Qt::FindDirectChildrenOnly))
    return;
  // Other kinds are turned away before anything is touched, because Mover cannot rebuild them and
  // the old layout is deleted below.
  if (!qobject_cast<QBoxLayout*>(antigo) && !qobject_cast<QGridLayout*>(antigo) && !qobject_cast<QFormLayout*>(antigo))
    return;
  const QSize tamanho = janela->size();
  // Moving the controls into the panel must not change the order the Tab key
  // visits them in.
  QVector<QPointer<QWidget>> ordem;
  for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) ordem.append(w);
  auto* painel = new QWidget(janela);
  painel->setObjectName(QLatin1String(PainelNatural));
  Mover(antigo, painel);
  // A widget can have only one layout, so the old one must be gone before the outer grid is
  // installed; its items have already moved to the panel.
  delete antigo;
  // The chain is relinked pair by pair: for A, B and C the calls link A to B, then B to C.
  for (int i = 1; i < ordem.size(); ++i)
    if (ordem[i - 1] && ordem[i]) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
  // The panel takes its size hint; the room beyond it stays empty.
  auto* externo = new QGridLayout(janela);
  externo->setContentsMargins(0, 0, 0, 0);
  // The alignment is what holds the panel at its size hint; without it the grid would stretch the
  // panel over the whole window.
  externo->addWidget(painel, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  janela->resize(tamanho);
}

void ProcAjustarAoConteudoNatural(QWidget* janela) {
  QWidget* painel =
      janela ? janela->findChild<QWidget*>(QLatin1String(PainelNatural), Qt::FindDirectChildrenOnly) : nullptr;
  if (!painel || !janela->layout() || (janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  // The pages shown or hidden while the window was away are measured anew.
  if (QLayout* l = painel->layout()) l->activate();
  // The outer layout may still hold measurements of the panel from before, so it is invalidated
  // after the inner one is up to date and before the hint is read.
  janela->layout()->invalidate();
  janela->layout()->activate();
  // The larger value of each dimension is taken: a hint of 300 x 100 with a minimum of 200 x 150
  // gives 300 x 150.
  const QSize tamanho = janela->sizeHint().expandedTo(janela->minimumSizeHint());
  if (tamanho.isValid() && tamanho != janela->size()) janela->resize(tamanho);
}
