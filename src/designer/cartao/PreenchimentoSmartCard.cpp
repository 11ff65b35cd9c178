// Filling "Propriedades do SmartCard" from the project, under the apply
// lock so that no control applies while it is being set.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

#include "designer/cartao/FormPropriedadesSmartCard.h"
#include "designer/cartao/ItensSmartCard.h"
#include "designer/cartao/VinculosSmartCard.h"
#include "designer/comum/CoresControles.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/cartao/BlocoCartao.h"
#include "production/cartao/CampoCartao.h"
#include "production/cartao/FormatosCartao.h"
#include "production/cartao/LayoutCartao.h"
#include "production/cartao/SetorCartao.h"

namespace {

// Clamping the stored count keeps the loops that run from 1 to this value between 0 and MaxMfrCpo,
// even when the project carries a negative or oversized MfrCpoFim. Fields are numbered from 1, so
// 0 can stand for no field.
int QtdCampos() { return std::clamp<int>(Projeto.MfrCpoFim, 0, MaxMfrCpo); }

bool AlgumCampoGravado() {
  for (int i = 1; i <= QtdCampos(); ++i)
    if (Projeto.MfrCpo[i].MfrCpoGrv) return true;
  return false;
}

bool SetorComCampo(int setor) {
  for (int i = 1; i <= QtdCampos(); ++i)
    if (FuncSetorBloco(Projeto.MfrCpo[i].MfrCpoBlc) == setor) return true;
  return false;
}

// The match ignores case. A text missing from the list is kept as typed text in an editable combo,
// while a fixed list falls back to its first entry.
void Selecionar(QComboBox* combo, const QString& texto) {
  const int i = combo->findText(texto, Qt::MatchFixedString);
  if (i >= 0) {
    combo->setCurrentIndex(i);
  } else if (combo->isEditable()) {
    combo->setEditText(texto);
  } else {
    combo->setCurrentIndex(0);
  }
}

// Unlike Selecionar, an index outside the list leaves the combo with no choice instead of its
// first entry.
void SelecionarIndice(QComboBox* combo, int indice) {
  combo->setCurrentIndex(indice >= 0 && indice < combo->count() ? indice : -1);
}

}  // namespace

// Fills every page in dependency order. A name that yields no index above 0 keeps the field that
// was already current.
void TFormPropriedadesSmartCard::ProcAtualizarPropriedadesSmartCard(const QString& nome) {
  const TravaAplicar trava;
  const int pedido = FuncIndiceCampoSmartCard(nome);
  if (pedido > 0) campoAtual_ = pedido;
  // The field list may have shrunk since the last filling: with 3 fields left, a current 5 becomes
  // 3 and a 0 becomes 1. Without fields the result is 0, which the filling methods test before
  // they index Projeto.MfrCpo.
  campoAtual_ = std::clamp(campoAtual_, QtdCampos() > 0 ? 1 : 0, QtdCampos());
  {
    // Clearing and reselecting would otherwise signal row changes while the list is half built.
    // Rows count from 0 and fields from 1, so field 0 gives row -1, which selects nothing.
    const QSignalBlocker quieto(ListBoxCampos);
    ListBoxCampos->clear();
    for (int i = 1; i <= QtdCampos(); ++i) ListBoxCampos->addItem(Projeto.MfrCpo[i].MfrCpoNom);
    ListBoxCampos->setCurrentRow(campoAtual_ - 1);
  }
  // This must come before the block is read below, because it clamps the field's stored block, and
  // the other pages have to follow the corrected value.
  PreencherCampo();
  // The blocks and sectors pages follow the current field when it changed
  // or moved to another block; otherwise they keep their own choice.
  const int bloco = campoAtual_ > 0 ? Projeto.MfrCpo[campoAtual_].MfrCpoBlc : -1;
  // The comparison needs the values of the previous filling, so it must stay ahead of the two
  // assignments that overwrite them.
  const bool seguir = campoAtual_ != campoPreenchido_ || bloco != blocoPreenchido_;
  campoPreenchido_ = campoAtual_;
  blocoPreenchido_ = bloco;
  PreencherBlocos(seguir);
  PreencherSetores(seguir);
  PreencherControle();
  // It comes last because it reads the format combo, the conditions box and the current sector as
  // the calls above left them.
  AtualizarEstados();
}

