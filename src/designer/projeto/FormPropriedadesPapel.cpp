/*
 * Builds the sheet and label properties dialog and turns what the user does in it into applies.
 * The constructor first creates the eight pages, because each page builder also creates the
 * controls it lays out, then connects those controls and fills them last. Lists, check boxes,
 * up-downs and colour panels end in ButtonAplicarClick, while typed text waits for an apply.
 * FlagAplicarNao is the shared brake: while it is above zero, a value set by code through the
 * guarded handlers is not applied back. The side tab bars take another path: they select a side
 * and refresh the windows instead of applying.
 */
#include "designer/projeto/FormPropriedadesPapel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

#include "designer/comum/BotoesDialogo.h"
#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/Lados.h"
#include "designer/projeto/FiguraPapel.h"
#include "designer/comum/CaixaPasso.h"
#include "designer/comum/JanelaPrincipal.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "engine/papel/ConferenciaPapel.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/VerificacaoProjeto.h"

namespace {

// Kept as UTF-8 bytes, so no string object has to be constructed at program start; Nota decodes it
// when the label is made.
const char* const NotaMedidas = "Sempre informe as medidas baseando-se no lado da frente na orientação retrato (vertical)";

// The label is created without a parent; the layout that receives it gives it one, and with that
// an owner. Word wrap lets these long sentences break over several rows instead of forcing the
// dialog to be as wide as the text.
QLabel* Nota(const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto));
  l->setStyleSheet(QStringLiteral("color: red"));
  l->setWordWrap(true);
  return l;
}

// The bar is registered outside this dialog, so each bar made here needs its own
// ProcRemoverAbasLados in the destructor. Adding a third side bar to the dialog means adding a
// third removal there.
QTabBar* AbasLados(const char* nome) {
  auto* abas = new QTabBar;
  abas->setObjectName(QLatin1String(nome));
  ProcRegistrarAbasLados(abas);
  return abas;
}

}  // namespace

// The order matters: the page builders assign the control pointers, LigarEventos dereferences
// them, and the closing fill writes into them. Moving LigarEventos above the pages would connect
// uninitialised pointers.
TFormPropriedadesPapel::TFormPropriedadesPapel(QWidget* pai)
    : TDialogoPropriedades(QStringLiteral("FormPropriedadesPapel"), QStringLiteral("Propriedades da Etiqueta"), pai) {
  // Set before the dialog is first shown, because Qt hides a visible window when its window flags
  // change.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  PageControlPapel = new QTabWidget;
  PageControlPapel->setObjectName(QStringLiteral("PageControlPapel"));
  // The position and the caption both identify a page to SelecionarPagina, and the caption
  // includes its ampersand. Reordering or renaming tabs therefore changes which page a request
  // reaches: index 0 has to stay "&Geral".
  PageControlPapel->addTab(PaginaGeral(), QStringLiteral("&Geral"));
  PageControlPapel->addTab(PaginaOrientacao(), QStringLiteral("O&rientação da Página"));
  PageControlPapel->addTab(PaginaImprimir(), QStringLiteral("Opções de &Impressão"));
  PageControlPapel->addTab(PaginaPreenchimento(), QStringLiteral("Opções de &Preenchimento"));
  PageControlPapel->addTab(PaginaMarcas(), QStringLiteral("&Marcas de Corte"));
  PageControlPapel->addTab(PaginaCabecalho(), QStringLiteral("Ca&beçalho da Página"));
  PageControlPapel->addTab(PaginaSaltoPagina(), QStringLiteral("&Salto de Página"));
  PageControlPapel->addTab(PaginaSaltoMidia(), QStringLiteral("Sal&to de Etiqueta"));

  StatusBarPapel = new QLabel;
  StatusBarPapel->setObjectName(QStringLiteral("StatusBarPapel"));
  ButtonMudarEstiloPapel = new QPushButton(QStringLiteral("Mudar Estilo do Projeto"));
  ButtonVisualizarModelo = new QPushButton(QStringLiteral("Visualizar Modelo"));
  // This call hands back the three button pointers as well as the box that holds them, so it has
  // to come before LigarEventos, which passes them to LigarBotoes.
  QDialogButtonBox* botoes = FuncCriarBotoesDialogo(ButtonOk, ButtonCancelar, ButtonAplicar);
  auto* rodape = new QHBoxLayout;
  rodape->addWidget(ButtonMudarEstiloPapel);
  rodape->addWidget(ButtonVisualizarModelo);
  rodape->addWidget(botoes, 1);
  // Installing the layout on the dialog makes the dialog the parent of the widgets added below, so
  // they are deleted with it and need no explicit delete.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControlPapel);
  layout->addLayout(rodape);
  layout->addWidget(StatusBarPapel);
  resize(720, 540);
  LigarEventos();
  ProcAtualizarPropriedadesPapel();
}

