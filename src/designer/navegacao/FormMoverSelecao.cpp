/*
 * Lets the user describe a range of records by a start rule and an end rule, and moves what
 * matches between the two lists of SelecaoImprimir. The rules and their values live in Projeto:
 * Preencher shows them, Guardar stores each change, and Calcular displays the resulting range and
 * enables the move buttons. A change of rule makes Guardar call Preencher again, since the value
 * boxes then have to show another value. Mover checks the range before it moves anything, and
 * refreshes the print dialog afterwards. While the window exists, the global FormMoverSelecao
 * points to it.
 */
#include "designer/navegacao/FormMoverSelecao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/ControlesDialogo.h"
#include "engine/ambiente/Shell.h"
#include "engine/comum/Dialogos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/dados/ListasRegistros.h"
#include "production/impressao/SelecaoImprimir.h"
#include "production/navegacao/FaixaMover.h"
#include "production/navegacao/FiltrosSelecao.h"
#include "production/impressao/JanelasImpressao.h"

TFormMoverSelecao* FormMoverSelecao = nullptr;

namespace {

// The position in the list is the rule number stored in the project: "1 : Número Inicial" is
// stored as 0. Reordering these texts would change the meaning of stored projects and break the
// match with constants such as LoteInicial. The end rules below work the same way.
const QStringList RegrasInicio{QStringLiteral("1 : Número Inicial"), QStringLiteral("2 : Lote Inicial"),
                               QStringLiteral("3 : Filtro Inicial (* fixo antes/depois)"),
                               QStringLiteral("4 : Filtro Único (* fixo antes/depois)")};
const QStringList RegrasFim{QStringLiteral("1 : Número Final"), QStringLiteral("2 : Lote Final"),
                            QStringLiteral("3 : Filtro Final (* fixo antes/depois)"),
                            QStringLiteral("4 : Quantidade Registros")};

// Reads a whole 32-bit number, ignoring spaces around it. " 25 " gives 25, while "12a", an empty
// text or 3000000000 gives padrao.
qint32 Numero(const QString& texto, qint32 padrao) {
  bool ok = false;
  const qint32 n = texto.trimmed().toInt(&ok);
  return ok ? n : padrao;
}

// The box shows the value its rule uses, and the filter list for a filter rule.
void MostrarValor(QComboBox* caixa, const QString& valor, const QStringList* filtros) {
  const QSignalBlocker quieto(caixa);
  caixa->clear();
  if (filtros) caixa->addItems(*filtros);
  // This comes last because adding items to an empty box selects the first one and would replace
  // the text.
  caixa->setEditText(valor);
}

}  // namespace

