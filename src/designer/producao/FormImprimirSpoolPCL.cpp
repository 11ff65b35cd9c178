/*
 * Edits the project's PCL spool settings and prints the spool. The settings make a round trip:
 * Aplicar stores what the controls hold and Preencher reads them back, repainting the file panels
 * and deciding whether printing is possible. Imprimir works from the stored settings, not from the
 * controls. The flag executando_ locks the settings while a run lasts and is also the stop signal:
 * production asks for it through a callback, and Cancelar clears it.
 */
#include "designer/producao/FormImprimirSpoolPCL.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>

#include "designer/comum/ControlesDialogo.h"
#include "designer/producao/PainelEstado.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/comum/Dialogos.h"
#include "production/saida/DestinosSaida.h"
#include "production/saida/ImpressaoSpoolPcl.h"
#include "production/saida/PaineisSpoolPcl.h"

TFormImprimirSpoolPCL::TFormImprimirSpoolPCL(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormImprimirSpoolPCL"));
  setWindowTitle(QStringLiteral("Imprimir Spool PCL"));
  auto* grade = new QGridLayout(this);
  ComboBoxImpSpoLados = new QComboBox(this);
  // The order matters: Preencher and Aplicar take index 1 as duplex.
  ComboBoxImpSpoLados->addItems({QStringLiteral("1 : ÚNICO"), QStringLiteral("2 : DUPLEX")});
  ComboBoxImpSpoPorta = new QComboBox(this);
  ComboBoxImpSpoPorta->addItems(FuncPortasSaida());
  grade->addWidget(new QLabel(QStringLiteral("Lados"), this), 0, 0);
  grade->addWidget(ComboBoxImpSpoLados, 0, 1);
  grade->addWidget(new QLabel(QStringLiteral("Porta"), this), 1, 0);
  grade->addWidget(ComboBoxImpSpoPorta, 1, 1);

  // One row per file: label, edit, the button that browses, the status panel.
  auto linha = [&](int n, const QString& legenda, QLineEdit*& edit, QLabel*& painel) -> std::pair<QLabel*, QToolButton*> {
    auto* label = new QLabel(legenda, this);
    edit = new QLineEdit(this);
    auto* botao = new QToolButton(this);
    botao->setText(QStringLiteral("..."));
    painel = new QLabel(this);
    painel->setMinimumWidth(70);
    painel->setAlignment(Qt::AlignCenter);
    label->setBuddy(edit);
    grade->addWidget(label, n, 0);
    grade->addWidget(edit, n, 1);
    grade->addWidget(botao, n, 2);
    grade->addWidget(painel, n, 3);
    // The slot runs long after linha has returned, so it holds its own copies of the edit's
    // pointer and of the title.
    QLineEdit* e = edit;
    // The file dialog's title is the label without its shortcut mark: "Spool &Dados" becomes
    // "Spool Dados".
    const QString titulo = QString(legenda).remove(u'&');
    connect(botao, &QToolButton::clicked, this, [this, e, titulo] { Procurar(e, titulo); });
    // Fires on Enter or when the edit loses focus, so a typed path is stored without pressing
    // Aplicar.
    connect(edit, &QLineEdit::editingFinished, this, &TFormImprimirSpoolPCL::Aplicar);
    return {label, botao};
  };
  linha(2, QStringLiteral("Spool &Dados"), EditImpSpoDados, PanelImpSpoDados);
  linha(3, QStringLiteral("Spool Macro 1 : &Frente"), EditImpSpoMacro1, PanelImpSpoMacro1);
  // Only this row's label and button are kept, because Preencher hides the whole row when printing
  // a single side.
  std::tie(LabelImpSpoMacro2, BotaoImpSpoMacro2) =
      linha(4, QStringLiteral("Spool Macro 2 : &Verso"), EditImpSpoMacro2, PanelImpSpoMacro2);

  LabelStatus = new QLabel(this);
  ProgressBarImprimirSpool = new QProgressBar(this);
  grade->addWidget(LabelStatus, 5, 0, 1, 4);
  grade->addWidget(ProgressBarImprimirSpool, 6, 0, 1, 4);
  auto* botoes = new QHBoxLayout;
  ButtonImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  ButtonAplicar = new QPushButton(QStringLiteral("&Aplicar"), this);
  botoes->addStretch();
  for (QPushButton* b : {ButtonImprimir, ButtonCancelar, ButtonAplicar}) {
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter in an edit would
    // press one of them.
    b->setAutoDefault(false);
    botoes->addWidget(b);
  }
  grade->addLayout(botoes, 7, 0, 1, 4);

  // The activated signal comes from the user's choice alone, so Preencher can set the index
  // without calling Aplicar again.
  connect(ComboBoxImpSpoLados, &QComboBox::activated, this, &TFormImprimirSpoolPCL::Aplicar);
  connect(ComboBoxImpSpoPorta, &QComboBox::activated, this, &TFormImprimirSpoolPCL::Aplicar);
  connect(ButtonAplicar, &QPushButton::clicked, this, &TFormImprimirSpoolPCL::Aplicar);
  connect(ButtonImprimir, &QPushButton::clicked, this, &TFormImprimirSpoolPCL::Imprimir);
  connect(ButtonCancelar, &QPushButton::clicked, this, &TFormImprimirSpoolPCL::Cancelar);
  Preencher();
}

