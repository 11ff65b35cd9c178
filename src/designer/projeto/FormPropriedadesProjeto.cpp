/*
 * Builds the project properties dialog: the style choices, password, production macros, text
 * variables, custom colours and preferences. The constructor creates the pages and their controls,
 * connects them and only then fills them. Radio buttons, check boxes, the password check list and
 * the colour panels lead to ButtonAplicarClick at once; typing in the password box only refreshes
 * the password controls, and the variables memo only updates its statistics. FlagAplicarNao holds
 * back the handlers whose signals also fire when code changes a control.
 */
#include "designer/projeto/FormPropriedadesProjeto.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "designer/comum/BotoesDialogo.h"
#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/EstatisticaMemo.h"
#include "designer/comum/ComandosPorNome.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/VerificacaoProjeto.h"

namespace {

// The lists stay valid because the table below is initialised directly, which gives their backing
// arrays the lifetime of the table. Adding a constructor that takes and stores an initializer_list
// would leave it pointing at a finished temporary.
struct GrupoEstilo {
  const char* titulo;
  std::initializer_list<const char*> itens;
};
// The position of a group is its index in RadioGroupEstilo, and the position of an item is its
// button id: "Cartão" is id 1 of group 0, "Banco de Dados" id 2 of group 2. Reordering the texts
// changes what each id means.
const GrupoEstilo GruposEstilo[4] = {
    {"Mídia", {"Etiqueta", "Cartão", "Documento"}},
    {"Forma", {"Múltiplo (Folha com vários)", "Simples (Folha com único ou cartão PVC)"}},
    {"Dados", {"Dados Fixos", "Arquivo de Dados Texto", "Banco de Dados"}},
    {"Lados", {"Frente", "Frente e Verso"}},
};

}  // namespace

// The pages come first since they assign the control pointers that LigarEventos uses, and the fill
// comes last since it writes into them.
TFormPropriedadesProjeto::TFormPropriedadesProjeto(QWidget* pai)
    : TDialogoPropriedades(QStringLiteral("FormPropriedadesProjeto"), QStringLiteral("Propriedades do Projeto"), pai) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  PageControlProjeto = new QTabWidget;
  PageControlProjeto->setObjectName(QStringLiteral("PageControlProjeto"));
  // The paper dialog asks for this page by its caption, ampersand included, so the text has to
  // stay the same in both places.
  PageControlProjeto->addTab(PaginaGeral(), QStringLiteral("&Geral"));
  PageControlProjeto->addTab(PaginaSenha(), QStringLiteral("&Senha do Projeto"));
  PageControlProjeto->addTab(PaginaMacros(), QStringLiteral("&Macros de Produção"));
  PageControlProjeto->addTab(PaginaVariaveisTexto(), QStringLiteral("&Variáveis de Texto"));
  PageControlProjeto->addTab(PaginaCores(), QStringLiteral("Co&res Personalizadas"));
  PageControlProjeto->addTab(PaginaPreferencias(), QStringLiteral("&Preferências"));

  // Both are created without a caption. They run main window actions by name instead of opening
  // the other dialogs directly.
  ButtonPropriedadesPapel = new QPushButton;
  ButtonPropriedadesDados = new QPushButton;
  auto* espelhos = new QHBoxLayout;
  espelhos->addWidget(ButtonPropriedadesPapel);
  espelhos->addWidget(ButtonPropriedadesDados);
  QDialogButtonBox* botoes = FuncCriarBotoesDialogo(ButtonOk, ButtonCancelar, ButtonAplicar);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControlProjeto);
  layout->addLayout(espelhos);
  layout->addWidget(botoes);
  resize(640, 480);
  LigarEventos();
  ProcAtualizarPropriedadesProjeto();
}

// Runs while the child controls still exist, as Qt deletes them later, in the base class
// destructor.
TFormPropriedadesProjeto::~TFormPropriedadesProjeto() { ProcDesligarControlesJanela(this); }

QWidget* TFormPropriedadesProjeto::PaginaGeral() {
  auto* pagina = new QWidget;
  auto* grade = new QGridLayout(pagina);
  for (int g = 0; g < 4; ++g) {
    auto* caixa = new QGroupBox(QString::fromUtf8(GruposEstilo[g].titulo));
    auto* v = new QVBoxLayout(caixa);
    RadioGroupEstilo[g] = new QButtonGroup(this);
    int id = 0;
    for (const char* item : GruposEstilo[g].itens) {
      auto* r = new QRadioButton(QString::fromUtf8(item));
      // The ids are given explicitly from 0; left to itself, QButtonGroup would hand out negative
      // ones, which could not serve as positions.
      RadioGroupEstilo[g]->addButton(r, id++);
      v->addWidget(r);
    }
    // Fills a two by two grid: groups 0 and 1 share the first row, groups 2 and 3 the second.
    grade->addWidget(caixa, g / 2, g % 2);
  }
  return pagina;
}

