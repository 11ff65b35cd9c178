// The "&Macros de Produção" page of "Propriedades do Projeto": nine macros
// behind the tabs "&1".."&9", each a list of up to 99 steps chosen from the
// step vocabulary, edited around the selected step.
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/PerguntaTexto.h"
#include "designer/projeto/FormPropriedadesProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/macros/EdicaoMacro.h"
#include "production/macros/PassosMacro.h"

namespace {

// Item 0 of the command list, so a command's row is its code plus one and row 0 means nothing is
// chosen yet.
const QString PlaceholderComando =
    QStringLiteral("? (CLIQUE AQUI PARA ESCOLHER UM COMANDO E CLIQUE NO ÍCONE INCLUIR)");
// Stored in the macro as its name, not just shown: PreencherMacro writes it back when the name is
// blank or there are no steps.
const QString PlaceholderNome = QStringLiteral("? (INCLUA OS COMANDOS E DIGITE AQUI UM NOME PARA ESTA MACRO)");
// The one step code with a setting to edit here; the Propriedades button and its handler both test
// for it.
constexpr int CodigoAguardar = 13;

QPushButton* Botao(const char* nome, const QString& legenda, const QString& dica) {
  QPushButton* b = FuncNovoBotao(QLatin1String(nome), legenda);
  b->setToolTip(dica);
  return b;
}

}  // namespace

// MacPrd is indexed from 1, so the stored number is forced into 1..MaxMacPrd and written back
// before use: 0 selects macro 1. The reference points into Projeto, so a change through it alters
// the project directly.
TMacPrd& TFormPropriedadesProjeto::MacroMostrada() {
  Projeto.MacroEditada = std::clamp<int>(Projeto.MacroEditada, 1, MaxMacPrd);
  return Projeto.MacPrd[Projeto.MacroEditada];
}

// Creates the controls and their layout but connects no signal; LigarEventosMacros does that and
// needs the pointers set here.
QWidget* TFormPropriedadesProjeto::PaginaMacros() {
  TabControlMacrosProducao = new QTabBar;
  TabControlMacrosProducao->setObjectName(QStringLiteral("TabControlMacrosProducao"));
  for (int m = 1; m <= MaxMacPrd; ++m) TabControlMacrosProducao->addTab(QStringLiteral("&%1").arg(m));
  EditMacPrdNom = FuncNovoEdit("EditMacPrdNom");
  ListBoxMacPrdDef = new QListWidget;
  ListBoxMacPrdDef->setObjectName(QStringLiteral("ListBoxMacPrdDef"));
  ComboBoxMacPrdInc = new QComboBox;
  ComboBoxMacPrdInc->setObjectName(QStringLiteral("ComboBoxMacPrdInc"));
  ComboBoxMacPrdInc->addItem(PlaceholderComando);
  // The codes run to MaxCodigoMacro inclusive and follow the placeholder, so code 0 lands on row
  // 1.
  for (int codigo = 0; codigo <= MaxCodigoMacro; ++codigo)
    ComboBoxMacPrdInc->addItem(FuncNomeComandoMacro(codigo, QString()));
  SpeedButtonMacPrdInc = Botao("SpeedButtonMacPrdInc", QStringLiteral("Incluir"), QStringLiteral("Incluir"));
  SpeedButtonMacPrdExc = Botao("SpeedButtonMacPrdExc", QStringLiteral("Excluir"), QStringLiteral("Excluir"));
  SpeedButtonMacPrdAnt = Botao("SpeedButtonMacPrdAnt", QStringLiteral("Mover ▲"), QStringLiteral("Mover"));
  SpeedButtonMacPrdDep = Botao("SpeedButtonMacPrdDep", QStringLiteral("Mover ▼"), QStringLiteral("Mover"));
  SpeedButtonMacPrdPro = Botao("SpeedButtonMacPrdPro", QStringLiteral("Propriedades"), QStringLiteral("Propriedades"));

  auto* pagina = new QWidget;
  auto* v = new QVBoxLayout(pagina);
  v->addWidget(TabControlMacrosProducao);
  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Nome")), 0, 0);
  g->addWidget(EditMacPrdNom, 0, 1);
  g->addWidget(ListBoxMacPrdDef, 1, 0, 1, 2);
  auto* botoes = new QVBoxLayout;
  for (QPushButton* b : {SpeedButtonMacPrdInc, SpeedButtonMacPrdExc, SpeedButtonMacPrdAnt, SpeedButtonMacPrdDep,
                         SpeedButtonMacPrdPro})
    botoes->addWidget(b);
  botoes->addStretch();
  g->addLayout(botoes, 1, 2);
  g->addWidget(ComboBoxMacPrdInc, 2, 0, 1, 2);
  v->addLayout(g, 1);
  return pagina;
}

