/*
 * Edits the application's preferences, with the controls themselves as the working copy. A change
 * writes all of them out through ProcGravarPreferenciasAplicativo and then reloads through
 * ProcRecarregarPreferencias. The constructor builds the pages, wires the signals and fills the
 * controls last. The signals that lead to a store are ones raised by the user's action, so filling
 * the controls from code does not start another store. Colours take a shorter path: eventFilter
 * writes them straight into the record and refreshes the windows.
 */
#include "designer/preferencias/FormPreferenciasAplicativo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/BotoesDialogo.h"
#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/CoresControles.h"
#include "designer/preferencias/LinhaAtalho.h"
#include "designer/preferencias/ModelosProjeto.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SelecaoArquivos.h"

// The constructor does not set this pointer, so the creator of the window must; the destructor
// clears it.
TFormPreferenciasAplicativo* FormPreferenciasAplicativo = nullptr;

TFormPreferenciasAplicativo::TFormPreferenciasAplicativo(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormPreferenciasAplicativo"));
  setWindowTitle(QStringLiteral("Preferências do Aplicativo"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  PageControlPreferencias = new QTabWidget(this);
  PageControlPreferencias->setObjectName(QStringLiteral("PageControlPreferencias"));
  // The page builders create the member widgets, so these calls must precede the connects below,
  // which would otherwise receive null pointers.
  PageControlPreferencias->addTab(PaginaAparencia(), QStringLiteral("&Aparência"));
  PageControlPreferencias->addTab(PaginaSugestao(), QStringLiteral("&Sugestão"));
  PageControlPreferencias->addTab(PaginaComando(), QStringLiteral("&Comando"));
  PageControlPreferencias->addTab(PaginaPastas(), QStringLiteral("&Pastas"));
  PageControlPreferencias->addTab(PaginaAtalho(), QStringLiteral("Atal&ho"));

  QDialogButtonBox* botoes = FuncCriarBotoesDialogo(ButtonOk, ButtonCancelar, ButtonAplicar);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControlPreferencias);
  layout->addWidget(botoes);

  connect(ButtonOk, &QPushButton::clicked, this, &TFormPreferenciasAplicativo::ButtonOkClick);
  connect(ButtonCancelar, &QPushButton::clicked, this, &TFormPreferenciasAplicativo::ButtonCancelarClick);
  connect(ButtonAplicar, &QPushButton::clicked, this, &TFormPreferenciasAplicativo::ButtonAplicarClick);
  connect(ButtonAssAtalhoCopyClip, &QPushButton::clicked, this, &TFormPreferenciasAplicativo::ButtonAssAtalhoCopyClipClick);
  connect(ButtonCabecalhoPadrao, &QPushButton::clicked, this, [this] {
    if (!FuncConfirmar(FuncMaiusculas(FuncTextoCaption(ButtonCabecalhoPadrao->text())) + QStringLiteral(" ?"), 1)) return;
    // Clearing from code emits no editingFinished, so the handler set by Observar does not run and
    // the apply has to be called here.
    EditCabecalhoPadraoDefine->clear();
    ButtonAplicarClick();
  });
  connect(ButtonCmdAbrImgPadrao, &QPushButton::clicked, this,
          [this] { RestaurarComando(ButtonCmdAbrImgPadrao, EditCmdAbrImgComando, EditCmdAbrImgParametros); });
  connect(ButtonCmdEdtDadPadrao, &QPushButton::clicked, this,
          [this] { RestaurarComando(ButtonCmdEdtDadPadrao, EditCmdEdtDadComando, EditCmdEdtDadParametros); });
  // The pointer is captured with an initialiser because a structured binding cannot be captured by
  // plain name before C++20. It is a copy, so it stays valid when the click comes long after the
  // loop.
  for (auto [botao, comando] : {std::pair{SpeedButtonImagemComando, EditCmdAbrImgComando},
                                std::pair{SpeedButtonCmdEdtDadComando, EditCmdEdtDadComando}})
    connect(botao, &QToolButton::clicked, this, [this, comando = comando] {
      // Starts as the present command and is changed in place by the selection; a false return
      // leaves the edit and the stored command alone.
      QString programa = comando->text();
      if (!FuncSelecionarPrograma(programa)) return;
      comando->setText(programa);
      ButtonAplicarClick();
    });
  // The shortcut's choices only rebuild its line; they are not stored.
  for (QComboBox* c : {ComboBoxAssAtalhoMod, ComboBoxAssAtalhoTrf})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { ProcAtualizarLinhaAtalho(); });
  // The list type is spelled out because the pointers have different classes. A new stored control
  // must be added here, or its change waits until something else applies.
  for (QWidget* c : std::initializer_list<QWidget*>{
           CheckBoxExibirReferenciasOrigemXY, CheckBoxExibirReguaSup, CheckBoxExibirReguaInf, CheckBoxExibirReguaEsq,
           CheckBoxExibirReguaDir, CheckBoxExibirPosicaoVisualizarModelo, CheckBoxExibirContornoPerfil,
           EditCabecalhoPadraoDefine, ComboBoxAplEstiloProjetoEtiMul, ComboBoxAplEstiloProjetoEtiSim,
           ComboBoxAplEstiloProjetoCarMul, ComboBoxAplEstiloProjetoCarSim, ComboBoxAplEstiloProjetoDocMul,
           ComboBoxAplEstiloProjetoDocSim, ComboBoxCmdAbrImgMetodo, EditCmdAbrImgComando, EditCmdAbrImgParametros,
           ComboBoxCmdEdtDadMetodo, EditCmdEdtDadComando, EditCmdEdtDadParametros, EditNovaImgOld, EditNovaImgNew})
    Observar(c);
  // A QButtonGroup is not a QWidget and cannot go through Observar. idClicked answers clicks only,
  // not a button checked from code.
  for (QButtonGroup* g : {RadioGroupAplEstiloProjetoMidia, RadioGroupAplEstiloProjetoForma,
                          RadioGroupAplEstiloProjetoDados, RadioGroupAplEstiloProjetoLados})
    connect(g, &QButtonGroup::idClicked, this, [this] { ButtonAplicarClick(); });
  // The default size comes first, so that whatever geometry the restore applies prevails.
  resize(560, 420);
  ProcRestaurarPosicaoJanela(this);
  // The controls are the store that every apply reads: they start with the
  // preferences in memory, never with the controls' own defaults.
  ProcPreencherControles();
}

