// "Máscara" of "&Edição": the content mask ("#" one character, "|" the whole
// value) and how it is laid over the content. A value blocked with zeros on
// the left takes no complement, minimum size, removal or direction.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "designer/comum/CoresControles.h"
#include "designer/propriedades/CaixaInteira.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/pintura/ConteudoComponente.h"
#include "engine/projeto/Componente.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

// Edits the mask fields of a component. Preencher shows them, locks the boxes that the zero block
// excludes and colours the page by whether a mask is in use; Aplicar stores the controls.
// HabilitarBlocado holds the locking rule and is reached both from Preencher and from a click on
// the check box.
class TPaginaEdicaoMascara : public TPaginaComponentes {
 public:
  TPaginaEdicaoMascara() : TPaginaComponentes(QString::fromUtf8("Máscara"), PaginaDados) {
    EditForMskTxt = Linha("Formato da Máscara (# = Caracter / | = Tudo)", Edit("EditForMskTxt"));
    EditForMskCmp = Linha("Caracter de Complemento", Edit("EditForMskCmp"));
    EditForMskTam = LinhaInteira("EditForMskTam", "Tamanho Mínimo (999 = Tudo)", 0, 999);
    // The up-down is a widget of its own; it is kept so that HabilitarBlocado can lock it along
    // with the edit.
    UpDownForMskTam = FuncUpDownCaixa(EditForMskTam);
    ComboBoxForMskDir = Linha("Direção da Montagem", Combo("ComboBoxForMskDir", {QStringLiteral("Esquerda -> Direita"),
                                                                                QStringLiteral("Direita -> Esquerda")}));
    EditForMskRem = Linha("Remover da Extremidade", Edit("EditForMskRem"));
    CheckBoxForMskNum = Linha(QString(), Caixa("CheckBoxForMskNum", "Blocado com zeros na esquerda"));
    CheckBoxForMskDvc = Linha(QString(), Caixa("CheckBoxForMskDvc", "Antes do DV e completar conteúdo"));
    // The boxes the block excludes follow the check box at once, before the
    // apply refills the page.
    connect(CheckBoxForMskNum, &QCheckBox::toggled, this, &TPaginaEdicaoMascara::HabilitarBlocado);
  }

  void Preencher(const TContextoPagina& ctx) override {
    const TPropriedadesComponente& c = Componente(ctx);
    EditForMskTxt->setText(c.ForMskTxt);
    EditForMskCmp->setText(c.ForMskCmp);
    ProcMostrarInteiro(EditForMskTam, c.ForMskTam);
    {
      const QSignalBlocker quieto(ComboBoxForMskDir);
      // Just two directions exist on the page, so a stored number other than 1 is shown as left to
      // right and stored as 0 by the next Aplicar.
      ComboBoxForMskDir->setCurrentIndex(c.ForMskDir == 1 ? 1 : 0);
    }
    EditForMskRem->setText(c.ForMskRem);
    {
      const QSignalBlocker quieto(CheckBoxForMskNum);
      CheckBoxForMskNum->setChecked(c.ForMskNum);
    }
    {
      const QSignalBlocker quieto(CheckBoxForMskDvc);
      CheckBoxForMskDvc->setChecked(c.ForMskDvc);
    }
    // Called directly because the signals of the check box were blocked above. Even unblocked,
    // toggled is silent when the new state equals the old one.
    HabilitarBlocado(c.ForMskNum);
    // The mask's boxes are lime while the mask is in use.
    const CorEstado cor = FuncComponenteTemMascara(c) ? CorEstado::Lima : CorEstado::Janela;
    // The list type is spelled out because the widgets are of different classes, from which no
    // common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{EditForMskTxt, EditForMskCmp, EditForMskTam, ComboBoxForMskDir,
                                                      EditForMskRem})
      ProcPintarControle(w, cor);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TPropriedadesComponente& c = Componente(ctx);
    // The texts are stored untrimmed, as a space can be a real part of a mask or the complement
    // character itself.
    c.ForMskTxt = EditForMskTxt->text();
    c.ForMskCmp = EditForMskCmp->text();
    c.ForMskTam = FuncLerInteiroFaixa(EditForMskTam, 0);
    // Turns the -1 of an empty selection into the first direction.
    c.ForMskDir = std::max(0, ComboBoxForMskDir->currentIndex());
    c.ForMskRem = EditForMskRem->text();
    // The excluded fields are still stored from their locked boxes, not cleared, so unticking the
    // block later brings the former values back into use.
    c.ForMskNum = CheckBoxForMskNum->isChecked();
    c.ForMskDvc = CheckBoxForMskDvc->isChecked();
  }

 private:
  void HabilitarBlocado(bool blocado) {
    // The mask text and the check digit box are left out on purpose of this list: both remain
    // editable while the block is on.
    const std::initializer_list<QWidget*> excluidas = {EditForMskCmp, EditForMskTam, UpDownForMskTam, EditForMskRem,
                                                       ComboBoxForMskDir};
    for (QWidget* w : excluidas) w->setEnabled(!blocado);
  }

  QLineEdit* EditForMskTxt = nullptr;
  QLineEdit* EditForMskCmp = nullptr;
  QLineEdit* EditForMskTam = nullptr;
  QSpinBox* UpDownForMskTam = nullptr;
  QComboBox* ComboBoxForMskDir = nullptr;
  QLineEdit* EditForMskRem = nullptr;
  QCheckBox* CheckBoxForMskNum = nullptr;
  QCheckBox* CheckBoxForMskDvc = nullptr;
};

}  // namespace

TPaginaComponentes* CriarPaginaEdicaoMascara() { return new TPaginaEdicaoMascara; }