// Corrects the project's own record as well as the controls: c is a reference, so merely showing a
// field can change its stored block, position, size and fill.
void TFormPropriedadesSmartCard::PreencherCampo() {
  const bool existe = campoAtual_ > 0;
  PageControlCampo->setEnabled(existe);
  if (!existe) {
    PageControlCampo->setTabVisible(1, false);
    PanelTipoBloco->clear();
    return;
  }
  TMfrCpo& c = Projeto.MfrCpo[campoAtual_];
  c.MfrCpoBlc = std::clamp(c.MfrCpoBlc, 0, UltimoBlocoCartao);
  // Position is settled before size, since the largest size allowed is computed from the position.
  c.MfrCpoPos = std::clamp(c.MfrCpoPos, 1, BytesBlocoCartao);
  // A size beyond the block's end is shown and kept as the largest that fits.
  c.MfrCpoTam = std::clamp(c.MfrCpoTam, 1, FuncTamanhoMaximoCampo(c.MfrCpoPos));
  if (c.MfrCpoFmt != FormatoAscii) c.MfrCpoCmp = 0;
  ComboBoxBloco->setCurrentIndex(c.MfrCpoBlc);
  ComboBoxPosicao->setCurrentIndex(c.MfrCpoPos - 1);
  // The number of sizes depends on the position, so the list is rebuilt each time. Its first entry
  // is "01", hence the index is the size minus 1.
  ComboBoxTamanho->clear();
  for (int t = 1; t <= FuncTamanhoMaximoCampo(c.MfrCpoPos); ++t)
    ComboBoxTamanho->addItem(QStringLiteral("%1").arg(t, 2, 10, QLatin1Char('0')));
  ComboBoxTamanho->setCurrentIndex(c.MfrCpoTam - 1);
  // The last byte is inclusive: position 5 with size 4 covers bytes 5 to 8 and shows "08".
  LabelFinal->setText(QStringLiteral("%1").arg(c.MfrCpoPos + c.MfrCpoTam - 1, 2, 10, QLatin1Char('0')));
  // The bindings set the data type combo, which ListarCampoVariavel reads below to choose its
  // names, so this call has to stay ahead of it.
  ProcPreencherControles(this, VinculosCampoSmartCard(), c);
  CheckBoxGravar->setChecked(c.MfrCpoGrv);
  PanelTipoBloco->setText(
      QStringLiteral("%1 do Setor %2").arg(FuncNomeTipoBloco(c.MfrCpoBlc), FuncTextoSetor(FuncSetorBloco(c.MfrCpoBlc))));
  const TipoBlocoCartao tipo = FuncTipoBloco(c.MfrCpoBlc);
  ProcPintarControle(PanelTipoBloco, tipo == TipoBlocoCartao::Reservado ? CorEstado::Amarelo
                                     : tipo == TipoBlocoCartao::Chaves  ? CorEstado::Vermelho
                                                                        : CorEstado::Lima);
  PageControlCampo->setTabVisible(1, c.MfrCpoGrv);
  ListarCampoVariavel();
  // The choice is made only after the list has been rebuilt, because clearing the combo drops the
  // previous one.
  Selecionar(ComboBoxCampoVariavel, c.MfrCpoCpo);
  SelecionarIndice(ComboBoxCompletar, c.MfrCpoCmp);
}