// Both bars still exist at this point, as Qt deletes child widgets later, in the base class
// destructor. Without the removal the registration would keep pointers to deleted tab bars.
TFormPropriedadesPapel::~TFormPropriedadesPapel() {
  ProcRemoverAbasLados(TabControlOrientacaoPagina);
  ProcRemoverAbasLados(TabControlCabecalhoPagina);
}

// Creates the model list and the three sub-pages. The list is left empty here; its entries come
// with a fill.
QWidget* TFormPropriedadesPapel::PaginaGeral() {
  LabelPapelModelo = new QLabel;
  ComboBoxPapelModelo = FuncNovoCombo("ComboBoxPapelModelo");
  ButtonModeloPersonalizado = new QPushButton(QStringLiteral("Modelo Personalizado"));
  PageControlGeral = new QTabWidget;
  // A braced list is evaluated from left to right, so the sub-pages are built in this order. The
  // same index also picks the figure and its object name in the two arrays below, so the three
  // arrays must be reordered together; showEvent also relies on "Papel" being 0 and the label
  // sub-page being 1.
  const std::pair<QWidget*, const char*> subPaginas[] = {
      {SubPaginaPapel(), "Papel"}, {SubPaginaPerfil(), "Etiqueta"}, {SubPaginaCarreiras(), "Carreiras"}};
  const FiguraPapel figuras[] = {FiguraPapel::Papel, FiguraPapel::Perfil, FiguraPapel::Carreiras};
  const char* const nomesFiguras[] = {"ImagePapel", "ImagePerfil", "ImageCarreiras"};
  for (int i = 0; i < 3; ++i) {
    // Each sub-page beside its picture.
    auto* lado = new QWidget;
    auto* h = new QHBoxLayout(lado);
    // The stretch of 1 gives spare width to the form, while the picture, added without a stretch,
    // stays close to its own preferred width.
    h->addWidget(subPaginas[i].first, 1);
    ImageGeral[i] = new TFiguraPapel(figuras[i]);
    ImageGeral[i]->setObjectName(QLatin1String(nomesFiguras[i]));
    h->addWidget(ImageGeral[i]);
    PageControlGeral->addTab(lado, QString::fromUtf8(subPaginas[i].second));
  }
  auto* pagina = new QWidget;
  auto* v = new QVBoxLayout(pagina);
  v->addWidget(LabelPapelModelo);
  auto* h = new QHBoxLayout;
  h->addWidget(ComboBoxPapelModelo, 1);
  h->addWidget(ButtonModeloPersonalizado);
  v->addLayout(h);
  v->addWidget(PageControlGeral);
  v->addWidget(Nota(NotaMedidas));
  return pagina;
}

