/*
 * Lets the user shift and resize the adjustable images of the current side, one tab per image
 * component and four boxes for X, Y, width and height. The chosen component is remembered by name
 * in ultimo_ and looked up again for each action, so no pointer to it is kept between events.
 * Typing, the step buttons and Ctrl+arrows all end in ButtonAplicarClick, which updates the
 * component, records the values, refreshes the windows and refills the boxes. While preenchendo_
 * is set, signals raised by the refill are ignored.
 */
#include "designer/captura/FormAjustarImagens.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>

#include "designer/comum/ControlesDialogo.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Medidas.h"
#include "engine/imagens/NomesImagem.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "production/captura/AjustesImagem.h"

namespace {

// Ctrl (+Shift) with an arrow: the box and the step.
struct TeclaPasso {
  int tecla;
  bool shift;
  // Position in Caixas(): 0 is X, 1 is Y, 2 is Largura and 3 is Altura.
  int caixa;
  double passo;
};
const TeclaPasso TeclasPasso[] = {
    {Qt::Key_Left, false, 0, -1}, {Qt::Key_Right, false, 0, 1}, {Qt::Key_Up, false, 1, -1},
    {Qt::Key_Down, false, 1, 1},  {Qt::Key_Left, true, 2, -1},  {Qt::Key_Right, true, 2, 1},
    {Qt::Key_Up, true, 3, -1},    {Qt::Key_Down, true, 3, 1},
};

// Undoes the tab label made in ProcAtualizarAjustarImagens: "&2 Foto" gives "Foto". Only the
// leading number goes, so a component name that itself starts with digits stays whole.
QString SemNumero(const QString& legenda) {
  static const QRegularExpression prefixo(QStringLiteral("^&\\d+ "));
  return QString(legenda).remove(prefixo);
}

}  // namespace

TFormAjustarImagens::TFormAjustarImagens(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormAjustarImagens"), QStringLiteral("Ajustar Imagens"), pai) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  resize(360, 220);
  auto* grade = new QGridLayout(this);
  TabControlAjustarImagens = new QTabBar(this);
  grade->addWidget(TabControlAjustarImagens, 0, 0, 1, 4);
  const char* legendas[] = {"X", "Y", "Largura", "Altura"};
  // The boxes must exist before the loop below, which reaches them through Caixas(). Its order has
  // to stay X, Y, L, A, because the captions, the object names, the value arrays and the key table
  // all use the same index.
  EditAjsImgX = new QLineEdit(this);
  EditAjsImgY = new QLineEdit(this);
  EditAjsImgL = new QLineEdit(this);
  EditAjsImgA = new QLineEdit(this);
  int linha = 1;
  for (int i = 0; i < 4; ++i, ++linha) {
    QLineEdit* caixa = Caixas()[size_t(i)];
    caixa->setObjectName(QStringLiteral("EditAjsImg") + QStringLiteral("XYLA")[i]);
    grade->addWidget(new QLabel(QString::fromUtf8(legendas[i]), this), linha, 0);
    grade->addWidget(caixa, linha, 1);
    for (double passo : {1.0, -1.0}) {
      auto* b = new QToolButton(this);
      b->setText(passo > 0 ? QStringLiteral("+") : QStringLiteral("-"));
      grade->addWidget(b, linha, passo > 0 ? 2 : 3);
      connect(b, &QToolButton::clicked, this, [this, i, passo] { ProcPasso(i, passo); });
    }
    caixa->installEventFilter(this);
    // editingFinished also comes when a box loses the focus, which can happen when the refill
    // disables it; the flag keeps that from applying half-filled boxes.
    connect(caixa, &QLineEdit::editingFinished, this, [this] {
      if (!preenchendo_) ButtonAplicarClick();
    });
  }
  ButtonAplicar = new QPushButton(QStringLiteral("&Aplicar"), this);
  ButtonLimpar = new QPushButton(QStringLiteral("Li&mpar"), this);
  ButtonFechar = new QPushButton(QStringLiteral("&Fechar"), this);
  grade->addWidget(ButtonAplicar, linha, 0);
  grade->addWidget(ButtonLimpar, linha, 1);
  grade->addWidget(ButtonFechar, linha, 2, 1, 2);
  connect(ButtonAplicar, &QPushButton::clicked, this, [this] { ButtonAplicarClick(); });
  connect(ButtonLimpar, &QPushButton::clicked, this, [this] { ButtonLimparClick(); });
  connect(ButtonFechar, &QPushButton::clicked, this, &QWidget::hide);
  connect(TabControlAjustarImagens, &QTabBar::currentChanged, this, [this](int i) {
    if (preenchendo_ || i < 0) return;
    ultimo_ = SemNumero(TabControlAjustarImagens->tabText(i));
    ProcAtualizarAjustarImagens();
  });
}

