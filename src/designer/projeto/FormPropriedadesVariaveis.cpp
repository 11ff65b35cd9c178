/*
 * Builds the window that edits the project's variables and routes its clicks to the apply and
 * refill steps. The list at the left chooses a variable, and its name goes to
 * ProcAtualizarPropriedadesVariaveis, which fills the six pages. On the way back, the lists, the
 * check boxes and "&Aplicar" share one path: FuncAplicarPropriedadesVariaveis, then the modified
 * mark, then a reread through ReLerDados. "&OK" applies too, but checks the project and closes
 * instead of rereading. The page builders create the controls that LigarEventos connects, so they
 * have to run first.
 */
#include "designer/projeto/FormPropriedadesVariaveis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "designer/comum/BotoesDialogo.h"
#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/EstatisticaMemo.h"
#include "designer/janelas/DialogoPropriedades.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/VerificacaoProjeto.h"

namespace {

// Nine choices, with "NÃO" at index 0, so an index above 0 means that some event is chosen. The
// last one, "DEPOIS DE IMPRIMIR FRENTE", is index 8.
QStringList EventosInicializacao() {
  return FuncItens({"NÃO", "ANTES DE DIGITAR TELA DE IMPRESSÃO", "ANTES DE INICIAR PÁGINA", "DEPOIS DE ABRIR PROJETO",
                    "ANTES DE INICIAR REGISTRO", "DEPOIS DE QUEBRAR ETIQUETA-CARTÃO-DOCUMENTO",
                    "DEPOIS DE QUEBRAR PÁGINA", "DEPOIS DE DIGITAR TELA DE IMPRESSÃO", "DEPOIS DE IMPRIMIR FRENTE"});
}

// After "NÃO" at index 0 come four groups of three: print label, print page, break label, break
// page, each in the order front, back, both. The index is therefore 1 + 3 * group + side, counting
// both from 0: breaking a page on the back is 1 + 3 * 3 + 1 = 11. A choice put in the middle would
// shift the ones after it.
QStringList EventosIncremento() {
  return FuncItens({"NÃO",
                    "APÓS IMPRIMIR ETIQUETA-CARTÃO-DOCUMENTO FRENTE",
                    "APÓS IMPRIMIR ETIQUETA-CARTÃO-DOCUMENTO VERSO",
                    "APÓS IMPRIMIR ETIQUETA-CARTÃO-DOCUMENTO FRENTE+VERSO",
                    "APÓS IMPRIMIR PÁGINA FRENTE",
                    "APÓS IMPRIMIR PÁGINA VERSO",
                    "APÓS IMPRIMIR PÁGINA FRENTE+VERSO",
                    "APÓS QUEBRAR ETIQUETA-CARTÃO-DOCUMENTO FRENTE",
                    "APÓS QUEBRAR ETIQUETA-CARTÃO-DOCUMENTO VERSO",
                    "APÓS QUEBRAR ETIQUETA-CARTÃO-DOCUMENTO FRENTE+VERSO",
                    "APÓS QUEBRAR PÁGINA FRENTE",
                    "APÓS QUEBRAR PÁGINA VERSO",
                    "APÓS QUEBRAR PÁGINA FRENTE+VERSO"});
}

// "Não" and "01".."10": the print-dialog boxes and the typing places.
QStringList Numeros() {
  // "Não" comes first so that the index in the box equals the number shown: index 1 is "01" and
  // index 10 is "10". The texts are padded to two digits with a zero.
  QStringList l{QStringLiteral("Não")};
  for (int i = 1; i <= 10; ++i) l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
  return l;
}

}  // namespace

