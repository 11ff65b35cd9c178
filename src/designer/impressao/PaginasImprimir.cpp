// The print dialog's pages, built in code: their controls and layout only;
// what they show and do is in the fill, apply and list files.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/FiltroTeclasVarPrj.h"
#include "designer/impressao/FormImprimir.h"

namespace {
// The page's number boxes are narrow; the forecasts only show.
QLineEdit* CriarEdit(QWidget* pai, const QString& nome, bool leitura = false) {
  QLineEdit* edit = FuncNovoEdit(nome, pai);
  edit->setReadOnly(leitura);
  edit->setMaximumWidth(110);
  return edit;
}

// The back-style label every page but the variables' carries.
QLabel* CriarEstiloVerso(QWidget* pai, int n) {
  // The name counts from 1 while the LabelEstiloVerso slot counts from 0: the label made with n =
  // 4 is kept in slot 3. The fill walks the whole array, so a page only has to put its label in a
  // slot of its own.
  return FuncNovoPainel(QStringLiteral("LabelEstiloVerso%1").arg(n), pai, Qt::AlignLeft | Qt::AlignVCenter);
}

// The three rows stand for three moments of a print run and are found by position: the fill sets
// rows 0, 1 and 2 from its flags. A row added, removed or reordered here must be matched there.
QListWidget* CriarListaChecagem(QWidget* pai, const QString& nome) {
  auto* lista = new QListWidget(pai);
  lista->setObjectName(nome);
  for (const char* item : {"Antes de Iniciar Impressão", "Depois de Confirmar Frente Pronta",
                           "Depois de Confirmar Verso Pronto"}) {
    // Built with the list as its parent, the item inserts itself at the end and belongs to the
    // list, so no addItem is needed.
    auto* i = new QListWidgetItem(QString::fromUtf8(item), lista);
    // The selectable flag is left out on purpose of the look: a click ticks the row but never
    // highlights it.
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // A check state has to be set even for an unticked row, because a list item without one is
    // drawn with no check box.
    i->setCheckState(Qt::Unchecked);
  }
  lista->setMaximumHeight(64);
  return lista;
}
}  // namespace

// Lays out the available list on the left, the selected list on the right and the move buttons
// between them. The controls stay in the dialog's members, where AtualizarListas fills them and
// switches them on and off; the page itself is only returned, not placed in a tab here.
QWidget* TFormImprimir::CriarPaginaRegistros() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabSheetRegistros"));
  auto* grade = new QGridLayout(pagina);
  LabelDis = FuncNovoRotulo(QStringLiteral("LabelDis"), {}, pagina);
  LabelSel = FuncNovoRotulo(QStringLiteral("LabelSel"), {}, pagina);
  for (QLabel* l : {LabelDis, LabelSel}) {
    // A label does not paint its own background by default, so a background colour from its
    // palette would not show behind the status text.
    l->setAutoFillBackground(true);
    // A long status never widens its list over the other: it wraps over
    // its list's width instead (after the policy, which the wrap marks as
    // height-for-width).
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    l->setWordWrap(true);
  }
  ListBoxDis = new QListWidget(pagina);
  ListBoxDis->setObjectName(QStringLiteral("ListBoxDis"));
  ListBoxSel = new QListWidget(pagina);
  ListBoxSel->setObjectName(QStringLiteral("ListBoxSel"));
  // The highlighted rows are the marks that LerMarcas copies to the selection, so both lists must
  // allow several rows at once, with Ctrl and Shift working as usual.
  for (QListWidget* l : {ListBoxDis, ListBoxSel}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);

  auto* botoes = new QVBoxLayout;
  // The ampersand gives the two buttons that move marked entries an Alt mnemonic; the two that
  // move everything have none.
  ButtonMoverMarcadosSel = new QPushButton(QStringLiteral("&>"), pagina);
  ButtonMoverTodosSel = new QPushButton(QStringLiteral(">>"), pagina);
  ButtonMoverMarcadosDis = new QPushButton(QStringLiteral("&<"), pagina);
  ButtonMoverTodosDis = new QPushButton(QStringLiteral("<<"), pagina);
  ButtonMoverMarcadosSel->setToolTip(QStringLiteral("Alt+Direita"));
  ButtonMoverTodosSel->setToolTip(QStringLiteral("Ctrl+Alt+Direita"));
  ButtonMoverMarcadosDis->setToolTip(QStringLiteral("Alt+Esquerda"));
  ButtonMoverTodosDis->setToolTip(QStringLiteral("Ctrl+Alt+Esquerda"));
  // This stretch and the one after the loop share the spare height, which keeps the four buttons
  // together at mid-height.
  botoes->addStretch();
  for (QPushButton* b : {ButtonMoverMarcadosSel, ButtonMoverTodosSel, ButtonMoverMarcadosDis, ButtonMoverTodosDis}) {
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
    // move entries instead of pressing the dialog's own default button.
    b->setAutoDefault(false);
    b->setFixedWidth(40);
    botoes->addWidget(b);
  }
  botoes->addStretch();

  grade->addWidget(LabelDis, 0, 0);
  grade->addWidget(LabelSel, 0, 2);
  grade->addWidget(ListBoxDis, 1, 0);
  grade->addLayout(botoes, 1, 1);
  grade->addWidget(ListBoxSel, 1, 2);
  // Columns 0 and 2 get equal stretch and column 1 none, so both lists grow alike while the
  // buttons keep their width.
  grade->setColumnStretch(0, 1);
  grade->setColumnStretch(2, 1);
  grade->setRowStretch(1, 1);
  LabelEstiloVerso[3] = CriarEstiloVerso(pagina, 4);
  grade->addWidget(LabelEstiloVerso[3], 2, 0, 1, 3);
  return pagina;
}