// The password and the conditions that require it share this page. The check list has three
// entries, told apart by their row.
QWidget* TFormPropriedadesProjeto::PaginaSenha() {
  EditSenPrjTxt = FuncNovoEdit("EditSenPrjTxt");
  EditSenPrjTxt->setEchoMode(QLineEdit::Password);
  ButtonSenPrjSim = new QPushButton(QStringLiteral("Ativar Senha do Projeto"));
  ButtonSenPrjNao = new QPushButton(QStringLiteral("Desativar Senha do Projeto"));
  CheckListBoxSenPrj = new QListWidget;
  CheckListBoxSenPrj->setObjectName(QStringLiteral("CheckListBoxSenPrj"));
  for (const char* item : {"Abrir o projeto em todos os modos", "Abrir o projeto em modo de edição",
                           "Alterar as propriedades do projeto"}) {
    auto* i = new QListWidgetItem(QString::fromUtf8(item), CheckListBoxSenPrj);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    // An item shows its check box only once it has a check state, so the initial Unchecked is
    // needed as well as the flag. These calls apply nothing, because itemChanged is not connected
    // until LigarEventos.
    i->setCheckState(Qt::Unchecked);
  }
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Senha do Projeto"), EditSenPrjTxt);
  auto* b = new QHBoxLayout;
  b->addWidget(ButtonSenPrjSim);
  b->addWidget(ButtonSenPrjNao);
  f->addRow(b);
  f->addRow(new QLabel(QStringLiteral("Exigir Senha Quando")));
  f->addRow(CheckListBoxSenPrj);
  return pagina;
}

QWidget* TFormPropriedadesProjeto::PaginaVariaveisTexto() {
  MemoVariaveisTexto = new QPlainTextEdit;
  MemoVariaveisTexto->setObjectName(QStringLiteral("MemoVariaveisTexto"));
  // Without wrapping, a long line scrolls sideways, so each row on screen is one real line of the
  // text.
  MemoVariaveisTexto->setLineWrapMode(QPlainTextEdit::NoWrap);
  StatusBarVariaveisTexto = new QLabel;
  StatusBarVariaveisTexto->setObjectName(QStringLiteral("StatusBarVariaveisTexto"));
  auto* pagina = new QWidget;
  auto* v = new QVBoxLayout(pagina);
  v->addWidget(MemoVariaveisTexto);
  v->addWidget(StatusBarVariaveisTexto);
  return pagina;
}

