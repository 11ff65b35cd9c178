// The print dialog's apply: its controls into the project, with the
// questions and warnings of the options it turns on, the typed variables
// checked, the calibration saved, and a selection made stale by a changed
// SQL command given back.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

#include "designer/impressao/FormImprimir.h"
#include "designer/impressao/OpcoesImprimir.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Medidas.h"
#include "engine/projeto/ConteudoVarPrj.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/banco/ComandoImportacao.h"
#include "production/controle/SelecaoImpressao.h"
#include "production/impressao/CalibracaoImpressora.h"
#include "production/impressao/PrevisaoImprimir.h"
#include "production/impressao/SelecaoImprimir.h"

namespace {
// Calibration offsets are kept within this many millimetres either way.
constexpr double LimiteCalibracao = 99;

// Falls back to padrao when the trimmed text is not a whole number that fits an int, which
// includes an empty box.
int Numero(const QString& texto, int padrao) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok ? n : padrao;
}

// A box checked while its option was off asks first (No preselected); with
// no one to ask (the closing apply) the box is taken as it is.
bool Opcao(QCheckBox* caixa, bool valor, bool mensagens) {
  // Unchecking never asks. A refused question returns false, so the option stays off in the
  // project although its box is still checked until the dialog is refreshed.
  if (!caixa->isChecked()) return false;
  if (valor || !mensagens) return true;
  return FuncConfirmar(caixa->text() + QStringLiteral(" ?"), 1);
}

// The list must already hold its three items, because item() gives null past the end. Their order
// is the one Aplicar reads: Imp, Fre, Ver.
std::array<bool, 3> Marcados(const QListWidget* lista) {
  return {lista->item(0)->checkState() == Qt::Checked, lista->item(1)->checkState() == Qt::Checked,
          lista->item(2)->checkState() == Qt::Checked};
}

// Taken before and after an apply to see whether the command changed; with no database defined
// both are empty and compare equal.
QString ComandoSqlAtual() { return FuncBancoDadosDefinido() ? FuncComandoSql(true) : QString(); }
}  // namespace

// The check boxes and combos use signals that only the user's action raises, so filling them from
// code applies nothing. itemChanged and valueChanged also fire when code changes a value; for
// those, the FlagAplicarNao test in BotaoAplicar is what stops an apply.
void TFormImprimir::ConectarAplicacao() {
  for (QCheckBox* c : {CheckBoxPagCheias, CheckBoxCopDrvPrn, CheckBoxImpNumPos, CheckBoxImpMldPos, CheckBoxImpMldDrv,
                       CheckBoxExbLogCab, CheckBoxOffIncVar, CheckBoxOffPerLad, CheckBoxTecEntImp})
    connect(c, &QCheckBox::clicked, this, &TFormImprimir::BotaoAplicar);
  for (QListWidget* l : {CheckListBoxExibirCfgImp, CheckListBoxExibirOpcImp})
    connect(l, &QListWidget::itemChanged, this, &TFormImprimir::BotaoAplicar);
  for (QLineEdit* e : {EditVezesPerfil, EditQuebraSpool, EditCbrFreEsq, EditCbrFreTop, EditCbrVerEsq, EditCbrVerTop})
    connect(e, &QLineEdit::editingFinished, this, &TFormImprimir::BotaoAplicar);
  const std::pair<QSpinBox*, QLineEdit*> contadores[] = {{UpDownVezesPerfil, EditVezesPerfil},
                                                          {UpDownQuebraSpool, EditQuebraSpool}};
  for (const auto& [upDown, edit] : contadores)
    connect(upDown, &QSpinBox::valueChanged, this, [this, e = edit](int valor) {
      // setText does not raise editingFinished, so the apply has to be called here.
      e->setText(QString::number(valor));
      BotaoAplicar();
    });
  // A calibration up-down rests at 0 and steps its box by 1 mm either way.
  const QLineEdit* edits[] = {EditCbrFreEsq, EditCbrFreTop, EditCbrVerEsq, EditCbrVerTop};
  for (int i = 0; i < 4; ++i) {
    QSpinBox* upDown = UpDownCbr[i];
    upDown->setRange(-1, 1);
    upDown->setValue(0);
    QLineEdit* edit = const_cast<QLineEdit*>(edits[i]);
    connect(upDown, &QSpinBox::valueChanged, this, [this, upDown, edit](int passo) {
      if (passo == 0) return;
      {
        // Going back to 0 lets the next click step again in either direction. The signals are
        // blocked so that this reset does not call the handler a second time.
        const QSignalBlocker quieto(upDown);
        upDown->setValue(0);
      }
      // A box at 98.5 stepped up gives 99.5 and is held at 99.
      const double valor = std::clamp(FuncLerMedida(edit->text(), 0) + passo, -LimiteCalibracao, LimiteCalibracao);
      edit->setText(FuncMedidaTexto(valor));
      BotaoAplicar();
    });
  }
  connect(ComboBoxMPosAtual, &QComboBox::activated, this, &TFormImprimir::BotaoAplicar);
  // A typing box's edit comes and goes with its style: the fill connects it.
  for (QComboBox* c : ComboBoxVarPrjCaixa) connect(c, &QComboBox::activated, this, &TFormImprimir::BotaoAplicar);
}