TFormMoverSelecao::TFormMoverSelecao(QWidget* parent)
    : QDialog(parent),
      ComboBoxMoverFunIni(new QComboBox(this)),
      ComboBoxMoverIni(new QComboBox(this)),
      ButtonEditarFiltrosIni(new QPushButton(QStringLiteral("Editar Filtros"), this)),
      ComboBoxMoverFunFim(new QComboBox(this)),
      ComboBoxMoverFim(new QComboBox(this)),
      ButtonEditarFiltrosFim(new QPushButton(QStringLiteral("Editar Filtros"), this)),
      LabelMoverTamLot(new QLabel(QStringLiteral("Quantidade Registros no Lote:"), this)),
      EditMoverTamLot(new QLineEdit(this)),
      CheckBoxMoverMovLot(new QCheckBox(QStringLiteral("Mover Lote Inicial para Lote Final"), this)),
      LabelMoverFaixa(new QLabel(this)),
      ButtonMoverSel(new QPushButton(QStringLiteral(">>"), this)),
      ButtonMoverDis(new QPushButton(QStringLiteral("<<"), this)) {
  setObjectName(QStringLiteral("FormMoverSelecao"));
  setWindowTitle(QStringLiteral("Mover Seleção"));
  ComboBoxMoverFunIni->addItems(RegrasInicio);
  ComboBoxMoverFunFim->addItems(RegrasFim);
  for (QComboBox* c : {ComboBoxMoverIni, ComboBoxMoverFim}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
  }
  auto* grade = new QGridLayout;
  grade->addWidget(ComboBoxMoverFunIni, 0, 0);
  grade->addWidget(ComboBoxMoverFunFim, 0, 1);
  grade->addWidget(ComboBoxMoverIni, 1, 0);
  grade->addWidget(ComboBoxMoverFim, 1, 1);
  grade->addWidget(ButtonEditarFiltrosIni, 2, 0);
  grade->addWidget(ButtonEditarFiltrosFim, 2, 1);
  auto* lote = new QHBoxLayout;
  lote->addWidget(LabelMoverTamLot);
  lote->addWidget(EditMoverTamLot);
  lote->addWidget(CheckBoxMoverMovLot);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(LabelMoverFaixa, 1);
  botoes->addWidget(ButtonMoverDis);
  botoes->addWidget(ButtonMoverSel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grade);
  layout->addLayout(lote);
  layout->addLayout(botoes);
  resize(620, 200);

  connect(ComboBoxMoverFunIni, &QComboBox::currentIndexChanged, this, &TFormMoverSelecao::Guardar);
  connect(ComboBoxMoverFunFim, &QComboBox::currentIndexChanged, this, &TFormMoverSelecao::Guardar);
  connect(ComboBoxMoverIni, &QComboBox::editTextChanged, this, &TFormMoverSelecao::Guardar);
  connect(ComboBoxMoverFim, &QComboBox::editTextChanged, this, &TFormMoverSelecao::Guardar);
  // textEdited fires only for typing, not for setText, so the fill in Preencher does not come back
  // through Guardar and this field needs no signal blocker there.
  connect(EditMoverTamLot, &QLineEdit::textEdited, this, &TFormMoverSelecao::Guardar);
  connect(CheckBoxMoverMovLot, &QCheckBox::toggled, this, &TFormMoverSelecao::Guardar);
  connect(ButtonMoverSel, &QPushButton::clicked, this, [this] { Mover(true); });
  connect(ButtonMoverDis, &QPushButton::clicked, this, [this] { Mover(false); });
  connect(ButtonEditarFiltrosIni, &QPushButton::clicked, this, [this] { EditarFiltros(1); });
  connect(ButtonEditarFiltrosFim, &QPushButton::clicked, this, [this] { EditarFiltros(2); });
  ProcRestaurarPosicaoJanela(this);
  FormMoverSelecao = this;
}

TFormMoverSelecao::~TFormMoverSelecao() {
  ProcDesligarControlesJanela(this);
  // The global is cleared only if it still names this window; a window created later may have
  // taken it over.
  if (FormMoverSelecao == this) FormMoverSelecao = nullptr;
  ProcGravarPosicaoJanela(this);
}

void TFormMoverSelecao::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  Preencher();
}