void TFormPropriedadesProjeto::LigarEventosMacros() {
  connect(TabControlMacrosProducao, &QTabBar::currentChanged, this,
          &TFormPropriedadesProjeto::TabControlMacrosProducaoChange);
  connect(SpeedButtonMacPrdInc, &QPushButton::clicked, this, &TFormPropriedadesProjeto::SpeedButtonMacPrdIncClick);
  connect(SpeedButtonMacPrdExc, &QPushButton::clicked, this, &TFormPropriedadesProjeto::SpeedButtonMacPrdExcClick);
  connect(SpeedButtonMacPrdAnt, &QPushButton::clicked, this, &TFormPropriedadesProjeto::SpeedButtonMacPrdAntClick);
  connect(SpeedButtonMacPrdDep, &QPushButton::clicked, this, &TFormPropriedadesProjeto::SpeedButtonMacPrdDepClick);
  connect(SpeedButtonMacPrdPro, &QPushButton::clicked, this, &TFormPropriedadesProjeto::SpeedButtonMacPrdProClick);
  connect(ListBoxMacPrdDef, &QListWidget::itemDoubleClicked, this,
          &TFormPropriedadesProjeto::SpeedButtonMacPrdProClick);
  // The refill clears the list and sets its row, which can raise this signal too; the flag keeps
  // that from being taken for a click by the user.
  connect(ListBoxMacPrdDef, &QListWidget::currentRowChanged, this, [this] {
    if (FlagAplicarNao == 0) ListBoxMacPrdDefClick();
  });
  connect(ComboBoxMacPrdInc, &QComboBox::currentIndexChanged, this, [this] {
    if (FlagAplicarNao == 0) ComboBoxMacPrdIncChange();
  });
  // Enter and loss of focus both end up here, so the comparison with the stored name avoids an
  // apply when nothing was changed.
  connect(EditMacPrdNom, &QLineEdit::editingFinished, this, [this] {
    if (FlagAplicarNao == 0 && EditMacPrdNom->text().trimmed() != MacroMostrada().Nom) ButtonAplicarClick();
  });
}

// Runs inside the fill, under its lock.
void TFormPropriedadesProjeto::PreencherMacro() {
  // Filling also corrects the macro: its name and its selected step may be written back. The tab
  // change made here is ignored by TabControlMacrosProducaoChange while the flag is up.
  TMacPrd& macro = MacroMostrada();
  TabControlMacrosProducao->setCurrentIndex(Projeto.MacroEditada - 1);
  const int fim = std::clamp<int>(macro.Fim, 0, MaxPassosMacro);
  if (fim == 0 || macro.Nom.trimmed().isEmpty()) macro.Nom = PlaceholderNome;
  EditMacPrdNom->setText(macro.Nom);
  ProcCorOkErroEdit(EditMacPrdNom, fim > 0);
  ListBoxMacPrdDef->clear();
  for (int i = 1; i <= fim; ++i) ListBoxMacPrdDef->addItem(FuncLinhaPassoMacro(macro, i));
  // Steps count from 1 and list rows from 0, so step 3 selects row 2, while 0, no step, gives row
  // -1 and leaves nothing selected.
  macro.PassoSelecionado = FuncPassoSelecionadoMacro(macro);
  ListBoxMacPrdDef->setCurrentRow(macro.PassoSelecionado - 1);
  ProcPintarControle(ListBoxMacPrdDef, fim > 0 ? CorEstado::Lima : CorEstado::Vermelho);
  // Back to the placeholder before the buttons are set, since Incluir is enabled from this index
  // and stays off until a command is picked.
  ComboBoxMacPrdInc->setCurrentIndex(0);
  PreencherBotoesMacro();
}

void TFormPropriedadesProjeto::PreencherBotoesMacro() {
  // With 3 steps and step 1 selected, the move down is enabled and the move up is not; on step 3
  // it is the other way round. With no step selected, the four buttons that act on a step are off.
  const TMacPrd& macro = MacroMostrada();
  const int fim = std::clamp<int>(macro.Fim, 0, MaxPassosMacro);
  const int passo = FuncPassoSelecionadoMacro(macro);
  ComboBoxMacPrdInc->setEnabled(fim < MaxPassosMacro);
  SpeedButtonMacPrdInc->setEnabled(fim < MaxPassosMacro && ComboBoxMacPrdInc->currentIndex() > 0);
  SpeedButtonMacPrdExc->setEnabled(passo > 0);
  SpeedButtonMacPrdAnt->setEnabled(passo > 1);
  SpeedButtonMacPrdDep->setEnabled(passo > 0 && passo < fim);
  // The test for a step comes first so that Def is not consulted at index 0 when nothing is
  // selected.
  SpeedButtonMacPrdPro->setEnabled(passo > 0 && macro.Def[passo] == CodigoAguardar);
}

