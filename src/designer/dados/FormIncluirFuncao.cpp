/*
 * Fills a sorted list from the engine's catalogue and lets a double click accept at once.
 * UltimaEscolhida links one instance to the next: the destructor stores the current name there and
 * the next constructor looks it up again.
 */
#include "designer/dados/FormIncluirFuncao.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/comum/BotoesOkCancelar.h"
#include "designer/comum/PosicaoJanela.h"
#include "engine/edicao/CatalogoFuncoes.h"

namespace {
// A function-local static outlives the dialogs, so the name lasts until the program ends; it
// starts empty.
QString& UltimaEscolhida() {
  static QString nome;
  return nome;
}
}  // namespace

TFormIncluirFuncao::TFormIncluirFuncao(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormIncluirFuncao"));
  setWindowTitle(QStringLiteral("Incluir Função de Edição"));
  ListBoxIncluirFuncao = new QListWidget;
  ListBoxIncluirFuncao->setObjectName(QStringLiteral("ListBoxIncluirFuncao"));
  QFont negrito = ListBoxIncluirFuncao->font();
  negrito.setBold(true);
  ListBoxIncluirFuncao->setFont(negrito);
  ListBoxIncluirFuncao->setSortingEnabled(true);
  // "NNN=Name" lines: the name after the code.
  for (const QString& linha : CatalogoFuncoes.FuncoesPorIdx) ListBoxIncluirFuncao->addItem(linha.mid(4));
  // The lookup is by text because sorting decides the rows. An unmatched name falls back to row 0.
  const QList<QListWidgetItem*> ultima = ListBoxIncluirFuncao->findItems(UltimaEscolhida(), Qt::MatchExactly);
  ListBoxIncluirFuncao->setCurrentRow(ultima.isEmpty() ? 0 : ListBoxIncluirFuncao->row(ultima.first()));
  QHBoxLayout* botoes = FuncLinhaOkCancelar(this, ButtonOk, ButtonCancelar);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListBoxIncluirFuncao, 1);
  layout->addLayout(botoes);
  resize(360, 480);
  connect(ListBoxIncluirFuncao, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  ListBoxIncluirFuncao->setFocus();
  ProcRestaurarPosicaoJanela(this);
}

// The list can still be read here, since QWidget deletes its children after this body. A cancelled
// dialog stores its highlighted name too.
TFormIncluirFuncao::~TFormIncluirFuncao() {
  UltimaEscolhida() = FuncaoSelecionada();
  ProcGravarPosicaoJanela(this);
}

QString TFormIncluirFuncao::FuncaoSelecionada() const {
  const QListWidgetItem* item = ListBoxIncluirFuncao->currentItem();
  return item ? item->text() : QString();
}
