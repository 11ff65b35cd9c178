#include "designer/componentes/FormIncluirRegiaoTexto.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "designer/componentes/BotoesOkCancelar.h"

namespace {
QButtonGroup* Grupo(QWidget* pai, QLayout* onde, const QString& titulo, const QStringList& itens) {
  auto* caixa = new QGroupBox(titulo, pai);
  auto* coluna = new QVBoxLayout(caixa);
  auto* grupo = new QButtonGroup(caixa);
  for (int i = 0; i < itens.size(); ++i) {
    auto* radio = new QRadioButton(itens[i], caixa);
    grupo->addButton(radio, i);
    coluna->addWidget(radio);
  }
  grupo->button(0)->setChecked(true);
  onde->addWidget(caixa);
  return grupo;
}
}  // namespace

TFormIncluirRegiaoTexto::TFormIncluirRegiaoTexto(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormIncluirRegiaoTexto"));
  setWindowTitle(QStringLiteral("Incluir Região de Texto"));
  auto* coluna = new QVBoxLayout(this);
  auto* linha = new QHBoxLayout;
  RadioGroupX = Grupo(this, linha, QStringLiteral("X"),
                      {QStringLiteral("Centralizado"), QStringLiteral("Esquerda"), QStringLiteral("Direita")});
  RadioGroupY = Grupo(this, linha, QStringLiteral("Y"),
                      {QStringLiteral("Centralizado"), QStringLiteral("Topo"), QStringLiteral("Base")});
  coluna->addLayout(linha);
  CheckBoxAbreviarNomes = new QCheckBox(QStringLiteral("Abreviar Nomes"), this);
  CheckBoxQuebrarLinhas = new QCheckBox(QStringLiteral("Quebrar Linhas"), this);
  CheckBoxDiminuirFonte = new QCheckBox(QStringLiteral("Diminuir Fonte"), this);
  for (QCheckBox* c : {CheckBoxAbreviarNomes, CheckBoxQuebrarLinhas, CheckBoxDiminuirFonte}) coluna->addWidget(c);
  ProcIncluirBotoesOkCancelar(this, coluna);
}
