// The preferences between the window's controls, the record and the file.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>

#include "designer/comum/CoresControles.h"
#include "designer/preferencias/FormPreferenciasAplicativo.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/linguagem/Expansao.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {
using P = TPreferencias;
using F = TFormPreferenciasAplicativo;

// Each row ties a window control to a member of the record, and ProcPreencherControles and
// ProcLerControles both walk the same six tables. One new row therefore makes a preference travel
// in both directions. The two halves of a row must belong together, because the compiler checks
// only their types and would accept two crossed check boxes.
const std::pair<QCheckBox* F::*, bool P::*> Caixas[] = {
    {&F::CheckBoxExibirReferenciasOrigemXY, &P::CheckBoxExibirReferenciasOrigemXY},
    {&F::CheckBoxExibirReguaSup, &P::CheckBoxExibirReguaSup},
    {&F::CheckBoxExibirReguaInf, &P::CheckBoxExibirReguaInf},
    {&F::CheckBoxExibirReguaEsq, &P::CheckBoxExibirReguaEsq},
    {&F::CheckBoxExibirReguaDir, &P::CheckBoxExibirReguaDir},
    {&F::CheckBoxExibirPosicaoVisualizarModelo, &P::CheckBoxExibirPosicaoVisualizarModelo},
    {&F::CheckBoxExibirContornoPerfil, &P::CheckBoxExibirContornoPerfil}};
const std::pair<QLineEdit* F::*, QString P::*> Textos[] = {
    {&F::EditCabecalhoPadraoDefine, &P::EditCabecalhoPadraoDefine},
    {&F::EditCmdAbrImgComando, &P::EditCmdAbrImgComando},
    {&F::EditCmdAbrImgParametros, &P::EditCmdAbrImgParametros},
    {&F::EditCmdEdtDadComando, &P::EditCmdEdtDadComando},
    {&F::EditCmdEdtDadParametros, &P::EditCmdEdtDadParametros},
    {&F::EditNovaImgOld, &P::EditNovaImgOld},
    {&F::EditNovaImgNew, &P::EditNovaImgNew}};
// Model choices are kept by their text, so reordering a combo's entries does not change what a
// stored preference selects. Metodos below keeps the index instead, so there the order of the
// entries is part of the stored format.
const std::pair<QComboBox* F::*, QString P::*> Modelos[] = {
    {&F::ComboBoxAplEstiloProjetoEtiMul, &P::ComboBoxAplEstiloProjetoEtiMul},
    {&F::ComboBoxAplEstiloProjetoEtiSim, &P::ComboBoxAplEstiloProjetoEtiSim},
    {&F::ComboBoxAplEstiloProjetoCarMul, &P::ComboBoxAplEstiloProjetoCarMul},
    {&F::ComboBoxAplEstiloProjetoCarSim, &P::ComboBoxAplEstiloProjetoCarSim},
    {&F::ComboBoxAplEstiloProjetoDocMul, &P::ComboBoxAplEstiloProjetoDocMul},
    {&F::ComboBoxAplEstiloProjetoDocSim, &P::ComboBoxAplEstiloProjetoDocSim}};
const std::pair<QComboBox* F::*, int P::*> Metodos[] = {{&F::ComboBoxCmdAbrImgMetodo, &P::ComboBoxCmdAbrImgMetodo},
                                                       {&F::ComboBoxCmdEdtDadMetodo, &P::ComboBoxCmdEdtDadMetodo}};
// The stored number is the button's id within its QButtonGroup, not its position in the layout.
// Changing an id changes what an existing stored value selects.
const std::pair<QButtonGroup* F::*, int P::*> Grupos[] = {
    {&F::RadioGroupAplEstiloProjetoMidia, &P::RadioGroupAplEstiloProjetoMidia},
    {&F::RadioGroupAplEstiloProjetoForma, &P::RadioGroupAplEstiloProjetoForma},
    {&F::RadioGroupAplEstiloProjetoDados, &P::RadioGroupAplEstiloProjetoDados},
    {&F::RadioGroupAplEstiloProjetoLados, &P::RadioGroupAplEstiloProjetoLados}};
const std::pair<QLabel* F::*, qint32 P::*> Cores[] = {{&F::PanelAreaTrabalhoCorBG, &P::PanelAreaTrabalhoCorBG},
                                                     {&F::PanelReguasDesenhoCorBG, &P::PanelReguasDesenhoCorBG},
                                                     {&F::PanelReguasDesenhoCorFG, &P::PanelReguasDesenhoCorFG}};