// Order matters here: the pages and the button row create the controls, LigarEventos connects
// them, and the first fill comes last because it needs them all in place.
TFormPropriedadesVariaveis::TFormPropriedadesVariaveis(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormPropriedadesVariaveis"),
                        QStringLiteral("Propriedades das Variáveis do Projeto"), pai) {
  // Set while the window is still hidden, since Qt hides a visible window when its flags change.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  ListBoxVarPrjNome = new QListWidget;
  ListBoxVarPrjNome->setObjectName(QStringLiteral("ListBoxVarPrjNome"));
  // Sorting makes a row follow the alphabet, not the variable's number, so a row must not be used
  // as a variable index; the click handler passes on the item's text instead.
  ListBoxVarPrjNome->setSortingEnabled(true);
  ButtonIncluir = new QPushButton(QStringLiteral("&Incluir"));
  ButtonExcluir = new QPushButton(QStringLiteral("&Excluir"));
  ButtonRenomear = new QPushButton(QStringLiteral("&Renomear"));
  auto* lista = new QVBoxLayout;
  lista->addWidget(ListBoxVarPrjNome);
  for (QPushButton* b : {ButtonIncluir, ButtonExcluir, ButtonRenomear}) lista->addWidget(b);

  PageControlVariaveis = new QTabWidget;
  PageControlVariaveis->setObjectName(QStringLiteral("PageControlVariaveis"));
  // The access keys of the pages are G, N, M, D, T and S, and the buttons beside the list take I,
  // E and R. A new page or button needs a letter outside these nine to keep its shortcut
  // unambiguous.
  PageControlVariaveis->addTab(PaginaGeral(), QStringLiteral("&Geral"));
  PageControlVariaveis->addTab(PaginaInicializacao(), QStringLiteral("I&nicialização"));
  PageControlVariaveis->addTab(PaginaIncremento(), QStringLiteral("Incre&mento"));
  PageControlVariaveis->addTab(PaginaEdicao(), QStringLiteral("E&dição"));
  PageControlVariaveis->addTab(PaginaDigitacao(), QStringLiteral("Digi&tação"));
  PageControlVariaveis->addTab(PaginaSelecao(), QStringLiteral("&Seleção"));

  auto* centro = new QHBoxLayout;
  centro->addLayout(lista, 1);
  centro->addWidget(PageControlVariaveis, 3);
  StatusBarVariaveis = new QLabel;
  StatusBarVariaveis->setObjectName(QStringLiteral("StatusBarVariaveis"));
  // This call sets the three button pointers, which LigarEventos uses below.
  QDialogButtonBox* botoes = FuncCriarBotoesDialogo(ButtonOk, ButtonCancelar, ButtonAplicar);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(centro);
  layout->addWidget(botoes);
  layout->addWidget(StatusBarVariaveis);
  resize(760, 480);
  LigarEventos();
  ProcAtualizarPropriedadesVariaveis(QString());
}

TFormPropriedadesVariaveis::~TFormPropriedadesVariaveis() = default;

// The controls become children of the page when the layout takes them, and addTab then gives the
// page to the tab widget, so Qt's parent chain frees them. The other page builders work the same
// way.
QWidget* TFormPropriedadesVariaveis::PaginaGeral() {
  ComboBoxTipoClasse = FuncNovoCombo("ComboBoxTipoClasse", FuncItens({"TEXTO", "INTEIRO (18 DÍGITOS NO MÁXIMO)"}));
  EditConteudoAtual = FuncNovoEdit("EditConteudoAtual");
  // This box and the next share the list of Numeros, so in both of them index 0 is "Não" and the
  // other indexes are the numbers themselves.
  ComboBoxExibirCaixa = FuncNovoCombo("ComboBoxExibirCaixa", Numeros());
  ComboBoxDigitarIndividual = FuncNovoCombo("ComboBoxDigitarIndividual", Numeros());
  ComboBoxConteudoEstilo =
      FuncNovoCombo("ComboBoxConteudoEstilo", FuncItens({"Simples", "Seleção", "Seleção+Digitação"}));
  CheckBoxDigitarAntesImprimir =
      FuncNovoCheckBox("CheckBoxDigitarAntesImprimir", "Ativar Digitação no Menu \"Arquivo / Imprimir\"");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Tipo de Conteúdo"), ComboBoxTipoClasse);
  f->addRow(QStringLiteral("Conteúdo Atual"), EditConteudoAtual);
  f->addRow(QStringLiteral("Caixa de Impressão"), ComboBoxExibirCaixa);
  f->addRow(QStringLiteral("Ordem de Digitação"), ComboBoxDigitarIndividual);
  f->addRow(QStringLiteral("Estilo da Caixa"), ComboBoxConteudoEstilo);
  f->addRow(CheckBoxDigitarAntesImprimir);
  return pagina;
}