// The ten label and box pairs are created once and stay empty here. PreencherVariaveis gives each
// box the variable whose ExibirCaixa is its number from 1 to 10, and hides the pairs left without
// one.
QWidget* TFormImprimir::CriarPaginaVariaveis() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabSheetVariaveis"));
  auto* grade = new QGridLayout(pagina);
  for (int i = 0; i < 10; ++i) {
    // Two digits padded with zero: i = 0 gives "01" and i = 9 gives "10".
    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    LabelVarPrjCaixa[i] = FuncNovoRotulo(QStringLiteral("LabelVarPrjCaixa") + n, {}, pagina);
    ComboBoxVarPrjCaixa[i] = new QComboBox(pagina);
    ComboBoxVarPrjCaixa[i]->setObjectName(QStringLiteral("ComboBoxVarPrjCaixa") + n);
    LabelVarPrjCaixa[i]->setBuddy(ComboBoxVarPrjCaixa[i]);
    // The label names the variable the fill put in the box.
    new TFiltroTeclasVarPrj(ComboBoxVarPrjCaixa[i], [label = LabelVarPrjCaixa[i]] { return label->text(); });
    // Two columns of five.
    grade->addWidget(LabelVarPrjCaixa[i], (i % 5) * 2, i / 5);
    // The box takes the row right under its label: i = 7 puts the label at row 4 and the box at
    // row 5, both in column 1.
    grade->addWidget(ComboBoxVarPrjCaixa[i], (i % 5) * 2 + 1, i / 5);
  }
  // Row 10 is the first one after the five pairs (rows 0 to 9); it takes the spare height so the
  // pairs stay packed at the top.
  grade->setRowStretch(10, 1);
  return pagina;
}