// Writes the controls into the project and returns false when a variable fails its check or the
// selection was restarted by a new SQL command. False undoes nothing: what was written stays. With
// no project open, or while FuncAplicarNao holds, it writes nothing and returns true.
bool TFormImprimir::Aplicar(bool mensagens) {
  if (!FuncProjetoAberto() || FuncAplicarNao(true)) return true;
  bool resultado = true;
  {
    // The lock ends with this block, so the windows and the dialog are refreshed only after its
    // release.
    const TravaAplicar trava;
    TImprimir& imp = Projeto.Imprimir;
    // These three are read before anything is written: the code below overwrites the options, and
    // the typed variables can alter the command.
    const QString comandoAntes = ComandoSqlAtual();
    const bool folhaCheiaAntes = imp.FolhaCheia;
    const bool copiasDriverAntes = Projeto.CopDrvPrn;

    const std::array<bool, 3> cfg = Marcados(CheckListBoxExibirCfgImp);
    const std::array<bool, 3> opc = Marcados(CheckListBoxExibirOpcImp);
    imp.ExibirCfgImpAposImp = cfg[0];
    imp.ExibirCfgImpAposFre = cfg[1];
    imp.ExibirCfgImpAposVer = cfg[2];
    imp.ExibirOpcImpAposImp = opc[0];
    imp.ExibirOpcImpAposFre = opc[1];
    imp.ExibirOpcImpAposVer = opc[2];
    Projeto.QuebraSpool = Numero(EditQuebraSpool->text(), 0);
    Projeto.MPosAtual = Numero(ComboBoxMPosAtual->currentText(), 1);

    imp.FolhaCheia = Opcao(CheckBoxPagCheias, imp.FolhaCheia, mensagens);
    Projeto.CopDrvPrn = Opcao(CheckBoxCopDrvPrn, Projeto.CopDrvPrn, mensagens);
    Projeto.ImpNumPos = Opcao(CheckBoxImpNumPos, Projeto.ImpNumPos, mensagens);
    Projeto.ImpMldPos = Opcao(CheckBoxImpMldPos, Projeto.ImpMldPos, mensagens);
    Projeto.ImpMldDrv = Opcao(CheckBoxImpMldDrv, Projeto.ImpMldDrv, mensagens);
    Projeto.ExbLogCab = Opcao(CheckBoxExbLogCab, Projeto.ExbLogCab, mensagens);
    Projeto.OffIncVar = Opcao(CheckBoxOffIncVar, Projeto.OffIncVar, mensagens);
    Projeto.OffPerLad = Opcao(CheckBoxOffPerLad, Projeto.OffPerLad, mensagens);
    Projeto.TecEntImp = Opcao(CheckBoxTecEntImp, Projeto.TecEntImp, mensagens);

    // One box serves two counters, and FolhaCheia chooses which, so this must come after the
    // option was settled above. With 5 in the box, full pages set VezesFolhas to 5 and leave
    // VezesPerfil alone.
    if (!FuncCampoQuantidadeAtivo()) {
      if (imp.FolhaCheia) imp.VezesFolhas = Numero(EditVezesPerfil->text(), 1);
      else imp.VezesPerfil = Numero(EditVezesPerfil->text(), 1);
    }
    resultado = AplicarVariaveis(mensagens);
    AplicarCalibracao();

    // Only an option that has just gone from off to on is announced, and only where a sheet has
    // several positions and the data is not fixed.
    if (mensagens && FuncPosicoesFolha() > 1 && !FuncDadosFixos()) {
      if (imp.FolhaCheia && !folhaCheiaAntes)
        ProcAviso(QStringLiteral("Marcando a opção \"%1\", o programa irá repetir o mesmo registro de dados em todas "
                                 "as posições da página !")
                      .arg(CheckBoxPagCheias->text()));
      if (Projeto.CopDrvPrn && !copiasDriverAntes)
        ProcAviso(QStringLiteral("Marcando a opção \"%1\", o programa irá repetir o mesmo registro de dados em todas "
                                 "as posições da página, independente se a quantidade para cada registro de dados for "
                                 "menor que o total de posições da página !")
                      .arg(CheckBoxCopDrvPrn->text()));
    }

    ProcGravarCalibracao();
    // Variables typed here can be part of the SQL command: the source is
    // read again and the selection, which named the old records, is given
    // back.
    TEntradasNavegacao disponiveis = SelecaoImprimir.Disponiveis.Entradas;
    TEntradasNavegacao selecionados = SelecaoImprimir.Selecionados.Entradas;
    // The second command is built here, after AplicarVariaveis has stored the new contents; any
    // earlier it would equal the first.
    if (FuncComandoSqlReiniciouSelecao(comandoAntes, ComandoSqlAtual(), disponiveis, selecionados)) resultado = false;
    DefinirSelecao(disponiveis, selecionados);
  }
  // The other windows follow the project, and this dialog shows what it
  // became.
  ProcAtualizarJanelas(true);
  Atualizar();
  return resultado;
}

