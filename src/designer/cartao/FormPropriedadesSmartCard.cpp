/*
 * Builds the window's four pages, connects their events and handles its buttons, while the
 * project's settings reach the controls through ProcAtualizarPropriedadesSmartCard and go back
 * through ProcAplicarPropriedadesSmartCard. The page builders create the controls and store them
 * in the members, so they must run before LigarEventos connects those members and before the first
 * fill. Some controls get fixed item lists here; the others start empty. OK, Aplicar and a few
 * controls that alter what else is offered all go through the same apply routine, and Cancelar and
 * the window refresh go through the same refill.
 */
#include "designer/cartao/FormPropriedadesSmartCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "designer/cartao/ItensSmartCard.h"
#include "designer/comum/BotoesDialogo.h"
#include "designer/comum/ControlesNomeados.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/cartao/FormatosCartao.h"
#include "production/cartao/LayoutCartao.h"
#include "production/cartao/SetorCartao.h"

namespace {

// Makes one masked key box; the four boxes of the sectors page come from here, so they share the
// same limit. The limit only stops extra digits: a shorter or non-hexadecimal text can still be
// typed, and is judged when the page is applied.
QLineEdit* Chave(const QString& nome) {
  QLineEdit* e = FuncNovoEdit(nome);
  e->setEchoMode(QLineEdit::Password);  // key digits are never on the screen
  e->setMaxLength(DigitosChaveCartao);
  return e;
}

}  // namespace

TFormPropriedadesSmartCard::TFormPropriedadesSmartCard(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormPropriedadesSmartCard"), QStringLiteral("Propriedades do SmartCard"), pai) {
  // Read before any page is built, because PaginaSetores fills its access-condition box from
  // modelos_ and its tooltip from erroModelos_. Problems in the file raise no message here; they
  // are kept one per line, and no problems give an empty text.
  QStringList erros;
  modelos_ = FuncLerCondicoesAcesso(FuncArquivoCondicoesAcesso(), &erros);
  erroModelos_ = erros.join(u'\n');

  PageControlSmartCard = new QTabWidget;
  PageControlSmartCard->setObjectName(QStringLiteral("PageControlSmartCard"));
  PageControlSmartCard->addTab(PaginaCampos(), QStringLiteral("Ca&mpos do SmartCard"));
  PageControlSmartCard->addTab(PaginaBlocos(), QStringLiteral("&Blocos do SmartCard"));
  PageControlSmartCard->addTab(PaginaSetores(), QStringLiteral("&Setores do SmartCard"));
  PageControlSmartCard->addTab(PaginaControle(), QStringLiteral("Co&ntrole do SmartCard"));

  // Hands over the three button members to be set; LigarEventos connects them, so this call has to
  // come first.
  QDialogButtonBox* botoes = FuncCriarBotoesDialogo(ButtonOk, ButtonCancelar, ButtonAplicar);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControlSmartCard);
  layout->addWidget(botoes);
  resize(720, 520);
  // Connected only after all pages and buttons exist, since connecting an unset pointer would
  // fail. The fill that follows therefore already runs with the row-change handlers attached.
  LigarEventos();
  ProcAtualizarPropriedadesSmartCard(QString());
}

TFormPropriedadesSmartCard::~TFormPropriedadesSmartCard() = default;

// Builds the field list with its buttons on the left and the inner tabs on the right, in a 1 to 2
// width ratio. The list and buttons are created without a parent; they get the page as parent when
// their layout joins the page's layout, and Qt then deletes them with it.
QWidget* TFormPropriedadesSmartCard::PaginaCampos() {
  ListBoxCampos = new QListWidget;
  ListBoxCampos->setObjectName(QStringLiteral("ListBoxCampos"));
  ButtonIncluir = new QPushButton(QStringLiteral("&Incluir"));
  ButtonExcluir = new QPushButton(QStringLiteral("&Excluir"));
  ButtonRenomear = new QPushButton(QStringLiteral("&Renomear"));
  auto* lista = new QVBoxLayout;
  lista->addWidget(ListBoxCampos);
  for (QPushButton* b : {ButtonIncluir, ButtonExcluir, ButtonRenomear}) lista->addWidget(b);

  PageControlCampo = new QTabWidget;
  PageControlCampo->setObjectName(QStringLiteral("PageControlCampo"));
  PageControlCampo->addTab(PaginaGeral(), QStringLiteral("Geral"));
  PageControlCampo->addTab(PaginaGravacao(), QStringLiteral("Gravação"));

  auto* pagina = new QWidget;
  auto* layout = new QHBoxLayout(pagina);
  layout->addLayout(lista, 1);
  layout->addWidget(PageControlCampo, 2);
  return pagina;
}

