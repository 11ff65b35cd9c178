// "Largura" and "Altura" of "Di&sposição": the size rule of each axis. One
// page class serves both through the table below.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "designer/comum/CoresControles.h"
#include "designer/comum/CaixaPasso.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/comum/Medidas.h"
#include "engine/desenho/Geometria.h"
#include "engine/desenho/Predicados.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

// The numbers are the positions of the captions in the Estilos lists below and also the values
// kept in TComponenteDimensao::Estilo. Moving a caption without its constant would change what an
// already chosen style means.
constexpr int EstiloInformado = 0;
constexpr int EstiloProporcional = 1;
constexpr int EstiloOrigem = 2;
constexpr int EstiloOutroEixo = 3;  // "Altura Atual" for the width, "Largura Atual" for the height

// The accessors are plain function pointers, which lambdas without captures convert to. They find
// the field afresh in whichever component they are handed, so no reference into a component is
// kept between calls. With EixoAltura, Dimensao gives c.Altura and OutroEixo gives c.Largura.
struct TEixoDimensao {
  QString Nome;  // "Largura" / "Altura"
  QStringList Estilos;
  TComponenteDimensao& (*Dimensao)(TPropriedadesComponente&);
  TComponenteDimensao& (*OutroEixo)(TPropriedadesComponente&);
  bool& (*Travar)(TPropriedadesComponente&);
};

// A page keeps a reference to its table, so the table has to outlive the page; being a
// namespace-scope object, it does.
const TEixoDimensao EixoLargura{
    QStringLiteral("Largura"),
    {QStringLiteral("Informado"), QStringLiteral("Proporcional"), QStringLiteral("Origem"),
     QStringLiteral("Altura Atual")},
    [](TPropriedadesComponente& c) -> TComponenteDimensao& { return c.Largura; },
    [](TPropriedadesComponente& c) -> TComponenteDimensao& { return c.Altura; },
    [](TPropriedadesComponente& c) -> bool& { return c.TravarComponente.Largura; }};
const TEixoDimensao EixoAltura{
    QStringLiteral("Altura"),
    {QStringLiteral("Informado"), QStringLiteral("Proporcional"), QStringLiteral("Origem"),
     QStringLiteral("Largura Atual")},
    [](TPropriedadesComponente& c) -> TComponenteDimensao& { return c.Altura; },
    [](TPropriedadesComponente& c) -> TComponenteDimensao& { return c.Largura; },
    [](TPropriedadesComponente& c) -> bool& { return c.TravarComponente.Altura; }};

// Only a picture or a barcode has a natural proportion to keep.
bool FuncTemProporcao(int tipo) { return tipo == TipoComponenteImagem || tipo == TipoComponenteCodigoBarras; }