// Each measure box is created first and wrapped by ComPasso when its row is added, so the member
// keeps pointing at the edit itself and not at the wrapper that the layout receives.
QWidget* TFormPropriedadesPapel::SubPaginaPapel() {
  EditTamanhoPapelX = FuncNovoEdit("EditTamanhoPapelX");
  EditTamanhoPapelY = FuncNovoEdit("EditTamanhoPapelY");
  EditMargensPapelX = FuncNovoEdit("EditMargensPapelX");
  EditMargensPapelY = FuncNovoEdit("EditMargensPapelY");
  CheckBoxMargensPapelCalcular = FuncNovoCheckBox("CheckBoxMargensPapelCalcular", "Centralizar Automaticamente");
  ButtonTamPdrPapel = new QPushButton(QStringLiteral("Tamanhos Padrões"));
  PanelTamPdrPapel = FuncNovoPainel("PanelTamPdrPapel");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Largura"), ComPasso(EditTamanhoPapelX));
  f->addRow(QStringLiteral("Altura"), ComPasso(EditTamanhoPapelY));
  f->addRow(QStringLiteral("Margem Esquerda"), ComPasso(EditMargensPapelX));
  f->addRow(QStringLiteral("Margem Topo"), ComPasso(EditMargensPapelY));
  f->addRow(CheckBoxMargensPapelCalcular);
  f->addRow(ButtonTamPdrPapel, PanelTamPdrPapel);
  return pagina;
}

// Same arrangement as SubPaginaPapel, for the label's own size and margins. It has no automatic
// centring check box, as that option belongs to the sheet margins.
QWidget* TFormPropriedadesPapel::SubPaginaPerfil() {
  EditTamanhoPerfilX = FuncNovoEdit("EditTamanhoPerfilX");
  EditTamanhoPerfilY = FuncNovoEdit("EditTamanhoPerfilY");
  EditMargensPerfilX = FuncNovoEdit("EditMargensPerfilX");
  EditMargensPerfilY = FuncNovoEdit("EditMargensPerfilY");
  ButtonTamPdrPerfil = new QPushButton(QStringLiteral("Tamanhos Padrões"));
  PanelTamPdrPerfil = FuncNovoPainel("PanelTamPdrPerfil");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Largura"), ComPasso(EditTamanhoPerfilX));
  f->addRow(QStringLiteral("Altura"), ComPasso(EditTamanhoPerfilY));
  f->addRow(QStringLiteral("Margem Horizontal"), ComPasso(EditMargensPerfilX));
  f->addRow(QStringLiteral("Margem Vertical"), ComPasso(EditMargensPerfilY));
  f->addRow(ButtonTamPdrPerfil, PanelTamPdrPerfil);
  return pagina;
}

// The row and column boxes hold whole counts and get their own 1 to 999 up-downs, whereas the two
// "Somar" boxes are measures and go through ComPasso.
QWidget* TFormPropriedadesPapel::SubPaginaCarreiras() {
  EditCarreirasY = FuncNovoEdit("EditCarreirasY");
  EditCarreirasX = FuncNovoEdit("EditCarreirasX");
  EditMargemIncHor = FuncNovoEdit("EditMargemIncHor");
  EditMargemIncVer = FuncNovoEdit("EditMargemIncVer");
  PanelPosicoes = FuncNovoPainel("PanelPosicoes");
  PanelCarreirasImpar = FuncNovoPainel("PanelCarreirasImpar");
  PanelCarreirasImpar->setText(QStringLiteral("CARREIRAS ÍMPAR"));
  PanelCarreirasImpar->setStyleSheet(QStringLiteral("background: red; color: white"));
  // The edits have to exist by now: UpDownCarreiras stores the pointer in its handler and writes
  // through it on each change of value.
  UpDownCarreirasY = UpDownCarreiras("UpDownCarreirasY", EditCarreirasY);
  UpDownCarreirasX = UpDownCarreiras("UpDownCarreirasX", EditCarreirasX);
  // Puts the edit and its up-down side by side, 1 pixel apart, so that they read as one control.
  // The returned layout has no parent until addRow takes it over.
  const auto comUpDown = [](QLineEdit* caixa, QSpinBox* upDown) {
    auto* conjunto = new QHBoxLayout;
    conjunto->setSpacing(1);
    conjunto->addWidget(caixa, 1);
    conjunto->addWidget(upDown);
    return conjunto;
  };
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Linhas"), comUpDown(EditCarreirasY, UpDownCarreirasY));
  f->addRow(QStringLiteral("Colunas"), comUpDown(EditCarreirasX, UpDownCarreirasX));
  f->addRow(QStringLiteral("Somar Horizontal"), ComPasso(EditMargemIncHor));
  f->addRow(QStringLiteral("Somar Vertical"), ComPasso(EditMargemIncVer));
  f->addRow(PanelPosicoes);
  f->addRow(PanelCarreirasImpar);
  return pagina;
}

