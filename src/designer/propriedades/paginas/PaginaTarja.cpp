// "&Tarja Magnética" (one track at a time, chosen by its tab: whether it is
// encoded and cleaned, where its content comes from and how it is padded)
// and the stripe's "&Preferências" (the compatible printer whose settings
// file encodes it, the side whose pass encodes it, how it is shown).
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include "designer/cartao/ItensSmartCard.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/ControlesListas.h"
#include "designer/comum/ImpressorasCompativeis.h"
#include "designer/propriedades/CaixaInteira.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/PaginasComponente.h"
#include "engine/componentes/ReferenciasComponente.h"

namespace {

// Index of the back in Projeto.Lados, used to find out whether that side holds components.
constexpr int LadoVerso = 2;

// Edits one track of the component's stripe at a time. Preencher and Aplicar both find the track
// through Trilha(), so after a tab change the controls have to be refilled before the next
// Aplicar, or the values of one track would be written into another.
class TPaginaTarjaMagnetica : public TPaginaComponentes {
 public:
  TPaginaTarjaMagnetica() : TPaginaComponentes(QStringLiteral("&Tarja Magnética"), PaginaTarjaMagnetica) {
    TabControlTarMag = new QTabBar(this);
    TabControlTarMag->setObjectName(QStringLiteral("TabControlTarMag"));
    // The tabs go in before the signal is connected because QTabBar emits currentChanged when its
    // first tab arrives. Connected earlier, AvisarMudouAba would run while the other controls do
    // not exist yet.
    for (int t = 1; t <= 3; ++t) TabControlTarMag->addTab(QStringLiteral("Trilha &%1").arg(t));
    connect(TabControlTarMag, &QTabBar::currentChanged, this, [this] { AvisarMudouAba(); });
    CheckBoxTarMagGrv = Caixa("CheckBoxTarMagGrv", QStringLiteral("Gravar Trilha"));
    CheckBoxTarMagLmp = Caixa("CheckBoxTarMagLmp", QStringLiteral("Limpar Sujeira"));
    ComboBoxTarMagTpo = Combo("ComboBoxTarMagTpo", FuncItensTipoDados());
    ComboBoxTarMagCpo = Combo("ComboBoxTarMagCpo", {});
    // A name the list lacks (a field of a data source not at hand) stays.
    ComboBoxTarMagCpo->setEditable(true);
    EditTarMagCnt = Edit("EditTarMagCnt");
    ComboBoxTarMagFmt = Combo("ComboBoxTarMagFmt", FuncItensCompletarConteudo());
    EditTarMagTam = Edit("EditTarMagTam");
    // Made without a parent because v->addLayout below nests it in the page's own layout, which
    // takes it over.
    auto* f = new QFormLayout;
    f->addRow(QString(), CheckBoxTarMagGrv);
    f->addRow(QString(), CheckBoxTarMagLmp);
    f->addRow(QStringLiteral("Tipo de Dados"), ComboBoxTarMagTpo);
    f->addRow(QStringLiteral("Campo ou Variável"), ComboBoxTarMagCpo);
    f->addRow(QStringLiteral("Fixo ou Mesclado"), EditTarMagCnt);
    f->addRow(QStringLiteral("Completar Conteúdo - Caracter"), ComboBoxTarMagFmt);
    f->addRow(QStringLiteral("Completar Conteúdo - Tamanho"),
              CaixaInteira(EditTarMagTam, 0, 999, 1));
    auto* v = new QVBoxLayout(this);
    v->addWidget(TabControlTarMag);
    v->addLayout(f);
    v->addStretch();
  }

  // The track of the tab shown, 1..3.
  int Trilha() const { return TabControlTarMag->currentIndex() + 1; }

  // Loads the shown track into the controls. The field list depends on the track's data type, so
  // it is rebuilt on each fill, before the stored name is selected in it.
  void Preencher(const TContextoPagina& ctx) override {
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this line
    // instead of lasting until all controls are set.
    const Preenchendo guarda(this, ctx);
    const TTarMagTrilha& t = Componente(ctx).TarMag.Trilhas[Trilha()];
    CheckBoxTarMagGrv->setChecked(t.Grv);
    CheckBoxTarMagLmp->setChecked(t.Lmp);
    Selecionar(ComboBoxTarMagTpo, t.Tpo);
    QStringList nomes = FuncNomesPorTipo(t.Tpo);
    nomes.sort(Qt::CaseInsensitive);
    ComboBoxTarMagCpo->clear();
    // The "no" entry goes in after the sort so that it stays first, whatever the names are.
    ComboBoxTarMagCpo->addItem(FuncTextoNao());
    ComboBoxTarMagCpo->addItems(nomes);
    ProcSelecionarCombo(ComboBoxTarMagCpo, FuncTextoOuNao(t.Cpo));
    // Type 0 takes no name from the list, so the combo is disabled and, on the next line, never
    // marked as an error.
    ComboBoxTarMagCpo->setEnabled(t.Tpo != 0);
    // The check uses the stored name and the fresh list, not the combo's text. With a Tpo other
    // than 0 and a Cpo missing from nomes, the name remains visible but gets the error colour.
    ProcCorOkErroCombo(ComboBoxTarMagCpo, t.Tpo == 0 || nomes.contains(t.Cpo));
    EditTarMagCnt->setText(t.Cnt);
    Selecionar(ComboBoxTarMagFmt, t.Fmt);
    ProcMostrarInteiro(EditTarMagTam, t.Tam);
  }