// Ten numbered panels in two rows of five. For i = 6 the text is "07", the object name
// "PanelCor07" and the cell row 1, column 1.
QWidget* TFormPropriedadesProjeto::PaginaCores() {
  auto* pagina = new QWidget;
  auto* grade = new QGridLayout(pagina);
  for (int i = 0; i < 10; ++i) {
    PanelCor[i] = new QLabel(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    PanelCor[i]->setObjectName(QStringLiteral("PanelCor%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    PanelCor[i]->setAlignment(Qt::AlignCenter);
    PanelCor[i]->setAutoFillBackground(true);
    PanelCor[i]->setFrameShape(QFrame::Panel);
    PanelCor[i]->setMinimumSize(48, 32);
    // A QLabel has no click signal; this sends its mouse events to eventFilter, which compares
    // them with the entries of PanelCor.
    PanelCor[i]->installEventFilter(this);
    grade->addWidget(PanelCor[i], i / 5, i % 5);
  }
  ButtonLimparCores = new QPushButton(QStringLiteral("&Limpar Cores Personalizadas"));
  grade->addWidget(ButtonLimparCores, 2, 0, 1, 5);
  return pagina;
}

QWidget* TFormPropriedadesProjeto::PaginaPreferencias() {
  CheckBoxDepoisAbrirCamPas =
      FuncNovoCheckBox("CheckBoxDepoisAbrirCamPas", "Depois de abrir projeto acionar menu \"Caminhos das Pastas\"");
  CheckBoxDepoisAbrirCtlSmc =
      FuncNovoCheckBox("CheckBoxDepoisAbrirCtlSmc", "Depois de abrir projeto acionar menu \"Controle do SmartCard\"");
  CheckBoxDigVarAbrir =
      FuncNovoCheckBox("CheckBoxDigVarAbrir", "Depois de abrir projeto acionar menu \"Digitar Variáveis do Projeto\"");
  CheckBoxNaoAssDir = FuncNovoCheckBox("CheckBoxNaoAssDir",
                                       "Não assumir subpastas padrões quando acionar menu \"Caminhos das Pastas\"");
  CheckBoxDetPrjExb = FuncNovoCheckBox(
      "CheckBoxDetPrjExb", "Exibir painel de detalhes operacionais do projeto na tela principal com os dados abaixo");
  EditDetPrjTxt = FuncNovoEdit("EditDetPrjTxt");
  EditDetPrjExemplo = FuncNovoEdit("EditDetPrjExemplo");
  // Read-only, as it shows an example of the text above it and is not an input.
  EditDetPrjExemplo->setReadOnly(true);
  EditGrupoProj = FuncNovoEdit("EditGrupoProj");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  for (QCheckBox* c : {CheckBoxDepoisAbrirCamPas, CheckBoxDepoisAbrirCtlSmc, CheckBoxDigVarAbrir, CheckBoxNaoAssDir,
                       CheckBoxDetPrjExb})
    f->addRow(c);
  f->addRow(EditDetPrjTxt);
  f->addRow(EditDetPrjExemplo);
  f->addRow(QStringLiteral("Grupo de Compartilhamento"), EditGrupoProj);
  return pagina;
}

// The radio buttons and check boxes use signals that come from a click, so a fill does not trigger
// them. The signals of the check list and the password box also follow changes made by code, hence
// the flag test in their handlers.
void TFormPropriedadesProjeto::LigarEventos() {
  LigarBotoes(ButtonOk, ButtonCancelar, ButtonAplicar);
  LigarEventosMacros();
  connect(ButtonLimparCores, &QPushButton::clicked, this, &TFormPropriedadesProjeto::ButtonLimparCoresClick);
  connect(ButtonSenPrjSim, &QPushButton::clicked, this, &TFormPropriedadesProjeto::ButtonSenPrjSimClick);
  connect(ButtonSenPrjNao, &QPushButton::clicked, this, &TFormPropriedadesProjeto::ButtonSenPrjNaoClick);
  for (QButtonGroup* g : RadioGroupEstilo)
    connect(g, &QButtonGroup::idClicked, this, &TFormPropriedadesProjeto::ButtonAplicarClick);
  for (QCheckBox* c : {CheckBoxDepoisAbrirCamPas, CheckBoxDepoisAbrirCtlSmc, CheckBoxDigVarAbrir, CheckBoxNaoAssDir,
                       CheckBoxDetPrjExb})
    connect(c, &QCheckBox::clicked, this, &TFormPropriedadesProjeto::ButtonAplicarClick);
  connect(CheckListBoxSenPrj, &QListWidget::itemChanged, this, [this] {
    if (FlagAplicarNao == 0) ButtonAplicarClick();
  });
  // Typing a password does not apply it; it only refreshes the password controls. Setting or
  // removing it goes through the two buttons and AtivarSenha.
  connect(EditSenPrjTxt, &QLineEdit::textChanged, this, [this] {
    if (FlagAplicarNao == 0) PreencherSenha();
  });
  // There is no flag test here on purpose of the display: a fill that changes the text has to
  // update the statistics too.
  connect(MemoVariaveisTexto, &QPlainTextEdit::textChanged, this,
          [this] { ProcEstatisticaMemo(MemoVariaveisTexto, StatusBarVariaveisTexto, false); });
  connect(ButtonPropriedadesPapel, &QPushButton::clicked, this,
          [] { FuncExecutarAcaoPrincipal(QStringLiteral("ActionPropriedadesPapel")); });
  connect(ButtonPropriedadesDados, &QPushButton::clicked, this,
          [] { FuncExecutarAcaoPrincipal(QStringLiteral("ActionPropriedadesDados")); });
}

void TFormPropriedadesProjeto::Atualizar() {
  // Counts refreshes requested after construction; the constructor's own fill bypasses this
  // method.
  ++QtdAtualizacoes;
  ProcAtualizarPropriedadesProjeto();
}

// A click on a colour panel opens the colour dialog on its colour; a choice
// applies.
bool TFormPropriedadesProjeto::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease)
    for (QLabel* p : PanelCor)
      if (objeto == p) {
        // A cancelled choice applies nothing, but the release is still consumed.
        if (FuncEscolherCorPainel(p)) ButtonAplicarClick();
        return true;
      }
  return TDialogoPropriedades::eventFilter(objeto, e);
}

void TFormPropriedadesProjeto::SelecionarPagina(const QString& pagina) {
  // Done before PaginaPedida is cleared, since pagina is a reference and would be emptied too if a
  // caller passed that very member.
  ProcSelecionarPagina(PageControlProjeto, pagina);
  PaginaPedida.clear();
}

void TFormPropriedadesProjeto::ButtonLimparCoresClick() {
  if (!FuncConfirmar(FuncMaiusculas(FuncTextoCaption(ButtonLimparCores->text())) + QStringLiteral(" ?"), 1)) return;
  // All ten panels turn white before the single apply, so the colours are stored in one go.
  // Recolouring a panel from code triggers no handler, which is why the apply is called
  // explicitly.
  for (QLabel* p : PanelCor) ProcCorPainel(p, CorBrancaProjeto);
  ButtonAplicarClick();
}

// Both buttons share AtivarSenha and differ only in the flag they pass: true activates the
// password, false deactivates it.
void TFormPropriedadesProjeto::ButtonSenPrjSimClick() { AtivarSenha(true); }
void TFormPropriedadesProjeto::ButtonSenPrjNaoClick() { AtivarSenha(false); }
