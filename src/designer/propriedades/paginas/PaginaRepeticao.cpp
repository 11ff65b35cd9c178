// "Repete X" and "Repete Y" of "Di&sposição": copies of the component side
// by side along an axis, counted by hand or by the size of an origin
// component. One page class serves both axes.
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "designer/comum/CoresControles.h"
#include "designer/propriedades/CaixaInteira.h"
#include "designer/comum/CaixaPasso.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/comum/Medidas.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/PaginasComponente.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {

constexpr int VezesMinimo = 1;
constexpr int VezesMaximo = 999;

struct TEixoRepeticao {
  QString Letra;
  TComponenteRepete& (*Repeticao)(TPropriedadesComponente&);
};

const TEixoRepeticao RepeteX{QStringLiteral("X"),
                             [](TPropriedadesComponente& c) -> TComponenteRepete& { return c.RepeticaoX; }};
const TEixoRepeticao RepeteY{QStringLiteral("Y"),
                             [](TPropriedadesComponente& c) -> TComponenteRepete& { return c.RepeticaoY; }};

class TPaginaRepeticao : public TPaginaComponentes {
 public:
  explicit TPaginaRepeticao(const TEixoRepeticao& eixo)
      : TPaginaComponentes(QStringLiteral("Repete ") + eixo.Letra, PaginaDisposicao), eixo_(eixo) {
    const QString base = QStringLiteral("Repeticao") + eixo.Letra;
    ComboOrigem = Combo(QStringLiteral("ComboBox%1Componente").arg(base));
    EditVezes = Edit(QStringLiteral("Edit%1Vezes").arg(base), 120);
    EditSomar = Edit(QStringLiteral("Edit%1Somar").arg(base), 120);

    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("Componente"), this), 0, 0);
    grade->addWidget(ComboOrigem, 0, 1, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Vezes"), this), 1, 0);
    // The up-down steps the count in the box and applies it.
    grade->addWidget(CaixaInteira(EditVezes, VezesMinimo, VezesMaximo), 1, 1);
    UpDownVezes = FuncUpDownCaixa(EditVezes);
    grade->addWidget(new QLabel(QStringLiteral("+ ou -"), this), 2, 0);
    CaixaSomar = FuncCaixaComPasso(
        EditSomar, PassoCaixa::Medida,
        [this] { return eixo_.Repeticao(Atual()).Somar; },
        [this] { PedirAplicar(); });
    grade->addWidget(CaixaSomar, 2, 1, 1, 2);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(3, 1);
  }
  void Preencher(const TContextoPagina& ctx) override {
    const Preenchendo guarda(this, ctx);
    const TComponenteRepete& r = eixo_.Repeticao(Componente(ctx));
    ProcListarComponentesAnteriores(ComboOrigem, r.Componente, true, 0, false);
    ProcMostrarInteiro(EditVezes, r.Vezes);
    EditSomar->setText(FuncMedidaTexto(r.Somar));
    ProcCorValorEdit(EditSomar, r.Somar);
    // An origin counts the copies itself; a gap needs two copies at least.
    const bool contado = FuncTextoOrigem(ComboOrigem).isEmpty();
    EditVezes->setEnabled(contado);
    UpDownVezes->setEnabled(contado);
    CaixaSomar->setEnabled(r.Vezes > 1);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TComponenteRepete& r = eixo_.Repeticao(Componente(ctx));
    // A negative count reads as its absolute value.
    bool numero = false;
    const int vezes = EditVezes->text().trimmed().toInt(&numero);
    r.Vezes = numero ? FuncAjustarValorUpDown(vezes, VezesMinimo, VezesMaximo) : VezesMinimo;
    r.Somar = FuncLerMedida(EditSomar->text(), r.Somar);
    r.Componente = FuncTextoOrigem(ComboOrigem);
  }

  QComboBox* ComboOrigem;
  QLineEdit* EditVezes;
  QSpinBox* UpDownVezes;
  QLineEdit* EditSomar;
  QWidget* CaixaSomar;  // the gap box with its up-down

 private:
  const TEixoRepeticao& eixo_;
};

}  // namespace

TPaginaComponentes* CriarPaginaRepeteX() { return new TPaginaRepeticao(RepeteX); }
TPaginaComponentes* CriarPaginaRepeteY() { return new TPaginaRepeticao(RepeteY); }
