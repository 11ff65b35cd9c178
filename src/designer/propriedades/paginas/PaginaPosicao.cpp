// "X" and "Y" of "Di&sposição": where the component lies inside its origin
// component. One page class serves both axes through the table below.
#include <QAbstractButton>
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
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

// Edits how a component is placed along one axis: its origin component, the placement style, a
// value, an amount to add and a lock. The page reaches the fields of its axis through the
// TEixoPosicao it was given, so the same code fills and applies X and Y. Preencher shows the typed
// value or, under a placement rule, the calculated one. Aplicar recomputes the value when the
// origin or the style changes, using the positions in LayoutComponentes and the component's
// Calculado, so it relies on a layout made earlier.
constexpr int EstiloInformado = 0;
// These numbers are positions in the Estilos lists below, so both lists must keep the same order.
// Position 1, "Centralizado", has no constant because no test here singles it out.
constexpr int EstiloInicio = 2;  // "Esquerda" / "Topo"
constexpr int EstiloFim = 3;     // "Direita" / "Base"

// The functions return references, so one entry serves both for reading a field in Preencher and
// for writing it in Aplicar.
struct TEixoPosicao {
  QString Letra;
  QStringList Estilos;
  TComponenteAlinhaX& (*Alinhamento)(TPropriedadesComponente&);
  // Lets Aplicar borrow the origin of the other axis without knowing which axis it is editing.
  TComponenteAlinhaX& (*OutroEixo)(TPropriedadesComponente&);
  bool& (*Travar)(TPropriedadesComponente&);
  double TLayoutComponente::*Posicao;  // the laid-out position on this axis, mm
};

const TEixoPosicao EixoX{
    QStringLiteral("X"),
    {QStringLiteral("Informado"), QStringLiteral("Centralizado"), QStringLiteral("Esquerda"), QStringLiteral("Direita")},
    [](TPropriedadesComponente& c) -> TComponenteAlinhaX& { return c.AlinhamentoX; },
    [](TPropriedadesComponente& c) -> TComponenteAlinhaX& { return c.AlinhamentoY; },
    [](TPropriedadesComponente& c) -> bool& { return c.TravarComponente.X; },
    &TLayoutComponente::X};
// Both axes use the same record type, and "Topo" and "Base" sit at the positions of "Esquerda" and
// "Direita", so the edge tests hold for either.
const TEixoPosicao EixoY{
    QStringLiteral("Y"),
    {QStringLiteral("Informado"), QStringLiteral("Centralizado"), QStringLiteral("Topo"), QStringLiteral("Base")},
    [](TPropriedadesComponente& c) -> TComponenteAlinhaX& { return c.AlinhamentoY; },
    [](TPropriedadesComponente& c) -> TComponenteAlinhaX& { return c.AlinhamentoX; },
    [](TPropriedadesComponente& c) -> bool& { return c.TravarComponente.Y; },
    &TLayoutComponente::Y};