// Finds the first adjustable image on the current side whose name matches ultimo_, ignoring case,
// or gives null. Components count from 1, and the smaller of the two limits keeps the index within
// the side's maximum.
TPropriedadesComponente* TFormAjustarImagens::ComponenteEscolhido() const {
  const int lado = FuncLadoAtual();
  if (lado < 1 || lado > MaxLados || ultimo_.isEmpty()) return nullptr;
  TLado& l = Projeto.Lados[lado];
  for (int k = 1; k <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++k) {
    TPropriedadesComponente& c = l.Componentes[k];
    if (c.Tipo == TipoComponenteImagem && c.Imagem.Ajustar && c.Nome.compare(ultimo_, Qt::CaseInsensitive) == 0)
      return &c;
  }
  return nullptr;
}

void TFormAjustarImagens::ProcAtualizarAjustarImagens() {
  // Removing and adding tabs emits currentChanged, which would call this method again in the
  // middle of the refill.
  preenchendo_ = true;
  const int lado = FuncLadoAtual();
  QStringList nomes;
  if (lado >= 1 && lado <= MaxLados) {
    const TLado& l = Projeto.Lados[lado];
    for (int k = 1; k <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++k)
      if (l.Componentes[k].Tipo == TipoComponenteImagem && l.Componentes[k].Imagem.Ajustar)
        nomes << l.Componentes[k].Nome;
  }
  // With no adjustable image on the side, the tabs and boxes keep their contents, but
  // ComponenteEscolhido finds nothing, so applying has no effect.
  if (nomes.isEmpty()) {
    preenchendo_ = false;
    return;
  }
  while (TabControlAjustarImagens->count()) TabControlAjustarImagens->removeTab(0);
  // The tab chosen before is kept when its name is still listed; otherwise the first one is taken.
  int escolhido = 0;
  for (int i = 0; i < nomes.size(); ++i) {
    TabControlAjustarImagens->addTab(QStringLiteral("&%1 %2").arg(i + 1).arg(nomes[i]));
    if (nomes[i].compare(ultimo_, Qt::CaseInsensitive) == 0) escolhido = i;
  }
  TabControlAjustarImagens->setCurrentIndex(escolhido);
  // Has to be set before ComponenteEscolhido, which searches by this name.
  ultimo_ = nomes[escolhido];
  const TPropriedadesComponente* c = ComponenteEscolhido();
  const bool real = c && FuncNomeImagemReal(c->Imagem.ArquivoCarregado);
  const TAjustesImagem a = c ? FuncAjustesComponente(c->Imagem) : TAjustesImagem{};
  const double valores[] = {a.x, a.y, a.largura, a.altura};
  for (int i = 0; i < 4; ++i) {
    QLineEdit* caixa = Caixas()[size_t(i)];
    caixa->setEnabled(real);
    // Zero is shown as an empty box, and ButtonAplicarClick reads an empty box back as 0. Yellow
    // therefore marks the adjustments in force.
    caixa->setText(valores[i] == 0 ? QString() : FuncMedidaTexto(valores[i]));
    caixa->setStyleSheet(caixa->text().isEmpty() ? QString() : QStringLiteral("background: yellow"));
  }
  ButtonAplicar->setEnabled(real);
  ButtonLimpar->setEnabled(real);
  preenchendo_ = false;
}

