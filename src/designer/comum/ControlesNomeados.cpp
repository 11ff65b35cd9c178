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
#include <QVBoxLayout>

QComboBox* FuncNovoCombo(const char* nome, const QStringList& itens, bool editavel) {
  auto* c = new QComboBox;
  c->setObjectName(QLatin1String(nome));
  c->addItems(itens);
  c->setEditable(editavel);
  if (editavel) c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

QCheckBox* FuncNovaCaixa(const char* nome, const QString& legenda) {
  auto* c = new QCheckBox(legenda);
  c->setObjectName(QLatin1String(nome));
  return c;
}

QLineEdit* FuncNovoEdit(const char* nome) {
  auto* e = new QLineEdit;
  e->setObjectName(QLatin1String(nome));
  return e;
}

qint32 FuncNumeroEdit(const QLineEdit* edit) {
  bool ok = false;
  const int n = edit->text().trimmed().toInt(&ok);
  return ok ? n : 0;
}

QPushButton* FuncNovoBotao(const char* nome, const QString& legenda) {
  auto* b = new QPushButton(legenda);
  b->setObjectName(QLatin1String(nome));
  b->setAutoDefault(false);
  return b;
}

QWidget* FuncComBotao(QWidget* campo, QPushButton* botao) {
  auto* linha = new QWidget;
  auto* h = new QHBoxLayout(linha);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(campo, 1);
  h->addWidget(botao);
  return linha;
}

QPlainTextEdit* FuncNovoMemo(const char* nome) {
  auto* m = new QPlainTextEdit;
  m->setObjectName(QLatin1String(nome));
  m->setLineWrapMode(QPlainTextEdit::NoWrap);
  return m;
}

QLabel* FuncNovoPainel(const char* nome) {
  auto* p = new QLabel;
  p->setObjectName(QLatin1String(nome));
  p->setAlignment(Qt::AlignCenter);
  p->setAutoFillBackground(true);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Sunken);
  p->setMinimumHeight(22);
  return p;
}

QButtonGroup* FuncNovoGrupoRadio(const char* nome, const QString& titulo, const QStringList& legendas, QWidget*& caixa) {
  auto* grupo = new QGroupBox(titulo);
  grupo->setObjectName(QLatin1String(nome));
  auto* layout = new QVBoxLayout(grupo);
  auto* botoes = new QButtonGroup(grupo);
  botoes->setObjectName(QLatin1String(nome));
  for (int i = 0; i < legendas.size(); ++i) {
    auto* r = new QRadioButton(legendas[i]);
    botoes->addButton(r, i);
    layout->addWidget(r);
  }
  layout->addStretch();
  caixa = grupo;
  return botoes;
}
