/*
 * Offers the source's columns that are not yet data fields and turns the marked ones into fields.
 * ActionImportarCamposDadosExecute drives it: FuncColunasImportaveis gives the names, the modal
 * dialog collects the marks, and each marked name is then included in the project. Within the
 * dialog, changes of the marks end in ProcStatus, which keeps the panel and the buttons in step
 * with the list.
 */
#include "designer/dados/ImportarCamposDados.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/comum/StatusMarcados.h"
#include "designer/dados/InclusaoCampo.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/comum/Dialogos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/banco/ImportacaoBanco.h"

TFormImportarCamposDados::TFormImportarCamposDados(const QStringList& nomes, QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormImportarCamposDados"));
  setWindowTitle(QStringLiteral("Importar Campos de Dados"));
  CheckListBoxImportarCamposDados = new QListWidget;
  CheckListBoxImportarCamposDados->setObjectName(QStringLiteral("CheckListBoxImportarCamposDados"));
  for (const QString& n : nomes) {
    auto* item = new QListWidgetItem(n, CheckListBoxImportarCamposDados);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  PanelImportarCamposDados = new QLabel;
  PanelImportarCamposDados->setObjectName(QStringLiteral("PanelImportarCamposDados"));
  PanelImportarCamposDados->setAlignment(Qt::AlignCenter);
  PanelImportarCamposDados->setAutoFillBackground(true);
  ButtonImportarCampos = new QPushButton(QStringLiteral("&Importar Campos"));
  ButtonMarcarTodos = new QPushButton(QStringLiteral("&Marcar Todos"));
  ButtonDesmarcarTodos = new QPushButton(QStringLiteral("&Desmarcar Todos"));
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"));
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {ButtonImportarCampos, ButtonMarcarTodos, ButtonDesmarcarTodos, ButtonCancelar})
    botoes->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CheckListBoxImportarCamposDados, 1);
  layout->addWidget(PanelImportarCamposDados);
  layout->addLayout(botoes);
  resize(420, 420);

  // Connected after the rows are filled, so building the list does not run ProcStatus for each
  // one.
  connect(CheckListBoxImportarCamposDados, &QListWidget::itemChanged, this, [this] { ProcStatus(); });
  connect(ButtonMarcarTodos, &QPushButton::clicked, this, [this] { Marcar(true); });
  connect(ButtonDesmarcarTodos, &QPushButton::clicked, this, [this] { Marcar(false); });
  connect(ButtonCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // No to the question keeps the dialog open.
  connect(ButtonImportarCampos, &QPushButton::clicked, this, [this] {
    // The user has just pressed "Importar Campos": Yes is the default.
    if (FuncConfirmar(windowTitle().toUpper() + QStringLiteral(" ?"), 0)) accept();
  });
  // Nothing is marked yet, so this first call leaves the import button disabled.
  ProcStatus();
}

QStringList TFormImportarCamposDados::Marcados() const {
  QStringList r;
  for (int i = 0; i < CheckListBoxImportarCamposDados->count(); ++i)
    if (CheckListBoxImportarCamposDados->item(i)->checkState() == Qt::Checked)
      r << CheckListBoxImportarCamposDados->item(i)->text();
  return r;
}

void TFormImportarCamposDados::ProcStatus() {
  const int marcados = int(Marcados().size());
  ProcStatusMarcados(CheckListBoxImportarCamposDados, PanelImportarCamposDados, ButtonMarcarTodos, true, marcados,
                     ButtonDesmarcarTodos);
  // With nothing marked there is nothing to import, so accept cannot be reached from the button.
  ButtonImportarCampos->setEnabled(marcados > 0);
}

void TFormImportarCamposDados::Marcar(bool marcar) {
  // ProcStatus reads the whole list, so letting every row signal would cost 200 readings for 200
  // rows. Only the list widget's own signals are held back; its model still tells the view to
  // repaint. ProcStatus must therefore be called once by hand at the end.
  const QSignalBlocker bloqueio(CheckListBoxImportarCamposDados);
  for (int i = 0; i < CheckListBoxImportarCamposDados->count(); ++i)
    CheckListBoxImportarCamposDados->item(i)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
  ProcStatus();
}

QStringList FuncColunasImportaveis() {
  QStringList colunas;
  // The text file comes first. If it is connected but its first line holds no names, the database
  // is still tried; with neither, the result is empty.
  if (FuncArquivoDadosConectado() && FuncDadosTextoNomesPrimeiraLinha())
    for (const QString& n : Projeto.RegistroDados.NomesColunas) colunas << n;
  else if (FuncBancoDadosConectado())
    colunas = FuncColunasConsultaDados();
  QStringList nomes;
  for (const QString& n : colunas) {
    const QString t = n.trimmed();
    // Repeats are found without regard to case and the first spelling stays: " Nome ", "NOME" and
    // "" give just "Nome".
    if (!t.isEmpty() && !FuncCampoDadosExiste(t, false) && !nomes.contains(t, Qt::CaseInsensitive)) nomes << t;
  }
  nomes.sort(Qt::CaseInsensitive);
  return nomes;
}

void ActionImportarCamposDadosExecute() {
  if (FuncAplicarNao(true)) return;
  // With no columns to offer the dialog still opens, and can only be cancelled.
  TFormImportarCamposDados janela(FuncColunasImportaveis());
  if (janela.exec() != QDialog::Accepted) return;
  // Stops at the first name that cannot be included; the names before it stay as fields.
  for (const QString& nome : janela.Marcados())
    if (!FuncIncluirCampo(nome, false)) break;
  // Also runs after an early stop, since some fields may already have been added.
  ProcReiniciarDadosAtualizar();
  ProcProjetoAlterado(true);
  // For a new project the import ends here, without bringing up the fields window.
  if (Projeto.FlagNovoProjeto) return;
  if (TJanelaLonga* j = FuncJanelaFeita(FormPropriedadesCampos)) j->Exibir();
}
