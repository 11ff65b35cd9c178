/*
 * Builds the radio groups and edits for the pages and moves values between a group and a stored
 * number. The button id is the link: creation numbers the buttons, and selecting, reading and
 * enabling go by that number.
 */
#include "designer/propriedades/ControlesDisposicao.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "designer/propriedades/PaginaComponentes.h"
#include "engine/projeto/Projeto.h"

QButtonGroup* FuncCriarGrupoOpcoes(QWidget* pagina, const QString& nome, const QString& titulo,
                                   const QStringList& itens, QWidget** caixa) {
  auto* grupoCaixa = new QGroupBox(titulo, pagina);
  grupoCaixa->setObjectName(QStringLiteral("GroupBox") + nome);
  auto* coluna = new QVBoxLayout(grupoCaixa);
  auto* grupo = new QButtonGroup(pagina);
  grupo->setObjectName(nome);
  for (int i = 0; i < itens.size(); ++i) {
    auto* botao = new QRadioButton(itens[i], grupoCaixa);
    botao->setObjectName(nome + QString::number(i));
    // Ids follow the item order from 0, so reordering itens changes what already stored values
    // select.
    grupo->addButton(botao, i);
    coluna->addWidget(botao);
  }
  coluna->addStretch(1);
  *caixa = grupoCaixa;
  return grupo;
}

void ProcSelecionarOpcao(QButtonGroup* grupo, int valor) {
  QAbstractButton* botao = grupo->button(valor);
  if (!botao) botao = grupo->button(0);
  if (botao) botao->setChecked(true);
}

int FuncOpcaoMarcada(const QButtonGroup* grupo, int padrao) {
  // checkedId() is -1 with no button checked, hence the caller's default.
  const int id = grupo->checkedId();
  return id < 0 ? padrao : id;
}

// A value without a button is ignored.
void ProcHabilitarOpcao(QButtonGroup* grupo, int valor, bool habilitado) {
  if (QAbstractButton* botao = grupo->button(valor)) botao->setEnabled(habilitado);
}

QLineEdit* FuncCriarEdit(QWidget* pai, const QString& nome) {
  auto* edit = new QLineEdit(pai);
  edit->setObjectName(nome);
  edit->setMaximumWidth(120);
  return edit;
}

// Returns a reference into the project, so a page's writes take effect at once; both indexes must
// already be valid.
TPropriedadesComponente& FuncComponentePagina(const TContextoPagina& ctx) {
  return Projeto.Lados[ctx.Lado].Componentes[ctx.Componente];
}