// Takes the type from the combo and not from the project, so the names match what the window
// shows. The fixed type swaps the name combo for the text box; exactly one of the two pairs is
// visible.
void TFormPropriedadesSmartCard::ListarCampoVariavel() {
  const int tipo = ComboBoxTipoDados->currentIndex();
  ComboBoxCampoVariavel->clear();
  ComboBoxCampoVariavel->addItems(FuncNomesPorTipo(tipo));
  const bool fixo = tipo == TipoFixoMesclado;
  LabelCampoVariavel->setVisible(!fixo);
  ComboBoxCampoVariavel->setVisible(!fixo);
  LabelFixo->setVisible(fixo);
  EditFixo->setVisible(fixo);
}

// Keeps the current block while it is still listed, else takes the first one, or -1 when the list
// is empty. Following the field then overrides that choice, but only if the field's block is in
// the list.
void TFormPropriedadesSmartCard::PreencherBlocos(bool seguirCampo) {
  blocos_.clear();
  for (int b = 0; b <= UltimoBlocoCartao; ++b)
    if (FuncBlocoGravado(b)) blocos_ << b;
  if (!blocos_.contains(blocoAtual_)) blocoAtual_ = blocos_.isEmpty() ? -1 : blocos_.first();
  if (seguirCampo && campoAtual_ > 0 && blocos_.contains(Projeto.MfrCpo[campoAtual_].MfrCpoBlc))
    blocoAtual_ = Projeto.MfrCpo[campoAtual_].MfrCpoBlc;
  {
    const QSignalBlocker quieto(ListBoxBlocos);
    ListBoxBlocos->clear();
    for (int b : blocos_)
      ListBoxBlocos->addItem(QStringLiteral("Bloco %1 (Setor %2)").arg(FuncTextoBloco(b), FuncTextoSetor(FuncSetorBloco(b))));
    // An absent block gives index -1, which leaves the list without a selection.
    ListBoxBlocos->setCurrentRow(int(blocos_.indexOf(blocoAtual_)));
  }
  PageControlSmartCard->setTabVisible(1, AlgumCampoGravado());
  ComboBoxCompletarBloco->setEnabled(blocoAtual_ >= 0);
  // The test keeps the -1 of an empty list from being used as an index into Projeto.MfrBlc.
  if (blocoAtual_ >= 0) ProcPreencherControles(this, VinculosBlocoSmartCard(), Projeto.MfrBlc[blocoAtual_]);
}

// Works like PreencherBlocos, except that a sector is listed as soon as one field lies in it,
// whether or not that field is written.
void TFormPropriedadesSmartCard::PreencherSetores(bool seguirCampo) {
  setores_.clear();
  for (int s = 0; s <= UltimoSetorCartao; ++s)
    if (SetorComCampo(s)) setores_ << s;
  if (!setores_.contains(setorAtual_)) setorAtual_ = setores_.isEmpty() ? -1 : setores_.first();
  if (seguirCampo && campoAtual_ > 0 && setores_.contains(FuncSetorBloco(Projeto.MfrCpo[campoAtual_].MfrCpoBlc)))
    setorAtual_ = FuncSetorBloco(Projeto.MfrCpo[campoAtual_].MfrCpoBlc);
  {
    const QSignalBlocker quieto(ListBoxSetores);
    ListBoxSetores->clear();
    for (int s : setores_)
      ListBoxSetores->addItem(QStringLiteral("Setor %1 (Blocos %2->%3)")
                                  .arg(FuncTextoSetor(s), FuncTextoBloco(s * 4), FuncTextoBloco(FuncBlocoTrailer(s))));
    ListBoxSetores->setCurrentRow(int(setores_.indexOf(setorAtual_)));
  }
  PreencherSetor();
}

