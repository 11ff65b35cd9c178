// "Efeitos": how the bitmap of a picture, a barcode or a text drawn as a
// picture reaches the side: paint method, raster operation, mirror and a
// colour left undrawn; for such a text also the symmetry factor and height
// of its lines. "Restaurar Ajustes Padrões" puts the current component's
// effects back to the defaults.
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/comum/CoresControles.h"
#include "designer/comum/CaixaPasso.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Medidas.h"
#include "engine/desenho/Predicados.h"
#include "engine/projeto/EfeitosComponente.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/PaginasComponente.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {

// Edits the Efeitos of a component and two symmetry values that live in its Fonte. Preencher fills
// the controls, then enables or hides them by what the current effects permit; Aplicar stores
// them, skipping the symmetry values while their boxes are hidden. The restore button takes a
// separate path: it writes straight to the current component in Projeto and then has the windows
// updated.
class TPaginaEfeitos : public TPaginaComponentes {
 public:
  TPaginaEfeitos() : TPaginaComponentes(QStringLiteral("Efeitos"), PaginaEfeitos) {
    ComboBoxEfeitosMetodo =
        Combo("ComboBoxEfeitosMetodo", {QStringLiteral("Padrão"), QStringLiteral("Caracter Texto"),
                                        QStringLiteral("Cópia Pixels"), QStringLiteral("Função Windows"),
                                        QStringLiteral("MoveTo / LineTo")});
    // The position in the list is the number kept in CopyMode, counted from "Padrão" at 0, so
    // "SrcCopy" is 11 and "Whiteness" is 15. Sorting the list or inserting into it would change
    // the meaning of stored numbers.
    ComboBoxEfeitosModo = Combo(
        "ComboBoxEfeitosModo",
        {QStringLiteral("Padrão"), QStringLiteral("Blackness"), QStringLiteral("DstInvert"), QStringLiteral("MergeCopy"),
         QStringLiteral("MergePaint"), QStringLiteral("NotSrcCopy"), QStringLiteral("NotSrcErase"),
         QStringLiteral("PatCopy"), QStringLiteral("PatInvert"), QStringLiteral("PatPaint"), QStringLiteral("SrcAnd"),
         QStringLiteral("SrcCopy"), QStringLiteral("SrcErase"), QStringLiteral("SrcInvert"), QStringLiteral("SrcPaint"),
         QStringLiteral("Whiteness")});
    ComboBoxEfeitosEspelho =
        Combo("ComboBoxEfeitosEspelho", {QStringLiteral("Não"), QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    ComboBoxEfeitosTransparente = Combo("ComboBoxEfeitosTransparente", {QStringLiteral("Não"), QStringLiteral("Sim ->")});
    PanelEfeitosTransparenteCor = PainelCor("PanelEfeitosTransparenteCor");
    PanelEfeitosTransparenteCor->setToolTip(QStringLiteral("Clique para mudar a cor transparente"));
    // The symmetry labels are members because Preencher hides them together with their boxes; the
    // other captions are made by the form layout and stay in view.
    LabelFonteSimLar = Rotulo("LabelFonteSimLar", QStringLiteral("Simetria - Fator"));
    EditFonteSimLar = Edit("EditFonteSimLar");
    LabelFonteSimAlt = Rotulo("LabelFonteSimAlt", QStringLiteral("Simetria - Altura"));
    EditFonteSimAlt = Edit("EditFonteSimAlt");
    ButtonRestaurarEfeitos = Botao("ButtonRestaurarEfeitos", QStringLiteral("Restaurar Ajustes Padrões"));
    connect(ButtonRestaurarEfeitos, &QPushButton::clicked, this, [this] { ButtonRestaurarEfeitosClick(); });

    // Groups the choice and its colour panel into one field of the form. It is created without a
    // parent and gets one when the form joins the layout of the page.
    auto* transparente = new QWidget;
    auto* t = new QHBoxLayout(transparente);
    t->setContentsMargins(0, 0, 0, 0);
    t->addWidget(ComboBoxEfeitosTransparente, 1);
    t->addWidget(PanelEfeitosTransparenteCor);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Método"), ComboBoxEfeitosMetodo);
    f->addRow(QStringLiteral("Modo"), ComboBoxEfeitosModo);
    f->addRow(QStringLiteral("Girar Espelho"), ComboBoxEfeitosEspelho);
    f->addRow(QStringLiteral("Cor Transparente"), transparente);
    // The form receives the wrapper, not the edit. Preencher and Aplicar reach that wrapper as
    // EditFonteSimLar->parentWidget(), so the edit has to stay its direct child; one more widget
    // in between would make them test and hide the wrong one.
    f->addRow(LabelFonteSimLar, FuncCaixaComPasso(
                                    EditFonteSimLar, PassoCaixa::Fator, [this] { return Atual().Fonte.SimLar; },
                                    [this] { PedirAplicar(); }));
    f->addRow(LabelFonteSimAlt, FuncCaixaComPasso(
                                    EditFonteSimAlt, PassoCaixa::Medida, [this] { return Atual().Fonte.SimAlt; },
                                    [this] { PedirAplicar(); }));
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addWidget(ButtonRestaurarEfeitos, 0, Qt::AlignLeft);
    v->addStretch();
  }

  void Preencher(const TContextoPagina& ctx) override {
    // Named so that it lasts until the end of the method and covers the filling of all the
    // controls below.
    const Preenchendo guarda(this, ctx);
    const TPropriedadesComponente& c = Componente(ctx);
    const TComponenteEfeitos& e = c.Efeitos;
    Selecionar(ComboBoxEfeitosMetodo, e.Metodo);
    Selecionar(ComboBoxEfeitosModo, e.CopyMode);
    Selecionar(ComboBoxEfeitosEspelho, e.Espelho);
    Selecionar(ComboBoxEfeitosTransparente, e.Transparente ? 1 : 0);
    ProcCorPainel(PanelEfeitosTransparenteCor, e.TransparenteCor);
    EditFonteSimLar->setText(FuncFormatarMedida(c.Fonte.SimLar));
    EditFonteSimAlt->setText(FuncMedidaTexto(c.Fonte.SimAlt));

    ComboBoxEfeitosModo->setEnabled(FuncEfeitosModoHabilitado(e));
    const bool transparente = FuncEfeitosTransparenteHabilitado(e);
    ComboBoxEfeitosTransparente->setEnabled(transparente);
    // Takes two conditions: the effects must permit a transparent colour and it must be switched
    // on. With the choice at "Não" the combo can still be enabled while the panel is hidden.
    PanelEfeitosTransparenteCor->setVisible(transparente && e.Transparente);
    // Labels and wrappers are hidden as a set, so no up-down or caption is left without its edit.
    // The hidden state is also what Aplicar tests.
    const bool simetria = FuncTextoComoImagem(c);
    for (QWidget* w : {static_cast<QWidget*>(LabelFonteSimLar), EditFonteSimLar->parentWidget(),
                       static_cast<QWidget*>(LabelFonteSimAlt), EditFonteSimAlt->parentWidget()})
      w->setVisible(simetria);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TPropriedadesComponente& c = Componente(ctx);
    TComponenteEfeitos& e = c.Efeitos;
    e.Metodo = Indice(ComboBoxEfeitosMetodo, e.Metodo);
    e.CopyMode = Indice(ComboBoxEfeitosModo, e.CopyMode);
    e.Espelho = Indice(ComboBoxEfeitosEspelho, e.Espelho);
    // The flag goes in as 0 or 1, matching "Não" and "Sim ->", and the comparison turns the
    // position back into a bool.
    e.Transparente = Indice(ComboBoxEfeitosTransparente, e.Transparente) == 1;
    // Stored even with transparency off, so the chosen colour is still there when it is switched
    // on again.
    e.TransparenteCor = FuncCorPainel(PanelEfeitosTransparenteCor);
    // The symmetry boxes belong to a text drawn as a picture: hidden for
    // another current component, they show its values, which would
    // overwrite those of a marked text.
    if (!EditFonteSimLar->parentWidget()->isHidden()) {
      // The test above uses isHidden, which reports that the box itself was hidden. isVisible
      // would also be false while the whole page is out of sight, and the values would then be
      // skipped for a text that does use them.
      c.Fonte.SimLar = FuncLerMedida(EditFonteSimLar->text(), c.Fonte.SimLar);
      c.Fonte.SimAlt = FuncLerMedida(EditFonteSimAlt->text(), c.Fonte.SimAlt);
    }
  }

 private:
  // The order matters: question, gate and range check come before the first write, so a refusal at
  // any of them leaves the project as it was.
  void ButtonRestaurarEfeitosClick() {
    // The question is made from the button's own caption, so the two cannot drift apart when the
    // caption is edited.
    if (!FuncConfirmar(FuncMaiusculas(FuncTextoCaption(ButtonRestaurarEfeitos->text())) + QStringLiteral(" ?"), 1))
      return;
    // A reset is a change like any other: it passes the gate (the project
    // password) and marks the project modified.
    if (FuncAplicarNao(true)) return;
    const int lado = FuncLadoAtual();
    const int atual = Projeto.Lados[lado].ComponenteAtual;
    // Components count from 1 up to and including ComponenteFinal. With a ComponenteFinal of 3 the
    // numbers 1 to 3 pass; with 0 none does. The check has to precede the indexing below.
    if (atual < 1 || atual > Projeto.Lados[lado].ComponenteFinal) return;
    // Receives just the Efeitos of this one component. The symmetry factor and height belong to
    // Fonte and are not handed over, nor are the effects of other marked components.
    ProcRestaurarEfeitos(Projeto.Lados[lado].Componentes[atual].Efeitos);
    ProcProjetoAlterado(true);
    ProcAtualizarJanelas(true);
  }

  // These pointers have no initial value, so the constructor must create the controls before its
  // layout code uses them.
  QComboBox *ComboBoxEfeitosMetodo, *ComboBoxEfeitosModo, *ComboBoxEfeitosEspelho, *ComboBoxEfeitosTransparente;
  QLabel* PanelEfeitosTransparenteCor;
  QLabel *LabelFonteSimLar, *LabelFonteSimAlt;
  QLineEdit *EditFonteSimLar, *EditFonteSimAlt;
  QPushButton* ButtonRestaurarEfeitos;
};

}  // namespace

TPaginaComponentes* CriarPaginaEfeitos() { return new TPaginaEfeitos; }
