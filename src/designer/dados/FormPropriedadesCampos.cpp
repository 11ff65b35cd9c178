/*
 * Edits the data fields of the open project: a name list on the left, the selected field's
 * settings on tabbed pages, and a live simulation of its chain of edit functions.
 * ProcAtualizarPropriedadesCampos rebuilds the name list and settles campo_, PreencherCampo copies
 * that field into the controls, and ProcAtualizarFuncoesEdicao settles funcao_ and reruns the
 * chain. The selection is held as a name and a function number, and the field is looked up again
 * when needed. Filling the controls raises signals of its own, so the list and tab handlers do
 * nothing while FlagAplicarNao is not zero.
 */
#include "designer/dados/FormPropriedadesCampos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "designer/comum/BotoesDialogo.h"
#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/ComandosPorNome.h"
#include "designer/dados/ImportarCamposDados.h"
#include "designer/janelas/DialogoPropriedades.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/Predicados.h"
#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/IniFile.h"
#include "production/dados/EdicaoCampo.h"

TFormPropriedadesCampos::TFormPropriedadesCampos(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormPropriedadesCampos"), QStringLiteral("Propriedades dos Campos de Dados"),
                        pai) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  ListBoxCamposCampo = new QListWidget;
  ListBoxCamposCampo->setObjectName(QStringLiteral("ListBoxCamposCampo"));
  ButtonIncluir = new QPushButton(QStringLiteral("&Incluir"));
  ButtonRenomear = new QPushButton(QStringLiteral("&Renomear"));
  ButtonExcluir = new QPushButton(QStringLiteral("&Excluir"));
  auto* lista = new QVBoxLayout;
  lista->addWidget(ListBoxCamposCampo, 1);
  ButtonAssistenteCamposDados = new QPushButton(QStringLiteral("Assistente de Campos de Dados"));
  ButtonImportarCamposDados1 = new QPushButton(QStringLiteral("Importar Campos de Dados"));
  for (QPushButton* b : {ButtonIncluir, ButtonRenomear, ButtonExcluir, ButtonAssistenteCamposDados,
                         ButtonImportarCamposDados1})
    lista->addWidget(b);

  PageControlCampos = new QTabWidget;
  PageControlCampos->setObjectName(QStringLiteral("PageControlCampos"));
  PageControlCampos->addTab(PaginaGeral(), QStringLiteral("&Geral"));
  PageControlCampos->addTab(PaginaEdicao(), QStringLiteral("E&dição de Conteúdo"));
  PageControlCampos->addTab(PaginaDigitacao(), QStringLiteral("Digitação e &Gravação"));
  PageControlCampos->addTab(PaginaCaptura(), QStringLiteral("Captura de I&magens"));
  PageControlCampos->addTab(PaginaComando(), QStringLiteral("Comando"));
  auto* corpo = new QHBoxLayout;
  corpo->addLayout(lista, 1);
  corpo->addWidget(PageControlCampos, 3);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(corpo, 1);
  layout->addWidget(FuncCriarBotoesDialogo(ButtonOk, ButtonCancelar, ButtonAplicar));
  StatusBarCampos = new QLabel;
  StatusBarCampos->setObjectName(QStringLiteral("StatusBarCampos"));
  StatusBarCampos->setFrameShape(QFrame::Panel);
  StatusBarCampos->setFrameShadow(QFrame::Sunken);
  layout->addWidget(StatusBarCampos);
  resize(820, 560);
  // This has to follow the layouts: LigarEventos finds the check boxes and combos with
  // findChildren, which sees a widget once it has this window as an ancestor. The first filling
  // comes last, when all the controls it writes to exist. The empty name makes it select the first
  // field of the sorted list.
  LigarEventos();
  ProcAtualizarPropriedadesCampos(QString());
}

TFormPropriedadesCampos::~TFormPropriedadesCampos() { ProcDesligarControlesJanela(this); }

