/*
 * Gives a properties page its link to the current component, its guard against applying during a
 * fill, and the builders of its controls. A Preenchendo object stores the context in Ctx and
 * raises preenchendo_ for as long as it lives; meanwhile PedirAplicar, where the controls' signals
 * end up, does nothing. Atual turns Ctx back into the project's record. Selecionar and Indice,
 * like SelecionarOpcao and OpcaoMarcada, are pairs that show a stored value and read it back.
 */
#include "designer/propriedades/PaginaComponentes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/CoresControles.h"
#include "designer/propriedades/CaixaInteira.h"
#include "engine/projeto/Projeto.h"

namespace {
// "ComboBoxFonteNome" -> "FonteNome": the control's name without its kind.
QString SemPrefixo(QString nome) {
  // The prefixes are tried in order and only the first match is removed: "PanelCor" gives "Cor". A
  // name without one of them comes back unchanged.
  for (const char* prefixo : {"ComboBox", "CheckBox", "Edit", "Panel", "Memo"})
    if (nome.startsWith(QLatin1String(prefixo))) return nome.mid(int(qstrlen(prefixo)));
  return nome;
}
}  // namespace

bool FuncPainelCorLivre(const QString& pintar, int qtdMarcados) {
  // A pintar made only of spaces counts as empty. With a source set, one marked component gives
  // false and two give true.
  return pintar.trimmed().isEmpty() || qtdMarcados > 1;
}

TPaginaComponentes::TPaginaComponentes(const QString& titulo, quint16 bit, QWidget* pai)
    : QWidget(pai), Titulo(titulo), Bit(bit) {}

// Runs before QWidget's destructor deletes the child controls, so those the page still owns can be
// reached here.
TPaginaComponentes::~TPaginaComponentes() { ProcDesligarControlesJanela(this); }

void TPaginaComponentes::PedirAplicar() {
  // AplicarAgora is empty until the window installs it, and calling an empty std::function throws.
  if (preenchendo_ == 0 && AplicarAgora) AplicarAgora();
}

TPropriedadesComponente& TPaginaComponentes::Componente(const TContextoPagina& ctx) {
  return Projeto.Lados[ctx.Lado].Componentes[ctx.Componente];
}

TPropriedadesComponente& TPaginaComponentes::Atual() const {
  static TPropriedadesComponente vazio;
  // Components count from 1, so the default Ctx with 0 lands here, as does component 4 when
  // ComponenteFinal is 3. The static record is shared by the pages and reset on each such call, so
  // anything written into it is lost and never reaches the project.
  if (Ctx.Componente < 1 || Ctx.Componente > Projeto.Lados[Ctx.Lado].ComponenteFinal) return vazio = {};
  return Componente(Ctx);
}

TPaginaComponentes::Preenchendo::Preenchendo(TPaginaComponentes* pagina, const TContextoPagina& ctx)
    : pagina_(pagina) {
  pagina_->Ctx = ctx;
  // A counter rather than a flag lets guards nest: applying stays off until the outermost one is
  // destroyed.
  ++pagina_->preenchendo_;
}

// Lowering the counter in the destructor covers early returns and exceptions in the fill as well.
TPaginaComponentes::Preenchendo::~Preenchendo() { --pagina_->preenchendo_; }

QComboBox* TPaginaComponentes::Combo(const QString& nome, const QStringList& itens, bool editavel) {
  auto* c = new QComboBox(this);
  c->setObjectName(nome);
  c->setEditable(editavel);
  c->addItems(itens);
  // The user's choice applies; an editable box applies when its text is
  // picked from the list, a typed one with "&Aplicar".
  connect(c, &QComboBox::activated, this, [this] { PedirAplicar(); });
  return c;
}

QCheckBox* TPaginaComponentes::Caixa(const QString& nome, const QString& legenda) {
  QCheckBox* c = FuncNovoCheckBox(nome, legenda, this);
  // setChecked does not emit clicked, so only the user's own change asks for an apply.
  connect(c, &QCheckBox::clicked, this, [this] { PedirAplicar(); });
  return c;
}

QLineEdit* TPaginaComponentes::Edit(const QString& nome, int largura) {
  QLineEdit* e = FuncNovoEdit(nome, this);
  if (largura > 0) e->setMaximumWidth(largura);
  return e;
}

QLabel* TPaginaComponentes::Rotulo(const QString& nome, const QString& texto) {
  return FuncNovoRotulo(nome, texto, this);
}

QPushButton* TPaginaComponentes::Botao(const QString& nome, const QString& legenda) {
  return FuncNovoBotao(nome, legenda, this);
}

QLabel* TPaginaComponentes::PainelCor(const QString& nome) {
  QLabel* p = Rotulo(nome, QString());
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Sunken);
  p->setMinimumSize(60, 21);
  p->setCursor(Qt::PointingHandCursor);
  p->setToolTip(QStringLiteral("Clique para mudar a cor"));
  ProcPainelClicavel(p, [this, p] {
    if (FuncEscolherCorPainel(p)) PedirAplicar();
  });
  return p;
}