// The tab bar only chooses the side; the controls below are shared by both sides and have to be
// refilled when the side changes, which EscolherLado brings about through ProcAtualizarJanelas.
QWidget* TFormPropriedadesPapel::PaginaOrientacao() {
  TabControlOrientacaoPagina = AbasLados("TabControlOrientacaoPagina");
  ComboBoxOrientacao =
      FuncNovoCombo("ComboBoxOrientacao", {QStringLiteral("Retrato (Vertical)"), QStringLiteral("Paisagem (Horizontal)")});
  PanelOrientacao = FuncNovoPainel("PanelOrientacao");
  PanelOrientacao->setMinimumSize(60, 80);
  ListBoxPosicoes = new QListWidget;
  ListBoxPosicoes->setObjectName(QStringLiteral("ListBoxPosicoes"));
  auto* pagina = new QWidget;
  auto* g = new QGridLayout(pagina);
  g->addWidget(TabControlOrientacaoPagina, 0, 0, 1, 2);
  g->addWidget(ComboBoxOrientacao, 1, 0);
  g->addWidget(PanelOrientacao, 2, 0);
  // Spans rows 1 and 2 of the second column, so the position list stands beside both the
  // orientation list and its preview panel.
  g->addWidget(ListBoxPosicoes, 1, 1, 2, 1);
  return pagina;
}

QWidget* TFormPropriedadesPapel::PaginaImprimir() {
  // Each entry pairs an object name with its caption, and its index becomes the index in
  // CheckBoxImprimir. The table, the loop limit and the array size in the class are all 8 and must
  // change together; inserting an entry in the middle shifts the option that each later index
  // stands for.
  const char* const legendas[8][2] = {
      {"CheckBoxMoverDispImp", "Mover todos registros para caixa \"Registros Selecionados\""},
      {"CheckBoxLimparSelecao", "Limpar caixa \"Registros Selecionados\" após terminar a impressão"},
      {"CheckBoxVoltarJanImp", "Voltar para a janela \"Imprimir\" após terminar a impressão"},
      {"CheckBoxSalvarVezes", "Sugerir na caixa \"Vezes/Etiquetas-Cartões-Documentos\" a última informada"},
      {"CheckBoxSalvarPosicao", "Sugerir na caixa \"Posição/Inicial\" a próxima calculada na última impressão"},
      {"CheckBoxDigVarImp", "Antes de iniciar a impressão acionar o menu \"Digitar Variáveis do Projeto\""},
      {"CheckBoxConfigUnico",
       "Exibir \"Configurar Impressão\" uma vez quando acionar \"Imprimir Atual\" ou \"Imprimir Cartão\" "},
      {"CheckBoxImpVerUlt", "Imprimir verso partindo do último registro ao primeiro registro (impressão reversa)"},
  };
  auto* pagina = new QWidget;
  auto* v = new QVBoxLayout(pagina);
  for (int i = 0; i < 8; ++i) v->addWidget(CheckBoxImprimir[i] = FuncNovoCheckBox(legendas[i][0], legendas[i][1]));
  v->addStretch();
  return pagina;
}

// The first three lists have fixed choices, so a choice can be told by its position and reordering
// the texts changes what each position means. The list for "Campo de Vezes" starts empty, because
// its entries depend on the project.
QWidget* TFormPropriedadesPapel::PaginaPreenchimento() {
  ComboBoxImprimirMetodo = FuncNovoCombo("ComboBoxImprimirMetodo", FuncItensMetodoVerso());
  ComboBoxImprimirVirar = FuncNovoCombo(
      "ComboBoxImprimirVirar", FuncItens({"Horizontal (Esquerda ou Direita)", "Vertical (Topo ou Rodapé)"}));
  ComboBoxPrefPosMontar =
      FuncNovoCombo("ComboBoxPrefPosMontar", FuncItens({"Esquerda -> Direita", "Esquerda -> Rodapé",
                                                         "Direita -> Esquerda", "Direita -> Rodapé"}));
  ComboBoxCampoPerfil = FuncNovoCombo("ComboBoxCampoPerfil");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Verso - Estilo da Impressão"), ComboBoxImprimirMetodo);
  f->addRow(QStringLiteral("Verso - Girar na Direção"), ComboBoxImprimirVirar);
  f->addRow(QStringLiteral("Direção das Carreiras (Frente)"), ComboBoxPrefPosMontar);
  f->addRow(QStringLiteral("Campo de Vezes"), ComboBoxCampoPerfil);
  f->addRow(Nota("Sempre informe as configurações baseando-se no lado da frente na orientação retrato (vertical)"));
  return pagina;
}

