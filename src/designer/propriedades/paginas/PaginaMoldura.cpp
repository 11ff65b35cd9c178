// "Moldura": the frame lines along the four borders and the two diagonals
// of the component's box. Each line is a panel, red while drawn and white
// while not, a click toggling it; the buttons draw all six, none or the four
// borders. Style, width, colour and "Colar Cor" matter only while some line
// is drawn, the width only for solid lines.
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <vector>

#include "designer/comum/CoresControles.h"
#include "designer/comum/CaixaPasso.h"
#include "designer/propriedades/ListasOrigem.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/comum/Medidas.h"
#include "engine/componentes/PaginasComponente.h"

namespace {

// Edits a component's frame, using the colours of six small panels as the working copy of its six
// line flags. Preencher paints the panels from the stored flags, clicks and buttons repaint them
// through Marcar, and Aplicar turns the colours back into flags. Regras derives from those same
// colours which controls are enabled, so it has to run after each repaint. The table Linhas and
// the array Paineis share one index, which ties the flags, the panels and their places in the grid
// together.
constexpr qint32 CorLinhaDesenhada = 0x0000FF;  // red
constexpr qint32 CorLinhaAusente = 0xFFFFFF;    // white
// Regras takes the panels with index 0 to 3 as borders, so the diagonals must stay at 4 and 5.
constexpr int QtdBordas = 4;                     // the sides come first, then the diagonals

// Ties a panel to its flag through a pointer to member, so one loop can fill or apply all the
// lines without a case for each.
struct LinhaMoldura {
  const char* objeto;
  const char* dica;
  const char* marca;  // drawn on the panel of a diagonal
  bool TComponenteMoldura::*campo;
};
// The order matters beyond Regras: the constructor places the panels in the grid by number, and
// "Ativar Bordas" names panels 0 to 3 directly. A line added here would also need a place in that
// grid.
constexpr std::array<LinhaMoldura, 6> Linhas{{
    {"PanelMolduraSuperior", "Superior", "", &TComponenteMoldura::Superior},
    {"PanelMolduraInferior", "Inferior", "", &TComponenteMoldura::Inferior},
    {"PanelMolduraEsquerda", "Esquerda", "", &TComponenteMoldura::Esquerda},
    {"PanelMolduraDireita", "Direita", "", &TComponenteMoldura::Direita},
    {"PanelMolduraDiagSup", "Diagonal Superior", "\\", &TComponenteMoldura::DiagSup},
    {"PanelMolduraDiagInf", "Diagonal Inferior", "/", &TComponenteMoldura::DiagInf},
}};

class TPaginaMoldura : public TPaginaComponentes {
 public:
  TPaginaMoldura() : TPaginaComponentes(QStringLiteral("Moldura"), PaginaAparencia) {
    // The order of the items is meaningful: Regras takes index 0 as the solid line, the only style
    // that opens the width box.
    ComboBoxMolduraEstilo =
        Combo("ComboBoxMolduraEstilo", {QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Dot"),
                                        QStringLiteral("DashDot"), QStringLiteral("DashDotDot")});
    EditMolduraLargura = Edit("EditMolduraLargura");
    PanelMolduraCor = PainelCor("PanelMolduraCor");
    PanelMolduraCor->setToolTip(QStringLiteral("Clique para mudar a cor da moldura"));
    LabelMolduraPintar = Rotulo("LabelMolduraPintar", QStringLiteral("Colar Cor"));
    ComboBoxMolduraPintar = Combo("ComboBoxMolduraPintar", {});
    for (size_t i = 0; i < Linhas.size(); ++i) {
      QLabel* p = Rotulo(Linhas[i].objeto, QString::fromUtf8(Linhas[i].marca));
      p->setToolTip(QString::fromUtf8(Linhas[i].dica));
      p->setAlignment(Qt::AlignCenter);
      p->setFrameShape(QFrame::Panel);
      p->setFrameShadow(QFrame::Raised);
      p->setCursor(Qt::PointingHandCursor);
      // The panel pointer is captured by value because p changes on each turn of the loop.
      // Desenhada runs at the click, so the toggle starts from the colour shown at that moment.
      ProcPainelClicavel(p, [this, p] { Marcar({p}, !Desenhada(p)); });
      Paineis[i] = p;
    }
    ButtonMolduraAtivarTodos = Botao("ButtonMolduraAtivarTodos", QStringLiteral("Ativar Todos"));
    ButtonMolduraOcultarTodos = Botao("ButtonMolduraOcultarTodos", QStringLiteral("Ocultar Todos"));
    ButtonMolduraAtivarBordas = Botao("ButtonMolduraAtivarBordas", QStringLiteral("Ativar Bordas"));
    connect(ButtonMolduraAtivarTodos, &QPushButton::clicked, this, [this] { Marcar(Todos(), true); });
    connect(ButtonMolduraOcultarTodos, &QPushButton::clicked, this, [this] { Marcar(Todos(), false); });
    // Only the borders are painted; a diagonal already drawn stays drawn.
    connect(ButtonMolduraAtivarBordas, &QPushButton::clicked, this,
            [this] { Marcar({Paineis[0], Paineis[1], Paineis[2], Paineis[3]}, true); });
    // A new style can open or close the width box, so the rules are worked out again at once.
    connect(ComboBoxMolduraEstilo, &QComboBox::currentIndexChanged, this, [this] { Regras(); });

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Estilo"), ComboBoxMolduraEstilo);
    f->addRow(QStringLiteral("Espessura"),
              FuncCaixaComPasso(
                  EditMolduraLargura, PassoCaixa::Medida, [this] { return Atual().Moldura.Largura; },
                  [this] { PedirAplicar(); }));
    f->addRow(QStringLiteral("Cor"), PanelMolduraCor);
    f->addRow(LabelMolduraPintar, ComboBoxMolduraPintar);
    // The box seen from the front: borders around, diagonals inside.
    auto* caixa = new QWidget;
    caixa->setFixedSize(120, 84);
    auto* desenho = new QGridLayout(caixa);
    desenho->setContentsMargins(0, 0, 0, 0);
    desenho->setSpacing(2);
    // The borders are 10 pixels thick. Across, 120 less two borders and three gaps of 2 leaves 94
    // pixels for the two diagonals; down, 84 less two borders and two gaps leaves 60.
    Paineis[0]->setFixedHeight(10);
    Paineis[1]->setFixedHeight(10);
    Paineis[2]->setFixedWidth(10);
    Paineis[3]->setFixedWidth(10);
    // The top and bottom panels span only the two middle columns, which leaves the four corners of
    // the grid empty.
    desenho->addWidget(Paineis[0], 0, 1, 1, 2);
    desenho->addWidget(Paineis[2], 1, 0);
    desenho->addWidget(Paineis[4], 1, 1);
    desenho->addWidget(Paineis[5], 1, 2);
    desenho->addWidget(Paineis[3], 1, 3);
    desenho->addWidget(Paineis[1], 2, 1, 1, 2);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(ButtonMolduraAtivarTodos);
    botoes->addWidget(ButtonMolduraOcultarTodos);
    botoes->addWidget(ButtonMolduraAtivarBordas);
    botoes->addStretch();
    auto* linhas = new QHBoxLayout;
    linhas->addWidget(caixa, 0, Qt::AlignTop);
    linhas->addLayout(botoes);
    linhas->addStretch();
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addLayout(linhas);
    v->addStretch();
  }