QWidget* TFormPropriedadesSmartCard::PaginaGeral() {
  ComboBoxBloco = FuncNovoCombo(QStringLiteral("ComboBoxBloco"));
  // Blocks count from 0, so a row number is also the block number: row 4 is block 4.
  for (int b = 0; b <= UltimoBlocoCartao; ++b) ComboBoxBloco->addItem(FuncTextoBloco(b));
  ComboBoxPosicao = FuncNovoCombo(QStringLiteral("ComboBoxPosicao"));
  // Positions count from 1 and are padded to two digits, so row 0 reads "01" and row 9 reads "10";
  // the row is the position less one.
  for (int p = 1; p <= BytesBlocoCartao; ++p) ComboBoxPosicao->addItem(QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0')));
  // Gets no items here, unlike the position and block boxes beside it.
  ComboBoxTamanho = FuncNovoCombo(QStringLiteral("ComboBoxTamanho"));
  ComboBoxFormato = FuncNovoCombo(QStringLiteral("ComboBoxFormato"), FuncItensFormatoCartao());
  CheckBoxInverter = FuncNovoCheckBox(QStringLiteral("CheckBoxInverter"), QStringLiteral("Inverter Ordem Bytes"));
  CheckBoxZeros = FuncNovoCheckBox(QStringLiteral("CheckBoxZeros"), QStringLiteral("Limpar Zeros Esquerda"));
  CheckBoxGravar = FuncNovoCheckBox(QStringLiteral("CheckBoxGravar"), QStringLiteral("Executar Gravação SmartCard"));
  LabelFinal = FuncNovoRotulo(QStringLiteral("LabelFinal"));
  PanelTipoBloco = FuncNovoPainel(QStringLiteral("PanelTipoBloco"));

  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Bloco"), ComboBoxBloco);
  f->addRow(QStringLiteral("Posição"), ComboBoxPosicao);
  f->addRow(QStringLiteral("Bytes"), ComboBoxTamanho);
  f->addRow(QStringLiteral("Final"), LabelFinal);
  f->addRow(QStringLiteral("Formato Leitura"), ComboBoxFormato);
  f->addRow(CheckBoxInverter);
  f->addRow(CheckBoxZeros);
  f->addRow(CheckBoxGravar);
  f->addRow(PanelTipoBloco);
  return pagina;
}

QWidget* TFormPropriedadesSmartCard::PaginaGravacao() {
  ComboBoxTipoDados = FuncNovoCombo(QStringLiteral("ComboBoxTipoDados"), FuncItensTipoDados());
  ComboBoxCampoVariavel = FuncNovoCombo(QStringLiteral("ComboBoxCampoVariavel"));
  // Editable, so a name that is not among the offered ones can still be typed.
  ComboBoxCampoVariavel->setEditable(true);
  EditFixo = FuncNovoEdit(QStringLiteral("EditFixo"));
  ComboBoxCompletar = FuncNovoCombo(QStringLiteral("ComboBoxCompletar"), FuncItensCompletarConteudo());
  LabelCampoVariavel = new QLabel(QStringLiteral("Campo ou Variável"));
  LabelFixo = new QLabel(QStringLiteral("Fixo ou Mesclado"));
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Tipo de Dados"), ComboBoxTipoDados);
  f->addRow(LabelCampoVariavel, ComboBoxCampoVariavel);
  f->addRow(LabelFixo, EditFixo);
  f->addRow(QStringLiteral("Completar Conteúdo - Caracter"), ComboBoxCompletar);
  return pagina;
}

// Only the fill choice has fixed items; the block list stays empty until a fill, and blocos_ tells
// which block each row stands for, so the two must change together.
QWidget* TFormPropriedadesSmartCard::PaginaBlocos() {
  ListBoxBlocos = new QListWidget;
  ListBoxBlocos->setObjectName(QStringLiteral("ListBoxBlocos"));
  ComboBoxCompletarBloco = FuncNovoCombo(QStringLiteral("ComboBoxCompletarBloco"), FuncItensCompletarBloco());
  auto* pagina = new QWidget;
  auto* layout = new QHBoxLayout(pagina);
  layout->addWidget(ListBoxBlocos, 1);
  auto* f = new QFormLayout;
  f->addRow(QStringLiteral("Completar Bloco"), ComboBoxCompletarBloco);
  layout->addLayout(f, 2);
  return pagina;
}

QWidget* TFormPropriedadesSmartCard::PaginaSetores() {
  ListBoxSetores = new QListWidget;
  ListBoxSetores->setObjectName(QStringLiteral("ListBoxSetores"));
  EditChaveLeituraA = Chave(QStringLiteral("EditChaveLeituraA"));
  EditChaveLeituraB = Chave(QStringLiteral("EditChaveLeituraB"));
  EditChaveGravacaoA = Chave(QStringLiteral("EditChaveGravacaoA"));
  EditChaveGravacaoB = Chave(QStringLiteral("EditChaveGravacaoB"));
  CheckBoxCondicoes =
      FuncNovoCheckBox(QStringLiteral("CheckBoxCondicoes"), QStringLiteral("Gravar Condições de Acesso"));
  // The captions are left empty here, and the object names count from 0, unlike those of
  // CheckBoxAcionar, which count from 1.
  for (int i = 0; i < 3; ++i)
    CheckBoxTipoDados[i] = FuncNovoCheckBox(QStringLiteral("CheckBoxTipoDados%1").arg(i), QString());
  ComboBoxCondicoesAcesso = FuncNovoCombo(QStringLiteral("ComboBoxCondicoesAcesso"), modelos_);
  // The only place in this code where errors from reading the access-condition models appear; with
  // none the text is empty and Qt shows no tooltip.
  ComboBoxCondicoesAcesso->setToolTip(erroModelos_);
  PanelTrailer = FuncNovoPainel(QStringLiteral("PanelTrailer"));

  auto* marcas = new QHBoxLayout;
  for (QCheckBox* c : CheckBoxTipoDados) marcas->addWidget(c);
  auto* f = new QFormLayout;
  f->addRow(QStringLiteral("Leitura : Chave A"), EditChaveLeituraA);
  f->addRow(QStringLiteral("Leitura : Chave B"), EditChaveLeituraB);
  f->addRow(CheckBoxCondicoes);
  f->addRow(QStringLiteral("Gravação : Chave A"), EditChaveGravacaoA);
  f->addRow(QStringLiteral("Gravação : Chave B"), EditChaveGravacaoB);
  f->addRow(QStringLiteral("Tipo Dados"), marcas);
  f->addRow(QStringLiteral("Condições de Acesso"), ComboBoxCondicoesAcesso);
  f->addRow(PanelTrailer);
  auto* pagina = new QWidget;
  auto* layout = new QHBoxLayout(pagina);
  layout->addWidget(ListBoxSetores, 1);
  layout->addLayout(f, 2);
  return pagina;
}

// Mixes boxes with fixed items and three that start empty: the compatible printer and the two
// positioning fields.
QWidget* TFormPropriedadesSmartCard::PaginaControle() {
  ComboBoxPortaLeitor = FuncNovoCombo(QStringLiteral("ComboBoxPortaLeitor"), FuncItensPortaLeitor());
  ComboBoxVelocidade = FuncNovoCombo(QStringLiteral("ComboBoxVelocidade"), FuncItensVelocidade());
  ComboBoxTentativas = FuncNovoCombo(QStringLiteral("ComboBoxTentativas"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
  ComboBoxPortaImpressora = FuncNovoCombo(QStringLiteral("ComboBoxPortaImpressora"), FuncItensPortaImpressora());
  ComboBoxImpressora = FuncNovoCombo(QStringLiteral("ComboBoxImpressora"));
  ComboBoxEjetar = FuncNovoCombo(QStringLiteral("ComboBoxEjetar"), FuncItensAguardarEjetar());
  ComboBoxLocCrd = FuncNovoCombo(QStringLiteral("ComboBoxLocCrd"));
  ComboBoxLocReg = FuncNovoCombo(QStringLiteral("ComboBoxLocReg"));
  CheckBoxMfrLogEnt = FuncNovoCheckBox(QStringLiteral("CheckBoxMfrLogEnt"), QStringLiteral("Comando LxxFF + <CR>"));
  // Must hold at least five captions, as the loop below indexes it without a check. Caption 0 goes
  // to the box named CheckBoxAcionar1, caption 4 to CheckBoxAcionar5.
  const QStringList acionar = FuncLegendasAcionarSmartCard();
  for (int i = 0; i < 5; ++i)
    CheckBoxAcionar[i] = FuncNovoCheckBox(QStringLiteral("CheckBoxAcionar%1").arg(i + 1), acionar[i]);

  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Porta Leitor (Serial)"), ComboBoxPortaLeitor);
  f->addRow(QStringLiteral("Velocidade Comunicação (Baudrate)"), ComboBoxVelocidade);
  f->addRow(QStringLiteral("Tentativas Login"), ComboBoxTentativas);
  f->addRow(QStringLiteral("Porta Impressora (Driver ou Paralela)"), ComboBoxPortaImpressora);
  f->addRow(QStringLiteral("Impressora Compatível"), ComboBoxImpressora);
  f->addRow(QStringLiteral("Aguardar Ejetar/Rejeitar"), ComboBoxEjetar);
  f->addRow(QStringLiteral("Posicionar Dados : Campo do SmartCard"), ComboBoxLocCrd);
  f->addRow(QStringLiteral("Posicionar Dados : Campo de Dados"), ComboBoxLocReg);
  f->addRow(CheckBoxMfrLogEnt);
  for (QCheckBox* c : CheckBoxAcionar) f->addRow(c);
  return pagina;
}

// The kind of signal matters. The combo boxes use activated and the check boxes clicked, which Qt
// sends for the user's actions and not when code sets an index or a check, so a refill does not
// start an apply through them. The lists use currentRowChanged, which also fires when code changes
// the row, and passes -1 when no row is current.
void TFormPropriedadesSmartCard::LigarEventos() {
  connect(ButtonIncluir, &QPushButton::clicked, this, &TFormPropriedadesSmartCard::ButtonIncluirClick);
  connect(ButtonExcluir, &QPushButton::clicked, this, &TFormPropriedadesSmartCard::ButtonExcluirClick);
  connect(ButtonRenomear, &QPushButton::clicked, this, &TFormPropriedadesSmartCard::ButtonRenomearClick);
  connect(ButtonOk, &QPushButton::clicked, this, &TFormPropriedadesSmartCard::ButtonOkClick);
  connect(ButtonCancelar, &QPushButton::clicked, this, &TFormPropriedadesSmartCard::ButtonCancelarClick);
  // A lambda, because the result is not needed: the window stays open whether or not the apply
  // succeeded.
  connect(ButtonAplicar, &QPushButton::clicked, this, [this] { ProcAplicarPropriedadesSmartCard(); });
  connect(ListBoxCampos, &QListWidget::currentRowChanged, this, &TFormPropriedadesSmartCard::TrocarCampo);
  connect(ListBoxBlocos, &QListWidget::currentRowChanged, this, &TFormPropriedadesSmartCard::TrocarBloco);
  connect(ListBoxSetores, &QListWidget::currentRowChanged, this, &TFormPropriedadesSmartCard::TrocarSetor);
  // Controls whose choice changes what else is offered apply at once.
  for (QComboBox* c : {ComboBoxBloco, ComboBoxPosicao, ComboBoxFormato, ComboBoxTipoDados})
    connect(c, &QComboBox::activated, this, [this] { ProcAplicarPropriedadesSmartCard(); });
  for (QCheckBox* c : {CheckBoxGravar, CheckBoxCondicoes})
    connect(c, &QCheckBox::clicked, this, [this] { ProcAplicarPropriedadesSmartCard(); });
}

// Counts the refresh, then refills. The constructor and ButtonCancelarClick call the refill
// directly, so QtdAtualizacoes does not include theirs.
void TFormPropriedadesSmartCard::Atualizar() {
  ++QtdAtualizacoes;
  ProcAtualizarPropriedadesSmartCard(QString());
}

// When the apply returns false the window stays open with the typed values, so the user can
// correct them. The project check comes after the apply so that it sees the new values; its result
// is not used, and the window hides either way.
void TFormPropriedadesSmartCard::ButtonOkClick() {
  if (!ProcAplicarPropriedadesSmartCard()) return;
  FuncVerificarErrosProjeto(false, false);
  hide();
}

// Refills before hiding, so edits that were not applied are gone when the window is shown again.
// It returns to what the project holds now, not to what it held at opening: a block chosen in
// ComboBoxBloco, for example, was already applied on being chosen.
void TFormPropriedadesSmartCard::ButtonCancelarClick() {
  ProcAtualizarPropriedadesSmartCard(QString());
  hide();
}
