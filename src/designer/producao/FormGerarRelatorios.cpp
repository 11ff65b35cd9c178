/*
 * Shows the project's report kind and CSV option and runs the generation. Preencher is where the
 * controls take their state, from Projeto and gerando_; the slots change one of these and then
 * call it. Gerar hands production two callbacks, one that moves the bar and one that tells whether
 * cancelado_ was set, which Cancelar does during a run.
 */
#include "designer/producao/FormGerarRelatorios.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "production/relatorios/GeracaoRelatorio.h"
#include "production/relatorios/TiposRelatorio.h"

TFormGerarRelatorios::TFormGerarRelatorios(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormGerarRelatorios"));
  setWindowTitle(QStringLiteral("Gerar Relatórios"));
  auto* coluna = new QVBoxLayout(this);
  RadioGroupGerarRelIDX = new QGroupBox(this);
  auto* itens = new QVBoxLayout(RadioGroupGerarRelIDX);
  grupo_ = new QButtonGroup(this);
  for (int tipo = 0; tipo < QtdTiposRelatorio; ++tipo) {
    auto* item = new QRadioButton(FuncItensRelatorio()[tipo], RadioGroupGerarRelIDX);
    // The button's id is the report kind, the same number that indexes ItensGerarRelIDX and that
    // Gerar passes on through checkedId.
    grupo_->addButton(item, tipo);
    itens->addWidget(item);
    ItensGerarRelIDX << item;
  }
  CheckBoxGerarRelCSV = new QCheckBox(QStringLiteral("&Excel -> CSV"), this);
  ProgressBarGerarRelatorios = new QProgressBar(this);
  ButtonGerar = new QPushButton(QStringLiteral("&Gerar"), this);
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(ButtonGerar);
  botoes->addWidget(ButtonCancelar);
  coluna->addWidget(RadioGroupGerarRelIDX);
  coluna->addWidget(CheckBoxGerarRelCSV);
  coluna->addWidget(ProgressBarGerarRelatorios);
  coluna->addLayout(botoes);

  connect(grupo_, &QButtonGroup::idClicked, this, &TFormGerarRelatorios::MudarTipo);
  connect(CheckBoxGerarRelCSV, &QCheckBox::clicked, this, &TFormGerarRelatorios::MudarCsv);
  connect(ButtonGerar, &QPushButton::clicked, this, &TFormGerarRelatorios::Gerar);
  connect(ButtonCancelar, &QPushButton::clicked, this, &TFormGerarRelatorios::Cancelar);
  Preencher();
}

void TFormGerarRelatorios::Preencher() {
  preenchendo_ = true;
  // A stored kind out of range shows as the nearest valid one; Projeto itself is left as it is.
  const int tipo = qBound(0, int(Projeto.GerarRelIDX), QtdTiposRelatorio - 1);
  for (int i = 0; i < QtdTiposRelatorio; ++i) {
    ItensGerarRelIDX[i]->setEnabled(!gerando_ && FuncTipoRelatorioHabilitado(i));
    ItensGerarRelIDX[i]->setChecked(i == tipo);
  }
  CheckBoxGerarRelCSV->setChecked(Projeto.GerarRelCSV);
  CheckBoxGerarRelCSV->setEnabled(!gerando_);
  // A kind whose data are lacking can still be the checked one; the button is then disabled.
  ButtonGerar->setEnabled(!gerando_ && FuncTipoRelatorioHabilitado(tipo));
  // During a run the bar belongs to the callback in Gerar, so it goes back to its start only when
  // idle.
  if (!gerando_) ProgressBarGerarRelatorios->setValue(ProgressBarGerarRelatorios->minimum());
  preenchendo_ = false;
}

void TFormGerarRelatorios::MudarTipo(int tipo) {
  if (preenchendo_) return;
  Projeto.GerarRelIDX = quint8(tipo);
  Preencher();
}

void TFormGerarRelatorios::MudarCsv(bool csv) {
  if (preenchendo_) return;
  // The check box's own confirmation: its caption and what the click does.
  const QString pergunta = FuncMaiusculas(FuncTextoCaption(CheckBoxGerarRelCSV->text())) +
                           (csv ? QStringLiteral(" -> ATIVAR ?") : QStringLiteral(" -> DESATIVAR ?"));
  // The click has already switched the box. If the answer is no, Projeto keeps its value and
  // Preencher puts the tick back.
  if (FuncConfirmar(pergunta, 1)) Projeto.GerarRelCSV = csv;
  Preencher();
}

void TFormGerarRelatorios::Gerar() {
  if (gerando_) return;
  gerando_ = true;
  cancelado_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Preencher();
  TAcompanhamentoRelatorio a;
  a.Barra = [this](int posicao, int maximo) {
    // A maximum of 0 becomes 1, so the range never ends below its start.
    ProgressBarGerarRelatorios->setRange(1, std::max(1, maximo));
    ProgressBarGerarRelatorios->setValue(posicao);
  };
  // Reads the member at each call, so a cancel during the run is seen at the next question.
  a.Cancelado = [this] { return cancelado_; };
  const TResultadoRelatorio r = FuncGerarRelatorio(grupo_->checkedId(), CheckBoxGerarRelCSV->isChecked(), a);
  // Cleared before Preencher, which would otherwise leave the controls disabled.
  gerando_ = false;
  Preencher();
  QApplication::restoreOverrideCursor();
  // Any other result keeps the dialog open.
  if (r == TResultadoRelatorio::Gerado) accept();
}

void TFormGerarRelatorios::Cancelar() {
  if (!gerando_) {
    QDialog::reject();
    return;
  }
  ProcAviso(QStringLiteral("RELATÓRIO CANCELADO !"));
  cancelado_ = true;
}

// Esc and the window's close button arrive here too, so during a run they cancel it instead of
// closing the dialog.
void TFormGerarRelatorios::reject() { Cancelar(); }

void TFormGerarRelatorios::showEvent(QShowEvent* evento) {
  // Projeto may have changed since the dialog was last shown.
  Preencher();
  QDialog::showEvent(evento);
}
