// The "&Geral" and "&Dados" pages of the component properties window.
#include "designer/propriedades/paginas/PaginasGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "designer/comum/ControlesListas.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/EstatisticaMemo.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/linguagem/CondicoesProjeto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/componentes/PaginasComponente.h"

namespace {
// The texts shown here wrap at the memo's width.
QPlainTextEdit* MemoLeitura(const char* nome) {
  // The text is for reading only: the Aplicar methods of the pages using this memo do not read it
  // back.
  QPlainTextEdit* m = FuncNovoMemo(QLatin1String(nome));
  m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m->setReadOnly(true);
  return m;
}

// A stored text split into the lines it shows: "^" breaks a line, "¤"
// stands for a "^" of the text.
QString LinhasTexto(const QString& texto) {
  // The split has to come before the replacement, or a restored "^" would break the line too.
  // "a^b¤c" gives the two lines "a" and "b^c".
  QStringList linhas = texto.split(u'^');
  for (QString& l : linhas) l.replace(QChar(u'¤'), QLatin1Char('^'));
  return linhas.join(u'\n');
}
}  // namespace

TPaginaGeral::TPaginaGeral() : TPaginaComponentes(QStringLiteral("&Geral"), 0) {
  ComboBoxOcultarComponente =
      Combo("ComboBoxOcultarComponente", FuncItens({"Não", "Imprimir", "Imprimir e Operar"}));
  CheckBoxOcultarCndAtv = Caixa("CheckBoxOcultarCndAtv", "Executar Condições Lógicas do Ocultar Componente");
  EditOcultarCndLst = Edit("EditOcultarCndLst");
  EditOcultarCndRes = Edit("EditOcultarCndRes");
  EditOcultarCndRes->setReadOnly(true);
  // The label is a widget of its own so that Preencher can hide it together with its combo.
  LabelRegiaoCorte = new QLabel(QStringLiteral("Região de Corte"));
  ComboBoxRegiaoCorte = Combo("ComboBoxRegiaoCorte");
  MemoDetalhesComponente = MemoLeitura("MemoDetalhesComponente");
  auto* f = new QFormLayout(this);
  f->addRow(QStringLiteral("Ocultar Componente"), ComboBoxOcultarComponente);
  f->addRow(CheckBoxOcultarCndAtv);
  f->addRow(EditOcultarCndLst);
  f->addRow(EditOcultarCndRes);
  f->addRow(LabelRegiaoCorte, ComboBoxRegiaoCorte);
  f->addRow(MemoDetalhesComponente);
}

// Shows the hiding options, tests the hiding condition at once and describes the component. Which
// controls are visible depends on the component's kind, which are enabled on the stored hiding
// choice.
void TPaginaGeral::Preencher(const TContextoPagina& ctx) {
  const TPropriedadesComponente& c = Componente(ctx);
  // Named blockers last until the method returns, so setting these two controls does not pass for
  // a user's change.
  const QSignalBlocker b1(ComboBoxOcultarComponente), b2(CheckBoxOcultarCndAtv);
  // A stored value above 2 shows as the last entry, and the next Aplicar would store it as 2.
  ComboBoxOcultarComponente->setCurrentIndex(std::min<int>(c.OcultarImpressao, 2));
  CheckBoxOcultarCndAtv->setChecked(c.OcultarCndAtv);
  EditOcultarCndLst->setText(c.OcultarCndLst);
  // A text region is never hidden: it only shapes other texts.
  const bool comCondicao = c.Tipo != TipoComponenteRegiao;
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxOcultarCndAtv, EditOcultarCndLst, EditOcultarCndRes})
    w->setVisible(comCondicao);
  // The condition needs both switches: with OcultarImpressao at 1 and OcultarCndAtv off, the check
  // box can be clicked but the condition cannot be typed.
  CheckBoxOcultarCndAtv->setEnabled(c.OcultarImpressao != 0);
  EditOcultarCndLst->setEnabled(c.OcultarImpressao != 0 && c.OcultarCndAtv);
  ProcCorOkErroEdit(EditOcultarCndLst, !c.OcultarCndLst.trimmed().isEmpty());
  QString mensagem;
  bool erro = false;
  // The condition is evaluated on each fill, even when switched off. mensagem and erro are filled
  // by the call and used just below.
  const bool verdade = FuncAvaliarCondicoesProjeto(c.OcultarCndLst, mensagem, erro);
  EditOcultarCndRes->setText(mensagem);
  // An error takes precedence over the result: red for an error, lime for true, yellow for false.
  ProcPintarControle(EditOcultarCndRes, erro ? CorEstado::Vermelho : verdade ? CorEstado::Lima : CorEstado::Amarelo);

  // This range test relies on the numeric order of the kind constants, so a kind numbered between
  // these two gets the cut region as well.
  const bool regiao = c.Tipo >= TipoComponenteGrupo && c.Tipo <= TipoComponenteCodigoBarras;
  LabelRegiaoCorte->setVisible(regiao);
  ComboBoxRegiaoCorte->setVisible(regiao);
  // Filled even when hidden, because Aplicar reads this combo for every kind of component.
  ProcListarComponentesAnteriores(ComboBoxRegiaoCorte, c.ComponenteLimitador, true, 0, false);

  // Number of the side's last component, shown as the total: component 2 on a side ending at 5
  // reads "2 de 5".
  const int final = Projeto.Lados[ctx.Lado].ComponenteFinal;
  const QString tipo = c.Tipo == TipoComponenteBase ? FuncNomeMidia() : FuncNomeTipoComponente(c.Tipo);
  MemoDetalhesComponente->setPlainText(QStringLiteral("Tipo  do Componente: %1\nOrdem de Montagem:   %2 de %3")
                                           .arg(tipo)
                                           .arg(ctx.Componente)
                                           .arg(final));
}