// Checks and stores the shown variables. One failed check makes the result false but does not stop
// the loop, so the remaining boxes are still stored.
bool TFormImprimir::AplicarVariaveis(bool mensagens) {
  bool resultado = true;
  for (int n = 0; n < 10; ++n) {
    QComboBox* combo = ComboBoxVarPrjCaixa[n];
    // isHidden tells whether the box itself was hidden. isVisible would also be false for a box on
    // a page that is not in front, and its text would be lost.
    if (combo->isHidden() || !combo->isEnabled()) continue;
    // The label names the variable, so the box's place n and the project's index i may differ;
    // index 0 is skipped.
    const int i = FuncIndiceVarPrj(LabelVarPrjCaixa[n]->text());
    if (i == 0) continue;
    bool ok = true;
    QString valor;
    ProcNormalizarConteudoVarPrj(i, combo->currentText(), ok, valor, false, mensagens);
    if (!ok) resultado = false;
    ProcDefinirConteudoVarPrj(Projeto.VarPrj[i], valor);
  }
  return resultado;
}

void TFormImprimir::AplicarCalibracao() {
  const std::pair<QLineEdit*, double*> valores[] = {{EditCbrFreEsq, &Projeto.CalibracaoFrenteX},
                                                    {EditCbrFreTop, &Projeto.CalibracaoFrenteY},
                                                    {EditCbrVerEsq, &Projeto.CalibracaoVersoX},
                                                    {EditCbrVerTop, &Projeto.CalibracaoVersoY}};
  // Typed numbers do not pass through the up-downs, so the limit is applied here too: 150 is
  // stored as 99.
  for (const auto& [edit, valor] : valores)
    *valor = std::clamp(FuncLerMedida(edit->text(), *valor), -LimiteCalibracao, LimiteCalibracao);
}

// The entry point of the controls' signals. It does nothing while the flag is raised, which keeps
// a change made under the lock from starting another apply.
void TFormImprimir::BotaoAplicar() {
  if (FlagAplicarNao > 0) return;
  // Stored before Aplicar so that everything it runs sees the printer on screen; with none chosen
  // the project keeps its name.
  if (ComboBoxCbrNomImp->currentIndex() >= 0) Projeto.Imprimir.NomeImpressora = ComboBoxCbrNomImp->currentText();
  ProcLimparPrevisoes();
  Aplicar(true);
  if (PageControlImprimir->currentIndex() == 3 && !QFile::exists(FuncArquivoIniProjeto()))
    ProcAviso(QStringLiteral("SALVE PROJETO ANTES DE CALIBRAR MARGENS !"));
}

// Refreshes instead of applying: the edits still show the numbers from before the change, and
// Aplicar would write them into the project under the new printer's name.
void TFormImprimir::TrocarImpressora(int indice) {
  if (FlagAplicarNao > 0 || indice < 0) return;
  Projeto.Imprimir.NomeImpressora = ComboBoxCbrNomImp->itemText(indice);
  ProcLimparPrevisoes();
  Atualizar();
}

void TFormImprimir::LimparCalibragens() {
  if (!FuncConfirmar(ButtonCbrLimpar->text().remove(u'&') + QStringLiteral(" ?"), 1)) return;
  for (QLineEdit* e : {EditCbrFreEsq, EditCbrFreTop, EditCbrVerEsq, EditCbrVerTop}) e->clear();
  BotaoAplicar();
}