QWidget* TFormPropriedadesVariaveis::PaginaInicializacao() {
  ComboBoxPrcsInicializacao = FuncNovoCombo("ComboBoxPrcsInicializacao", EventosInicializacao());
  // This caption is kept in a member, unlike the captions that the form layout makes from plain
  // text, so that it can be reached after the page is built.
  LabelConteudoInicio = new QLabel(QStringLiteral("Conteúdo Inicialização"));
  EditConteudoInicio = FuncNovoEdit("EditConteudoInicio");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Executar Inicialização"), ComboBoxPrcsInicializacao);
  f->addRow(LabelConteudoInicio, EditConteudoInicio);
  return pagina;
}

// LigarEventos connects none of the five edits on this page, so typing in them applies nothing by
// itself. They carry no validator here either and accept any text, including a sign for a negative
// step.
QWidget* TFormPropriedadesVariaveis::PaginaIncremento() {
  ComboBoxPrcsIncremento = FuncNovoCombo("ComboBoxPrcsIncremento", EventosIncremento());
  EditConteudoIncremento = FuncNovoEdit("EditConteudoIncremento");
  EditConteudoReutilizar = FuncNovoEdit("EditConteudoReutilizar");
  EditConteudoLote = FuncNovoEdit("EditConteudoLote");
  EditConteudoLimite = FuncNovoEdit("EditConteudoLimite");
  EditConteudoBloco = FuncNovoEdit("EditConteudoBloco");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Executar Incremento"), ComboBoxPrcsIncremento);
  f->addRow(QStringLiteral("Conteúdo Incremento (+ ou -)"), EditConteudoIncremento);
  f->addRow(QStringLiteral("Valor Repetir"), EditConteudoReutilizar);
  f->addRow(QStringLiteral("Lote Vezes"), EditConteudoLote);
  f->addRow(QStringLiteral("Valor Limitar"), EditConteudoLimite);
  f->addRow(QStringLiteral("Lote Somar"), EditConteudoBloco);
  return pagina;
}

QWidget* TFormPropriedadesVariaveis::PaginaEdicao() {
  // The texts of both check digit boxes come from the engine's DigitoVerificador functions, so a
  // new calculation or treatment is added there and not on this page.
  ComboBoxDigitoVerificador = FuncNovoCombo("ComboBoxDigitoVerificador", FuncListaTiposDigitoVerificador());
  ComboBoxDigitoTratamento = FuncNovoCombo("ComboBoxDigitoTratamento", FuncListaTratamentosDigitoVerificador());
  ComboBoxCmpCar = FuncNovoCombo("ComboBoxCmpCar", FuncItens({"Não", "Zeros Esquerda", "Zeros Direita",
                                                               "Espaços Esquerda", "Espaços Direita"}));
  EditCmpTam = FuncNovoEdit("EditCmpTam");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Dígito Verificador - Cálculo"), ComboBoxDigitoVerificador);
  f->addRow(QStringLiteral("Dígito Verificador - Tratamento"), ComboBoxDigitoTratamento);
  f->addRow(QStringLiteral("Completar Conteúdo - Caracter"), ComboBoxCmpCar);
  f->addRow(QStringLiteral("Completar Conteúdo - Tamanho"), EditCmpTam);
  return pagina;
}

QWidget* TFormPropriedadesVariaveis::PaginaDigitacao() {
  EditTamMin = FuncNovoEdit("EditTamMin");
  EditTamMax = FuncNovoEdit("EditTamMax");
  CheckBoxTamDig = FuncNovoCheckBox("CheckBoxTamDig", "Exigir Caracteres Máximo");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Caracteres Mínimo"), EditTamMin);
  f->addRow(QStringLiteral("Caracteres Máximo"), EditTamMax);
  f->addRow(CheckBoxTamDig);
  return pagina;
}

QWidget* TFormPropriedadesVariaveis::PaginaSelecao() {
  MemoVarPrjTabelaItens = new QPlainTextEdit;
  MemoVarPrjTabelaItens->setObjectName(QStringLiteral("MemoVarPrjTabelaItens"));
  // This label has no text until the memo first changes; the textChanged connection in
  // LigarEventos fills it.
  StatusBarTabelaItens = new QLabel;
  auto* pagina = new QWidget;
  auto* v = new QVBoxLayout(pagina);
  v->addWidget(MemoVarPrjTabelaItens);
  v->addWidget(StatusBarTabelaItens);
  return pagina;
}