void TFormMoverSelecao::Preencher() {
  TravaAplicar trava;
  ProcLerFiltrosSelecao();
  // The filters and the range are prepared before any value is shown. Since p is a reference, the
  // lines below read the project as it stands after this call.
  ProcPrepararFaixaMover(qint32(ListaNavegacao.Entradas.size()));
  const TProjeto& p = Projeto;
  {
    const QSignalBlocker b1(ComboBoxMoverFunIni), b2(ComboBoxMoverFunFim), b3(CheckBoxMoverMovLot);
    // A stored rule above 3 selects the last entry, as the lists have four.
    ComboBoxMoverFunIni->setCurrentIndex(std::min<int>(p.MoverFaixaFunIni, 3));
    ComboBoxMoverFunFim->setCurrentIndex(std::min<int>(p.MoverFaixaFunFim, 3));
    CheckBoxMoverMovLot->setChecked(p.MoverFaixaMovLot);
  }
  // Each kind of rule has its own value in the project, so going from number to lot and back
  // brings the earlier number up again. The two filter rules share one mask.
  switch (p.MoverFaixaFunIni) {
    case LoteInicial: MostrarValor(ComboBoxMoverIni, QString::number(p.MoverFaixaLotIni), nullptr); break;
    case FiltroInicial:
    case FiltroUnico: MostrarValor(ComboBoxMoverIni, p.MoverFaixaMskIni, &FiltrosSelecao.Inicial); break;
    default: MostrarValor(ComboBoxMoverIni, QString::number(p.MoverFaixaLinIni), nullptr); break;
  }
  switch (p.MoverFaixaFunFim) {
    case LoteFinal: MostrarValor(ComboBoxMoverFim, QString::number(p.MoverFaixaLotFim), nullptr); break;
    case FiltroFinal: MostrarValor(ComboBoxMoverFim, p.MoverFaixaMskFim, &FiltrosSelecao.Final); break;
    case QuantidadeRegistros: MostrarValor(ComboBoxMoverFim, QString::number(p.MoverFaixaQtdReg), nullptr); break;
    default: MostrarValor(ComboBoxMoverFim, QString::number(p.MoverFaixaLinFim), nullptr); break;
  }
  EditMoverTamLot->setText(QString::number(p.MoverFaixaTamLot));
  const bool unico = p.MoverFaixaFunIni == FiltroUnico;
  // A single filter needs no end, so the end controls are hidden below. The lot controls are
  // hidden with it too, even when the stored end rule is still LoteFinal.
  const bool lote = !unico && (p.MoverFaixaFunIni == LoteInicial || p.MoverFaixaFunFim == LoteFinal);
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxMoverFunFim, ComboBoxMoverFim, ButtonEditarFiltrosFim})
    w->setVisible(!unico);
  // Covers both filter rules, which relies on FiltroUnico coming after FiltroInicial.
  ButtonEditarFiltrosIni->setEnabled(p.MoverFaixaFunIni >= FiltroInicial);
  ButtonEditarFiltrosFim->setEnabled(p.MoverFaixaFunFim == FiltroFinal);
  LabelMoverTamLot->setVisible(lote);
  EditMoverTamLot->setVisible(lote);
  CheckBoxMoverMovLot->setVisible(lote);
  CheckBoxMoverMovLot->setEnabled(FuncRegrasLotes());
  ComboBoxMoverFim->setEnabled(!(FuncRegrasLotes() && p.MoverFaixaMovLot));
  trava.Liberar();
  Calcular();
}

void TFormMoverSelecao::Guardar() {
  if (FlagAplicarNao > 0) return;
  TProjeto& p = Projeto;
  // Compared before anything is stored, because after a change of rule the value box still holds
  // the old rule's text. Going from number 10 to the lot rule must not store 10 as the lot: the
  // stored lot is shown instead.
  const bool regraMudou = p.MoverFaixaFunIni != ComboBoxMoverFunIni->currentIndex() ||
                          p.MoverFaixaFunFim != ComboBoxMoverFunFim->currentIndex();
  if (!regraMudou) {
    const QString ini = ComboBoxMoverIni->currentText(), fim = ComboBoxMoverFim->currentText();
    switch (p.MoverFaixaFunIni) {
      // Text that is not a number is stored as 0, here and in the other number rules below.
      case LoteInicial: p.MoverFaixaLotIni = Numero(ini, 0); break;
      case FiltroInicial:
      case FiltroUnico: p.MoverFaixaMskIni = ini; break;
      default: p.MoverFaixaLinIni = Numero(ini, 0); break;
    }
    switch (p.MoverFaixaFunFim) {
      case LoteFinal: p.MoverFaixaLotFim = Numero(fim, 0); break;
      case FiltroFinal: p.MoverFaixaMskFim = fim; break;
      case QuantidadeRegistros: p.MoverFaixaQtdReg = Numero(fim, 0); break;
      default: p.MoverFaixaLinFim = Numero(fim, 0); break;
    }
    // The lot size is kept at 1 or more: "0", "-5" and an empty field all store 1, and the field
    // keeps what was typed until the next fill.
    p.MoverFaixaTamLot = std::max<qint32>(Numero(EditMoverTamLot->text(), 1), 1);
    p.MoverFaixaMovLot = CheckBoxMoverMovLot->isChecked();
    Calcular();
    return;
  }
  // Another rule: its box shows the value that rule keeps.
  p.MoverFaixaFunIni = quint8(std::max(ComboBoxMoverFunIni->currentIndex(), 0));
  p.MoverFaixaFunFim = quint8(std::max(ComboBoxMoverFunFim->currentIndex(), 0));
  // The fill ends in Calcular, so the range shown follows the new rule as well.
  Preencher();
}