// The two directions share one loop, and index d selects the same direction in the names, the
// captions and the member arrays: 0 is vertical, 1 is horizontal.
QWidget* TFormPropriedadesPapel::PaginaMarcas() {
  ComboBoxLadosMarcas = FuncNovoCombo("ComboBoxLadosMarcas", FuncItens({"Não", "Frente", "Verso", "Frente e Verso"}));
  CheckBoxMrcCrtImpExt = FuncNovoCheckBox("CheckBoxMrcCrtImpExt", "Imprimir Marcas Externas (Bordas Folha)");
  auto* pagina = new QWidget;
  auto* g = new QGridLayout(pagina);
  g->addWidget(ComboBoxLadosMarcas, 0, 0);
  g->addWidget(CheckBoxMrcCrtImpExt, 0, 1);
  const char* const direcoes[2] = {"Vertical", "Horizontal"};
  // In each row, entry 0 names the line style list, entry 1 the colour panel and entries 2 to 5
  // the four edits. With d = 1 and k = 1 the loop reads nomes[1][3], "EditMrcCrtHorSan", labels it
  // "Sangria (+ ou -)" and stores it in EditMrcCrt[1][1].
  const char* const nomes[2][6] = {
      {"ComboBoxMrcCrtVerEst", "PanelMrcCrtVerCor", "EditMrcCrtVerGro", "EditMrcCrtVerSan", "EditMrcCrtVerInc", "EditMrcCrtVerMar"},
      {"ComboBoxMrcCrtHorEst", "PanelMrcCrtHorCor", "EditMrcCrtHorGro", "EditMrcCrtHorSan", "EditMrcCrtHorInc", "EditMrcCrtHorMar"}};
  const char* const rotulos[4] = {"Espessura", "Sangria (+ ou -)", "Margem (+ ou -)", "Externa"};
  for (int d = 0; d < 2; ++d) {
    auto* f = new QFormLayout;
    f->addRow(new QLabel(QString::fromUtf8(direcoes[d])));
    ComboBoxMrcCrtEst[d] = FuncNovoCombo(nomes[d][0], FuncItens({"Solid ->", "Dash ->", "Dot ->", "DashDot ->",
                                                                  "DashDotDot ->", "Clear"}));
    f->addRow(ComboBoxMrcCrtEst[d]);
    f->addRow(PanelMrcCrtCor[d] = FuncNovoPainel(nomes[d][1]));
    for (int k = 0; k < 4; ++k)
      f->addRow(QString::fromUtf8(rotulos[k]), EditMrcCrt[d][k] = FuncNovoEdit(nomes[d][2 + k]));
    // Row 0 holds the controls common to both directions, so the two forms go into row 1: vertical
    // in column 0, horizontal in column 1.
    g->addLayout(f, 1, d);
  }
  return pagina;
}

