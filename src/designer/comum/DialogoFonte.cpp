/*
 * Lets the user edit a font and see a sample of it. The controls hold the state: Valor builds the
 * font from them over a copy of the opening one, and each change redraws the sample from Valor, so
 * the sample and the accepted result come from the same reading. FuncEscolherFonte wraps the whole
 * run and gives the font back only on acceptance.
 */
#include "designer/comum/DialogoFonte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "designer/comum/CoresControles.h"
#include "designer/comum/BotoesOkCancelar.h"
#include "engine/desenho/Tela.h"

namespace {
// Added without a label, the box spans both columns of the form.
QCheckBox* Estilo(QDialog* dialogo, QFormLayout* form, const char* nome, const char* legenda, bool marcado) {
  auto* caixa = new QCheckBox(QString::fromUtf8(legenda), dialogo);
  caixa->setObjectName(QLatin1String(nome));
  caixa->setChecked(marcado);
  form->addRow(caixa);
  return caixa;
}
}  // namespace

void ProcAmostraFonte(QLabel* painel, const FonteTela& fonte) {
  QFont f(fonte.Nome);
  // The sample is drawn at 72 points at most, while its text gives the real size: 200 is drawn at
  // 72 and still reads 200.
  f.setPointSize(std::clamp(fonte.Tamanho, 1, 72));
  f.setBold(fonte.Negrito);
  f.setItalic(fonte.Italico);
  f.setUnderline(fonte.Sublinhado);
  f.setStrikeOut(fonte.Riscado);
  painel->setFont(f);
  painel->setText(QStringLiteral("%1 %2").arg(fonte.Nome).arg(fonte.Tamanho));
  QPalette p = painel->palette();
  p.setColor(QPalette::WindowText, FuncCorTela(fonte.Cor));
  painel->setPalette(p);
}

TDialogoFonte::TDialogoFonte(const FonteTela& inicial, QWidget* pai) : QDialog(pai), inicial_(inicial) {
  setObjectName(QStringLiteral("FontDialogPrincipal"));
  setWindowTitle(QStringLiteral("Fonte"));
  auto* coluna = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ComboBoxNome = new QComboBox(this);
  ComboBoxNome->setObjectName(QStringLiteral("ComboBoxNome"));
  ComboBoxNome->setEditable(true);
  ComboBoxNome->addItems(QFontDatabase::families());
  // Must follow addItems: filling an empty combo selects its first item and would replace the
  // typed name.
  ComboBoxNome->setEditText(inicial.Nome);
  form->addRow(QStringLiteral("&Fonte"), ComboBoxNome);
  SpinEditTamanho = new QSpinBox(this);
  SpinEditTamanho->setObjectName(QStringLiteral("SpinEditTamanho"));
  SpinEditTamanho->setRange(1, 999);
  // A size out of range is changed just by opening and accepting the dialog: 0 comes back as 1.
  SpinEditTamanho->setValue(std::clamp(inicial.Tamanho, 1, 999));
  form->addRow(QStringLiteral("&Tamanho"), SpinEditTamanho);
  CheckBoxNegrito = Estilo(this, form, "CheckBoxNegrito", "&Negrito", inicial.Negrito);
  CheckBoxItalico = Estilo(this, form, "CheckBoxItalico", "&Itálico", inicial.Italico);
  CheckBoxSublinhado = Estilo(this, form, "CheckBoxSublinhado", "&Sublinhado", inicial.Sublinhado);
  CheckBoxRiscado = Estilo(this, form, "CheckBoxRiscado", "&Riscado", inicial.Riscado);
  PanelCor = new QLabel(this);
  PanelCor->setObjectName(QStringLiteral("PanelCor"));
  PanelCor->setMinimumSize(40, 20);
  // The panel is the only keeper of the chosen colour, and Valor reads it from there.
  ProcCorPainel(PanelCor, inicial.Cor);
  ButtonCor = new QPushButton(QStringLiteral("C&or ->"), this);
  ButtonCor->setObjectName(QStringLiteral("ButtonCor"));
  form->addRow(ButtonCor, PanelCor);
  coluna->addLayout(form);
  LabelAmostra = new QLabel(this);
  LabelAmostra->setObjectName(QStringLiteral("LabelAmostra"));
  LabelAmostra->setMinimumHeight(40);
  coluna->addWidget(LabelAmostra);
  ProcIncluirBotoesOkCancelar(this, coluna);

  // Connected only once every control exists and is preset, because AtualizarAmostra reads them
  // all through Valor. The presets therefore raise no update, and the first sample is drawn by the
  // explicit call at the end.
  connect(ButtonCor, &QPushButton::clicked, this, &TDialogoFonte::ButtonCorClick);
  connect(ComboBoxNome, &QComboBox::editTextChanged, this, &TDialogoFonte::AtualizarAmostra);
  connect(SpinEditTamanho, &QSpinBox::valueChanged, this, &TDialogoFonte::AtualizarAmostra);
  for (QCheckBox* c : {CheckBoxNegrito, CheckBoxItalico, CheckBoxSublinhado, CheckBoxRiscado})
    connect(c, &QCheckBox::toggled, this, &TDialogoFonte::AtualizarAmostra);
  AtualizarAmostra();
}

FonteTela TDialogoFonte::Valor() const {
  // Starting from the opening font leaves whatever the controls do not cover as it was.
  FonteTela f = inicial_;
  // A blank face keeps the one the dialog opened with.
  if (const QString nome = ComboBoxNome->currentText().trimmed(); !nome.isEmpty()) f.Nome = nome;
  f.Tamanho = SpinEditTamanho->value();
  f.Negrito = CheckBoxNegrito->isChecked();
  f.Italico = CheckBoxItalico->isChecked();
  f.Sublinhado = CheckBoxSublinhado->isChecked();
  f.Riscado = CheckBoxRiscado->isChecked();
  f.Cor = FuncCorPainel(PanelCor);
  return f;
}

void TDialogoFonte::ButtonCorClick() {
  // A cancelled colour dialog changed nothing, so the sample is not redrawn.
  if (FuncEscolherCorPainel(PanelCor)) AtualizarAmostra();
}

void TDialogoFonte::AtualizarAmostra() { ProcAmostraFonte(LabelAmostra, Valor()); }

std::optional<FonteTela> FuncEscolherFonte(const FonteTela& inicial, QWidget* pai) {
  TDialogoFonte dialogo(inicial, pai);
  // Closing the dialog in another way than by acceptance also gives nothing back, which callers
  // must tell apart from an unchanged font.
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  // The dialog is only hidden after exec, so its controls can still be read.
  return dialogo.Valor();
}