QWidget* TFormPropriedadesCampos::PaginaGeral() {
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  ComboBoxCamposColarCampo = FuncNovoCombo("ComboBoxCamposColarCampo", {}, true);
  QStringList ordens;
  // The entries run from 0 to 500 without a gap, so an entry's index equals its number.
  // PreencherCampo relies on this when it passes the field's order as an index.
  for (int i = 0; i <= 500; ++i) ordens << QString::number(i);
  ComboBoxCamposOrdem = FuncNovoCombo("ComboBoxCamposOrdem", ordens);
  EditCamposPosicao = FuncNovoEdit("EditCamposPosicao");
  EditCamposTamanho = FuncNovoEdit("EditCamposTamanho");
  EditCamposFinal = FuncNovoEdit("EditCamposFinal");
  // The end is worked out from position and size in PreencherCampo, so it is shown but not typed.
  EditCamposFinal->setReadOnly(true);
  LabelCamposOrdem = new QLabel(QStringLiteral("Variável"));
  LabelCamposPosicao = new QLabel(QStringLiteral("Posição"));
  LabelCamposTamanho = new QLabel(QStringLiteral("Tamanho"));
  LabelCamposFinal = new QLabel(QStringLiteral("Final"));
  CheckBoxExeFunEdc = FuncNovoCheckBox("CheckBoxExeFunEdc", QStringLiteral("Executar Edição de Conteúdo"));
  CheckBoxCaptura = FuncNovoCheckBox("CheckBoxCaptura", QStringLiteral("Executar Captura de Imagens"));
  CheckBoxDigGrvExe = FuncNovoCheckBox("CheckBoxDigGrvExe", QStringLiteral("Executar Digitação e Gravação"));
  CheckBoxNaoVldTab = FuncNovoCheckBox("CheckBoxNaoVldTab", QStringLiteral("Não Exibir em \"Erros do Projeto\""));
  f->addRow(QStringLiteral("Colar do Campo"), ComboBoxCamposColarCampo);
  f->addRow(LabelCamposOrdem, ComboBoxCamposOrdem);
  f->addRow(LabelCamposPosicao, EditCamposPosicao);
  f->addRow(LabelCamposTamanho, EditCamposTamanho);
  f->addRow(LabelCamposFinal, EditCamposFinal);
  for (QCheckBox* c : {CheckBoxExeFunEdc, CheckBoxCaptura, CheckBoxDigGrvExe, CheckBoxNaoVldTab}) f->addRow(c);
  return pagina;
}

QWidget* TFormPropriedadesCampos::PaginaEdicao() {
  auto* pagina = new QWidget;
  auto* g = new QGridLayout(pagina);
  EditSimulaConteudoIni = FuncNovoEdit("EditSimulaConteudoIni");
  CheckBoxNaoEdtVaz = FuncNovoCheckBox("CheckBoxNaoEdtVaz", QStringLiteral("Vazio"));
  CheckBoxNaoEdtZer = FuncNovoCheckBox("CheckBoxNaoEdtZer", QStringLiteral("Zeros"));
  ListBoxEdicaoFuncoes = new QListWidget;
  ListBoxEdicaoFuncoes->setObjectName(QStringLiteral("ListBoxEdicaoFuncoes"));
  ListBoxSimulaFuncoes = new QListWidget;
  ListBoxSimulaFuncoes->setObjectName(QStringLiteral("ListBoxSimulaFuncoes"));
  ButtonEdicaoIncluir = new QPushButton(QStringLiteral("Incluir Função"));
  ButtonEdicaoExcluir = new QPushButton(QStringLiteral("Excluir Função"));
  BitBtnEdicaoAntes = new QPushButton(QStringLiteral("Mover ▲"));
  BitBtnEdicaoDepois = new QPushButton(QStringLiteral("Mover ▼"));
  LabelSimulacao = new QLabel;
  LabelSimulacao->setObjectName(QStringLiteral("LabelSimulacao"));
  auto* sempreVazio = new QHBoxLayout;
  sempreVazio->addWidget(new QLabel(QStringLiteral("Sempre Vazio Quando ->")));
  sempreVazio->addWidget(CheckBoxNaoEdtVaz);
  sempreVazio->addWidget(CheckBoxNaoEdtZer);
  sempreVazio->addStretch();
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {ButtonEdicaoIncluir, ButtonEdicaoExcluir, BitBtnEdicaoAntes, BitBtnEdicaoDepois})
    botoes->addWidget(b);
  PageControlEdicao = new QTabWidget;
  PageControlEdicao->setObjectName(QStringLiteral("PageControlEdicao"));
  PageControlEdicao->addTab(PaginaParametros(), QStringLiteral("Parâmetros"));
  PageControlEdicao->addTab(PaginaRastreamento(), QStringLiteral("Rastreamento"));
  g->addWidget(new QLabel(QStringLiteral("Conteúdo Inicial")), 0, 0);
  g->addWidget(EditSimulaConteudoIni, 0, 1);
  g->addLayout(sempreVazio, 1, 0, 1, 2);
  // The two lists stand side by side and get one line per function in the same order, so equal
  // rows speak of the same function.
  g->addWidget(ListBoxEdicaoFuncoes, 2, 0);
  g->addWidget(ListBoxSimulaFuncoes, 2, 1);
  g->addLayout(botoes, 3, 0, 1, 2);
  g->addWidget(LabelSimulacao, 4, 0, 1, 2);
  g->addWidget(PageControlEdicao, 5, 0, 1, 2);
  return pagina;
}

