/*
 * Lets the user pick a standard size and writes it back to the caller's width and height. The
 * constructor loads the table and lists its names; each row change goes through ExibirEntrada,
 * which puts the measures in two read-only fields. Largura and Altura read the result from those
 * fields, so the fields themselves hold the choice.
 */
#include "designer/projeto/FormTamanhosPadroes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/comum/BotoesOkCancelar.h"
#include "engine/comum/Medidas.h"
#include "engine/papel/TamanhosPadroes.h"
#include "engine/sessao/ProtocoloDialogo.h"

TFormTamanhosPadroes::TFormTamanhosPadroes(double largura, double altura, QWidget* pai)
    : QDialog(pai), largura_(largura), altura_(altura) {
  setObjectName(QStringLiteral("FormTamanhosPadroes"));
  setWindowTitle(QStringLiteral("Tamanhos Padrões"));
  ProcLerTamanhosPadroes();
  ListBoxTamanhos = new QListWidget;
  ListBoxTamanhos->setObjectName(QStringLiteral("ListBoxTamanhos"));
  // Items are added in table order, so a row is also an index into TamanhosPadroes(). Sorting the
  // list would break this.
  for (const TTamanhoPadrao& t : TamanhosPadroes()) ListBoxTamanhos->addItem(t.CodMod);
  EditLargura = new QLineEdit;
  EditAltura = new QLineEdit;
  for (QLineEdit* e : {EditLargura, EditAltura}) e->setReadOnly(true);

  auto* medidas = new QFormLayout;
  medidas->addRow(QStringLiteral("Largura"), EditLargura);
  medidas->addRow(QStringLiteral("Altura"), EditAltura);
  QHBoxLayout* botoes = FuncLinhaOkCancelar(this, ButtonSelecionar, ButtonCancelar, QStringLiteral("&Selecionar"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListBoxTamanhos);
  layout->addLayout(medidas);
  layout->addLayout(botoes);

  connect(ListBoxTamanhos, &QListWidget::currentRowChanged, this, &TFormTamanhosPadroes::ExibirEntrada);
  connect(ListBoxTamanhos, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

  // The last entry of the current size, else the first.
  const QString nome = FuncNomeTamanhoPadrao(largura, altura);
  // The loop does not stop at a match, so the last one wins: if entries 2 and 5 share the name,
  // row 5 is selected.
  int linha = -1;
  for (int i = 0; i < ListBoxTamanhos->count(); ++i)
    if (TamanhosPadroes()[i].CodMod == nome) linha = i;
  // Fills the fields first, because currentRowChanged is not sent when the row stays the same.
  ExibirEntrada(-1);
  ListBoxTamanhos->setCurrentRow(linha);
  ListBoxTamanhos->setFocus();
}

// Without a selected entry (an empty table) the current sizes are kept.
void TFormTamanhosPadroes::ExibirEntrada(int linha) {
  // The bounds are tested before the table is indexed: with 3 entries, row 3 stops at the second
  // test.
  const bool entrada = linha >= 0 && linha < TamanhosPadroes().size() && TamanhosPadroes()[linha].LarFis != 0;
  EditLargura->setText(FuncMedidaTexto(entrada ? TamanhosPadroes()[linha].LarFis : largura_));
  EditAltura->setText(FuncMedidaTexto(entrada ? TamanhosPadroes()[linha].AltFis : altura_));
}

// Read from the text shown, so any digits that FuncMedidaTexto drops are missing from the result
// too.
double TFormTamanhosPadroes::Largura() const { return FuncLerMedida(EditLargura->text(), 0); }
double TFormTamanhosPadroes::Altura() const { return FuncLerMedida(EditAltura->text(), 0); }

// The caller's values change only after confirmation; a closed gate or Cancel leaves them as they
// were. The panel may be null.
void ProcEscolherTamanhoPadrao(QLabel* painel, double& largura, double& altura) {
  if (FuncAplicarNao(true)) return;
  TFormTamanhosPadroes escolha(largura, altura, painel ? painel->window() : nullptr);
  if (escolha.exec() != QDialog::Accepted) return;
  largura = escolha.Largura();
  altura = escolha.Altura();
  if (painel) painel->setText(FuncNomeTamanhoPadrao(largura, altura));
  // Runs after the sizes are stored, so the refilled windows can show the new ones.
  ProcAtualizarJanelas(true);
  ProcProjetoAlterado(true);
}