// A typed name of the macro left behind is applied before the other one is
// shown, so it is not lost by the refill.
void TFormPropriedadesProjeto::TabControlMacrosProducaoChange(int indice) {
  if (FlagAplicarNao > 0 || indice < 0) return;
  // MacroEditada must still name the macro left behind at this point, because MacroMostrada reads
  // it for the comparison; the number changes only afterwards.
  if (EditMacPrdNom->text().trimmed() != MacroMostrada().Nom) FuncAplicarPropriedadesProjeto();
  Projeto.MacroEditada = indice + 1;
  ProcAtualizarPropriedadesProjeto();
}

void TFormPropriedadesProjeto::ListBoxMacPrdDefClick() {
  // Row -1, no current item, leaves the stored step alone; the buttons are recomputed either way.
  if (ListBoxMacPrdDef->currentRow() >= 0) MacroMostrada().PassoSelecionado = ListBoxMacPrdDef->currentRow() + 1;
  PreencherBotoesMacro();
}

void TFormPropriedadesProjeto::ComboBoxMacPrdIncChange() { PreencherBotoesMacro(); }

// Every step change passes the gate first, so a refused password leaves the
// macro as it was.
void TFormPropriedadesProjeto::SpeedButtonMacPrdIncClick() {
  // The code is looked up from the item's text. The placeholder and an unknown text are turned
  // away before the gate is consulted.
  const int codigo = FuncIndiceComandoMacro(ComboBoxMacPrdInc->currentText());
  if (ComboBoxMacPrdInc->currentIndex() <= 0 || codigo < 0 || FuncAplicarNao(true)) return;
  if (!FuncIncluirPassoMacro(MacroMostrada(), codigo)) return;
  ButtonAplicarClick();
  // Acts on the selected step and returns at once unless that is a wait step, so other commands
  // raise no question.
  SpeedButtonMacPrdProClick();
}

void TFormPropriedadesProjeto::SpeedButtonMacPrdExcClick() {
  TMacPrd& macro = MacroMostrada();
  const int passo = FuncPassoSelecionadoMacro(macro);
  // The gate is consulted only when there is a step to delete, and the confirmation follows it;
  // declining there leaves the macro unchanged.
  if (passo == 0 || FuncAplicarNao(true)) return;
  if (!FuncConfirmarExclusao(FuncNomeComandoMacro(macro.Def[passo], macro.Arg[passo]))) return;
  ProcExcluirPassoMacro(macro);
  ButtonAplicarClick();
}

void TFormPropriedadesProjeto::SpeedButtonMacPrdAntClick() {
  // The short circuit keeps the order: gate, then move, then apply. A move that reports false
  // applies nothing.
  if (!FuncAplicarNao(true) && FuncMoverPassoMacro(MacroMostrada(), -1)) ButtonAplicarClick();
}

void TFormPropriedadesProjeto::SpeedButtonMacPrdDepClick() {
  if (!FuncAplicarNao(true) && FuncMoverPassoMacro(MacroMostrada(), 1)) ButtonAplicarClick();
}

// The wait step's seconds, asked until they are 1..9; Cancel keeps the step.
void TFormPropriedadesProjeto::SpeedButtonMacPrdProClick() {
  TMacPrd& macro = MacroMostrada();
  const int passo = FuncPassoSelecionadoMacro(macro);
  if (passo == 0 || macro.Def[passo] != CodigoAguardar) return;
  const QString titulo = FuncNomeComandoMacro(macro.Def[passo], macro.Arg[passo]);
  QString segundos = macro.Arg[passo];
  // A refused answer becomes the starting text of the next question, so the user corrects it
  // instead of starting over.
  do {
    const std::optional<QString> resposta =
        FuncPerguntarTexto(titulo, QStringLiteral("Informe Segundos (1 a 9)"), segundos);
    if (!resposta) return;
    segundos = resposta->trimmed();
  } while (!FuncValidarSegundosMacro(macro.Def[passo], segundos));
  // Here the gate comes after the question, so Cancel never meets it, and the step is written once
  // the change is let through.
  if (FuncAplicarNao(true)) return;
  MacroMostrada().Arg[passo] = segundos;
  ButtonAplicarClick();
}
