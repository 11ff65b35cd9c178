// The fill page of "Aparê&ncia": the brush style, its colour and the
// "Colar Cor" source that gives the colour per record. A drawing offers the
// hatched brushes too; the base component is always filled solid; a text
// drawn as a picture is filled behind its lines whatever the style.
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "designer/comum/CoresControles.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/projeto/EfeitosComponente.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

// Edits the fill of a component: brush style, colour and the origin of the colour. The kind of
// component shapes the page: it decides the title, the styles on offer and whether the style can
// be changed. Preencher therefore rebuilds the style list where needed before it selects the
// stored style, then sets what is visible and enabled. Aplicar writes the three fields back
// without looking at the kind. The constant is the position of "Clear" in the list.
constexpr quint8 EstiloCorClear = 1;

// Solid and Clear come first for all kinds, so Clear is 1 in both lists. A drawing gets six more,
// eight in all.
QStringList EstilosCor(int tipo) {
  QStringList l{QStringLiteral("Solid"), QStringLiteral("Clear")};
  if (tipo == TipoComponenteDesenho)
    l << QStringLiteral("Horizontal") << QStringLiteral("Vertical") << QStringLiteral("FDiagonal")
      << QStringLiteral("BDiagonal") << QStringLiteral("Cross") << QStringLiteral("DiagCross");
  return l;
}

// The kinds whose colour a fill may take: the base, texts, drawings and the
// stripe.
constexpr TiposComponente TiposCorPintar = (1u << TipoComponenteBase) | (1u << TipoComponenteTexto) |
                                           (1u << TipoComponenteDesenho) | (1u << TipoComponenteTarjaMagnetica);

class TPaginaCorFundo : public TPaginaComponentes {
 public:
  TPaginaCorFundo() : TPaginaComponentes(QStringLiteral("Cor de Fundo"), PaginaCorFundo) {
    // Filled with the short list at first; Preencher swaps it when a drawing comes up.
    ComboBoxCorEstilo = Combo("ComboBoxCorEstilo", EstilosCor(TipoComponenteBase));
    PanelCorCor = PainelCor("PanelCorCor");
    LabelCorPintar = Rotulo("LabelCorPintar", QStringLiteral("Colar Cor"));
    ComboBoxCorPintar = Combo("ComboBoxCorPintar", {});
    auto* f = new QFormLayout(this);
    f->addRow(QStringLiteral("Estilo"), ComboBoxCorEstilo);
    f->addRow(QStringLiteral("Cor"), PanelCorCor);
    f->addRow(LabelCorPintar, ComboBoxCorPintar);
  }

  // For the base and drawings the fill is the background of the component; for other kinds it is
  // titled as the background of the font. Preencher builds the panel's tooltip from the same
  // title.
  QString TituloTipo(int tipo) const override {
    return tipo == TipoComponenteBase || tipo == TipoComponenteDesenho ? QStringLiteral("Cor de Fundo")
                                                                        : QStringLiteral("Fundo da Fonte");
  }

  void Preencher(const TContextoPagina& ctx) override {
    const Preenchendo guarda(this, ctx);
    const TPropriedadesComponente& c = Componente(ctx);
    const QStringList estilos = EstilosCor(c.Tipo);
    // Comparing sizes is enough because the lists have either 2 or 8 entries; two different lists
    // of the same length would need a comparison of their content. The refill must come before
    // Selecionar, or a hatched style such as 5 would have no entry to select.
    if (estilos.size() != ComboBoxCorEstilo->count()) {
      ComboBoxCorEstilo->clear();
      ComboBoxCorEstilo->addItems(estilos);
    }
    Selecionar(ComboBoxCorEstilo, c.Cor.Estilo);
    ProcCorPainel(PanelCorCor, c.Cor.Cor);
    // The title is put in lower case to fit the sentence, as in "Clique para mudar a cor de
    // fundo".
    PanelCorCor->setToolTip(QStringLiteral("Clique para mudar a ") + TituloTipo(c.Tipo).toLower());
    ProcListarComponentesAnteriores(ComboBoxCorPintar, c.Cor.Pintar, true, TiposCorPintar, true);

    const bool comoImagem = FuncTextoComoImagem(c);
    // The style is locked where it has no say: on the base and on a text drawn as a picture.
    ComboBoxCorEstilo->setEnabled(c.Tipo != TipoComponenteBase && !comoImagem);
    // A text drawn as a picture keeps its colour controls even with Clear stored, because it is
    // filled all the same. Any other component with Clear loses panel, caption and source list
    // together.
    const bool painel = c.Cor.Estilo != EstiloCorClear || comoImagem;
    PanelCorCor->setVisible(painel);
    PanelCorCor->setEnabled(FuncPainelCorLivre(c.Cor.Pintar, ctx.QtdMarcados));
    LabelCorPintar->setVisible(painel);
    ComboBoxCorPintar->setVisible(painel);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TComponenteCor& cor = Componente(ctx).Cor;
    // The stored style is passed along as the fallback for a list without a selection.
    cor.Estilo = Indice(ComboBoxCorEstilo, cor.Estilo);
    // Hidden or locked controls are read too; they hold what Preencher loaded, so these fields are
    // written back unchanged.
    cor.Cor = FuncCorPainel(PanelCorCor);
    cor.Pintar = FuncTextoOrigem(ComboBoxCorPintar);
  }

 private:
  QComboBox* ComboBoxCorEstilo;
  QLabel* PanelCorCor;
  QLabel* LabelCorPintar;
  QComboBox* ComboBoxCorPintar;
};

}  // namespace

TPaginaComponentes* CriarPaginaCorFundo() { return new TPaginaCorFundo; }