// Has three blocks from top to bottom: the copies grid with the forecasts at its right, the column
// of check boxes and the back-style label. Captions that depend on the project, such as
// LabelVezesPerfil and LabelPrevisaoLados, are created empty and written by PreencherCopias.
QWidget* TFormImprimir::CriarPaginaOpcoes() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabSheetOpcoes"));
  auto* coluna = new QVBoxLayout(pagina);
  auto* grade = new QGridLayout;
  LabelVezesPerfil = FuncNovoRotulo(QStringLiteral("LabelVezesPerfil"), {}, pagina);
  EditVezesPerfil = CriarEdit(pagina, QStringLiteral("EditVezesPerfil"));
  // The lower limit of 1 agrees with the fill, which raises any smaller number of copies to 1.
  UpDownVezesPerfil = FuncNovoUpDown(QStringLiteral("UpDownVezesPerfil"), 1, 32000, pagina);
  UpDownVezesPerfil->setValue(1);
  CheckBoxPagCheias = new QCheckBox(QStringLiteral("Folha Cheia"), pagina);
  CheckBoxPagCheias->setObjectName(QStringLiteral("CheckBoxPagCheias"));
  LabelMPosAtual = FuncNovoRotulo(QStringLiteral("LabelMPosAtual"), QStringLiteral("Posição Inicial:"), pagina);
  ComboBoxMPosAtual = new QComboBox(pagina);
  ComboBoxMPosAtual->setObjectName(QStringLiteral("ComboBoxMPosAtual"));
  LabelQuebraSpool = FuncNovoRotulo(QStringLiteral("LabelQuebraSpool"), QStringLiteral("Págs Spool:"), pagina);
  EditQuebraSpool = CriarEdit(pagina, QStringLiteral("EditQuebraSpool"));
  // Unlike the copies, this range starts at 0, which the fill treats as the normal state of the
  // field.
  UpDownQuebraSpool = FuncNovoUpDown(QStringLiteral("UpDownQuebraSpool"), 0, 32000, pagina);
  LabelPrevisaoPaginas = FuncNovoRotulo(QStringLiteral("LabelPrevisaoPaginas"), QStringLiteral("Páginas:"), pagina);
  EditPrevisaoPaginas = CriarEdit(pagina, QStringLiteral("EditPrevisaoPaginas"), true);
  LabelPrevisaoLados = FuncNovoRotulo(QStringLiteral("LabelPrevisaoLados"), {}, pagina);
  EditPrevisaoLados = CriarEdit(pagina, QStringLiteral("EditPrevisaoLados"), true);
  LabelPrevisaoFolhas = FuncNovoRotulo(QStringLiteral("LabelPrevisaoFolhas"), QStringLiteral("Folhas:"), pagina);
  EditPrevisaoFolhas = CriarEdit(pagina, QStringLiteral("EditPrevisaoFolhas"), true);
  LabelPrevisaoCortes = FuncNovoRotulo(QStringLiteral("LabelPrevisaoCortes"), QStringLiteral("Cortes:"), pagina);
  EditPrevisaoCortes = CriarEdit(pagina, QStringLiteral("EditPrevisaoCortes"), true);

  grade->addWidget(LabelVezesPerfil, 0, 0);
  grade->addWidget(EditVezesPerfil, 0, 1);
  grade->addWidget(UpDownVezesPerfil, 0, 2);
  grade->addWidget(CheckBoxPagCheias, 0, 3);
  grade->addWidget(LabelMPosAtual, 1, 0);
  grade->addWidget(ComboBoxMPosAtual, 1, 1, 1, 2);
  grade->addWidget(LabelQuebraSpool, 2, 0);
  grade->addWidget(EditQuebraSpool, 2, 1);
  grade->addWidget(UpDownQuebraSpool, 2, 2);
  auto* previsoes = new QGroupBox(QStringLiteral("Previsão"), pagina);
  auto* gradePrevisoes = new QGridLayout(previsoes);
  // The pairs give the order of the rows in the group; the fill later hides the sheets and cuts
  // rows when they do not apply.
  const std::pair<QLabel*, QLineEdit*> pares[] = {{LabelPrevisaoPaginas, EditPrevisaoPaginas},
                                                  {LabelPrevisaoLados, EditPrevisaoLados},
                                                  {LabelPrevisaoFolhas, EditPrevisaoFolhas},
                                                  {LabelPrevisaoCortes, EditPrevisaoCortes}};
  int linha = 0;
  for (const auto& [label, edit] : pares) {
    // Label and edit were created on the page; moved into the group, they are placed, shown and
    // destroyed with it.
    label->setParent(previsoes);
    edit->setParent(previsoes);
    gradePrevisoes->addWidget(label, linha, 0);
    // The row advances only after the edit is placed, so a label and its edit share one row.
    gradePrevisoes->addWidget(edit, linha++, 1);
  }
  // Column 4, over the three rows of the copies grid, puts the forecasts beside the fields they
  // depend on.
  grade->addWidget(previsoes, 0, 4, 3, 1);
  coluna->addLayout(grade);

  // Each call also adds its box to the column, so the order of the calls below is the order on the
  // page. CheckBoxPagCheias is built apart because it belongs in the grid, next to the quantity.
  auto criarCaixa = [&](const QString& nome, const char* legenda) {
    auto* caixa = new QCheckBox(QString::fromUtf8(legenda), pagina);
    caixa->setObjectName(nome);
    coluna->addWidget(caixa);
    return caixa;
  };
  CheckBoxCopDrvPrn = criarCaixa(QStringLiteral("CheckBoxCopDrvPrn"), "Ativar cópias do driver da impressora");
  CheckBoxImpNumPos = criarCaixa(QStringLiteral("CheckBoxImpNumPos"), "Imprimir número da posição na página");
  CheckBoxImpMldPos = criarCaixa(QStringLiteral("CheckBoxImpMldPos"), "Imprimir contorno das medidas do corte");
  CheckBoxImpMldDrv = criarCaixa(QStringLiteral("CheckBoxImpMldDrv"), "Imprimir contorno das medidas da impressora");
  CheckBoxExbLogCab = criarCaixa(QStringLiteral("CheckBoxExbLogCab"), "Gerar relatório dos cabeçalhos das páginas");
  CheckBoxOffIncVar = criarCaixa(QStringLiteral("CheckBoxOffIncVar"), "Não incrementar as variáveis do projeto");
  CheckBoxOffPerLad = criarCaixa(QStringLiteral("CheckBoxOffPerLad"), "Não perguntar frente/verso pronto para imprimir");
  CheckBoxTecEntImp = criarCaixa(QStringLiteral("CheckBoxTecEntImp"), "Clique OK quando terminar a impressão");
  LabelEstiloVerso[0] = CriarEstiloVerso(pagina, 1);
  coluna->addWidget(LabelEstiloVerso[0]);
  coluna->addStretch();
  return pagina;
}