// The range is displayed here without being checked; Mover does that. The buttons depend only on
// whether the list they take from has records, so they can be enabled with a range that Mover then
// refuses.
void TFormMoverSelecao::Calcular() {
  const qint32 n = qint32(ListaNavegacao.Entradas.size());
  const TFaixaMover f = FuncCalcularFaixaMover(ListaNavegacao.Entradas);
  LabelMoverFaixa->setText(QStringLiteral("Faixa %1 a %2 de %3").arg(f.Primeiro).arg(f.Ultimo).arg(n));
  ButtonMoverSel->setEnabled(SelecaoImprimir.Disponiveis.Quantidade() > 0);
  ButtonMoverDis->setEnabled(SelecaoImprimir.Selecionados.Quantidade() > 0);
}

bool TFormMoverSelecao::Mover(bool paraSelecionados) {
  const qint32 n = qint32(ListaNavegacao.Entradas.size());
  // Worked out again from the current project and entries, not read from the label. It serves only
  // the check; ProcMoverCriterio gets the two lists and the button's caption.
  const TFaixaMover f = FuncCalcularFaixaMover(ListaNavegacao.Entradas);
  if (!FuncFaixaMoverValida(f, n)) {
    ProcAviso(FuncMensagemCriterioInvalido());
    return false;
  }
  // The first list is the source and the second the destination, so the two directions differ only
  // in their order and in the caption passed.
  const bool movidos =
      paraSelecionados
          ? ProcMoverCriterio(SelecaoImprimir.Disponiveis, SelecaoImprimir.Selecionados, ButtonMoverSel->text())
          : ProcMoverCriterio(SelecaoImprimir.Selecionados, SelecaoImprimir.Disponiveis, ButtonMoverDis->text());
  // The print dialog behind shows the move at once (its lists, forecasts
  // and "&Imprimir"), and this window's buttons follow what is left.
  if (movidos) {
    ProcStatusImprimir(QString());
    ProcAtualizarImprimir();
  }
  // Runs even when nothing moved. If the move emptied the source list, its button is disabled
  // here.
  Calcular();
  return movidos;
}

// n is 1 for the start filters and 2 for the end filters. This window reads the filters in
// Preencher, and show() on a window already visible does not trigger that fill.
void TFormMoverSelecao::EditarFiltros(int n) {
  ProcAbrirShell(FuncCriarArquivoFiltrosSelecao(n));
  show();
  raise();
}

void TFormMoverSelecao::keyPressEvent(QKeyEvent* e) {
  // The modifiers must be exactly Alt, so Ctrl+Alt+Right goes on to QDialog. Alt+Right stands for
  // ">>" and Alt+Left for "<<".
  if (e->modifiers() == Qt::AltModifier && (e->key() == Qt::Key_Right || e->key() == Qt::Key_Left)) {
    QPushButton* b = e->key() == Qt::Key_Right ? ButtonMoverSel : ButtonMoverDis;
    if (b->isEnabled()) b->click();
    // The key is consumed even when its button is disabled, so it does nothing else in the dialog.
    return;
  }
  QDialog::keyPressEvent(e);
}