// One set of header controls serves both sides, with the tab bar telling which side they show.
QWidget* TFormPropriedadesPapel::PaginaCabecalho() {
  TabControlCabecalhoPagina = AbasLados("TabControlCabecalhoPagina");
  CheckBoxCabPagImp = FuncNovoCheckBox("CheckBoxCabPagImp", "Imprimir Cabeçalho da Página");
  EditCabPagTxt = FuncNovoEdit("EditCabPagTxt");
  EditCabPagExemplo = FuncNovoEdit("EditCabPagExemplo");
  // The example is output only, so it can be selected and copied but not typed into.
  EditCabPagExemplo->setReadOnly(true);
  EditCabPagX = FuncNovoEdit("EditCabPagX");
  EditCabPagY = FuncNovoEdit("EditCabPagY");
  ComboBoxCabPagRot = FuncNovoCombo("ComboBoxCabPagRot", FuncItens({"Não", "90º", "180º", "270º"}));
  ButtonCabPagPdr = new QPushButton(QStringLiteral("Restaurar Padrão"));
  ButtonCabPagFon = new QPushButton(QStringLiteral("Configurar Fonte"));
  ButtonCabPagFon->setObjectName(QStringLiteral("ButtonCabPagFon"));
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(TabControlCabecalhoPagina);
  f->addRow(CheckBoxCabPagImp);
  f->addRow(EditCabPagTxt);
  f->addRow(QStringLiteral("Exemplo"), EditCabPagExemplo);
  f->addRow(QStringLiteral("X"), EditCabPagX);
  f->addRow(QStringLiteral("Y"), EditCabPagY);
  f->addRow(QStringLiteral("Rotação"), ComboBoxCabPagRot);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(ButtonCabPagFon);
  botoes->addWidget(ButtonCabPagPdr);
  botoes->addStretch();
  f->addRow(botoes);
  return pagina;
}

// Three equal lists, one per break field, kept in an array so that LigarEventos can connect them
// in a loop. They are created empty, as the field names come from the project.
QWidget* TFormPropriedadesPapel::PaginaSaltoPagina() {
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  const char* const nomes[3] = {"ComboBoxSaltoPagCpo1", "ComboBoxSaltoPagCpo2", "ComboBoxSaltoPagCpo3"};
  for (int i = 0; i < 3; ++i) f->addRow(QStringLiteral("Campos Quebra Página"), ComboBoxSaltoPagCpo[i] = FuncNovoCombo(nomes[i]));
  return pagina;
}

// The controls that follow the three field lists describe what is printed at a break: its text,
// colours and font. The text memo has no connection in LigarEventos, so typing in it applies
// nothing by itself.
QWidget* TFormPropriedadesPapel::PaginaSaltoMidia() {
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  const char* const nomes[3] = {"ComboBoxPrefPosQuebra1", "ComboBoxPrefPosQuebra2", "ComboBoxPrefPosQuebra3"};
  for (int i = 0; i < 3; ++i) f->addRow(QStringLiteral("Campos Quebra"), ComboBoxPrefPosQuebra[i] = FuncNovoCombo(nomes[i]));
  MemoTextoSalto = new QPlainTextEdit;
  MemoTextoSalto->setObjectName(QStringLiteral("MemoTextoSalto"));
  CheckBoxSalQbrImpPri = FuncNovoCheckBox("CheckBoxSalQbrImpPri", "Saltar Antes do Primeiro");
  f->addRow(QStringLiteral("Imprimir Texto"), MemoTextoSalto);
  f->addRow(CheckBoxSalQbrImpPri);
  PanelSalQbrCorFun = FuncNovoPainel("PanelSalQbrCorFun");
  PanelSalQbrFonCor = FuncNovoPainel("PanelSalQbrFonCor");
  ButtonSalQbrFonNom = new QPushButton(QStringLiteral("Configurar Fonte"));
  ButtonSalQbrFonNom->setObjectName(QStringLiteral("ButtonSalQbrFonNom"));
  auto* cores = new QHBoxLayout;
  cores->addWidget(PanelSalQbrCorFun, 1);
  cores->addWidget(PanelSalQbrFonCor, 1);
  cores->addWidget(ButtonSalQbrFonNom);
  f->addRow(cores);
  return pagina;
}