// Holds the printer's box and one group of offsets per side. The values, the orientation letters
// and the visibility of the back's group come from PreencherCalibracao.
QWidget* TFormImprimir::CriarPaginaCalibrar() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabSheetCalibrar"));
  auto* coluna = new QVBoxLayout(pagina);
  // The box is created empty. The fill only looks for the project's printer among its items, so
  // the names must be in it before that for a choice to show.
  ComboBoxCbrNomImp = new QComboBox(pagina);
  ComboBoxCbrNomImp->setObjectName(QStringLiteral("ComboBoxCbrNomImp"));
  coluna->addWidget(new QLabel(QStringLiteral("Impressora:"), pagina));
  coluna->addWidget(ComboBoxCbrNomImp);

  auto* lados = new QHBoxLayout;
  // One group per side: left and top offsets with their up-downs and the
  // orientation sample.
  auto criarGrupo = [&](const QString& titulo, const QString& sufixo, QLineEdit*& esq, QLineEdit*& topo,
                        QSpinBox*& upEsq, QSpinBox*& upTopo, QLabel*& amostra) {
    // The pointer parameters are references to the dialog's members, so the lambda stores the new
    // controls directly in them. The suffix makes the names unique per side: "Fre" gives
    // EditCbrFreEsq, "Ver" gives EditCbrVerEsq.
    auto* grupo = new QGroupBox(titulo, pagina);
    grupo->setObjectName(QStringLiteral("GroupBoxCbr") + sufixo);
    auto* grade = new QGridLayout(grupo);
    esq = CriarEdit(grupo, QStringLiteral("EditCbr%1Esq").arg(sufixo));
    topo = CriarEdit(grupo, QStringLiteral("EditCbr%1Top").arg(sufixo));
    upEsq = FuncNovoUpDown(QStringLiteral("UpDownCbr%1Esq").arg(sufixo), -99, 99, grupo);
    upTopo = FuncNovoUpDown(QStringLiteral("UpDownCbr%1Top").arg(sufixo), -99, 99, grupo);
    amostra = FuncNovoRotulo(QStringLiteral("PanelCbr") + sufixo, {}, grupo);
    amostra->setAlignment(Qt::AlignCenter);
    amostra->setFrameShape(QFrame::Box);
    // The fixed square keeps the group from changing size when the fill swaps the letter "R" for
    // "P".
    amostra->setFixedSize(48, 48);
    // font() gives the current font read-only, so a copy is changed and set back.
    QFont grande = amostra->font();
    grande.setPointSize(20);
    grande.setBold(true);
    amostra->setFont(grande);
    grade->addWidget(new QLabel(QStringLiteral("Esquerda:"), grupo), 0, 0);
    grade->addWidget(esq, 0, 1);
    grade->addWidget(upEsq, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("Topo:"), grupo), 1, 0);
    grade->addWidget(topo, 1, 1);
    grade->addWidget(upTopo, 1, 2);
    grade->addWidget(amostra, 0, 3, 2, 1);
    // The group joins the row here, so the side created first stands on the left.
    lados->addWidget(grupo);
    return grupo;
  };
  // UpDownCbr holds left then top for the front (0, 1), then the same for the back (2, 3); code
  // that goes by index relies on this order.
  criarGrupo(QStringLiteral("Frente"), QStringLiteral("Fre"), EditCbrFreEsq, EditCbrFreTop, UpDownCbr[0], UpDownCbr[1],
             PanelCbrFre);
  // Only the back's group is kept in a member, because the fill hides it when the project has a
  // single side.
  GroupBoxCbrVer = criarGrupo(QStringLiteral("Verso"), QStringLiteral("Ver"), EditCbrVerEsq, EditCbrVerTop, UpDownCbr[2],
                              UpDownCbr[3], PanelCbrVer);
  coluna->addLayout(lados);
  ButtonCbrLimpar = new QPushButton(QStringLiteral("&Limpar Calibragens"), pagina);
  ButtonCbrLimpar->setObjectName(QStringLiteral("ButtonCbrLimpar"));
  ButtonCbrLimpar->setAutoDefault(false);
  // Aligned left, the button keeps its own width instead of stretching across the page.
  coluna->addWidget(ButtonCbrLimpar, 0, Qt::AlignLeft);
  LabelEstiloVerso[1] = CriarEstiloVerso(pagina, 2);
  coluna->addWidget(LabelEstiloVerso[1]);
  coluna->addStretch();
  return pagina;
}

