/*
 * Refills an origin combo as one silent step and turns the text it shows back into the value a
 * component stores.
 */
#include "designer/propriedades/ListasOrigem.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "designer/comum/ControlesListas.h"
#include "designer/tela/CaixaDesenho.h"
#include "engine/sessao/SituacaoProjeto.h"

void ProcListarComponentesAnteriores(QComboBox* combo, const QString& valor, bool comNao, TiposComponente tipos,
                                     bool comCores) {
  // Clearing and adding items moves the current index, so signals stay blocked until the function
  // returns, with valor already selected.
  const QSignalBlocker bloqueio(combo);
  const QStringList lista =
      FuncComponentesAnteriores(FuncLadoAtual(), FuncComponentesMarcados(), comNao, tipos, comCores);
  combo->clear();
  combo->addItems(lista);
  ProcSelecionarCombo(combo, FuncEntradaComponenteAnterior(lista, valor));
}

QString FuncTextoOrigem(const QComboBox* combo) {
  const QString texto = combo->currentText().trimmed();
  return texto == FuncTextoNao() ? QString() : texto;
}