// Edits one axis of a component, the table in eixo_ deciding which. Preencher copies the rule into
// the controls and enables those that fit it; Aplicar reads them back into the component. The step
// boxes take their starting number from the stored component through Guardado and ask for an apply
// through PedirAplicar.
class TPaginaDimensao : public TPaginaComponentes {
 public:
  // Object names are built from the axis name, so the two pages differ there too: "Edit%1Valor"
  // becomes "EditLarguraValor" on one and "EditAlturaValor" on the other.
  explicit TPaginaDimensao(const TEixoDimensao& eixo) : TPaginaComponentes(eixo.Nome, PaginaLarguraAltura), eixo_(eixo) {
    ComboOrigem = Combo(QStringLiteral("ComboBox%1Componente").arg(eixo.Nome));
    EditValor = Edit(QStringLiteral("Edit%1Valor").arg(eixo.Nome), 120);
    EditFator = Edit(QStringLiteral("Edit%1Fator").arg(eixo.Nome), 120);
    EditSomar = Edit(QStringLiteral("Edit%1Somar").arg(eixo.Nome), 120);
    CheckTravar = Caixa(QStringLiteral("CheckBoxTravar") + eixo.Nome, QStringLiteral("Travar ") + eixo.Nome);
    QWidget* caixaEstilo = nullptr;
    RadioEstilo = GrupoOpcoes(QStringLiteral("RadioGroup%1Estilo").arg(eixo.Nome),
                                       QStringLiteral("Estilo"), eixo.Estilos, &caixaEstilo);

    const auto aplicar = [this] { PedirAplicar(); };
    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("Componente"), this), 0, 0);
    grade->addWidget(ComboOrigem, 0, 1, 1, 3);
    grade->addWidget(new QLabel(eixo.Nome, this), 1, 0);
    // Kept in a member, unlike the wrappers of the factor and of "+ ou -", because Preencher
    // enables and disables the edit and its up-down as one.
    CaixaValor =
        FuncCaixaComPasso(EditValor, PassoCaixa::Medida, [this] { return Guardado(&TComponenteDimensao::Valor); }, aplicar);
    grade->addWidget(CaixaValor, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Fator"), this), 2, 0);
    grade->addWidget(
        FuncCaixaComPasso(EditFator, PassoCaixa::Fator, [this] { return Guardado(&TComponenteDimensao::Fator); }, aplicar),
        2, 1);
    grade->addWidget(new QLabel(QStringLiteral("+ ou -"), this), 3, 0);
    grade->addWidget(
        FuncCaixaComPasso(EditSomar, PassoCaixa::Medida, [this] { return Guardado(&TComponenteDimensao::Somar); }, aplicar),
        3, 1);
    // The style box starts at row 1, column 2 and spans three rows and two columns, which puts it
    // beside the value, factor and "+ ou -" rows. Another row among those three means a longer
    // span here.
    grade->addWidget(caixaEstilo, 1, 2, 3, 2);
    grade->addWidget(CheckTravar, 4, 0, 1, 4);
    grade->setRowStretch(5, 1);
  }
  void Preencher(const TContextoPagina& ctx) override {
    // The guard needs a name to live until the method returns; an unnamed temporary would be gone
    // before the first control is filled.
    const Preenchendo guarda(this, ctx);
    // Not const, although this method changes nothing in it: the accessors of the table take a
    // non-const reference.
    TPropriedadesComponente& c = Componente(ctx);
    const TComponenteDimensao& d = eixo_.Dimensao(c);
    const int outro = eixo_.OutroEixo(c).Estilo;
    const QSignalBlocker b1(RadioEstilo), b2(CheckTravar);
    ProcListarComponentesAnteriores(ComboOrigem, d.Componente, true, 0, false);
    ComboOrigem->setEnabled(d.Estilo == EstiloOrigem);
    const bool informado = d.Estilo == EstiloInformado;
    // Any other rule sizes the component itself: the box shows the size of
    // the last drawing.
    EditValor->setText(FuncMedidaTexto(informado ? d.Valor : d.Calculado));
    CaixaValor->setEnabled(informado);
    EditFator->setText(FuncFormatarMedida(d.Fator));
    EditSomar->setText(FuncMedidaTexto(d.Somar));
    ProcCorValorEdit(EditSomar, d.Somar);
    SelecionarOpcao(RadioEstilo, d.Estilo);
    CheckTravar->setChecked(eixo_.Travar(c));
    CheckTravar->setEnabled(informado);
    // Two axes that each follow the other would size nothing.
    const bool outroLivre = outro != EstiloProporcional && outro != EstiloOutroEixo;
    // Needs both a natural proportion and a free other axis. A picture whose height is "Origem"
    // (2) may have a proportional width; with the height at "Largura Atual" (3) it may not.
    HabilitarOpcao(RadioEstilo, EstiloProporcional, FuncTemProporcao(c.Tipo) && outroLivre);
    // The other axis has no say here, as a size taken from an origin does not wait for it.
    HabilitarOpcao(RadioEstilo, EstiloOrigem, c.Tipo != TipoComponenteBase);
    HabilitarOpcao(RadioEstilo, EstiloOutroEixo, outroLivre);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TPropriedadesComponente& c = Componente(ctx);
    TComponenteDimensao& d = eixo_.Dimensao(c);
    const int estilo = OpcaoMarcada(RadioEstilo, d.Estilo);
    // Both flags compare the new choice with the style still stored, so they have to be taken
    // before d.Estilo is overwritten. On the next apply with the same choice they are false.
    const bool virouOrigem = estilo == EstiloOrigem && d.Estilo != EstiloOrigem;
    const bool virouInformado = estilo == EstiloInformado && d.Estilo != EstiloInformado;
    eixo_.Travar(c) = CheckTravar->isChecked();
    // Read before Valor is worked out: FuncValorInformado receives the whole of d, which by then
    // has to hold the factor and "+ ou -" now on the page.
    d.Somar = FuncLerMedida(EditSomar->text(), d.Somar);
    d.Fator = FuncLerMedida(EditFator->text(), d.Fator);
    // Three cases follow for Valor. Staying at 0 reads the value box, going from 2 to 0 converts
    // Calculado through FuncValorInformado, and going from 0 to 2 takes Calculado as it is.
    d.Estilo = quint8(estilo);
    // Sizing a single component by an origin: it starts from the origin the
    // other axis already has.
    d.Componente = virouOrigem && ctx.QtdMarcados == 1 ? eixo_.OutroEixo(c).Componente : FuncTextoOrigem(ComboOrigem);
    // Just made "Informado", it keeps the size it was drawn with, its
    // factor and "+ ou -" kept.
    d.Valor = estilo != EstiloInformado ? d.Calculado
              : virouInformado          ? FuncValorInformado(d, d.Calculado)
                                        : FuncLerMedida(EditValor->text(), d.Valor);
  }

  QComboBox* ComboOrigem;
  QLineEdit* EditValor;
  QWidget* CaixaValor;  // the value box with its up-down
  QLineEdit* EditFator;
  QLineEdit* EditSomar;
  QCheckBox* CheckTravar;
  QButtonGroup* RadioEstilo;

 private:
  // The pointer to member picks the field, so one method serves the three step boxes. It reads the
  // component given by Atual(), not the text of the edit, and needs no context from the caller.
  double Guardado(double TComponenteDimensao::*campo) const {
    return eixo_.Dimensao(Atual()).*campo;
  }

  // Bound to EixoLargura or EixoAltura; a temporary passed to the constructor would leave it
  // dangling.
  const TEixoDimensao& eixo_;
};

}  // namespace

TPaginaComponentes* CriarPaginaLargura() { return new TPaginaDimensao(EixoLargura); }
TPaginaComponentes* CriarPaginaAltura() { return new TPaginaDimensao(EixoAltura); }