void TFormPropriedadesCampos::LigarEventos() {
  const auto aplicar = [this] { AplicarSeLivre(); };
  connect(ButtonOk, &QPushButton::clicked, this, &TFormPropriedadesCampos::ButtonOkClick);
  connect(ButtonCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(ButtonAplicar, &QPushButton::clicked, this, aplicar);
  connect(ButtonIncluir, &QPushButton::clicked, this, &TFormPropriedadesCampos::ButtonIncluirClick);
  connect(ButtonExcluir, &QPushButton::clicked, this, &TFormPropriedadesCampos::ButtonExcluirClick);
  connect(ButtonRenomear, &QPushButton::clicked, this, &TFormPropriedadesCampos::ButtonRenomearClick);
  connect(ButtonAssistenteCamposDados, &QPushButton::clicked, this,
          [] { FuncExecutarAcaoPrincipal(QStringLiteral("ActionAssistenteCamposDados")); });
  connect(ButtonImportarCamposDados1, &QPushButton::clicked, this, [] { ActionImportarCamposDadosExecute(); });
  connect(ButtonEdicaoIncluir, &QPushButton::clicked, this, &TFormPropriedadesCampos::ButtonEdicaoIncluirClick);
  connect(ButtonEdicaoExcluir, &QPushButton::clicked, this, &TFormPropriedadesCampos::ButtonEdicaoExcluirClick);
  connect(BitBtnEdicaoAntes, &QPushButton::clicked, this, [this] { MoverFuncao(-1); });
  connect(BitBtnEdicaoDepois, &QPushButton::clicked, this, [this] { MoverFuncao(1); });
  // The name is empty when the list is cleared. The refill also changes the current item itself,
  // and without the flag test it would be started again from inside its own run.
  connect(ListBoxCamposCampo, &QListWidget::currentTextChanged, this, [this](const QString& nome) {
    if (FlagAplicarNao == 0 && !nome.isEmpty()) ProcAtualizarPropriedadesCampos(nome);
  });
  for (QListWidget* l : {ListBoxEdicaoFuncoes, ListBoxSimulaFuncoes})
    connect(l, &QListWidget::currentRowChanged, this, [this](int linha) {
      // Clearing a list gives row -1, which is no function. Rows count from 0 and functions from
      // 1, so a click on row 2 selects function 3; the refill then moves the other list to the
      // same row.
      if (FlagAplicarNao > 0 || Campo() == 0 || linha < 0) return;
      Projeto.Campos[Campo()].Edicao.FuncaoFinal > 0 ? ProcAtualizarFuncoesEdicao(linha + 1) : void();
    });
  // A double click moves the focus to the other list.
  connect(ListBoxEdicaoFuncoes, &QListWidget::itemDoubleClicked, ListBoxSimulaFuncoes,
          [this] { ListBoxSimulaFuncoes->setFocus(); });
  connect(ListBoxSimulaFuncoes, &QListWidget::itemDoubleClicked, ListBoxEdicaoFuncoes,
          [this] { ListBoxEdicaoFuncoes->setFocus(); });
  // clicked is raised by the user and not by setChecked, so filling the boxes does not apply
  // anything. The search covers the boxes of all the pages, and a box added to a page is wired
  // without a line here.
  for (QCheckBox* c : findChildren<QCheckBox*>()) connect(c, &QCheckBox::clicked, this, aplicar);
  for (QComboBox* c : findChildren<QComboBox*>()) {
    // The trace combo is kept out of this loop, so choosing an entry in it does not apply the
    // field.
    if (c == ComboBoxFunEdtRastreamento) continue;
    // activated, unlike currentIndexChanged, is not raised when the code sets the index. Editable
    // combos need the second connection as well, for text typed without picking an entry; the
    // others have no line edit and return null.
    connect(c, &QComboBox::activated, this, aplicar);
    if (c->lineEdit()) connect(c->lineEdit(), &QLineEdit::editingFinished, this, aplicar);
  }
  // editingFinished comes on Enter or when the focus leaves, so a half-typed number is not applied
  // at every key.
  for (QLineEdit* e : {EditCamposPosicao, EditCamposTamanho, EditSimulaConteudoIni})
    connect(e, &QLineEdit::editingFinished, this, aplicar);
  // A change of the content-editing pages refills them (the trace follows).
  connect(PageControlEdicao, &QTabWidget::currentChanged, this, [this] {
    if (FlagAplicarNao == 0) ProcAtualizarPropriedadesCampos(campo_);
  });
  LigarEventosPaginas();
}

void TFormPropriedadesCampos::Atualizar() { ProcAtualizarPropriedadesCampos(campo_); }

int TFormPropriedadesCampos::ExibirModal() {
  return FuncExibirModalDialogo(*this, [this] { ButtonOkClick(); });
}

void TFormPropriedadesCampos::hideEvent(QHideEvent* evento) {
  TJanelaLonga::hideEvent(evento);
  ProcAtualizarJanelas(true);
}

// The index is looked up by name at each call instead of being stored, so it follows the field if
// its place in the project changes. The callers treat 0 as "no field", as the fields count from 1.
int TFormPropriedadesCampos::Campo() const { return FuncIndiceCampo(campo_); }

QString TFormPropriedadesCampos::FuncCampoSelecionado() const {
  const QListWidgetItem* item = ListBoxCamposCampo->currentItem();
  return item ? item->text() : QString();
}

void TFormPropriedadesCampos::ProcAtualizarPropriedadesCampos(const QString& nome) {
  ++QtdAtualizacoes;
  // Without a project the controls keep what they had; the counter above has already gone up.
  if (!FuncProjetoAbertoOuNovo()) return;
  // The trava lives until the function returns, so it also spans PreencherCampo at the end.
  const TravaAplicar trava;
  const bool ha = Projeto.CampoFinal > 0;
  ProcLegendaBotaoOk(ButtonOk);
  ButtonIncluir->setEnabled(Projeto.CampoFinal < MaxCampos);
  // As the main window's import action: a column of the source that no
  // field has.
  ButtonImportarCamposDados1->setEnabled(FuncCamposDadosImportaveis());
  // These need a field to work on. With an empty project they are disabled, while ButtonIncluir
  // stays enabled as long as there is room for another field.
  for (QWidget* w : std::initializer_list<QWidget*>{ButtonRenomear, ButtonExcluir, ButtonAplicar, PageControlCampos})
    w->setEnabled(ha);
  // The display order is alphabetical and the project order is not, so a list row must not be used
  // as an index into Projeto.Campos.
  QStringList nomes;
  for (int i = 1; i <= Projeto.CampoFinal; ++i) nomes << Projeto.Campos[i].Nome;
  nomes.sort(Qt::CaseInsensitive);
  ListBoxCamposCampo->clear();
  ListBoxCamposCampo->addItems(nomes);
  const int k = FuncIndiceCampo(nome);
  // A known name is replaced by the project's own spelling, which the exact match below needs. An
  // unknown or empty name, for example after a deletion, falls back to the first sorted one; with
  // no fields value(0) gives an empty string.
  campo_ = k > 0 ? Projeto.Campos[k].Nome : nomes.value(0);
  const QList<QListWidgetItem*> achados = ListBoxCamposCampo->findItems(campo_, Qt::MatchExactly);
  if (!achados.isEmpty()) ListBoxCamposCampo->setCurrentItem(achados.first());
  // The list status: "2 de 7 - Campos de Dados".
  const int posicao = ListBoxCamposCampo->currentRow() + 1;
  // With nothing selected currentRow is -1 and posicao 0, so the "x de " part is dropped: an empty
  // project reads "0 - Campos de Dados".
  StatusBarCampos->setText((posicao > 0 ? QStringLiteral("%1 de ").arg(posicao) : QString()) +
                           QStringLiteral("%1 - Campos de Dados").arg(ListBoxCamposCampo->count()));
  PreencherCampo();
}

void TFormPropriedadesCampos::PreencherCampo() {
  const int k = Campo();
  // With no field the function lists are still emptied, and the other controls keep their old
  // contents on pages that the caller has disabled.
  if (k == 0) {
    ProcAtualizarFuncoesEdicao(0);
    return;
  }
  TPropriedadesCampo& c = Projeto.Campos[k];
  QStringList outros{QStringLiteral("<Não>")};
  for (int i = 1; i <= Projeto.CampoFinal; ++i) outros << Projeto.Campos[i].Nome;
  // "<Não>" is sorted along with the names, so its row is not fixed. The choice is therefore set
  // as text, which can also show a source name that no longer exists; the colour call after it
  // tests for that case.
  outros.sort(Qt::CaseInsensitive);
  ComboBoxCamposColarCampo->clear();
  ComboBoxCamposColarCampo->addItems(outros);
  ComboBoxCamposColarCampo->setEditText(FuncTextoVazio(c.CopiarDe) ? QStringLiteral("<Não>") : c.CopiarDe);
  ProcCorOkErroCombo(ComboBoxCamposColarCampo, FuncTextoVazio(c.CopiarDe) || FuncIndiceCampo(c.CopiarDe) > 0);
  const bool copia = !FuncTextoVazio(c.CopiarDe), colunado = FuncDadosTextoColunado();
  // An order outside the combo is shown as its nearest end: 700 appears as 500, and -3 as 0.
  ComboBoxCamposOrdem->setCurrentIndex(std::clamp<int>(c.Ordem, 0, 500));
  EditCamposPosicao->setText(QString::number(c.Posicao));
  EditCamposTamanho->setText(QString::number(c.Tamanho));
  // The end is inclusive: position 11 with size 5 covers 11 to 15. With both at 0 the sum would be
  // -1, which is shown as 0.
  EditCamposFinal->setText(QString::number(std::max(0, c.Posicao + c.Tamanho - 1)));
  for (QWidget* w : std::initializer_list<QWidget*>{LabelCamposPosicao, EditCamposPosicao, LabelCamposTamanho,
                                                    EditCamposTamanho, LabelCamposFinal, EditCamposFinal})
    w->setVisible(colunado);
  // A source in columns shows position, size and end; other sources show the order number in their
  // place. The two groups are never visible together.
  LabelCamposOrdem->setVisible(!colunado);
  ComboBoxCamposOrdem->setVisible(!colunado);
  // A field that copies another has its order, position and size locked. The order further needs a
  // source whose order is set by hand.
  ComboBoxCamposOrdem->setEnabled(!copia && FuncDadosTextoOrdemManual());
  EditCamposPosicao->setEnabled(!copia);
  EditCamposTamanho->setEnabled(!copia);
  // For these three numbers 0 means not filled in and gets the error colour, even for controls
  // that are hidden or locked at the moment.
  ProcCorOkErroCombo(ComboBoxCamposOrdem, c.Ordem != 0);
  ProcCorOkErroEdit(EditCamposPosicao, c.Posicao != 0);
  ProcCorOkErroEdit(EditCamposTamanho, c.Tamanho != 0);
  CheckBoxExeFunEdc->setChecked(c.ExeFunEdc);
  CheckBoxCaptura->setChecked(c.Imagem.Captura);
  CheckBoxDigGrvExe->setChecked(c.DigGrvExe);
  CheckBoxDigGrvExe->setEnabled(!copia && FuncDadosArquivoTexto());
  CheckBoxNaoVldTab->setChecked(c.NaoVldTab);
  CheckBoxNaoVldTab->setEnabled(!copia);
  PreencherPaginas(c);
  EditSimulaConteudoIni->setText(c.Edicao.ConteudoInicial);
  CheckBoxNaoEdtVaz->setChecked(c.Edicao.NaoEdtVaz);
  CheckBoxNaoEdtZer->setChecked(c.Edicao.NaoEdtZer);
  CheckBoxNaoEdtVaz->setEnabled(c.Edicao.FuncaoFinal > 0);
  CheckBoxNaoEdtZer->setEnabled(c.Edicao.FuncaoFinal > 0);
  // The colours come after all the setChecked calls, including those for the other pages, so that
  // they match the states just loaded.
  for (QCheckBox* caixa : findChildren<QCheckBox*>()) ProcCorMarcadaCheckBox(caixa);
  // The function number is carried over from the field shown before and is brought into this
  // field's range by the call.
  ProcAtualizarFuncoesEdicao(funcao_);
}

// The chain runs in order on the sample: each line of the simulation list
// shows what that function gives.
void TFormPropriedadesCampos::ProcAtualizarFuncoesEdicao(int selecionada) {
  // A row change calls this function directly, without passing through
  // ProcAtualizarPropriedadesCampos, so it takes its own trava before clearing the lists.
  const TravaAplicar trava;
  ListBoxEdicaoFuncoes->clear();
  ListBoxSimulaFuncoes->clear();
  const int k = Campo();
  // The stored count is limited to MaxFuncoesEdicao, which bounds the loop below and the indexes
  // it uses in Funcoes.
  const int qtd = k > 0 ? std::clamp<int>(Projeto.Campos[k].Edicao.FuncaoFinal, 0, MaxFuncoesEdicao) : 0;
  // With 3 functions, 0 becomes 1 and 5 becomes 3, so a selection past the end lands on the last
  // one. The test for 0 must come first, because std::clamp is undefined when its lower bound is
  // above the upper.
  funcao_ = qtd == 0 ? 0 : std::clamp(selecionada, 1, qtd);
  const QString amostra = k > 0 ? Projeto.Campos[k].Edicao.ConteudoInicial : QString();
  QString valor = amostra;
  for (int n = 1; n <= qtd; ++n) {
    const TEdicaoConteudo& e = Projeto.Campos[k].Edicao;
    // Numbers are padded to two digits, so function 7 reads "07".
    const QString posicao = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    ListBoxEdicaoFuncoes->addItem(QStringLiteral("%1 : %2").arg(posicao, FuncNomeFuncaoEdicao(e.Funcoes[n].TipoFuncao)));
    // The result goes back into valor, so function 2 works on what function 1 gave and not on the
    // sample. After the loop valor holds the edited content; with no functions it is still the
    // sample.
    valor = FuncAplicarEdicaoCampo(e, n, valor);
    ListBoxSimulaFuncoes->addItem(QStringLiteral("%1 : \"%2\" (%3 caracteres)").arg(posicao, valor).arg(valor.size()));
  }
  if (funcao_ > 0) {
    ListBoxEdicaoFuncoes->setCurrentRow(funcao_ - 1);
    ListBoxSimulaFuncoes->setCurrentRow(funcao_ - 1);
  }
  for (QListWidget* l : {ListBoxEdicaoFuncoes, ListBoxSimulaFuncoes}) ProcPintarControle(l, qtd > 0 ? CorEstado::Lima : CorEstado::Vermelho);
  ButtonEdicaoIncluir->setEnabled(k > 0 && qtd < MaxFuncoesEdicao);
  ButtonEdicaoExcluir->setEnabled(qtd > 0);
  // Moving up needs a function before the selected one and moving down needs one after it. With 3
  // functions and the last selected, up is enabled and down is not.
  BitBtnEdicaoAntes->setEnabled(funcao_ > 1);
  BitBtnEdicaoDepois->setEnabled(funcao_ > 0 && funcao_ < qtd);
  LabelSimulacao->setText(QStringLiteral("Conteúdo Original (%1 caracteres) -> Conteúdo Editado (%2 caracteres)")
                              .arg(amostra.size())
                              .arg(valor.size()));
  // The parameters are shown last, once funcao_ has its final value for the new lists.
  ProcExibirParametros();
}