  void Preencher(const TContextoPagina& ctx) override {
    // It has a name so that it lives until the method returns; an unnamed object would be gone
    // before the controls are filled.
    const Preenchendo guarda(this, ctx);
    const TComponenteMoldura& m = Componente(ctx).Moldura;
    Selecionar(ComboBoxMolduraEstilo, m.Estilo);
    EditMolduraLargura->setText(FuncMedidaTexto(m.Largura));
    ProcCorPainel(PanelMolduraCor, m.Cor);
    ProcListarComponentesAnteriores(ComboBoxMolduraPintar, m.Pintar, true, 0, true);
    for (size_t i = 0; i < Linhas.size(); ++i) Pintar(Paineis[i], m.*Linhas[i].campo);
    // Comes last because it reads the panel colours and both combo boxes, which must already show
    // this component.
    Regras();
  }

  // Writes each setting whether or not its control is enabled, so hiding all the lines does not
  // discard the style, width and colour.
  void Aplicar(const TContextoPagina& ctx) override {
    TComponenteMoldura& m = Componente(ctx).Moldura;
    m.Estilo = Indice(ComboBoxMolduraEstilo, m.Estilo);
    m.Largura = FuncLerMedida(EditMolduraLargura->text(), m.Largura);
    m.Cor = FuncCorPainel(PanelMolduraCor);
    m.Pintar = FuncTextoOrigem(ComboBoxMolduraPintar);
    for (size_t i = 0; i < Linhas.size(); ++i) m.*Linhas[i].campo = Desenhada(Paineis[i]);
  }