// Signals are picked so that a fill does not apply by accident. QComboBox::activated,
// QCheckBox::clicked and QTabBar::tabBarClicked come from user actions and not from
// setCurrentIndex or setChecked; signals that also follow a change made by code need the
// FlagAplicarNao test.
void TFormPropriedadesPapel::LigarEventos() {
  LigarBotoes(ButtonOk, ButtonCancelar, ButtonAplicar);
  connect(ButtonTamPdrPapel, &QPushButton::clicked, this, &TFormPropriedadesPapel::ButtonTamPdrPapelClick);
  connect(ButtonTamPdrPerfil, &QPushButton::clicked, this, &TFormPropriedadesPapel::ButtonTamPdrPerfilClick);
  connect(ButtonModeloPersonalizado, &QPushButton::clicked, this,
          &TFormPropriedadesPapel::ButtonModeloPersonalizadoClick);
  connect(ButtonCabPagPdr, &QPushButton::clicked, this, &TFormPropriedadesPapel::ButtonCabPagPdrClick);
  connect(ButtonCabPagFon, &QPushButton::clicked, this, &TFormPropriedadesPapel::ButtonCabPagFonClick);
  connect(ButtonSalQbrFonNom, &QPushButton::clicked, this, &TFormPropriedadesPapel::ButtonSalQbrFonNomClick);
  // QLabel has no clicked signal, so the panels' mouse events are watched through eventFilter. The
  // same four panels are listed there: a new colour panel has to be added to both lists, or its
  // clicks are either not seen or not matched.
  for (QLabel* painel : {PanelMrcCrtCor[0], PanelMrcCrtCor[1], PanelSalQbrCorFun, PanelSalQbrFonCor}) {
    painel->installEventFilter(this);
    painel->setCursor(Qt::PointingHandCursor);
  }
  connect(ButtonMudarEstiloPapel, &QPushButton::clicked, this, [] {
    // The caption has to equal the one given to the first tab of the project dialog, ampersand
    // included. If that dialog does not exist, the click does nothing.
    if (FormPropriedadesProjeto) FormPropriedadesProjeto->ExibirPagina(QStringLiteral("&Geral"));
  });
  connect(ButtonVisualizarModelo, &QPushButton::clicked, this, [] {
    if (JanelaPrincipal) JanelaPrincipal->ExecutarHandler(QStringLiteral("ActionVisualizarModelo"));
  });
  // Collected in one vector because they all apply as soon as an entry is picked. A list left out
  // of it would keep its new choice on screen until some other control applied.
  std::vector<QComboBox*> listas = {ComboBoxPapelModelo,   ComboBoxOrientacao,  ComboBoxImprimirMetodo,
                                    ComboBoxImprimirVirar, ComboBoxPrefPosMontar, ComboBoxCampoPerfil,
                                    ComboBoxLadosMarcas,   ComboBoxCabPagRot,   ComboBoxMrcCrtEst[0],
                                    ComboBoxMrcCrtEst[1]};
  for (QComboBox* c : ComboBoxSaltoPagCpo) listas.push_back(c);
  for (QComboBox* c : ComboBoxPrefPosQuebra) listas.push_back(c);
  for (QComboBox* c : listas)
    connect(c, &QComboBox::activated, this, [this] {
      if (FlagAplicarNao == 0) ButtonAplicarClick();
    });
  std::vector<QCheckBox*> caixas(CheckBoxImprimir.begin(), CheckBoxImprimir.end());
  for (QCheckBox* c : {CheckBoxMargensPapelCalcular, CheckBoxMrcCrtImpExt, CheckBoxCabPagImp, CheckBoxSalQbrImpPri})
    caixas.push_back(c);
  // No flag test is needed here, as setChecked does not emit clicked.
  for (QCheckBox* c : caixas) connect(c, &QCheckBox::clicked, this, &TFormPropriedadesPapel::ButtonAplicarClick);
  // tabBarClicked reports the tab under the cursor, which is the index that EscolherLado turns
  // into a side.
  for (QTabBar* abas : {TabControlOrientacaoPagina, TabControlCabecalhoPagina})
    connect(abas, &QTabBar::tabBarClicked, this, &TFormPropriedadesPapel::EscolherLado);
}

// Counts the refresh and then refills. The constructor calls the fill directly, so the first fill
// is not counted.
void TFormPropriedadesPapel::Atualizar() {
  ++QtdAtualizacoes;
  ProcAtualizarPropriedadesPapel();
}