TFormPreferenciasAplicativo::~TFormPreferenciasAplicativo() {
  // The child widgets still exist here: Qt deletes them in the base destructor, after this body.
  ProcDesligarControlesJanela(this);
  ProcGravarPosicaoJanela(this);
  // The comparison keeps a second instance from clearing the pointer to the first.
  if (FormPreferenciasAplicativo == this) FormPreferenciasAplicativo = nullptr;
}

// Every editable control applies its change at once; text boxes when the
// edit is finished, so a half-typed command is never stored.
void TFormPreferenciasAplicativo::Observar(QWidget* controle) {
  // A control of any other class falls through all three casts and is left unconnected without
  // notice.
  if (auto* c = qobject_cast<QCheckBox*>(controle)) connect(c, &QCheckBox::clicked, this, [this] { ButtonAplicarClick(); });
  else if (auto* e = qobject_cast<QLineEdit*>(controle))
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      // Leaving a box can end an edit in which nothing was typed. Typing sets the modified flag
      // and setText resets it, so an untouched box stores nothing.
      if (e->isModified()) ButtonAplicarClick();
    });
  else if (auto* b = qobject_cast<QComboBox*>(controle))
    connect(b, &QComboBox::activated, this, [this] { ButtonAplicarClick(); });
}

void TFormPreferenciasAplicativo::RestaurarComando(QPushButton* botao, QLineEdit* comando, QLineEdit* parametros) {
  // Refusing the question changes nothing. Accepting empties the command and its parameters but
  // leaves the method combo as it is.
  if (!FuncConfirmar(FuncTextoCaption(botao->text()) + QStringLiteral(" ?"), 1)) return;
  comando->clear();
  parametros->clear();
  ButtonAplicarClick();
}

void TFormPreferenciasAplicativo::Exibir() {
  // If the window is already visible, show() sends no new show event, so the models are not listed
  // again and raise() alone has an effect.
  show();
  raise();
}

void TFormPreferenciasAplicativo::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Listing comes before the store because the store reads the combos: a model whose file is gone
  // has by then fallen back to entry 0, and that is what gets written and read back.
  ProcListarModelosProjeto();
  ProcGravarPreferenciasAplicativo();
  ProcRecarregarPreferencias();
  QApplication::restoreOverrideCursor();
}

void TFormPreferenciasAplicativo::closeEvent(QCloseEvent* evento) {
  ProcRecarregarPreferencias();
  QDialog::closeEvent(evento);
}