// A model combo shows the stored name; a name no longer in the list is
// offered as it is, so reading never loses a stored choice.
void SelecionarTexto(QComboBox* c, const QString& texto) {
  // findText gives -1 when the name is absent. The name is then appended and takes the last index:
  // in a combo of three entries it becomes index 3. An empty stored name follows the same path and
  // adds a blank entry if there is none yet.
  int i = c->findText(texto);
  if (i < 0) {
    c->addItem(texto);
    i = c->count() - 1;
  }
  c->setCurrentIndex(i);
}
}  // namespace

// Copies the record into the controls, without normalizing it or touching the file. Callers must
// have the record in its final state first.
void TFormPreferenciasAplicativo::ProcPreencherControles() {
  // Held until the method returns, so it covers all the setters below. Qt emits change signals
  // from setChecked, setText and setCurrentIndex even when code, not the user, makes the change.
  const TravaAplicar trava;
  const P& p = Preferencias;
  for (const auto& [c, m] : Caixas) (this->*c)->setChecked(p.*m);
  for (const auto& [c, m] : Textos) (this->*c)->setText(p.*m);
  for (const auto& [c, m] : Modelos) SelecionarTexto(this->*c, p.*m);
  // A stored index outside the list is pulled to the nearest end: with three entries, 7 selects
  // index 2 and -1 selects index 0. The combo must already hold its entries, since the upper bound
  // comes from its count.
  for (const auto& [c, m] : Metodos) (this->*c)->setCurrentIndex(std::clamp(p.*m, 0, (this->*c)->count() - 1));
  // button() returns null for an id the group does not have. The group then keeps the button it
  // already had checked, and no error is raised.
  for (const auto& [g, m] : Grupos)
    if (QAbstractButton* b = (this->*g)->button(p.*m)) b->setChecked(true);
  for (const auto& [c, m] : Cores) ProcCorPainel(this->*c, p.*m);
  // The sample line is worked out from the record, not from the edit box, and shows the stored
  // header definition after expansion.
  EditCabecalhoPadraoExemplo->setText(FuncExpandirConteudo(p.EditCabecalhoPadraoDefine));
}

// The reverse of ProcPreencherControles: it overwrites the record with what the controls show,
// exactly as typed. Bringing the values into their stored form is left to the caller, as
// ProcGravarPreferenciasAplicativo does.
void TFormPreferenciasAplicativo::ProcLerControles() {
  P& p = Preferencias;
  for (const auto& [c, m] : Caixas) p.*m = (this->*c)->isChecked();
  for (const auto& [c, m] : Textos) p.*m = (this->*c)->text();
  for (const auto& [c, m] : Modelos) p.*m = (this->*c)->currentText();
  for (const auto& [c, m] : Metodos) p.*m = (this->*c)->currentIndex();
  // checkedId() is -1 when no button of the group is checked, and that is stored as 0.
  for (const auto& [g, m] : Grupos) p.*m = std::max(0, (this->*g)->checkedId());
  for (const auto& [c, m] : Cores) p.*m = FuncCorPainel(this->*c);
}

void ProcLerPreferenciasAplicativo() {
  // The record has to be read before the window is filled, otherwise the controls would show the
  // previous values. Without a window the record is still loaded.
  ProcLerPreferencias();
  if (!FormPreferenciasAplicativo) return;
  FormPreferenciasAplicativo->ProcPreencherControles();
  FormPreferenciasAplicativo->ProcAtualizarLinhaAtalho();
}

// What is stored is already in its form, so the file never holds a term
// list with blanks beside its commas or parameters without "%1".
void ProcGravarPreferenciasAplicativo() {
  // The order matters: the controls go into the record, the record is normalized, and only then is
  // it written. With no window, the values already in memory are saved. The controls are not
  // filled again here, so they keep the text as it was typed.
  if (FormPreferenciasAplicativo) FormPreferenciasAplicativo->ProcLerControles();
  ProcNormalizarPreferencias(Preferencias);
  ProcGravarPreferencias();
}

// The run mode shows and hides menus and actions through the main window's
// state, which the full refresh recomputes.
void ProcAplicarModoPrograma() {
  // Normalizing comes first so that the controls receive the adjusted values and not the raw ones.
  ProcNormalizarPreferencias(Preferencias);
  if (FormPreferenciasAplicativo) FormPreferenciasAplicativo->ProcPreencherControles();
}

void ProcRecarregarPreferencias() {
  ProcLerPreferenciasAplicativo();
  if (!FuncAplicarNao(false)) {
    // This lock spans the whole call, and ProcPreencherControles takes a second one inside it, so
    // two are alive at once when the window exists.
    const TravaAplicar trava;
    ProcAplicarModoPrograma();
  }
  // The full refresh runs in both cases, after the record is settled and the lock above has been
  // released.
  ProcAtualizarJanelas(true);
}
