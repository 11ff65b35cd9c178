// "Contorno": the rounded rectangle drawn around the base component and
// the drawings: pen style and width, the corner curves (each as far as the
// box allows when "Máximo"), its colour and the "Colar Cor" source.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "designer/comum/CoresControles.h"
#include "designer/comum/CaixaPasso.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/comum/Medidas.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

// Edits the outline record of a component: pen style, width, corner curves, colour and the origin
// of the colour. Preencher loads the record and then decides from its stored values whether the
// colour panel is shown and whether it can be used. Aplicar writes all fields back, including
// those whose control is hidden. The up-downs of the three measures go through Passo, which reads
// the stored measure of the current component. The constant here is the position of "Clear" in the
// style list and must move with it.
constexpr quint8 EstiloContornoClear = 5;

// One bit per component kind, set by shifting 1 by the kind's number;
// ProcListarComponentesAnteriores gets the set to pick the components it offers as colour source.
constexpr TiposComponente TiposContornoPintar = (1u << TipoComponenteBase) | (1u << TipoComponenteDesenho);

class TPaginaContorno : public TPaginaComponentes {
 public:
  TPaginaContorno() : TPaginaComponentes(QStringLiteral("Contorno"), PaginaContorno) {
    // Position is the stored style: Solid is 0 and Clear is 5, the value EstiloContornoClear
    // compares with.
    ComboBoxContornoEstilo =
        Combo("ComboBoxContornoEstilo", {QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Dot"),
                                         QStringLiteral("DashDot"), QStringLiteral("DashDotDot"), QStringLiteral("Clear")});
    EditContornoLargura = Edit("EditContornoLargura");
    EditContornoCurvaX = Edit("EditContornoCurvaX");
    EditContornoCurvaY = Edit("EditContornoCurvaY");
    CheckBoxContornoCurvaXMaximo = Caixa("CheckBoxContornoCurvaXMaximo", QStringLiteral("Curva X Máximo"));
    CheckBoxContornoCurvaYMaximo = Caixa("CheckBoxContornoCurvaYMaximo", QStringLiteral("Curva Y Máximo"));
    PanelContornoCor = PainelCor("PanelContornoCor");
    PanelContornoCor->setToolTip(QStringLiteral("Clique para mudar a cor do contorno"));
    // Left empty, since the possible sources depend on the component and are listed on each fill.
    ComboBoxContornoPintar = Combo("ComboBoxContornoPintar", {});
    auto* f = new QFormLayout(this);
    f->addRow(QStringLiteral("Estilo"), ComboBoxContornoEstilo);
    // Passo returns the container to put in the row; the edit itself stays the member that is
    // filled and read.
    f->addRow(QStringLiteral("Espessura"), Passo(EditContornoLargura, &TComponenteContorno::Largura));
    f->addRow(QStringLiteral("Curva X"), Passo(EditContornoCurvaX, &TComponenteContorno::CurvaX));
    f->addRow(QString(), CheckBoxContornoCurvaXMaximo);
    f->addRow(QStringLiteral("Curva Y"), Passo(EditContornoCurvaY, &TComponenteContorno::CurvaY));
    f->addRow(QString(), CheckBoxContornoCurvaYMaximo);
    f->addRow(QStringLiteral("Cor"), PanelContornoCor);
    f->addRow(QStringLiteral("Colar Cor"), ComboBoxContornoPintar);
  }

  void Preencher(const TContextoPagina& ctx) override {
    // Opened before any control is touched and held until the fill ends.
    const Preenchendo guarda(this, ctx);
    const TComponenteContorno& c = Componente(ctx).Contorno;
    Selecionar(ComboBoxContornoEstilo, c.Estilo);
    EditContornoLargura->setText(FuncMedidaTexto(c.Largura));
    EditContornoCurvaX->setText(FuncMedidaTexto(c.CurvaX));
    EditContornoCurvaY->setText(FuncMedidaTexto(c.CurvaY));
    CheckBoxContornoCurvaXMaximo->setChecked(c.CurvaXMaximo);
    CheckBoxContornoCurvaYMaximo->setChecked(c.CurvaYMaximo);
    ProcCorPainel(PanelContornoCor, c.Cor);
    ProcListarComponentesAnteriores(ComboBoxContornoPintar, c.Pintar, true, TiposContornoPintar, true);
    // With style Clear there is no colour to pick, so the panel goes. The stored style decides, so
    // a new choice shows its effect once it is applied and the page filled again.
    PanelContornoCor->setVisible(c.Estilo != EstiloContornoClear);
    // Depends on the colour source and on how many components are marked, so it has to be worked
    // out on each fill.
    PanelContornoCor->setEnabled(FuncPainelCorLivre(c.Pintar, ctx.QtdMarcados));
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TComponenteContorno& c = Componente(ctx).Contorno;
    c.Estilo = Indice(ComboBoxContornoEstilo, c.Estilo);
    // Each measure passes its stored value along, to be kept when the text cannot be read.
    c.Largura = FuncLerMedida(EditContornoLargura->text(), c.Largura);
    c.CurvaX = FuncLerMedida(EditContornoCurvaX->text(), c.CurvaX);
    c.CurvaY = FuncLerMedida(EditContornoCurvaY->text(), c.CurvaY);
    // The tick is stored beside the curve, not in place of it, so the measure typed for the curve
    // is still there when the tick is removed.
    c.CurvaXMaximo = CheckBoxContornoCurvaXMaximo->isChecked();
    c.CurvaYMaximo = CheckBoxContornoCurvaYMaximo->isChecked();
    // Read from the panel even when it is hidden. Preencher has loaded the stored colour there, so
    // a colour survives a spell with style Clear.
    c.Cor = FuncCorPainel(PanelContornoCor);
    c.Pintar = FuncTextoOrigem(ComboBoxContornoPintar);
  }

 private:
  // The measure box with its up-down, stepping from the stored measure.
  QWidget* Passo(QLineEdit* caixa, double TComponenteContorno::*campo) {
    // campo is captured by value because the lambda outlives this call. Atual() is evaluated at
    // each use, so the step starts from the component on show at that time.
    return FuncCaixaComPasso(
        caixa, PassoCaixa::Medida, [this, campo] { return Atual().Contorno.*campo; }, [this] { PedirAplicar(); });
  }

  QComboBox* ComboBoxContornoEstilo;
  QLineEdit *EditContornoLargura, *EditContornoCurvaX, *EditContornoCurvaY;
  QCheckBox *CheckBoxContornoCurvaXMaximo, *CheckBoxContornoCurvaYMaximo;
  QLabel* PanelContornoCor;
  QComboBox* ComboBoxContornoPintar;
};

}  // namespace

TPaginaComponentes* CriarPaginaContorno() { return new TPaginaContorno; }
