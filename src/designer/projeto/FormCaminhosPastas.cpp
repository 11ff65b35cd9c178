/*
 * Moves the two picture folders between the project record and a pair of edit boxes. Atualizar
 * fills the boxes from the project; leaving a changed box, picking a folder, "&Aplicar" and "&OK"
 * all go the other way through FuncAplicarCaminhosPastas, which validates both boxes before it
 * stores either one and then has the data read again. Typing alone changes only the colour of a
 * box.
 */
#include "designer/projeto/FormCaminhosPastas.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "designer/comum/DialogoModal.h"
#include "designer/projeto/PastasProjeto.h"
#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/CoresControles.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/Shell.h"
#include "engine/imagens/PastasImagens.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {

// Passes false for blank text, for a path that does not exist and for a path that is a file, so
// only an existing directory gets the good colour.
void Pintar(QLineEdit* edit, const QString& pasta) {
  ProcCorOkErroEdit(edit, !pasta.trimmed().isEmpty() && QFileInfo(pasta).isDir());
}

QToolButton* Botao(QWidget* pai, const QString& dica) {
  auto* b = new QToolButton(pai);
  b->setText(QStringLiteral("..."));
  b->setToolTip(dica);
  return b;
}

}  // namespace

TFormCaminhosPastas::TFormCaminhosPastas(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormCaminhosPastas"), QStringLiteral("Caminhos das Pastas"), pai) {
  auto* grade = new QGridLayout(this);
  // Builds one folder's controls over two grid rows, the label on r and the box with its buttons
  // on r + 1. That is why the calls below pass 0 and 2 and the button row sits at 4. The pointers
  // come in by reference so that the members themselves are set, and the connections then copy
  // them.
  auto linha = [&](int r, const QString& rotulo, QLabel*& label, QLineEdit*& edit, QToolButton*& sel, QToolButton*& abr) {
    label = new QLabel(rotulo, this);
    edit = new QLineEdit(this);
    label->setBuddy(edit);
    sel = Botao(this, QStringLiteral("Selecionar Pasta"));
    abr = Botao(this, QStringLiteral("Abrir Pasta"));
    abr->setText(QStringLiteral(">"));
    grade->addWidget(label, r, 0, 1, 3);
    grade->addWidget(edit, r + 1, 0);
    grade->addWidget(sel, r + 1, 1);
    grade->addWidget(abr, r + 1, 2);
    // Each key only colours the box; the folder typed is checked and applied
    // when the user confirms it: leaving the box, "&Aplicar" or "&OK" (Enter
    // presses "&Aplicar", the default button).
    connect(edit, &QLineEdit::textEdited, this, [edit](const QString& texto) { Pintar(edit, texto); });
    // Leaving for "&Cancelar", or for another window, is no confirmation.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
      // Enter emits editingFinished while the box still has the focus; that case is left to the
      // default button, so one key press does not apply twice.
      if (edit->hasFocus() || !isVisible() || !isActiveWindow() || QApplication::focusWidget() == ButtonCancelar)
        return;
      // Passing through a box without changing it must not make the data be read again.
      if (Alterado()) FuncAplicarCaminhosPastas();
    });
    connect(sel, &QToolButton::clicked, this, [this, edit, label] { Selecionar(edit, label); });
    connect(abr, &QToolButton::clicked, this, [edit] { ProcAbrirShell(edit->text().trimmed()); });
  };
  linha(0, FuncRotuloPastaImagensDados(), LabelPastaImagensDados, EditPastaImagensDados,
        SpeedButtonPastaImagensDadosSelecionar, SpeedButtonPastaImagensDadosAbrir);
  linha(2, FuncRotuloPastaImagensFixas(), LabelPastaImagensFixas, EditPastaImagensFixas,
        SpeedButtonPastaImagensFixasSelecionar, SpeedButtonPastaImagensFixasAbrir);
  auto* botoes = new QHBoxLayout;
  ButtonOk = new QPushButton(QStringLiteral("&OK"), this);
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  ButtonAplicar = new QPushButton(QStringLiteral("&Aplicar"), this);
  ButtonAplicar->setDefault(true);
  botoes->addStretch();
  for (QPushButton* b : {ButtonOk, ButtonCancelar, ButtonAplicar}) botoes->addWidget(b);
  grade->addLayout(botoes, 4, 0, 1, 3);
  connect(ButtonAplicar, &QPushButton::clicked, this, [this] { FuncAplicarCaminhosPastas(); });
  connect(ButtonOk, &QPushButton::clicked, this, [this] {
    // A refused apply keeps the window open, with the focus on the box that was refused.
    if (FuncAplicarCaminhosPastas()) accept();
  });
  connect(ButtonCancelar, &QPushButton::clicked, this, [this] {
    ProcAtualizarJanelas(true);
    reject();
  });
  resize(560, 150);
}