QWidget* TPaginaComponentes::CaixaInteira(QLineEdit* caixa, int minimo, int maximo, int passo) {
  // The callback goes through PedirAplicar and not straight to AplicarAgora, so a step reported
  // during a fill is ignored.
  return FuncCaixaInteira(caixa, minimo, maximo, passo, [this] { PedirAplicar(); });
}

QLineEdit* TPaginaComponentes::LinhaInteira(const QString& nome, const QString& legenda, int minimo, int maximo) {
  QLineEdit* caixa = Edit(nome, 80);
  // nome is passed explicitly so that the label is named after the line edit and not after the
  // widget CaixaInteira returns.
  Linha(legenda, CaixaInteira(caixa, minimo, maximo), nome);
  return caixa;
}

QPlainTextEdit* TPaginaComponentes::NovoMemo(const QString& nome, const QString& nomeStatus, QLabel*& status,
                                             bool leitura) {
  QPlainTextEdit* memo = FuncNovoMemo(nome, this);
  memo->setReadOnly(leitura);
  status = Rotulo(nomeStatus, QString());
  status->setFrameShape(QFrame::StyledPanel);
  status->setFrameShadow(QFrame::Sunken);
  Linha(QString(), memo);
  Linha(QString(), status);
  return memo;
}

QButtonGroup* TPaginaComponentes::GrupoOpcoes(const QString& nome, const QString& titulo, const QStringList& itens,
                                              QWidget** caixa) {
  auto* grupoCaixa = new QGroupBox(titulo, this);
  grupoCaixa->setObjectName(QStringLiteral("GroupBox") + nome);
  auto* coluna = new QVBoxLayout(grupoCaixa);
  auto* grupo = new QButtonGroup(this);
  grupo->setObjectName(nome);
  for (int i = 0; i < itens.size(); ++i) {
    auto* botao = new QRadioButton(itens[i], grupoCaixa);
    // The position in itens is both the button's id and the value stored, so reordering the list
    // changes what saved values mean. With nome "Tipo", the third item becomes "Tipo2" with id 2.
    botao->setObjectName(nome + QString::number(i));
    grupo->addButton(botao, i);
    coluna->addWidget(botao);
  }
  coluna->addStretch(1);
  // idClicked is not emitted by setChecked, so SelecionarOpcao can show a value without applying
  // it.
  connect(grupo, &QButtonGroup::idClicked, this, [this] { PedirAplicar(); });
  *caixa = grupoCaixa;
  return grupo;
}

QLabel* TPaginaComponentes::Linha(const QString& legenda, QWidget* controle, const QString& nomeControle) {
  // A widget accepts a single layout. A page that installs its own must not add rows through here,
  // and that includes LinhaInteira and NovoMemo, which call this method.
  if (!formulario_) {
    formulario_ = new QFormLayout(this);
    formulario_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  }
  if (legenda.isEmpty()) {
    formulario_->addRow(controle);
    return nullptr;
  }
  QLabel* rotulo = Rotulo(QStringLiteral("Label") + SemPrefixo(nomeControle), legenda);
  rotulo->setBuddy(controle);
  formulario_->addRow(rotulo, controle);
  return rotulo;
}

quint8 TPaginaComponentes::Indice(const QComboBox* combo, quint8 armazenado) {
  // When Selecionar found no entry for a stored value the index is -1, and returning armazenado
  // lets that value survive an apply. The cast keeps 8 bits, so indexes must stay below 256.
  return combo->currentIndex() < 0 ? armazenado : quint8(combo->currentIndex());
}

void TPaginaComponentes::Selecionar(QComboBox* combo, int indice) {
  combo->setCurrentIndex(indice >= 0 && indice < combo->count() ? indice : -1);
}

void TPaginaComponentes::SelecionarOpcao(QButtonGroup* grupo, int valor) {
  QAbstractButton* botao = grupo->button(valor);
  // With three buttons, a value of 7 checks button 0, and OpcaoMarcada then reads 0. A group
  // without a button 0 is left as it is.
  if (!botao) botao = grupo->button(0);
  if (botao) botao->setChecked(true);
}

int TPaginaComponentes::OpcaoMarcada(const QButtonGroup* grupo, int padrao) {
  // checkedId is -1 when nothing is checked; the ids given by GrupoOpcoes start at 0, so a
  // negative one can only mean that.
  const int id = grupo->checkedId();
  return id < 0 ? padrao : id;
}

void TPaginaComponentes::HabilitarOpcao(QButtonGroup* grupo, int valor, bool habilitado) {
  // A value without a button gives null and is ignored.
  if (QAbstractButton* botao = grupo->button(valor)) botao->setEnabled(habilitado);
}