// Leaves the two writing keys out of the enabling here, because AtualizarEstados decides them from
// the conditions box. Without a sector the key boxes and the trailer text are emptied, so nothing
// of the previous sector stays visible.
void TFormPropriedadesSmartCard::PreencherSetor() {
  const bool existe = setorAtual_ >= 0;
  for (QWidget* w : std::initializer_list<QWidget*>{EditChaveLeituraA, EditChaveLeituraB, CheckBoxCondicoes,
                                                    CheckBoxTipoDados[0], CheckBoxTipoDados[1], CheckBoxTipoDados[2]})
    w->setEnabled(existe);
  if (!existe) {
    for (QLineEdit* e : {EditChaveLeituraA, EditChaveLeituraB, EditChaveGravacaoA, EditChaveGravacaoB}) e->clear();
    PanelTrailer->clear();
    return;
  }
  const TMfrSet& s = Projeto.MfrSet[setorAtual_];
  EditChaveLeituraA->setText(s.MfrSetCAA);
  EditChaveLeituraB->setText(s.MfrSetCBA);
  EditChaveGravacaoA->setText(s.MfrSetCAN);
  EditChaveGravacaoB->setText(s.MfrSetCBN);
  // The boxes are named after the sector's first three blocks: sector 2 gives blocks 8, 9 and 10.
  for (int i = 0; i < 3; ++i) CheckBoxTipoDados[i]->setText(FuncTextoBloco(setorAtual_ * 4 + i));
  ProcPreencherControles(this, VinculosSetorSmartCard(), s);
  PanelTrailer->setText(FuncTextoTrailer(setorAtual_, modelos_));
  ProcPintarControle(PanelTrailer, s.MfrSetCnd ? CorEstado::Lima : CorEstado::Vermelho);
}

void TFormPropriedadesSmartCard::PreencherControle() {
  Selecionar(ComboBoxPortaLeitor, FuncTextoOuNao(Projeto.MfrCanLei));
  // A stored speed of zero or less is shown as 9600; the project itself is not changed here.
  Selecionar(ComboBoxVelocidade, QString::number(Projeto.MfrVelCom > 0 ? Projeto.MfrVelCom : 9600));
  // Tries 1 to 3 map to indexes 0 to 2, so a stored 0 shows the first entry and a stored 7 the
  // third.
  SelecionarIndice(ComboBoxTentativas, std::clamp(Projeto.MfrMaxLog, 1, 3) - 1);
  Selecionar(ComboBoxPortaImpressora, FuncTextoOuNao(Projeto.MfrCanImp));
  ComboBoxImpressora->clear();
  ComboBoxImpressora->addItems(FuncItensImpressoraCompativel());
  Selecionar(ComboBoxImpressora, FuncTextoOuNao(Projeto.MfrImpCom));
  ComboBoxLocCrd->clear();
  // The text for none goes first, so in a combo that is not editable a stored name that no longer
  // exists falls back to it through Selecionar.
  ComboBoxLocCrd->addItems(QStringList{FuncTextoOuNao(QString())} + FuncNomesPorTipo(TipoCampoSmartCard));
  Selecionar(ComboBoxLocCrd, FuncTextoOuNao(Projeto.MfrLocCrd));
  ComboBoxLocReg->clear();
  ComboBoxLocReg->addItems(QStringList{FuncTextoOuNao(QString())} + FuncNomesPorTipo(TipoCampoDados));
  Selecionar(ComboBoxLocReg, FuncTextoOuNao(Projeto.MfrLocReg));
  ProcPreencherControles(this, VinculosControleSmartCard(), Projeto);
}

// Reads the format and the conditions from the controls, so it must run after they are filled.
void TFormPropriedadesSmartCard::AtualizarEstados() {
  const bool campo = campoAtual_ > 0;
  ButtonExcluir->setEnabled(campo);
  ButtonRenomear->setEnabled(campo);
  const bool dados = campo && FuncTipoBloco(Projeto.MfrCpo[campoAtual_].MfrCpoBlc) == TipoBlocoCartao::Dados;
  // Only data blocks are written.
  CheckBoxGravar->setEnabled(dados);
  ComboBoxCompletar->setEnabled(campo && ComboBoxFormato->currentIndex() == FormatoAscii);
  // The writing keys and the template count only when the sector writes
  // its access conditions.
  const bool condicoes = setorAtual_ >= 0 && CheckBoxCondicoes->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{EditChaveGravacaoA, EditChaveGravacaoB, ComboBoxCondicoesAcesso})
    w->setEnabled(condicoes);
}