// Starts from the component's present adjustments and overwrites the four values from the boxes.
// Nothing is stored unless the loaded file counts as a real image.
void TFormAjustarImagens::ButtonAplicarClick() {
  TPropriedadesComponente* c = ComponenteEscolhido();
  if (!c || !FuncNomeImagemReal(c->Imagem.ArquivoCarregado)) return;
  TAjustesImagem a = FuncAjustesComponente(c->Imagem);
  double* valores[] = {&a.x, &a.y, &a.largura, &a.altura};
  for (int i = 0; i < 4; ++i) {
    const QString texto = FuncAparar(Caixas()[size_t(i)]->text());
    *valores[i] = texto.isEmpty() ? 0 : FuncLerMedida(texto, *valores[i]);
  }
  // The component is changed before the windows are refreshed, so they draw the new values; the
  // refill comes last and shows what was actually stored.
  ProcDefinirAjustesComponente(c->Imagem, a);
  FuncGravarAjustesImagem(c->Imagem.ArquivoCarregado, FuncLadoAtual(), c->Nome, a);
  ProcAtualizarJanelas(true);
  ProcAtualizarAjustarImagens();
}

void TFormAjustarImagens::ButtonLimparClick() {
  if (!FuncConfirmar(FuncTextoCaption(ButtonLimpar->text()) + QStringLiteral(" ?"), 1)) return;
  // Clearing a box from code does not emit editingFinished, so the zeros need the explicit apply
  // below.
  for (QLineEdit* caixa : Caixas()) caixa->clear();
  ButtonAplicarClick();
}

// The step is added to what the box holds now, including text not yet applied: a box read as 12
// with a step of -1 becomes 11 and is applied at once.
void TFormAjustarImagens::ProcPasso(int caixa, double passo) {
  const TPropriedadesComponente* c = ComponenteEscolhido();
  if (!c) return;
  const TAjustesImagem a = FuncAjustesComponente(c->Imagem);
  const double atuais[] = {a.x, a.y, a.largura, a.altura};
  QLineEdit* e = Caixas()[size_t(caixa)];
  const double valor = FuncLerMedida(e->text(), atuais[caixa]) + passo;
  e->setText(FuncMedidaTexto(valor));
  ButtonAplicarClick();
}

bool TFormAjustarImagens::TeclaAjuste(QKeyEvent* evento) {
  // Only these three modifiers are compared, and they must match exactly: Ctrl+Up takes 1 from Y,
  // Ctrl+Shift+Up takes 1 from Altura, and Ctrl+Alt+Up is not handled. Other flags, such as the
  // keypad's, are ignored.
  const Qt::KeyboardModifiers m = evento->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  for (const TeclaPasso& t : TeclasPasso) {
    const Qt::KeyboardModifiers pedido = t.shift ? (Qt::ControlModifier | Qt::ShiftModifier) : Qt::ControlModifier;
    if (evento->key() != t.tecla || m != pedido) continue;
    ProcPasso(t.caixa, t.passo);
    return true;
  }
  return false;
}

// Serves the keys that reach the window itself, for instance while a button has the focus.
void TFormAjustarImagens::keyPressEvent(QKeyEvent* evento) {
  if (!TeclaAjuste(evento)) TJanelaLonga::keyPressEvent(evento);
}

// The boxes would take Ctrl+arrows as word moves: the window sees them first.
bool TFormAjustarImagens::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress && TeclaAjuste(static_cast<QKeyEvent*>(evento))) return true;
  return TJanelaLonga::eventFilter(objeto, evento);
}

// The side or its components may have changed while the window was hidden, so it is refilled each
// time it is shown.
void TFormAjustarImagens::showEvent(QShowEvent* evento) {
  TJanelaLonga::showEvent(evento);
  ProcAtualizarAjustarImagens();
  EditAjsImgX->setFocus();
}

// The child controls still exist here; the base QWidget destructor deletes them afterwards.
TFormAjustarImagens::~TFormAjustarImagens() { ProcDesligarControlesJanela(this); }