// A colour panel clicked: the colour dialog, and the colour at once.
bool TFormPreferenciasAplicativo::eventFilter(QObject* objeto, QEvent* evento) {
  // Any mouse button counts, and the action waits for the release.
  if (evento->type() == QEvent::MouseButtonRelease) {
    const std::pair<QLabel*, qint32 TPreferencias::*> paineis[] = {
        {PanelAreaTrabalhoCorBG, &TPreferencias::PanelAreaTrabalhoCorBG},
        {PanelReguasDesenhoCorBG, &TPreferencias::PanelReguasDesenhoCorBG},
        {PanelReguasDesenhoCorFG, &TPreferencias::PanelReguasDesenhoCorFG}};
    for (const auto& [painel, membro] : paineis)
      if (objeto == painel) {
        // The record first takes the colour the panel shows; if the dialog is cancelled that value
        // stays and the refresh is skipped.
        Preferencias.*membro = FuncCorPainel(painel);
        if (FuncEscolherCorPainel(painel)) {
          Preferencias.*membro = FuncCorPainel(painel);
          ProcAtualizarJanelas(false);
        }
        // The release ends here even when no colour was chosen, so the label does not receive it.
        return true;
      }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TFormPreferenciasAplicativo::ButtonAplicarClick() {
  if (FuncAplicarNao(false)) return;
  // Store first, then reload: the other way round, the old file would overwrite the edited
  // controls before they were read.
  ProcGravarPreferenciasAplicativo();
  ProcRecarregarPreferencias();
}

void TFormPreferenciasAplicativo::ButtonOkClick() {
  ButtonAplicarClick();
  // Hidden, not destroyed: the controls stay alive for the next display.
  hide();
}

void TFormPreferenciasAplicativo::ButtonCancelarClick() {
  ProcRecarregarPreferencias();
  hide();
}

void TFormPreferenciasAplicativo::ButtonAssAtalhoCopyClipClick() {
  // Takes the line from the memo, so the clipboard gets what is displayed. The lines "/C:PRC" and
  // "/T:3" become "/C:PRC /T:3".
  const QString texto = FuncTextoLinhaAtalho(MemoAssAtalhoLinha->toPlainText().split(QLatin1Char('\n')));
  QApplication::clipboard()->setText(texto);
  ProcAviso(QStringLiteral("Crie um NOVO ATALHO e na caixa LINHA DE COMANDO acione COLAR !\r\r") + texto);
}

void TFormPreferenciasAplicativo::ProcAtualizarLinhaAtalho() {
  // The combo indices are passed as they are: task index 0 adds no switch and index 3 gives
  // "/T:3".
  const QStringList linhas = FuncLinhaAtalho(QCoreApplication::applicationFilePath(), ComboBoxAssAtalhoMod->currentIndex(),
                                             ComboBoxAssAtalhoTrf->currentIndex(), InformacoesSistema.EditArqProjeto);
  const QString texto = linhas.join(QLatin1Char('\n'));
  // Setting the text resets the memo's cursor, selection and scrolling, so equal text is not set
  // again.
  if (MemoAssAtalhoLinha->toPlainText() != texto) MemoAssAtalhoLinha->setPlainText(texto);
}

void TFormPreferenciasAplicativo::ProcListarModelosProjeto() {
  // The lock must be a named object to last until the method returns; clear() and addItems() below
  // move the current entry several times.
  const TravaAplicar trava;
  // Rows are the medium and columns the form, in the numbering FuncModelosProjeto filters by:
  // [1][0] is card, multiple.
  QComboBox* combos[3][2] = {{ComboBoxAplEstiloProjetoEtiMul, ComboBoxAplEstiloProjetoEtiSim},
                             {ComboBoxAplEstiloProjetoCarMul, ComboBoxAplEstiloProjetoCarSim},
                             {ComboBoxAplEstiloProjetoDocMul, ComboBoxAplEstiloProjetoDocSim}};
  for (int midia = 0; midia < 3; ++midia)
    for (int forma = 0; forma < 2; ++forma) {
      QComboBox* c = combos[midia][forma];
      // The choice is kept by name, since a file added to the folder can shift the indices.
      const QString anterior = c->currentText();
      c->clear();
      c->addItems(FuncModelosProjeto(midia, forma));
      const int i = c->findText(anterior);
      // Entry 0 exists even with no model files, because FuncModelosProjeto puts its "none" entry
      // first.
      c->setCurrentIndex(i >= 0 ? i : 0);
    }
}
