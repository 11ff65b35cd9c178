/*
 * Lays out a modal dialog with two alignment groups, three check boxes and OK and Cancel. Grupo
 * builds each group and hands back the button group that AlinharX and AlinharY later query. The
 * caller reads the choices from the dialog after it closes, so it must still exist then.
 */
#include "designer/componentes/FormIncluirRegiaoTexto.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"

namespace {
// Fills botoes with a button group owned by the returned box. itens must not be empty, since item
// 0 is checked at the end.
QGroupBox* Grupo(QWidget* pai, const QString& titulo, const QStringList& itens, QButtonGroup*& botoes) {
  auto* g = new QGroupBox(titulo, pai);
  auto* v = new QVBoxLayout(g);
  botoes = new QButtonGroup(g);
  for (int i = 0; i < itens.size(); ++i) {
    auto* r = new QRadioButton(itens[i], g);
    // The id is the item's position, so checkedId returns the index directly: "Direita" gives 2,
    // and the caller adds 1 for the alignment style.
    botoes->addButton(r, i);
    v->addWidget(r);
  }
  botoes->button(0)->setChecked(true);
  return g;
}
}  // namespace

TFormIncluirRegiaoTexto::TFormIncluirRegiaoTexto(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormIncluirRegiaoTexto"));
  setWindowTitle(QStringLiteral("Incluir Região de Texto"));
  auto* h = new QHBoxLayout(this);
  RadioGroupAlinharX = Grupo(this, QStringLiteral("X"),
                             {QStringLiteral("Centralizado"), QStringLiteral("Esquerda"), QStringLiteral("Direita")}, x_);
  RadioGroupAlinharY = Grupo(this, QStringLiteral("Y"),
                             {QStringLiteral("Centralizado"), QStringLiteral("Topo"), QStringLiteral("Base")}, y_);
  auto* caixas = new QVBoxLayout;
  CheckBoxAbreviarNomes = new QCheckBox(QStringLiteral("Abreviar Nomes"), this);
  CheckBoxQuebrarLinhas = new QCheckBox(QStringLiteral("Quebrar Linhas"), this);
  CheckBoxDiminuirTamanho = new QCheckBox(QStringLiteral("Diminuir Fonte"), this);
  for (QCheckBox* c : {CheckBoxAbreviarNomes, CheckBoxQuebrarLinhas, CheckBoxDiminuirTamanho}) caixas->addWidget(c);
  auto* botoes = new QVBoxLayout;
  ButtonOk = new QPushButton(QStringLiteral("&OK"), this);
  ButtonOk->setDefault(true);
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  botoes->addWidget(ButtonOk);
  botoes->addWidget(ButtonCancelar);
  h->addWidget(RadioGroupAlinharX);
  h->addWidget(RadioGroupAlinharY);
  h->addLayout(caixas);
  h->addLayout(botoes);
  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonCancelar, &QPushButton::clicked, this, &QDialog::reject);
  resize(466, 92);
  ProcRestaurarPosicaoJanela(this);
}

// Runs after OK and Cancel alike, while the window still exists, so the position is stored in both
// cases.
TFormIncluirRegiaoTexto::~TFormIncluirRegiaoTexto() { ProcGravarPosicaoJanela(this); }

int TFormIncluirRegiaoTexto::AlinharX() const { return x_->checkedId(); }
int TFormIncluirRegiaoTexto::AlinharY() const { return y_->checkedId(); }