 private:
  // The colour is the only record of the state: any value other than CorLinhaDesenhada, not just
  // white, reads as not drawn.
  static bool Desenhada(const QLabel* p) { return FuncCorPainel(p) == CorLinhaDesenhada; }
  static void Pintar(QLabel* p, bool desenhada) {
    ProcCorPainel(p, desenhada ? CorLinhaDesenhada : CorLinhaAusente);
  }
  std::vector<QLabel*> Todos() const { return {Paineis.begin(), Paineis.end()}; }

  // The panels are painted before PedirAplicar because Aplicar reads the flags from their colours;
  // asking first would store the old lines.
  void Marcar(const std::vector<QLabel*>& paineis, bool desenhada) {
    for (QLabel* p : paineis) Pintar(p, desenhada);
    Regras();
    PedirAplicar();
  }

  // What the drawn lines allow, from the panels as they are now.
  void Regras() {
    int desenhadas = 0, bordas = 0;
    for (size_t i = 0; i < Paineis.size(); ++i)
      if (Desenhada(Paineis[i])) {
        ++desenhadas;
        if (int(i) < QtdBordas) ++bordas;
      }
    const bool alguma = desenhadas > 0;
    // The colour panel needs more than a drawn line: FuncPainelCorLivre must also agree, given the
    // origin chosen in "Colar Cor" and the number of marked components. That number comes from
    // Ctx, since Regras also runs outside Preencher.
    PanelMolduraCor->setEnabled(alguma && FuncPainelCorLivre(FuncTextoOrigem(ComboBoxMolduraPintar), Ctx.QtdMarcados));
    LabelMolduraPintar->setEnabled(alguma);
    ComboBoxMolduraPintar->setEnabled(alguma);
    ButtonMolduraOcultarTodos->setEnabled(alguma);
    ButtonMolduraAtivarTodos->setEnabled(desenhadas < int(Paineis.size()));
    ButtonMolduraAtivarBordas->setEnabled(bordas < QtdBordas);
    // The box sits with its up-down in one widget: both follow.
    EditMolduraLargura->parentWidget()->setEnabled(alguma && ComboBoxMolduraEstilo->currentIndex() == 0);
  }

  QComboBox* ComboBoxMolduraEstilo;
  QLineEdit* EditMolduraLargura;
  QLabel* PanelMolduraCor;
  QLabel* LabelMolduraPintar;
  QComboBox* ComboBoxMolduraPintar;
  // Indexed like Linhas and sized from it. The entries are null until the constructor's loop fills
  // them.
  std::array<QLabel*, Linhas.size()> Paineis{};
  QPushButton *ButtonMolduraAtivarTodos, *ButtonMolduraOcultarTodos, *ButtonMolduraAtivarBordas;
};

}  // namespace

TPaginaComponentes* CriarPaginaMoldura() { return new TPaginaMoldura; }