// Stores the hiding choice, its condition without outer blanks and the cut region. The evaluated
// result and the details are only shown.
void TPaginaGeral::Aplicar(const TContextoPagina& ctx) {
  TPropriedadesComponente& c = Componente(ctx);
  // No selection gives -1, which becomes 0, "Não", instead of wrapping to 255 in the cast.
  c.OcultarImpressao = quint8(std::max(ComboBoxOcultarComponente->currentIndex(), 0));
  c.OcultarCndAtv = CheckBoxOcultarCndAtv->isChecked();
  c.OcultarCndLst = EditOcultarCndLst->text().trimmed();
  c.ComponenteLimitador = FuncTextoOrigem(ComboBoxRegiaoCorte);
}

TPaginaDados::TPaginaDados() : TPaginaComponentes(QStringLiteral("&Dados"), PaginaDados) {
  // The position in this list is the stored type number: Preencher uses TipoDados as an index and
  // Aplicar stores the index, so the order of the list must not change.
  QStringList tipos;
  ProcListarTiposCampo(tipos);
  ComboBoxTipoDados = Combo("ComboBoxTipoDados", tipos);
  // A bound name that is no longer listed stays shown (red) instead of
  // being lost at the next apply.
  ComboBoxCampoDados = Combo("ComboBoxCampoDados", {}, true);
  MemoDadosDetalhes = MemoLeitura("MemoDadosDetalhes");
  StatusBarDadosDetalhes = Rotulo("StatusBarDadosDetalhes", QString());
  ButtonExibirCamposVariaveis = Botao("ButtonExibirCamposVariaveis", "Exibir Campos e Variáveis");
  auto* f = new QFormLayout(this);
  f->addRow(QStringLiteral("Tipo de Dados"), ComboBoxTipoDados);
  f->addRow(QStringLiteral("Campo ou Variável"), ComboBoxCampoDados);
  f->addRow(ButtonExibirCamposVariaveis);
  f->addRow(MemoDadosDetalhes);
  f->addRow(StatusBarDadosDetalhes);
}

// Loads the data binding. The type decides whether the field combo gets a list of names or only
// the "no" entry.
void TPaginaDados::Preencher(const TContextoPagina& ctx) {
  const TPropriedadesComponente& c = Componente(ctx);
  const QSignalBlocker b1(ComboBoxTipoDados), b2(ComboBoxCampoDados);
  ComboBoxTipoDados->setCurrentIndex(std::min<int>(c.TipoDados, ComboBoxTipoDados->count() - 1));
  // A copy is handed to the listing, so the component's binding changes only in Aplicar.
  QString campo = c.Campo;
  // The types from TipoCampoDados to TipoCampoSmartCard have a field list, and the cast below
  // relies on TipoListaCampos using the same numbers.
  if (c.TipoDados >= TipoCampoDados && c.TipoDados <= TipoCampoSmartCard) {
    ProcListarCamposCombo(ComboBoxCampoDados, campo, false, true, TipoListaCampos(c.TipoDados));
  } else {
    ComboBoxCampoDados->clear();
    ComboBoxCampoDados->addItem(FuncTextoNao());
    // Returns the combo to the window colour, as the red of an unlisted name from an earlier fill
    // could otherwise remain.
    ProcPintarControle(ComboBoxCampoDados, CorEstado::Janela);
  }
  ComboBoxCampoDados->setEnabled(c.TipoDados != TipoFixoMesclado);
  MemoDadosDetalhes->setPlainText(LinhasTexto(c.ConteudoExibido));
  ProcEstatisticaMemo(MemoDadosDetalhes, StatusBarDadosDetalhes, true);
}

// Stores the type and the name as they stand in the two combos. The memo shows content computed
// elsewhere and is not stored.
void TPaginaDados::Aplicar(const TContextoPagina& ctx) {
  TPropriedadesComponente& c = Componente(ctx);
  c.TipoDados = quint8(std::max(ComboBoxTipoDados->currentIndex(), 0));
  c.Campo = FuncTextoOrigem(ComboBoxCampoDados);
}

// The caller receives each new page and has to give it an owner.
TPaginaComponentes* CriarPaginaGeral() { return new TPaginaGeral; }
TPaginaComponentes* CriarPaginaDados() { return new TPaginaDados; }
