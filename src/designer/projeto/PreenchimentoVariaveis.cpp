// Filling "Propriedades das Variáveis do Projeto" and applying it; including,
// deleting and renaming variables.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <optional>

#include "designer/comum/CoresControles.h"
#include "designer/comum/EstatisticaMemo.h"
#include "designer/comum/PerguntaTexto.h"
#include "designer/comum/VinculosControles.h"
#include "designer/projeto/FormPropriedadesVariaveis.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/ConteudoVarPrj.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/VariaveisProjeto.h"

namespace {

const QString TituloNome = QStringLiteral("Nome da Variável do Projeto");

// Keeps the count usable as a loop bound: -1 gives 0 and anything above MaxVarPrj gives MaxVarPrj.
// Variables are numbered from 1, so valid indexes run from 1 to this count.
int QtdVarPrj() { return std::clamp<int>(Projeto.VarPrjFinal, 0, MaxVarPrj); }

// An index past the end selects the last item: 7 in a list of three selects index 2. The list
// needs at least one item, since the clamp's upper bound may not fall below 0.
void Selecionar(QComboBox* c, int i) { c->setCurrentIndex(std::clamp(i, 0, c->count() - 1)); }

// The variable's plain fields. The print-dialog box and the typing order are
// filled with them but applied apart: another variable that had them loses
// them.
using F = TFormPropriedadesVariaveis;

// One table drives PreencherVariavel and AplicarControles, so a field added here is both shown and
// written back.
const TabelaVinculos<F, TVarPrj>& VinculosVariavel() {
  static const TabelaVinculos<F, TVarPrj> t = {
      {&F::ComboBoxTipoClasse, &TVarPrj::TipoClasse},
      {&F::EditConteudoAtual, &TVarPrj::ConteudoAtual},
      {&F::ComboBoxConteudoEstilo, &TVarPrj::ConteudoEstilo},
      {&F::CheckBoxDigitarAntesImprimir, &TVarPrj::DigitarAntesImprimir},
      {&F::ComboBoxPrcsInicializacao, &TVarPrj::PrcsInicializacao},
      {&F::EditConteudoInicio, &TVarPrj::ConteudoInicio},
      {&F::ComboBoxPrcsIncremento, &TVarPrj::PrcsIncremento},
      {&F::EditConteudoIncremento, &TVarPrj::ConteudoIncremento},
      {&F::EditConteudoReutilizar, &TVarPrj::ConteudoReutilizar},
      {&F::EditConteudoLote, &TVarPrj::ConteudoLote},
      {&F::EditConteudoLimite, &TVarPrj::ConteudoLimite},
      {&F::EditConteudoBloco, &TVarPrj::ConteudoBloco},
      {&F::ComboBoxDigitoVerificador, &TVarPrj::DigitoVerificador},
      {&F::ComboBoxDigitoTratamento, &TVarPrj::DigitoTratamento},
      {&F::ComboBoxCmpCar, &TVarPrj::CmpCar},
      {&F::EditCmpTam, &TVarPrj::CmpTam},
      {&F::EditTamMin, &TVarPrj::TamMin},
      {&F::EditTamMax, &TVarPrj::TamMax},
      {&F::CheckBoxTamDig, &TVarPrj::TamDig},
      {&F::MemoVarPrjTabelaItens, &TVarPrj::TabelaItens},
  };
  return t;
}

void CorLista(QComboBox* c, bool ligado) { ProcCorOkErroCombo(c, ligado); }
void CorEdit(QLineEdit* e, bool preenchido) { ProcCorOkErroEdit(e, preenchido); }

}  // namespace

// The names in list order, as a copy; ButtonExcluirClick takes it before deleting, to find the
// neighbour to show next.
QStringList TFormPropriedadesVariaveis::Nomes() const {
  QStringList l;
  for (int i = 0; i < ListBoxVarPrjNome->count(); ++i) l << ListBoxVarPrjNome->item(i)->text();
  return l;
}