void TFormPropriedadesPapel::SelecionarPagina(const QString& pagina) {
  ProcSelecionarPagina(PageControlPapel, pagina);
  // Cleared after the selection and not before: pagina is a reference, and if a caller passes
  // PaginaPedida itself, clearing first would empty the caption being looked for.
  PaginaPedida.clear();
}

void TFormPropriedadesPapel::showEvent(QShowEvent* e) {
  // Each show starts on the "Papel" sub-page, or on the label sub-page when the first tab is
  // hidden. The sub-page last used is therefore not remembered.
  PageControlGeral->setCurrentIndex(PageControlGeral->isTabVisible(0) ? 0 : 1);
  TDialogoPropriedades::showEvent(e);
}

// Tabs count from 0 and sides from 1, so the first tab selects side 1 and the second side 2. A
// click beside the tabs arrives as -1 and is ignored, as is a click while applying is blocked.
void TFormPropriedadesPapel::EscolherLado(int indice) {
  if (indice < 0 || FlagAplicarNao > 0) return;
  ProcSelecionarLado(indice + 1);
  ProcAtualizarJanelas(true);
}

void TFormPropriedadesPapel::ButtonModeloPersonalizadoClick() {
  // If "<Não>" is absent, findText returns -1 and the list is left with no selection. Setting the
  // index from code does not emit activated, so the apply has to be called explicitly.
  ComboBoxPapelModelo->setCurrentIndex(ComboBoxPapelModelo->findText(QStringLiteral("<Não>")));
  ButtonAplicarClick();
}

// The header text emptied: the next fill puts the preferences' default in it.
void TFormPropriedadesPapel::ButtonCabPagPdrClick() {
  // A refusal returns before either the box or the project is touched.
  if (!FuncConfirmar(FuncTextoCaption(ButtonCabPagPdr->text()) + QStringLiteral(" ?"), 1)) return;
  EditCabPagTxt->clear();
  // Only the current side's stored text is emptied; the other side keeps its header.
  Projeto.Lados[FuncLadoAtual()].CabPagTxt.clear();
  ButtonAplicarClick();
}

// The lambda reads the stored measure when a step is made, not when the box is built, so steps
// follow the project as it changes. The edit is captured as a pointer and lives as long as the
// dialog.
QWidget* TFormPropriedadesPapel::ComPasso(QLineEdit* caixa) {
  return FuncCaixaComPasso(
      caixa, PassoCaixa::Medida, [this, caixa] { return MedidaGuardada(caixa); },
      [this] {
        if (FlagAplicarNao == 0) ButtonAplicarClick();
      });
}

QSpinBox* TFormPropriedadesPapel::UpDownCarreiras(const char* nome, QLineEdit* caixa) {
  QSpinBox* upDown = FuncNovoUpDown(QLatin1String(nome), 1, 999);
  connect(upDown, &QSpinBox::valueChanged, this, [this, caixa](int valor) {
    // The text is written even while applying is blocked, which keeps the edit in line with an
    // up-down set by code. With the up-down at 3, one step up puts "4" in the edit, replacing
    // whatever was typed there, and then applies.
    caixa->setText(QString::number(valor));
    if (FlagAplicarNao == 0) ButtonAplicarClick();
  });
  return upDown;
}

// A click on a colour panel, as the panels have no click of their own.
bool TFormPropriedadesPapel::eventFilter(QObject* objeto, QEvent* e) {
  // The event type is tested before the cast, because only a mouse event may be read as a
  // QMouseEvent. A release on a panel is consumed by returning true; everything else goes on to
  // the base class.
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
    for (QLabel* painel : {PanelMrcCrtCor[0], PanelMrcCrtCor[1], PanelSalQbrCorFun, PanelSalQbrFonCor})
      if (objeto == painel) {
        PanelMrcCrtVerCorClick(painel);
        return true;
      }
  return TDialogoPropriedades::eventFilter(objeto, e);
}

// Despite its name it serves all four panels, using the one that eventFilter matched. When the
// colour dialog returns false, nothing is applied.
void TFormPropriedadesPapel::PanelMrcCrtVerCorClick(QLabel* painel) {
  if (FuncEscolherCorPainel(painel)) ButtonAplicarClick();
}
