/*
 * Builds the rows of a property form from named controls and routes the user's changes to
 * PedirAplicar, which ignores them while the page is being filled. Rows appear in the order the
 * builders are called, since each one appends to Formulario. A whole number lives in two controls:
 * the line edit holds the text that gets read, and the spin box holds the range and makes the
 * steps. Colour panels are plain labels without a click signal, so their clicks arrive through
 * eventFilter.
 */
#include "designer/propriedades/PaginaCampos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/CoresControles.h"
#include "engine/projeto/Projeto.h"

namespace {
// "ComboBoxFonteNome" -> "FonteNome": the control's name without its kind.
QString SemPrefixo(QString nome) {
  // The first prefix that matches is cut, so "EditLargura" gives "Largura" and its label becomes
  // "LabelLargura". A name with none of these prefixes is used whole.
  for (const char* prefixo : {"ComboBox", "CheckBox", "Edit", "Panel", "Memo"})
    if (nome.startsWith(QLatin1String(prefixo))) return nome.mid(int(qstrlen(prefixo)));
  return nome;
}
}  // namespace

TPaginaCampos::TPaginaCampos(const QString& titulo, quint16 bit) : TPaginaComponentes(titulo, bit) {
  Formulario = new QFormLayout(this);
  Formulario->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
}

// The controls the page owns still exist here, because QWidget deletes its children only in its
// own destructor, which runs later.
TPaginaCampos::~TPaginaCampos() { ProcDesligarControlesJanela(this); }

TPropriedadesComponente& TPaginaCampos::Componente(const TContextoPagina& ctx) {
  // The reference points into the project itself, so writing through it changes the component at
  // once. There is no range check here: ctx must name an existing side and component.
  return Projeto.Lados[ctx.Lado].Componentes[ctx.Componente];
}

QLabel* TPaginaCampos::Linha(const QString& legenda, QWidget* controle, const QString& nomeControle) {
  // Without a caption the control spans both columns and there is no label, so a caller that uses
  // the result must expect null.
  if (legenda.isEmpty()) {
    Formulario->addRow(controle);
    return nullptr;
  }
  auto* rotulo = new QLabel(legenda, this);
  rotulo->setObjectName(QStringLiteral("Label") + SemPrefixo(nomeControle));
  rotulo->setBuddy(controle);
  Formulario->addRow(rotulo, controle);
  return rotulo;
}

QCheckBox* TPaginaCampos::NovaCaixa(const char* nome, const char* legenda) {
  auto* caixa = new QCheckBox(QString::fromUtf8(legenda), this);
  caixa->setObjectName(QLatin1String(nome));
  // clicked comes from the user's action and not from setChecked, so setting the box from code
  // does not apply.
  connect(caixa, &QCheckBox::clicked, this, [this] { PedirAplicar(); });
  Linha(QString(), caixa, caixa->objectName());
  return caixa;
}

QComboBox* TPaginaCampos::NovoCombo(const char* nome, const char* legenda, const QStringList& itens, bool editavel) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(QLatin1String(nome));
  combo->setEditable(editavel);
  combo->addItems(itens);
  // The user's choice applies; an editable box applies when its text is
  // picked from the list, a typed one with "&Aplicar".
  connect(combo, &QComboBox::activated, this, [this] { PedirAplicar(); });
  Linha(QString::fromUtf8(legenda), combo, combo->objectName());
  return combo;
}

// Nothing is connected to the box: typing in it does not apply by itself.
QLineEdit* TPaginaCampos::NovaEdit(const char* nome, const char* legenda) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QLatin1String(nome));
  Linha(QString::fromUtf8(legenda), edit, edit->objectName());
  return edit;
}

QLabel* TPaginaCampos::NovoPainelCor(const char* nome, const char* legenda) {
  auto* painel = new QLabel(this);
  painel->setObjectName(QLatin1String(nome));
  painel->setFixedSize(60, 20);
  painel->setFrameShape(QFrame::Panel);
  painel->setFrameShadow(QFrame::Sunken);
  painel->setToolTip(QStringLiteral("Clique para mudar a cor"));
  painel->installEventFilter(this);
  Linha(QString::fromUtf8(legenda), painel, painel->objectName());
  return painel;
}

QPlainTextEdit* TPaginaCampos::NovoMemo(const char* nome, const char* nomeStatus, QLabel*& status, bool leitura) {
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName(QLatin1String(nome));
  memo->setReadOnly(leitura);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  // status is an output: the label is created here and handed back through the reference, while
  // the memo is the return value.
  status = new QLabel(this);
  status->setObjectName(QLatin1String(nomeStatus));
  status->setFrameShape(QFrame::StyledPanel);
  status->setFrameShadow(QFrame::Sunken);
  Formulario->addRow(memo);
  Formulario->addRow(status);
  return memo;
}

QLineEdit* TPaginaCampos::NovaEditInteira(const char* nome, const char* legenda, int minimo, int maximo,
                                          QSpinBox*& upDown) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QLatin1String(nome));
  edit->setMaximumWidth(80);
  auto* passo = new QSpinBox(this);
  passo->setObjectName(QStringLiteral("UpDown") + SemPrefixo(edit->objectName()));
  passo->setRange(minimo, maximo);
  passo->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  passo->setFixedWidth(18);
  // The spin box serves only as a pair of arrows 18 pixels wide. Refusing focus keeps the keyboard
  // in the line edit beside it.
  passo->setFocusPolicy(Qt::NoFocus);
  // The text must be written before PedirAplicar, because FuncLerInteiro takes the number from the
  // line edit and not from the spin box. valueChanged also fires when code calls setValue, which
  // is why ProcMostrarInteiro blocks it.
  connect(passo, &QSpinBox::valueChanged, this, [this, edit](int valor) {
    edit->setText(QString::number(valor));
    PedirAplicar();
  });
  auto* conjunto = new QWidget(this);
  auto* linha = new QHBoxLayout(conjunto);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->setSpacing(1);
  linha->addWidget(edit);
  linha->addWidget(passo);
  linha->addStretch(1);
  Linha(QString::fromUtf8(legenda), conjunto, edit->objectName());
  upDown = passo;
  return edit;
}

int TPaginaCampos::FuncLerInteiro(const QLineEdit* edit, const QSpinBox* upDown, int padrao) {
  bool numero = false;
  const int lido = edit->text().trimmed().toInt(&numero);
  // With a range of 0 to 100, " 42 " gives 42 and "150" gives 100. Empty text, "12a" or a number
  // too large for int gives padrao, which is returned without clamping.
  if (!numero) return padrao;
  return std::clamp(lido, upDown->minimum(), upDown->maximum());
}

void TPaginaCampos::ProcMostrarInteiro(QLineEdit* edit, QSpinBox* upDown, int valor) {
  edit->setText(QString::number(valor));
  // Without the blocker, setValue would run the handler of NovaEditInteira, which rewrites the
  // text and asks for an apply. With a maximum of 100 and valor 150, the box keeps showing 150
  // while the spin box holds 100.
  const QSignalBlocker quieto(upDown);
  upDown->setValue(valor);
}

bool TPaginaCampos::eventFilter(QObject* objeto, QEvent* evento) {
  auto* painel = qobject_cast<QLabel*>(objeto);
  if (painel && evento->type() == QEvent::MouseButtonRelease) {
    // The release is consumed for any label that reaches this filter, even when the panel is
    // disabled or no colour was chosen. Other events go on to the base class.
    if (painel->isEnabled() && FuncEscolherCorPainel(painel)) PedirAplicar();
    return true;
  }
  return TPaginaComponentes::eventFilter(objeto, evento);
}