// Refills the list and picks the variable to show: the name given, else the row that was current,
// else the first. The result goes into atual_, which the apply, delete and rename methods work on.
void TFormPropriedadesVariaveis::ProcAtualizarPropriedadesVariaveis(const QString& nome) {
  if (!FuncProjetoAberto()) return;
  const TravaAplicar trava;
  QString escolhido = nome;
  // The current row's name must be read before clear(), which destroys the items. An index of 0
  // means no variable has that name.
  if (FuncIndiceVarPrj(escolhido) == 0 && ListBoxVarPrjNome->currentItem())
    escolhido = ListBoxVarPrjNome->currentItem()->text();
  ListBoxVarPrjNome->clear();
  for (int i = 1; i <= QtdVarPrj(); ++i) ListBoxVarPrjNome->addItem(Projeto.VarPrj[i].Nome);
  if (FuncIndiceVarPrj(escolhido) == 0 && ListBoxVarPrjNome->count() > 0) escolhido = ListBoxVarPrjNome->item(0)->text();
  // Stays 0 when the project has no variables; the buttons and pages below are then disabled and
  // nothing is filled.
  atual_ = FuncIndiceVarPrj(escolhido);
  for (int i = 0; i < ListBoxVarPrjNome->count(); ++i)
    if (FuncTextosIguais(ListBoxVarPrjNome->item(i)->text(), escolhido)) ListBoxVarPrjNome->setCurrentRow(i);

  const bool alguma = atual_ > 0;
  ButtonIncluir->setEnabled(QtdVarPrj() < MaxVarPrj);
  for (QWidget* w : std::initializer_list<QWidget*>{ButtonExcluir, ButtonRenomear, ButtonAplicar, PageControlVariaveis})
    w->setEnabled(alguma);
  // currentRow() counts from 0 and is -1 with nothing selected, so the third of five reads "3 de
  // 5" and an empty list "0 de 0".
  StatusBarVariaveis->setText(QStringLiteral("Variáveis do Projeto : %1 de %2")
                                  .arg(ListBoxVarPrjNome->currentRow() + 1)
                                  .arg(ListBoxVarPrjNome->count()));
  if (alguma) PreencherVariavel();
}

// Needs atual_ to be a valid index. The controls are filled first, then pages, rows and colours
// are set from the same record.
void TFormPropriedadesVariaveis::PreencherVariavel() {
  // Normalizing comes first, so that everything read through v below is already in its final form.
  ProcNormalizarRegistroVarPrj(atual_);
  const TVarPrj& v = Projeto.VarPrj[atual_];
  const bool digitavel = FuncVarPrjDigitavel(atual_);
  const bool inteiro = v.TipoClasse == TipoVarPrjInteiro;

  ProcPreencherControles(this, VinculosVariavel(), v);
  Selecionar(ComboBoxExibirCaixa, v.ExibirCaixa);
  Selecionar(ComboBoxDigitarIndividual, v.DigitarIndividual);
  ProcEstatisticaMemo(MemoVarPrjTabelaItens, StatusBarTabelaItens, false);

  // The tabs are addressed by position, so moving or inserting a page means changing these
  // numbers.
  PageControlVariaveis->setTabVisible(5, v.ConteudoEstilo != 0);
  PageControlVariaveis->setTabVisible(4, digitavel);
  LabelConteudoInicio->setVisible(v.PrcsInicializacao > 0);
  EditConteudoInicio->setVisible(v.PrcsInicializacao > 0);
  // Each box of the increment page goes with its label: the whole row.
  auto* incremento = static_cast<QFormLayout*>(EditConteudoIncremento->parentWidget()->layout());
  for (QLineEdit* e : {EditConteudoIncremento, EditConteudoReutilizar, EditConteudoLimite, EditConteudoLote,
                       EditConteudoBloco})
    incremento->setRowVisible(e, v.PrcsIncremento > 0);
  CheckBoxTamDig->setEnabled(v.TamMax > 0);
  CheckBoxDigitarAntesImprimir->setEnabled(v.ExibirCaixa > 0);
  // The style can be chosen only for a typeable variable, the same condition that shows tab 4.
  ComboBoxConteudoEstilo->setEnabled(digitavel);

  CorLista(ComboBoxPrcsInicializacao, v.PrcsInicializacao > 0);
  CorLista(ComboBoxPrcsIncremento, v.PrcsIncremento > 0);
  CorLista(ComboBoxExibirCaixa, v.ExibirCaixa > 0);
  CorLista(ComboBoxDigitarIndividual, v.DigitarIndividual > 0);
  // Coloured by whether the variable is typed in the box or individually, not by the style's own
  // value.
  CorLista(ComboBoxConteudoEstilo, v.ExibirCaixa > 0 || v.DigitarIndividual > 0);
  CorEdit(EditConteudoInicio, !v.ConteudoInicio.isEmpty());
  CorEdit(EditConteudoIncremento, v.ConteudoIncremento != 0);
  CorEdit(EditTamMin, v.TamMin > 0);
  CorEdit(EditTamMax, v.TamMax > 0);
  // For an integer the number counts, not the text: "000" converts to 0 and shows as unfilled,
  // while in any other class the same "000" is filled.
  CorEdit(EditConteudoAtual, inteiro ? v.ConteudoAtual.toLongLong() != 0 : !v.ConteudoAtual.isEmpty());
  ProcCorOkErroMemo(MemoVarPrjTabelaItens, !v.TabelaItens.trimmed().isEmpty());
}