// Without a project the boxes keep what they had, though the call is still counted.
void TFormCaminhosPastas::Atualizar() {
  ++QtdAtualizacoes;
  if (!FuncProjetoAbertoOuNovo()) return;
  // Lives until the routine returns, so every change to the boxes below happens while it is held.
  TravaAplicar trava;
  // With fixed data the data-images row is disabled and emptied; the fixed-images row is filled
  // either way.
  const bool dados = !FuncDadosFixos();
  for (QWidget* w : std::initializer_list<QWidget*>{LabelPastaImagensDados, EditPastaImagensDados,
                                                    SpeedButtonPastaImagensDadosSelecionar,
                                                    SpeedButtonPastaImagensDadosAbrir})
    w->setEnabled(dados);
  EditPastaImagensFixas->setText(Projeto.PastaImagensUsuario);
  Pintar(EditPastaImagensFixas, Projeto.PastaImagensUsuario);
  if (!dados) {
    EditPastaImagensDados->clear();
    ProcPintarControle(EditPastaImagensDados, CorEstado::FaceBotao);
  } else {
    EditPastaImagensDados->setText(Projeto.Conexao.ImagensDadosPasta);
    Pintar(EditPastaImagensDados, Projeto.Conexao.ImagensDadosPasta);
  }
}

// Fills the boxes before the modal loop starts, so it opens with the project's current folders.
int TFormCaminhosPastas::ExibirModal() {
  ++QtdModal;
  Atualizar();
  return FuncExecutarDialogo(*this);
}

// Compares trimmed text because the folders are stored trimmed: blanks typed around an unchanged
// path are no change. A disabled data box is left out, since the fill emptied it whatever the
// project holds.
bool TFormCaminhosPastas::Alterado() const {
  return EditPastaImagensFixas->text().trimmed() != Projeto.PastaImagensUsuario ||
         (EditPastaImagensDados->isEnabled() &&
          EditPastaImagensDados->text().trimmed() != Projeto.Conexao.ImagensDadosPasta);
}

// A blank box passes, as both folders are optional. A refused data folder stops the apply only
// when the data are not fixed, and the fixed-images folder is checked only after the data folder
// has passed.
bool TFormCaminhosPastas::FuncValidarCaminhosPastas() {
  Projeto.AvisosExibidos.clear();
  const QString dados = EditPastaImagensDados->text();
  if (!dados.trimmed().isEmpty() && !FuncVerificarPasta(dados, LabelPastaImagensDados->text(), true) &&
      !FuncDadosFixos()) {
    EditPastaImagensDados->setFocus();
    return false;
  }
  const QString fixas = EditPastaImagensFixas->text();
  if (fixas.trimmed().isEmpty()) return true;
  if (!FuncVerificarPasta(fixas, LabelPastaImagensFixas->text(), false)) {
    EditPastaImagensFixas->setFocus();
    return false;
  }
  return true;
}

// Checks nothing itself, so FuncValidarCaminhosPastas has to accept the boxes first. Both folders
// are stored before ProcAssumirPastasProjeto runs.
void TFormCaminhosPastas::ProcAplicarCaminhosPastas() {
  TravaAplicar trava;
  Projeto.Conexao.ImagensDadosPasta = EditPastaImagensDados->text().trimmed();
  Projeto.PastaImagensUsuario = EditPastaImagensFixas->text().trimmed();
  ProcAssumirPastasProjeto();
}

// Both refusals come before the first write, so a false result leaves both project folders as they
// were.
bool TFormCaminhosPastas::FuncAplicarCaminhosPastas() {
  if (FuncAplicarNao(true)) return false;
  if (!FuncValidarCaminhosPastas()) return false;
  ProcAplicarCaminhosPastas();
  ProcReiniciarDadosAtualizar();
  return true;
}

void TFormCaminhosPastas::showEvent(QShowEvent* evento) {
  TJanelaLonga::showEvent(evento);
  ProcLegendaBotaoOk(ButtonOk);
}

// The text in the box is handed over as the starting folder and comes back as the chosen one; when
// the choice is refused the box is not touched. A chosen folder is applied at once, without
// waiting for "&Aplicar".
void TFormCaminhosPastas::Selecionar(QLineEdit* edit, QLabel* rotulo) {
  QString pasta = edit->text().trimmed();
  if (!FuncInformarPasta(rotulo->text(), pasta)) return;
  edit->setText(pasta);
  FuncAplicarCaminhosPastas();
}

// The cast also gives null when the global window is of another class.
TFormCaminhosPastas* FuncFormCaminhosPastas() { return qobject_cast<TFormCaminhosPastas*>(FormCaminhosPastas); }

// Runs while the child controls still exist; the QWidget destructor deletes them afterwards.
TFormCaminhosPastas::~TFormCaminhosPastas() { ProcDesligarControlesJanela(this); }
