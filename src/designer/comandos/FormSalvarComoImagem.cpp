/*
 * Asks for the pixel size of a picture to be saved, given as a width or a height, and hands the
 * answer back to the engine. ProcInstalarJanelaSalvarComoImagem registers the function that does
 * the asking. Each call of it builds a new dialog, loads the proposed options, runs it and reads
 * the controls back. The window position outlives the dialog because the constructor restores it
 * and the destructor stores it.
 */
#include "designer/comandos/FormSalvarComoImagem.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/DialogoModal.h"

TFormSalvarComoImagem::TFormSalvarComoImagem(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormSalvarComoImagem"));
  auto* h = new QHBoxLayout(this);
  RadioGroupComoImgOpcao = new QGroupBox(QStringLiteral("Pixels de"), this);
  auto* v = new QVBoxLayout(RadioGroupComoImgOpcao);
  RadioLargura = new QRadioButton(QStringLiteral("&Largura"), RadioGroupComoImgOpcao);
  RadioAltura = new QRadioButton(QStringLiteral("&Altura"), RadioGroupComoImgOpcao);
  v->addWidget(RadioLargura);
  v->addWidget(RadioAltura);
  grupo_ = new QButtonGroup(this);
  // The ids follow the values of Opcao: 0 for the width, 1 for the height.
  grupo_->addButton(RadioLargura, 0);
  grupo_->addButton(RadioAltura, 1);
  RadioLargura->setChecked(true);
  auto* direita = new QVBoxLayout;
  EditComoImgPixel = new QLineEdit(this);
  ButtonSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
  ButtonSalvar->setDefault(true);
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  direita->addWidget(EditComoImgPixel);
  direita->addWidget(ButtonSalvar);
  direita->addWidget(ButtonCancelar);
  h->addWidget(RadioGroupComoImgOpcao);
  h->addLayout(direita);
  connect(ButtonSalvar, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonCancelar, &QPushButton::clicked, this, &QDialog::reject);
  resize(212, 87);
  ProcRestaurarPosicaoJanela(this);
}

TFormSalvarComoImagem::~TFormSalvarComoImagem() { ProcGravarPosicaoJanela(this); }

// An Opcao other than 1 selects the width.
void TFormSalvarComoImagem::Definir(const TOpcoesSalvarComoImagem& opcoes) {
  (opcoes.Opcao == 1 ? RadioAltura : RadioLargura)->setChecked(true);
  EditComoImgPixel->setText(opcoes.Pixels);
}

TOpcoesSalvarComoImagem TFormSalvarComoImagem::Opcoes() const {
  // The text goes back as typed, with no check here that it is a number.
  return {RadioAltura->isChecked() ? 1 : 0, EditComoImgPixel->text()};
}

// The number is focused and selected, so typing replaces the proposed value at once.
void TFormSalvarComoImagem::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  EditComoImgPixel->setFocus();
  EditComoImgPixel->selectAll();
}

void ProcInstalarJanelaSalvarComoImagem() {
  DefinirJanelaSalvarComoImagem(
      [](const QString& legenda, const TOpcoesSalvarComoImagem& o) -> std::optional<TOpcoesSalvarComoImagem> {
        TFormSalvarComoImagem janela;
        janela.setWindowTitle(legenda);
        janela.Definir(o);
        // A window that is not accepted gives no options, which keeps a cancel apart from an
        // accepted empty number.
        if (FuncExecutarDialogo(janela) != QDialog::Accepted) return std::nullopt;
        return janela.Opcoes();
      });
}
