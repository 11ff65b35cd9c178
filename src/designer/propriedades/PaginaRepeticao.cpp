// "Repete X" and "Repete Y" of "Di&sposição": copies of the component side
// by side along an axis, counted by hand or by the size of an origin
// component. One page class serves both axes.
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "designer/comum/CoresControles.h"
#include "designer/propriedades/CaixaPasso.h"
#include "designer/propriedades/ControlesDisposicao.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/PaginaDisposicao.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/comum/Medidas.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/PaginasComponente.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {

// Edits how often a component is repeated along one axis, the same class serving X and Y through a
// TEixoRepeticao that picks the repetition record to work on. Preencher copies that record into
// the controls and remembers the context; Aplicar reads the controls back into it. A choice in the
// origin list, a step of the count or a step of the gap ends in PedirAplicar. EditVezes holds the
// count that counts: the spin box beside it only writes into it.
constexpr int VezesMinimo = 1;
constexpr int VezesMaximo = 999;

// What tells one axis from the other: the letter used in captions and object names, and the way to
// its repetition record.
struct TEixoRepeticao {
  QString Letra;
  // Returns a reference, so the same accessor serves reading in Preencher and writing in Aplicar.
  // It is a plain function pointer, which the lambdas below convert to because they capture
  // nothing.
  TComponenteRepete& (*Repeticao)(TPropriedadesComponente&);
};

// Lives at namespace scope because the page keeps a reference to it, not a copy.
const TEixoRepeticao RepeteX{QStringLiteral("X"),
                             [](TPropriedadesComponente& c) -> TComponenteRepete& { return c.RepeticaoX; }};
const TEixoRepeticao RepeteY{QStringLiteral("Y"),
                             [](TPropriedadesComponente& c) -> TComponenteRepete& { return c.RepeticaoY; }};

class TPaginaRepeticao : public TPaginaDisposicao {
 public:
  // The letter is built into the object names: for X, base is "RepeticaoX" and the count box
  // becomes "EditRepeticaoXVezes".
  explicit TPaginaRepeticao(const TEixoRepeticao& eixo)
      : TPaginaDisposicao(QStringLiteral("Repete ") + eixo.Letra, PaginaDisposicao), eixo_(eixo) {
    const QString base = QStringLiteral("Repeticao") + eixo.Letra;
    ComboOrigem = new QComboBox(this);
    ComboOrigem->setObjectName(QStringLiteral("ComboBox%1Componente").arg(base));
    EditVezes = FuncCriarEdit(this, QStringLiteral("Edit%1Vezes").arg(base));
    UpDownVezes = new QSpinBox(this);
    UpDownVezes->setObjectName(QStringLiteral("UpDown%1Vezes").arg(base));
    // Raises the spin box from its initial 0 to 1. This happens before valueChanged is connected
    // below, so building the page asks for no apply.
    UpDownVezes->setRange(VezesMinimo, VezesMaximo);
    UpDownVezes->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDownVezes->setFixedWidth(18);
    EditSomar = FuncCriarEdit(this, QStringLiteral("Edit%1Somar").arg(base));

    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("Componente"), this), 0, 0);
    grade->addWidget(ComboOrigem, 0, 1, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Vezes"), this), 1, 0);
    grade->addWidget(EditVezes, 1, 1);
    grade->addWidget(UpDownVezes, 1, 2, Qt::AlignLeft);
    grade->addWidget(new QLabel(QStringLiteral("+ ou -"), this), 2, 0);
    // The stored gap is looked up when it is needed, through Guardado, so it follows the component
    // last filled and is 0 before the first fill.
    CaixaSomar = FuncCaixaComPasso(
        EditSomar, PassoCaixa::Medida,
        [this] { return Guardado([this](TPropriedadesComponente& c) { return eixo_.Repeticao(c).Somar; }); },
        [this] { PedirAplicar(); });
    grade->addWidget(CaixaSomar, 2, 1, 1, 2);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(3, 1);

    // activated comes only from a choice by the user, so relisting the origins in Preencher does
    // not ask for an apply.
    connect(ComboOrigem, &QComboBox::activated, this, [this] { PedirAplicar(); });
    // The up-down steps the count in the box and applies it.
    connect(UpDownVezes, &QSpinBox::valueChanged, this, [this](int valor) {
      // The text has to be set first: Aplicar takes the count from EditVezes and would otherwise
      // store the old one.
      EditVezes->setText(QString::number(valor));
      PedirAplicar();
    });
  }
  void Preencher(const TContextoPagina& ctx) override {
    // Kept for Guardado, which the gap's up-down calls long after this fill has ended.
    Preenchido = ctx;
    const TComponenteRepete& r = eixo_.Repeticao(FuncComponentePagina(ctx));
    ProcListarComponentesAnteriores(ComboOrigem, r.Componente, true, 0, false);
    EditVezes->setText(QString::number(r.Vezes));
    {
      // Without the blocker setValue would run the valueChanged handler, which overwrites
      // EditVezes and asks for an apply in the middle of a fill.
      const QSignalBlocker quieto(UpDownVezes);
      UpDownVezes->setValue(FuncAjustarValorUpDown(r.Vezes, VezesMinimo, VezesMaximo));
    }
    EditSomar->setText(FuncMedidaTexto(r.Somar));
    ProcCorValorEdit(EditSomar, r.Somar);
    // An origin counts the copies itself; a gap needs two copies at least.
    const bool contado = FuncTextoOrigem(ComboOrigem).isEmpty();
    EditVezes->setEnabled(contado);
    UpDownVezes->setEnabled(contado);
    // Goes by the stored count: with 1 the gap is locked, with 2 it opens. Disabling the container
    // locks the box and its up-down together.
    CaixaSomar->setEnabled(r.Vezes > 1);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TComponenteRepete& r = eixo_.Repeticao(FuncComponentePagina(ctx));
    bool numero = false;
    const int vezes = EditVezes->text().trimmed().toInt(&numero);
    // Empty text, letters or a number too large for int make toInt fail, and the count becomes 1.
    r.Vezes = numero ? FuncAjustarValorUpDown(vezes, VezesMinimo, VezesMaximo) : VezesMinimo;
    // The stored gap is handed over as the value to keep when the text is no measure.
    r.Somar = FuncLerMedida(EditSomar->text(), r.Somar);
    r.Componente = FuncTextoOrigem(ComboOrigem);
  }

  QComboBox* ComboOrigem;
  QLineEdit* EditVezes;
  QSpinBox* UpDownVezes;
  QLineEdit* EditSomar;
  QWidget* CaixaSomar;  // the gap box with its up-down

 private:
  // The referenced axis must outlive the page, as RepeteX and RepeteY do.
  const TEixoRepeticao& eixo_;
};

}  // namespace

TPaginaComponentes* CriarPaginaRepeteX() { return new TPaginaRepeticao(RepeteX); }
TPaginaComponentes* CriarPaginaRepeteY() { return new TPaginaRepeticao(RepeteY); }
