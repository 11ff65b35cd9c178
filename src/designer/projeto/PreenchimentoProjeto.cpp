// Filling "Propriedades do Projeto" from the project and applying it back.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QAbstractButton>
#include <QAction>

#include <algorithm>

#include "designer/comum/CoresControles.h"
#include "designer/comum/EstatisticaMemo.h"
#include "designer/comum/Lados.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/comum/VinculosControles.h"
#include "designer/projeto/FormPropriedadesProjeto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/PropriedadesProjeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SenhaProjeto.h"
#include "engine/sessao/VariaveisProjeto.h"

namespace {

// Returns pointers into the global project, so one array serves both the fill, which reads through
// it, and the apply, which writes through it. Position i belongs to PanelCor[i], so the order here
// must follow the panels.
std::array<qint32*, 10> Cores() {
  TProjeto& p = Projeto;
  return {&p.Cor01, &p.Cor02, &p.Cor03, &p.Cor04, &p.Cor05, &p.Cor06, &p.Cor07, &p.Cor08, &p.Cor09, &p.Cor10};
}

// Position g belongs to RadioGroupEstilo[g], whose button ids are the stored values. Position 3,
// the sides, is the group FuncConfirmarLadosProjeto checks before an apply.
std::array<quint8*, 4> Estilos() {
  TProjeto& p = Projeto;
  return {&p.EstiloProjetoMidia, &p.EstiloProjetoForma, &p.EstiloProjetoDados, &p.EstiloProjetoLados};
}

// The order is shared with the rows of CheckListBoxSenPrj and with the three flags passed to
// FuncPodeAtivarSenha; change one and the others must follow.
std::array<bool*, 3> OcasioesSenha() { return {&Projeto.SenPrjAbr, &Projeto.SenPrjEdt, &Projeto.SenPrjAlt}; }

// A value with no button of that id leaves the group as it was.
void Marcar(QButtonGroup* grupo, int id) {
  if (QAbstractButton* b = grupo->button(id)) b->setChecked(true);
}

// A mirror button shows, enables and names itself like the main window's action.
void Espelhar(QPushButton* botao, const char* acao) {
  // With no main window or no such action the pointer is null: the button is hidden and disabled
  // and keeps its own text.
  QAction* a = JanelaPrincipal ? JanelaPrincipal->Acao(QLatin1String(acao)) : nullptr;
  botao->setVisible(a && a->isVisible());
  botao->setEnabled(a && a->isEnabled());
  if (a) botao->setText(a->toolTip());
}

bool Marcado(const QListWidget* lista, int linha) { return lista->item(linha)->checkState() == Qt::Checked; }

using F = TFormPropriedadesProjeto;

// The plain fields of "&Preferências".
const TabelaVinculos<F, TProjeto>& VinculosProjeto() {
  // Built on the first call and used in both directions, so a field added here is shown by the
  // fill and written by the apply.
  static const TabelaVinculos<F, TProjeto> t = {
      {&F::CheckBoxDepoisAbrirCamPas, &TProjeto::DepoisAbrirCamPas},
      {&F::CheckBoxDepoisAbrirCtlSmc, &TProjeto::DepoisAbrirCtlSmc},
      {&F::CheckBoxDigVarAbrir, &TProjeto::DigVarAbrir},
      {&F::CheckBoxNaoAssDir, &TProjeto::NaoAssDir},
      {&F::CheckBoxDetPrjExb, &TProjeto::DetPrjExb},
      {&F::EditDetPrjTxt, &TProjeto::DetPrjTxt},
      {&F::EditGrupoProj, &TProjeto::GrupoProj, FormaTexto::Aparado},
  };
  return t;
}

}  // namespace

void TFormPropriedadesProjeto::ProcAtualizarPropriedadesProjeto() {
  if (!FuncProjetoAbertoOuNovo()) return;
  const TravaAplicar trava;
  // The project itself is tidied before it is shown: a group of only spaces trims to empty and
  // becomes "<Não>".
  Projeto.GrupoProj = Projeto.GrupoProj.trimmed();
  if (Projeto.GrupoProj.isEmpty()) Projeto.GrupoProj = QStringLiteral("<Não>");
  // Without variables there is nothing to type on opening; the flag is cleared before the table
  // below fills its check box.
  if (Projeto.VarPrjFinal <= 0) Projeto.DigVarAbrir = false;

  Espelhar(ButtonPropriedadesPapel, "ActionPropriedadesPapel");
  Espelhar(ButtonPropriedadesDados, "ActionPropriedadesDados");

  PreencherMacro();

  MemoVariaveisTexto->setPlainText(FuncVariaveisTextoProjeto().join(u'\n'));
  ProcEstatisticaMemo(MemoVariaveisTexto, StatusBarVariaveisTexto, false);

  PreencherSenha();

  for (int i = 0; i < 10; ++i) ProcCorPainel(PanelCor[i], *Cores()[i]);
  ButtonLimparCores->setEnabled(FuncPaletaPersonalizada());

  ProcPreencherControles(this, VinculosProjeto(), Projeto);
  CheckBoxDepoisAbrirCtlSmc->setEnabled(FuncLeitorSmartCardDefinido());
  CheckBoxDigVarAbrir->setEnabled(FuncVarPrjDigitarIndividual());
  // The example shows the text expanded, while EditDetPrjTxt keeps it as written.
  EditDetPrjExemplo->setText(FuncExpandirConteudo(Projeto.DetPrjTxt));
  EditDetPrjTxt->setEnabled(Projeto.DetPrjExb);
  EditDetPrjExemplo->setEnabled(Projeto.DetPrjExb);

  for (int g = 0; g < 4; ++g) Marcar(RadioGroupEstilo[g], *Estilos()[g]);
}