void TFormImprimirSpoolPCL::Preencher() {
  const TSpoolPcl s = FuncSpoolPclProjeto();
  ComboBoxImpSpoLados->setCurrentIndex(s.Duplex ? 1 : 0);
  // The match ignores case. A stored port that is not in the list gives -1, and the first one is
  // shown instead.
  const int porta = ComboBoxImpSpoPorta->findText(s.Porta, Qt::MatchFixedString);
  ComboBoxImpSpoPorta->setCurrentIndex(porta < 0 ? 0 : porta);
  EditImpSpoDados->setText(s.Dados);
  EditImpSpoMacro1->setText(s.Macro1);
  EditImpSpoMacro2->setText(s.Macro2);
  // The row is hidden but its text stays, and Aplicar still passes it on.
  for (QWidget* w : {static_cast<QWidget*>(LabelImpSpoMacro2), static_cast<QWidget*>(EditImpSpoMacro2),
                     static_cast<QWidget*>(PanelImpSpoMacro2), static_cast<QWidget*>(BotaoImpSpoMacro2)})
    w->setVisible(s.Duplex);
  const TPaineisSpool p = FuncPaineisSpool(s);
  const std::pair<QLabel*, QLineEdit*> controles[] = {
      {PanelImpSpoDados, EditImpSpoDados}, {PanelImpSpoMacro1, EditImpSpoMacro1}, {PanelImpSpoMacro2, EditImpSpoMacro2}};
  // Same order as controles above: entry i of one array is the state of entry i of the other.
  const TPainelSpool* estados[] = {&p.Dados, &p.Macro1, &p.Macro2};
  for (int i = 0; i < 3; ++i) {
    controles[i].first->setText(estados[i]->Texto);
    ProcPintarEstado(controles[i].first, estados[i]->Valido);
    ProcPintarEstado(controles[i].second, estados[i]->Valido);
  }
  // ButtonCancelar is not in this list, since it has to work during a run.
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxImpSpoLados, ComboBoxImpSpoPorta, EditImpSpoDados,
                                                    EditImpSpoMacro1, EditImpSpoMacro2, ButtonAplicar})
    w->setEnabled(!executando_);
  LabelStatus->setVisible(executando_);
  ButtonImprimir->setEnabled(!executando_ && p.Pronto());
}

void TFormImprimirSpoolPCL::Aplicar() {
  // The settings stay as they were when the run began.
  if (executando_) return;
  // The values go by position: duplex, port, data, macro 1, macro 2.
  ProcGuardarSpoolPclProjeto({ComboBoxImpSpoLados->currentIndex() == 1, ComboBoxImpSpoPorta->currentText(),
                              EditImpSpoDados->text(), EditImpSpoMacro1->text(), EditImpSpoMacro2->text()});
  Preencher();
}

void TFormImprimirSpoolPCL::Procurar(QLineEdit* edit, const QString& titulo) {
  PedidoArquivo pedido;
  pedido.titulo = titulo;
  pedido.extensaoPadrao = QStringLiteral("prn");
  pedido.filtro = QStringLiteral("Spool (*.prn)|*.prn");
  const QFileInfo atual(edit->text());
  // With no path yet the dialog starts in the documents folder. Otherwise it opens where the
  // current file is: "C:/spool/dados.prn" gives folder "C:/spool" and name "dados.prn".
  if (edit->text().trimmed().isEmpty()) {
    pedido.pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  } else {
    pedido.pasta = atual.path();
    pedido.nome = atual.fileName();
  }
  if (const std::optional<QString> escolhido = FuncDialogoAbrirArquivo(pedido)) {
    edit->setText(*escolhido);
    // Text set by code does not raise editingFinished, so the choice has to be stored here.
    Aplicar();
  }
}

void TFormImprimirSpoolPCL::Imprimir() {
  // The flag is tested first, so a run in progress brings up no question.
  if (executando_ || !FuncConfirmar(QStringLiteral("IMPRIMIR ?"), 0)) return;
  // Set before Preencher, which then locks the settings and shows the status line.
  executando_ = true;
  Preencher();
  TAcompanhamentoSpool a;
  a.Status = [this](const QString& s) { LabelStatus->setText(s); };
  a.Barra = [this](qint64 posicao, qint64 total) {
    // The bar counts in KiB, so files of more than 2 GiB fit its range.
    ProgressBarImprimirSpool->setRange(0, int(total / 1024));
    // A 3 GiB spool, 3221225472 bytes, ends at 3145728, well within an int.
    ProgressBarImprimirSpool->setValue(int(posicao / 1024));
  };
  // Turns false once Cancelar is confirmed, which is how the run learns that it should stop.
  a.Executando = [this] { return executando_; };
  FuncImprimirSpoolPcl(FuncSpoolPclProjeto(), a);
  executando_ = false;
  Preencher();
}

void TFormImprimirSpoolPCL::Cancelar() {
  if (!executando_) {
    QDialog::reject();
    return;
  }
  // Only asks the run to stop. The dialog stays open, and Imprimir unlocks the controls when
  // production returns.
  if (FuncConfirmar(QStringLiteral("CANCELAR ?"), 1)) executando_ = false;
}

// Sends Esc and the close button through the same question. Cancelar calls QDialog::reject by its
// full name, as a plain reject would come back here.
void TFormImprimirSpoolPCL::reject() { Cancelar(); }

// The child controls still exist at this point; QWidget's destructor deletes them afterwards.
TFormImprimirSpoolPCL::~TFormImprimirSpoolPCL() { ProcDesligarControlesJanela(this); }