// Called once, from the constructor. A second call would double the connections, and each click
// would then apply twice.
void TFormPropriedadesVariaveis::LigarEventos() {
  connect(ButtonOk, &QPushButton::clicked, this, &TFormPropriedadesVariaveis::ButtonOkClick);
  connect(ButtonCancelar, &QPushButton::clicked, this, &TFormPropriedadesVariaveis::ButtonCancelarClick);
  connect(ButtonAplicar, &QPushButton::clicked, this, &TFormPropriedadesVariaveis::ButtonAplicarClick);
  connect(ButtonIncluir, &QPushButton::clicked, this, &TFormPropriedadesVariaveis::ButtonIncluirClick);
  connect(ButtonExcluir, &QPushButton::clicked, this, &TFormPropriedadesVariaveis::ButtonExcluirClick);
  connect(ButtonRenomear, &QPushButton::clicked, this, &TFormPropriedadesVariaveis::ButtonRenomearClick);
  // Qt sends itemClicked for the user's click and not for a row selected by code, so a refill that
  // moves the selection does not call itself again.
  connect(ListBoxVarPrjNome, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ProcAtualizarPropriedadesVariaveis(item->text()); });
  // Qt sends activated only when the user chooses an item, even the one already shown, and not
  // when code sets the index. The flag test adds a second guard: while FlagAplicarNao is not 0, a
  // choice applies nothing.
  for (QComboBox* c : {ComboBoxTipoClasse, ComboBoxExibirCaixa, ComboBoxDigitarIndividual, ComboBoxConteudoEstilo,
                       ComboBoxPrcsInicializacao, ComboBoxPrcsIncremento, ComboBoxDigitoVerificador,
                       ComboBoxDigitoTratamento, ComboBoxCmpCar})
    connect(c, &QComboBox::activated, this, [this] {
      if (FlagAplicarNao == 0) ButtonAplicarClick();
    });
  // Like activated, clicked stays silent when code sets the check mark, so filling the page does
  // not start an apply.
  for (QCheckBox* c : {CheckBoxDigitarAntesImprimir, CheckBoxTamDig})
    connect(c, &QCheckBox::clicked, this, &TFormPropriedadesVariaveis::ButtonAplicarClick);
  // Unlike the signals above, textChanged also comes when code sets the text, so the statistics
  // follow both typing and refills.
  connect(MemoVarPrjTabelaItens, &QPlainTextEdit::textChanged, this,
          [this] { ProcEstatisticaMemo(MemoVarPrjTabelaItens, StatusBarTabelaItens, false); });
}

// The empty name leaves the choice to the refill, so a refresh stays on the variable selected in
// the list.
void TFormPropriedadesVariaveis::Atualizar() {
  ++QtdAtualizacoes;
  ProcAtualizarPropriedadesVariaveis(QString());
}

// The window is kept between uses, so the OK caption and the focus are set at each showing and not
// once in the constructor.
void TFormPropriedadesVariaveis::showEvent(QShowEvent* e) {
  ProcLegendaBotaoOk(ButtonOk);
  ListBoxVarPrjNome->setFocus();
  TJanelaLonga::showEvent(e);
}

// Both accept and reject hide the window, so the refresh of the windows runs after Cancel as well
// as after OK.
void TFormPropriedadesVariaveis::hideEvent(QHideEvent* e) {
  ProcAtualizarJanelas(true);
  TJanelaLonga::hideEvent(e);
}

// A refused apply returns before the mark and the reread, so the project is not marked modified
// and ReLerDados does not replace what was typed.
void TFormPropriedadesVariaveis::ButtonAplicarClick() {
  if (!FuncAplicarPropriedadesVariaveis()) return;
  ProcProjetoAlterado(true);
  ReLerDados(QString());
}

void TFormPropriedadesVariaveis::ButtonOkClick() {
  // The check comes after the apply and the modified mark, so it looks at the values just stored.
  if (FuncAplicarPropriedadesVariaveis()) {
    ProcProjetoAlterado(true);
    FuncVerificarErrosProjeto(false, false);
  }
  accept();
}

// Nothing is undone here: a value already applied by a list, a check box or "&Aplicar" stays in
// the project.
void TFormPropriedadesVariaveis::ButtonCancelarClick() { reject(); }

// The OK handler is passed as the confirming action, so a modal run confirmed through it applies,
// marks and checks just as the button does.
int TFormPropriedadesVariaveis::ExibirModal() {
  return FuncExibirModalDialogo(*this, [this] { ButtonOkClick(); });
}