bool TFormPropriedadesVariaveis::FuncAplicarPropriedadesVariaveis() {
  // atual_ is checked against the present count too, as it is an index kept since the last refill.
  if (FuncAplicarNao(true) || atual_ < 1 || atual_ > QtdVarPrj()) return false;
  {
    const TravaAplicar trava;
    // Takes the wanted box and order straight from the lists, because the table applied next does
    // not carry them.
    ProcTornarCaixaOrdemUnicas(atual_, ComboBoxExibirCaixa->currentIndex(), ComboBoxDigitarIndividual->currentIndex());
    AplicarControles();
  }
  // An empty name asks ReLerDados to keep the variable shown; the lock has already ended with the
  // block above.
  ReLerDados(QString());
  return true;
}

void TFormPropriedadesVariaveis::AplicarControles() {
  TVarPrj& v = Projeto.VarPrj[atual_];
  // A copy, since the apply below overwrites the field it is compared with.
  const QString antes = v.ConteudoAtual;
  ProcAplicarControles(this, VinculosVariavel(), v);
  // A value typed here is a value, not a step of the counter.
  if (v.ConteudoAtual != antes) v.ConteudoDefinido = true;
}

// The data are read again with every window refilled; this window keeps the
// variable shown.
void TFormPropriedadesVariaveis::ReLerDados(const QString& nome) {
  // The name is copied out before the data are restarted. A given name wins; with none given and
  // atual_ at 0 it stays empty, and the refill chooses.
  const QString mantido = nome.isEmpty() && atual_ > 0 ? Projeto.VarPrj[atual_].Nome : nome;
  ProcReiniciarDadosAtualizar();
  ProcAtualizarPropriedadesVariaveis(mantido);
}

void TFormPropriedadesVariaveis::ButtonIncluirClick() {
  if (FuncAplicarNao(true)) return;
  if (QtdVarPrj() >= MaxVarPrj) {
    ProcAviso(QStringLiteral("MÁXIMO INCLUÍDO ! (%1)").arg(MaxVarPrj));
    return;
  }
  QString nome;
  // A blank or already used name brings the question back; cancelling leaves with nothing changed.
  for (;;) {
    const std::optional<QString> r =
        FuncPerguntarTexto(QStringLiteral("Incluir Variável do Projeto"), TituloNome, QString());
    if (!r) return;
    nome = r->trimmed();
    if (!nome.isEmpty() && !FuncVarPrjExiste(nome)) break;
  }
  FuncIncluirVarPrj(nome);
  ProcProjetoAlterado(true);
  // Passing the new name makes the included variable the one shown.
  ReLerDados(nome);
}

void TFormPropriedadesVariaveis::ButtonExcluirClick() {
  if (FuncAplicarNao(true) || atual_ == 0) return;
  // Copied, because the deletion is done by name and the record must not be needed after it.
  const QString nome = Projeto.VarPrj[atual_].Nome;
  if (!FuncConfirmarExclusao(nome)) return;
  // The next in the list, the one before when the last went, the first when
  // fewer than two were listed.
  const QStringList antes = Nomes();
  const int linha = ListBoxVarPrjNome->currentRow();
  QString seguinte;
  // With A, B, C listed, deleting B shows C and deleting C shows B. With a single name, seguinte
  // stays empty.
  if (antes.size() >= 2) seguinte = linha + 1 < antes.size() ? antes[linha + 1] : antes[linha - 1];
  ProcExcluirVarPrj(nome);
  ListBoxVarPrjNome->clearSelection();
  // Leaves no current row, so the refill cannot fall back on the deleted name.
  ListBoxVarPrjNome->setCurrentItem(nullptr);
  ProcProjetoAlterado(true);
  ReLerDados(seguinte);
}

void TFormPropriedadesVariaveis::ButtonRenomearClick() {
  if (FuncAplicarNao(true) || atual_ == 0) return;
  const QString antigo = Projeto.VarPrj[atual_].Nome;
  QString novo;
  for (;;) {
    const std::optional<QString> r =
        FuncPerguntarTexto(QStringLiteral("Renomear Variável do Projeto"), TituloNome, antigo);
    if (!r) return;
    novo = FuncNomeVarPrjDigitado(*r);
    // An empty result asks again rather than cancelling; only closing the question does that.
    if (novo.isEmpty()) continue;
    // The same name, letter for letter, leaves before the project is marked as changed.
    if (novo == antigo) return;
    // Only the case changes: the name is the same variable's.
    if (FuncTextosIguais(novo, antigo) || !FuncVarPrjExiste(novo)) break;
  }
  ProcRenomearVarPrj(atual_, novo);
  ProcProjetoAlterado(true);
  // The old name no longer finds the variable, so the refill is given the new one.
  ReLerDados(novo);
}