  // Writes the controls back to the track of the current tab and leaves the other two as they are.
  // Tab index 0 goes to Trilhas[1] and tab index 2 to Trilhas[3].
  void Aplicar(const TContextoPagina& ctx) override {
    TTarMagTrilha& t = Componente(ctx).TarMag.Trilhas[Trilha()];
    t.Grv = CheckBoxTarMagGrv->isChecked();
    t.Lmp = CheckBoxTarMagLmp->isChecked();
    t.Tpo = Indice(ComboBoxTarMagTpo, t.Tpo);
    t.Cpo = FuncTextoOrigem(ComboBoxTarMagCpo);
    t.Cnt = EditTarMagCnt->text();
    t.Fmt = Indice(ComboBoxTarMagFmt, t.Fmt);
    t.Tam = FuncLerInteiro(EditTarMagTam);
  }

 private:
  // The current tab is the page's only record of which track is being edited.
  QTabBar* TabControlTarMag;
  QCheckBox *CheckBoxTarMagGrv, *CheckBoxTarMagLmp;
  QComboBox *ComboBoxTarMagTpo, *ComboBoxTarMagCpo;
  QLineEdit* EditTarMagCnt;
  QComboBox* ComboBoxTarMagFmt;
  QLineEdit* EditTarMagTam;
};

// Edits the settings held once for the whole stripe, so unlike the track page it needs no tab and
// its values go straight to TarMag.
class TPaginaPreferenciasTarja : public TPaginaComponentes {
 public:
  TPaginaPreferenciasTarja() : TPaginaComponentes(QStringLiteral("&Preferências"), PaginaTarjaMagnetica) {
    // Starts empty and is filled once, just below. Preencher only selects in it, so the printers
    // offered are those found when the page was created.
    ComboBoxTarMagImp = Combo("ComboBoxTarMagImp", {});
    // The printers whose settings file can write the tracks.
    ProcListarImpressorasCompativeis(ComboBoxTarMagImp, QStringLiteral("Trilha1"));
    LabelTarMagMac = Rotulo("LabelTarMagMac", QStringLiteral("Gravação Lado (lembre-se que normalmente a tarja é "
                                                             "gravada antes de imprimir a frente)"));
    LabelTarMagMac->setWordWrap(true);
    ComboBoxTarMagMac = Combo("ComboBoxTarMagMac", {QStringLiteral("Frente"), QStringLiteral("Verso")});
    ComboBoxTarMagExb = Combo("ComboBoxTarMagExb", {QStringLiteral("Topo ou Direita"), QStringLiteral("Base ou Esquerda")});
    ComboBoxTarMagCoe = Combo("ComboBoxTarMagCoe", {QStringLiteral("Baixa"), QStringLiteral("Alta")});
    CheckBoxTarMagVis = Caixa("CheckBoxTarMagVis", QStringLiteral("Exibir Tarja Visual"));
    auto* f = new QFormLayout(this);
    f->addRow(QStringLiteral("Impressora Compatível"), ComboBoxTarMagImp);
    f->addRow(LabelTarMagMac);
    f->addRow(QString(), ComboBoxTarMagMac);
    f->addRow(QStringLiteral("Exibir"), ComboBoxTarMagExb);
    f->addRow(QStringLiteral("Coercividade"), ComboBoxTarMagCoe);
    f->addRow(QString(), CheckBoxTarMagVis);
  }

  // Loads the stripe's settings and allows the encoding side to be chosen only when the back is in
  // use.
  void Preencher(const TContextoPagina& ctx) override {
    const Preenchendo guarda(this, ctx);
    const TTarMag& t = Componente(ctx).TarMag;
    ProcSelecionarCombo(ComboBoxTarMagImp, FuncTextoOuNao(t.TarMagImp));
    // The colour follows what the combo holds after the selection, read back through
    // FuncTextoOrigem, where an empty result means that no printer is chosen.
    ProcCorLigadoCombo(ComboBoxTarMagImp, !FuncTextoOrigem(ComboBoxTarMagImp).isEmpty());
    Selecionar(ComboBoxTarMagMac, t.TarMagMac);
    // The back counts as used once its last component number is above 0. With ComponenteFinal at 0
    // the label and the combo are greyed, with 3 they are active.
    const bool verso = Projeto.Lados[LadoVerso].ComponenteFinal > 0;
    LabelTarMagMac->setEnabled(verso);
    ComboBoxTarMagMac->setEnabled(verso);
    Selecionar(ComboBoxTarMagExb, t.TarMagExb);
    Selecionar(ComboBoxTarMagCoe, t.TarMagCoe);
    CheckBoxTarMagVis->setChecked(t.TarMagVis);
  }

  // Stores all the settings, including the side while its combo is disabled: Preencher selected
  // the stored side there first, so applying does not depend on the back being in use.
  void Aplicar(const TContextoPagina& ctx) override {
    TTarMag& t = Componente(ctx).TarMag;
    t.TarMagImp = FuncTextoOrigem(ComboBoxTarMagImp);
    t.TarMagMac = Indice(ComboBoxTarMagMac, t.TarMagMac);
    t.TarMagExb = Indice(ComboBoxTarMagExb, t.TarMagExb);
    t.TarMagCoe = Indice(ComboBoxTarMagCoe, t.TarMagCoe);
    t.TarMagVis = CheckBoxTarMagVis->isChecked();
  }

 private:
  QComboBox* ComboBoxTarMagImp;
  QLabel* LabelTarMagMac;
  QComboBox *ComboBoxTarMagMac, *ComboBoxTarMagExb, *ComboBoxTarMagCoe;
  QCheckBox* CheckBoxTarMagVis;
};

}  // namespace

// Both factories hand over a bare pointer and keep nothing, so the caller has to give the page an
// owner.
TPaginaComponentes* CriarPaginaTarjaMagnetica() { return new TPaginaTarjaMagnetica; }
TPaginaComponentes* CriarPaginaPreferenciasTarja() { return new TPaginaPreferenciasTarja; }