// Puts two lists with the same three moments side by side, one for the printer's configuration and
// one for its options. PreencherOpcoes ticks both from the project and disables the options list
// while driver copies are on.
QWidget* TFormImprimir::CriarPaginaDialogos() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabSheetDialogos"));
  auto* grade = new QGridLayout(pagina);
  CheckListBoxExibirCfgImp = CriarListaChecagem(pagina, QStringLiteral("CheckListBoxExibirCfgImp"));
  CheckListBoxExibirOpcImp = CriarListaChecagem(pagina, QStringLiteral("CheckListBoxExibirOpcImp"));
  grade->addWidget(new QLabel(QStringLiteral("Exibir Configuração da Impressora:"), pagina), 0, 0);
  grade->addWidget(CheckListBoxExibirCfgImp, 1, 0);
  grade->addWidget(new QLabel(QStringLiteral("Exibir Opções da Impressora:"), pagina), 0, 1);
  grade->addWidget(CheckListBoxExibirOpcImp, 1, 1);
  LabelEstiloVerso[2] = CriarEstiloVerso(pagina, 3);
  grade->addWidget(LabelEstiloVerso[2], 2, 0, 1, 2);
  // Row 3 holds nothing and takes the spare height, so the lists and the label stay at the top.
  grade->setRowStretch(3, 1);
  return pagina;
}

namespace {
struct Tecla {
  const char* dica;
};
// The position is the key: entry i belongs to F(i + 2), so F2 is entry 0 and F10 is entry 8. A tip
// inserted in the middle would shift the tips after it to the wrong keys.
const Tecla Teclas[] = {{"Configurar Impressão (F2)"},     {"Visualizar Modelo (F3)"},
                        {"Último Registro Impresso (F4)"}, {"Posicionar Dados (F5)"},
                        {"Localizar Dados (F6)"},          {"Gerar Relatórios (F7)"},
                        {"Digitar Variáveis do Projeto (F8)"}, {"Mover Individual (F9)"},
                        {"Mover Seleção (F10)"}};
}  // namespace

QWidget* TFormImprimir::CriarBotoesTeclas() {
  auto* barra = new QWidget(this);
  auto* linha = new QHBoxLayout(barra);
  linha->setContentsMargins(0, 0, 0, 0);
  // The count must agree with the entries in Teclas and with the slots of BotoesTeclas, which the
  // loop reads and writes by the same index.
  for (int i = 0; i < 9; ++i) {
    auto* b = new QToolButton(barra);
    b->setObjectName(QStringLiteral("SpeedButtonF%1").arg(i + 2));
    b->setText(QStringLiteral("F%1").arg(i + 2));
    b->setToolTip(QString::fromUtf8(Teclas[i].dica));
    b->setAutoRaise(true);
    // i is captured by value, so each button keeps its own number after the loop ends: the button
    // with i = 3 runs ExecutarTecla(5), the same number its caption shows.
    connect(b, &QToolButton::clicked, this, [this, i] { ExecutarTecla(i + 2); });
    BotoesTeclas[i] = b;
    linha->addWidget(b);
  }
  linha->addStretch();
  return barra;
}
