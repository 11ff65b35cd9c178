/*
 * Sets entry controls from the program's values and paints their state. The combo and edit helpers
 * block the control's signals while they write, so a window's own handlers do not answer a change
 * made by code. Variables passed by reference are updated before the colour is chosen from them.
 */
#include "designer/comum/ControlesDialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include "designer/comum/CoresControles.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {
void Selecionar(QComboBox* c, int indice) {
  if (!c) return;
  const QSignalBlocker quieto(c);
  c->setCurrentIndex(indice);
}
}  // namespace

void ProcAjustarEditUpDown(QLineEdit* edit, QSpinBox* upDown, int& variavel) {
  bool numero = false;
  // Text that is no whole number, or overflows int, falls back to the variable's present value,
  // which still goes through the range adjustment below.
  const int lido = edit ? edit->text().trimmed().toInt(&numero) : variavel;
  const int minimo = upDown ? upDown->minimum() : INT_MIN;
  const int maximo = upDown ? upDown->maximum() : INT_MAX;
  const int valor = FuncAjustarValorUpDown(numero ? lido : variavel, minimo, maximo);
  if (edit) {
    const QSignalBlocker quieto(edit);
    edit->setText(QString::number(valor));
  }
  if (upDown) {
    const QSignalBlocker quieto(upDown);
    upDown->setValue(valor);
  }
  // The flag is only ever raised here, so an unchanged value leaves an earlier request standing.
  if (valor != variavel) {
    variavel = valor;
    FlagReorganizarJanela = true;
  }
}

void ProcSelecionarCombosPar(QComboBox* combo1, QComboBox* combo2, int indice1, int indice2) {
  Selecionar(combo1, indice1);
  Selecionar(combo2, indice2);
  ProcCorOkErroCombo(combo1, indice1 != 0);
  // Combo 2 depends on combo 1: indices 0 and 3 paint both red.
  ProcCorOkErroCombo(combo2, indice1 != 0 && indice2 != 0);
}

void ProcSelecionarComboEdit(QComboBox* combo, QLineEdit* edit, QSpinBox* upDown, int& variavel, int indice) {
  Selecionar(combo, indice);
  // Must come before the colours, since it may change variavel, which the edit's colour tests.
  ProcAjustarEditUpDown(edit, upDown, variavel);
  ProcCorOkErroEdit(edit, indice != 0 && variavel > 0);
  ProcCorOkErroCombo(combo, indice != 0);
}

void ProcSelecionarPagina(QTabWidget* paginas, const QString& pagina) {
  if (!paginas || pagina.isEmpty()) return;
  bool numero = false;
  int indice = pagina.toInt(&numero);
  for (int i = 0; !numero && i < paginas->count(); ++i)
    if (paginas->tabText(i) == pagina) indice = i;
  // A page whose tab is hidden is not opened.
  if (indice >= 0 && indice < paginas->count() && paginas->isTabVisible(indice)) paginas->setCurrentIndex(indice);
}

void ProcLegendaBotaoOk(QPushButton* botao) {
  if (botao) botao->setText(FuncLegendaBotaoOk());
}

bool FuncConfirmarCheckBox(QCheckBox* caixa, bool anterior) {
  const bool resposta = FuncConfirmarCheckBox(caixa->text(), caixa->isChecked(), anterior);
  if (resposta != caixa->isChecked()) {
    // Without the block, putting the box back would fire its toggled handlers again.
    const QSignalBlocker quieto(caixa);
    caixa->setChecked(resposta);
  }
  return resposta;
}

void ProcDesligarControlesJanela(QObject* janela) {
  // Only connections whose receiver is the window are cut; those between the controls themselves
  // stay.
  for (QObject* filho : janela->findChildren<QObject*>()) QObject::disconnect(filho, nullptr, janela, nullptr);
}