// The password page: an empty password is off; the password and its
// occasions are editable only while it is off.
void TFormPropriedadesProjeto::PreencherSenha() {
  const TravaAplicar trava;
  if (Projeto.SenPrjTxt.trimmed().isEmpty()) Projeto.SenPrjAtv = false;
  // While the password is off, a text that differs from the project's stays in the box, so a
  // refill does not wipe what is being typed.
  if (EditSenPrjTxt->text() != Projeto.SenPrjTxt && Projeto.SenPrjAtv) EditSenPrjTxt->setText(Projeto.SenPrjTxt);
  EditSenPrjTxt->setReadOnly(Projeto.SenPrjAtv);
  ProcPintarControle(EditSenPrjTxt, Projeto.SenPrjAtv ? CorEstado::FaceBotao : CorEstado::Janela);
  for (int i = 0; i < 3; ++i) {
    QListWidgetItem* item = CheckListBoxSenPrj->item(i);
    // Checks being made in the focused list are kept while the password is off; otherwise they
    // return to the project's values.
    if (!CheckListBoxSenPrj->hasFocus() || Projeto.SenPrjAtv)
      item->setCheckState(*OcasioesSenha()[i] ? Qt::Checked : Qt::Unchecked);
  }
  CheckListBoxSenPrj->setEnabled(!Projeto.SenPrjAtv);
  // Judged by what the controls hold, not by the project, so it must come after the checks are
  // set.
  ButtonSenPrjSim->setEnabled(FuncPodeAtivarSenha(EditSenPrjTxt->text(), Marcado(CheckListBoxSenPrj, 0),
                                                  Marcado(CheckListBoxSenPrj, 1), Marcado(CheckListBoxSenPrj, 2)));
  // This enabled state is more than looks: the apply reads it back as SenPrjAtv.
  ButtonSenPrjNao->setEnabled(Projeto.SenPrjAtv);
}

// Switching the password needs the dialog's password typed again in the
// prompt, even when one was confirmed before.
void TFormPropriedadesProjeto::AtivarSenha(bool ligar) {
  if (!FuncConferirSenhaProjeto(EditSenPrjTxt->text(), false)) return;
  // The wanted state travels in the button: ProcAplicarPropriedadesProjeto stores its isEnabled()
  // as SenPrjAtv, so this must precede the apply.
  ButtonSenPrjNao->setEnabled(ligar);
  ButtonAplicarClick();
}

bool TFormPropriedadesProjeto::FuncConfirmarLadosProjeto() {
  const int componentes = FuncComponentesVersoExcluidos(RadioGroupEstilo[3]->checkedId());
  if (componentes == 0 || FuncConfirmarExclusaoVerso(componentes)) return true;
  ProcAtualizarJanelas(true);
  ProcAtualizarPropriedadesProjeto();  // the radio group returns to the project's sides
  return false;
}

bool TFormPropriedadesProjeto::FuncAplicarPropriedadesProjeto() {
  if (FuncAplicarNao(true)) return false;
  // Asked before any control is written, so a refusal leaves the dialog's values out of the
  // project.
  if (!FuncConfirmarLadosProjeto()) return false;
  {
    // The inner block ends the lock before the windows are refreshed and this dialog is refilled
    // from the stored values.
    const TravaAplicar trava;
    ProcAplicarPropriedadesProjeto();
  }
  ProcAtualizarLados();
  ProcReiniciarDadosAtualizar();
  ProcAtualizarPropriedadesProjeto();
  return true;
}

void TFormPropriedadesProjeto::ProcAplicarPropriedadesProjeto() {
  MacroMostrada().Nom = EditMacPrdNom->text().trimmed();
  FuncAplicarVariaveisTexto(FuncLinhasMemo(MemoVariaveisTexto->toPlainText()));
  // Stored trimmed and in capitals: " abc " becomes "ABC", which the refill then shows once the
  // password is on.
  Projeto.SenPrjTxt = EditSenPrjTxt->text().trimmed().toUpper();
  Projeto.SenPrjAtv = ButtonSenPrjNao->isEnabled();
  for (int i = 0; i < 3; ++i) *OcasioesSenha()[i] = Marcado(CheckListBoxSenPrj, i);
  for (int i = 0; i < 10; ++i) *Cores()[i] = FuncCorPainel(PanelCor[i]);
  ProcAplicarControles(this, VinculosProjeto(), Projeto);
  // checkedId() is -1 when no button is checked; cast to quint8 that would be stored as 255, so
  // the old style is kept instead.
  for (int g = 0; g < 4; ++g)
    if (RadioGroupEstilo[g]->checkedId() >= 0) *Estilos()[g] = quint8(RadioGroupEstilo[g]->checkedId());
  if (FuncDadosArquivoTexto()) Projeto.Conexao.Arquivo = Projeto.Conexao.TextoAntes;
}