class TPaginaPosicao : public TPaginaComponentes {
 public:
  explicit TPaginaPosicao(const TEixoPosicao& eixo) : TPaginaComponentes(eixo.Letra, PaginaDisposicao), eixo_(eixo) {
    // The object names are built from the axis: for X the base is "AlinhaX", giving
    // "ComboBoxAlinhaXComponente" and "EditAlinhaXValor".
    const QString base = QStringLiteral("Alinha") + eixo.Letra;
    ComboOrigem = Combo(QStringLiteral("ComboBox%1Componente").arg(base));
    EditValor = Edit(QStringLiteral("Edit%1Valor").arg(base), 120);
    EditSomar = Edit(QStringLiteral("Edit%1Somar").arg(base), 120);
    CheckTravar = Caixa(QStringLiteral("CheckBoxTravar") + eixo.Letra, QStringLiteral("Travar ") + eixo.Letra);
    QWidget* caixaEstilo = nullptr;
    QWidget* caixaLado = nullptr;
    RadioEstilo = GrupoOpcoes(QStringLiteral("RadioGroup%1Estilo").arg(base), QStringLiteral("Estilo"),
                                       eixo.Estilos, &caixaEstilo);
    RadioLado = GrupoOpcoes(QStringLiteral("RadioGroup%1Lado").arg(base), QStringLiteral("Lado"),
                                     {QStringLiteral("Dentro"), QStringLiteral("Fora")}, &caixaLado);

    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("Componente"), this), 0, 0);
    grade->addWidget(ComboOrigem, 0, 1, 1, 3);
    grade->addWidget(new QLabel(eixo.Letra, this), 1, 0);
    // The step helper is given the stored value through Guardado, not the text in the box. The
    // returned widget is kept so that Preencher can enable the box and its up-down together.
    CaixaValor = FuncCaixaComPasso(EditValor, PassoCaixa::Medida, [this] { return Guardado(&TComponenteAlinhaX::Valor); },
                                   [this] { PedirAplicar(); });
    grade->addWidget(CaixaValor, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("+ ou -"), this), 1, 2);
    grade->addWidget(FuncCaixaComPasso(EditSomar, PassoCaixa::Medida, [this] { return Guardado(&TComponenteAlinhaX::Somar); },
                                       [this] { PedirAplicar(); }),
                     1, 3);
    grade->addWidget(caixaEstilo, 2, 0, 1, 2);
    grade->addWidget(caixaLado, 2, 2, 1, 2);
    grade->addWidget(CheckTravar, 3, 0, 1, 4);
    grade->setRowStretch(4, 1);

  }
  void Preencher(const TContextoPagina& ctx) override {
    const Preenchendo guarda(this, ctx);
    TPropriedadesComponente& c = Componente(ctx);
    const TComponenteAlinhaX& a = eixo_.Alinhamento(c);
    // Setting the options and the lock below must not look like a user's choice, so their signals
    // stay blocked until the method returns.
    const QSignalBlocker b1(RadioEstilo), b2(RadioLado), b3(CheckTravar);
    ProcListarComponentesAnteriores(ComboOrigem, a.Componente, false, 0, false);
    const bool informado = a.Estilo == EstiloInformado;
    // Any other estilo places the component itself: the box shows where the
    // last drawing put it.
    EditValor->setText(FuncMedidaTexto(informado ? a.Valor : a.Calculado));
    CaixaValor->setEnabled(informado);
    EditSomar->setText(FuncMedidaTexto(a.Somar));
    ProcCorValorEdit(EditSomar, a.Somar);
    SelecionarOpcao(RadioEstilo, a.Estilo);
    SelecionarOpcao(RadioLado, a.Lado);
    CheckTravar->setChecked(eixo_.Travar(c));
    // The lock is offered only for a typed position; under a rule it still shows the stored state.
    CheckTravar->setEnabled(informado);
    // Inside or outside an edge only means something against a component
    // other than the card.
    const bool borda = a.Estilo == EstiloInicio || a.Estilo == EstiloFim;
    // Reads the origin from the combo box, so the list must have been filled first. For example,
    // "Esquerda" against another component opens "Dentro" and "Fora", while against the card,
    // component 1, they stay disabled.
    const bool sobreCartao = FuncComponenteDoLado(ctx.Lado, 1, FuncTextoOrigem(ComboOrigem)) == 1;
    for (QAbstractButton* botao : RadioLado->buttons()) botao->setEnabled(borda && !sobreCartao);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TPropriedadesComponente& c = Componente(ctx);
    TComponenteAlinhaX& a = eixo_.Alinhamento(c);
    const int estilo = OpcaoMarcada(RadioEstilo, a.Estilo);
    // Has to be compared before a.Estilo is overwritten below, or a change of style would never be
    // noticed.
    const bool mudouEstilo = estilo != a.Estilo;
    eixo_.Travar(c) = CheckTravar->isChecked();
    a.Estilo = quint8(estilo);
    a.Lado = quint8(OpcaoMarcada(RadioLado, a.Lado));
    // Stored before the calls to FuncValorInformado, which receive the whole record and so see the
    // new style, side and added amount.
    a.Somar = FuncLerMedida(EditSomar->text(), a.Somar);

    QString origem = FuncTextoOrigem(ComboOrigem);
    // Aligning a single component against the card by a rule: it takes the
    // origin it already has on the other axis.
    if (mudouEstilo && estilo != EstiloInformado && ctx.QtdMarcados == 1 &&
        FuncComponenteDoLado(ctx.Lado, 1, origem) == 1)
      origem = eixo_.OutroEixo(c).Componente;
    // a.Componente still holds the old origin here. The two origins are compared as component
    // numbers, so different texts that lead to the same component are not a change.
    const int antiga = FuncComponenteDoLado(ctx.Lado, 1, a.Componente);
    const int nova = FuncComponenteDoLado(ctx.Lado, 1, origem);
    if (nova != antiga) {
      // A new origin keeps the component where the last drawing put it.
      const double absoluta = LayoutComponentes[antiga].*eixo_.Posicao + a.Calculado;
      // With the old origin at 10 mm and Calculado 5, the component lies at 15 mm. If the new
      // origin is at 12 mm, the offset passed on is 3. This comes before the other cases, so text
      // typed in the value box is not read when the origin changes.
      a.Valor = FuncValorInformado(a, absoluta - LayoutComponentes[nova].*eixo_.Posicao);
    } else if (estilo != EstiloInformado) {
      // Under a rule the value box shows a calculated position, so its text is not read and Valor
      // follows the last calculated one.
      a.Valor = a.Calculado;
    } else if (mudouEstilo) {
      // Just made "Informado": it stays where it was drawn, its "+ ou -" kept.
      a.Valor = FuncValorInformado(a, a.Calculado);
    } else {
      // The only case that reads the typed value: the style was "Informado" already and the origin
      // is the same.
      a.Valor = FuncLerMedida(EditValor->text(), a.Valor);
    }
    // Written last because the steps above still need the previous origin.
    a.Componente = origem;
  }

  QComboBox* ComboOrigem;
  QLineEdit* EditValor;
  QWidget* CaixaValor;  // the value box with its up-down
  QLineEdit* EditSomar;
  QCheckBox* CheckTravar;
  QButtonGroup* RadioEstilo;
  QButtonGroup* RadioLado;

 private:
  // Reads a field of this page's axis, Valor or Somar, from the component Atual() returns at the
  // time of the call.
  double Guardado(double TComponenteAlinhaX::*campo) const {
    return eixo_.Alinhamento(Atual()).*campo;
  }

  // Only a reference is kept, so the table must outlive the page; EixoX and EixoY do, as constants
  // of the namespace.
  const TEixoPosicao& eixo_;
};

}  // namespace

TPaginaComponentes* CriarPaginaX() { return new TPaginaPosicao(EixoX); }
TPaginaComponentes* CriarPaginaY() { return new TPaginaPosicao(EixoY); }
