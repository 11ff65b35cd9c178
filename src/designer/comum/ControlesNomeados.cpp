/*
 * Builds widgets that carry an object name, plus small helpers for fonts, rows and reading
 * numbers. The makers for auxiliary buttons and panels build on the plain button and label makers
 * and then adjust the result. Whatever is made without a parent belongs to the caller until a
 * layout or parent takes it.
 */
#include "designer/comum/ControlesNomeados.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

QLineEdit* FuncNovoEdit(const QString& nome, QWidget* pai) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  return e;
}

QComboBox* FuncNovoCombo(const QString& nome, const QStringList& itens, bool editavel, QWidget* pai) {
  auto* c = new QComboBox(pai);
  c->setObjectName(nome);
  c->addItems(itens);
  c->setEditable(editavel);
  // The default policy would append the typed text to the list when Enter is pressed.
  if (editavel) c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

QCheckBox* FuncNovoCheckBox(const QString& nome, const QString& legenda, QWidget* pai) {
  auto* c = new QCheckBox(legenda, pai);
  c->setObjectName(nome);
  return c;
}

QLabel* FuncNovoRotulo(const QString& nome, const QString& texto, QWidget* pai) {
  auto* r = new QLabel(texto, pai);
  r->setObjectName(nome);
  return r;
}

QPlainTextEdit* FuncNovoMemo(const QString& nome, QWidget* pai) {
  auto* m = new QPlainTextEdit(pai);
  m->setObjectName(nome);
  m->setLineWrapMode(QPlainTextEdit::NoWrap);
  return m;
}

void ProcFonteFixa(QWidget* controle, int pontos) {
  QFont fonte(QStringLiteral("Courier New"));
  // The hint makes Qt look for another fixed-width face where Courier New is not installed.
  fonte.setStyleHint(QFont::Monospace);
  // Zero or less keeps the default size of a new QFont.
  if (pontos > 0) fonte.setPointSize(pontos);
  controle->setFont(fonte);
}

QPushButton* FuncNovoBotao(const QString& nome, const QString& legenda, QWidget* pai) {
  auto* b = new QPushButton(legenda, pai);
  b->setObjectName(nome);
  return b;
}

QPushButton* FuncNovoBotaoAuxiliar(const QString& nome, const QString& legenda, QWidget* pai) {
  QPushButton* b = FuncNovoBotao(nome, legenda, pai);
  // A push button inside a dialog is auto-default unless told otherwise, and would become the
  // default button on getting the focus.
  b->setAutoDefault(false);
  return b;
}

QSpinBox* FuncNovoUpDown(const QString& nome, int minimo, int maximo, QWidget* pai) {
  auto* upDown = new QSpinBox(pai);
  upDown->setObjectName(nome);
  upDown->setRange(minimo, maximo);
  upDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  upDown->setFixedWidth(18);
  return upDown;
}

QLabel* FuncNovoPainel(const QString& nome, QWidget* pai, Qt::Alignment alinhamento) {
  QLabel* p = FuncNovoRotulo(nome, QString(), pai);
  p->setAlignment(alinhamento);
  // Without this the label would not paint its palette background, and a colour set on it would
  // not show.
  p->setAutoFillBackground(true);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Sunken);
  return p;
}

qint32 FuncNumeroEdit(const QLineEdit* edit) {
  bool ok = false;
  const int n = edit->text().trimmed().toInt(&ok);
  // Blank text, "12a" and a number too large for int all give 0, so the caller cannot tell them
  // from a typed 0.
  return ok ? n : 0;
}

QWidget* FuncComBotao(QWidget* campo, QPushButton* botao) {
  // The row has no parent yet; the layout makes it the parent of both the field and the button, so
  // they are destroyed with it.
  auto* linha = new QWidget;
  auto* h = new QHBoxLayout(linha);
  h->setContentsMargins(0, 0, 0, 0);
  // The stretch of 1 gives the field all the extra width, while the button keeps its own.
  h->addWidget(campo, 1);
  h->addWidget(botao);
  return linha;
}

QButtonGroup* FuncNovoGrupoRadio(const char* nome, const QString& titulo, const QStringList& legendas, QWidget*& caixa) {
  auto* grupo = new QGroupBox(titulo);
  grupo->setObjectName(QLatin1String(nome));
  auto* layout = new QVBoxLayout(grupo);
  // A child of the group box, so the button group lives exactly as long as the box. Both carry the
  // same object name, and a search by name must also give the type.
  auto* botoes = new QButtonGroup(grupo);
  botoes->setObjectName(QLatin1String(nome));
  for (int i = 0; i < legendas.size(); ++i) {
    auto* r = new QRadioButton(legendas[i]);
    // The id is the position of the caption, so reordering the captions changes what a checked id
    // means.
    botoes->addButton(r, i);
    layout->addWidget(r);
  }
  layout->addStretch();
  caixa = grupo;
  return botoes;
}

QStringList FuncItens(std::initializer_list<const char*> itens) {
  QStringList l;
  for (const char* i : itens) l << QString::fromUtf8(i);
  return l;
}
