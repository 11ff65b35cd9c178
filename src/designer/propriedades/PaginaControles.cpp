/*
 * Adds to a page its own fill context and guard, together with builders of named controls that
 * apply through Aplicou. Ctx, preenchendo_ and Preenchendo are separate from the base class
 * members of the same names, which they hide. A fill in a derived page therefore has to create
 * this class's Preenchendo, since Aplicou and Atual look only at the members declared here.
 * Aplicou then calls PedirAplicar, which checks the base class's counter too.
 */
#include "designer/propriedades/PaginaControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "designer/comum/CoresControles.h"
#include "engine/projeto/Projeto.h"

namespace {
// Turns a release of the left button over the label into acao.
class TCliquePainel : public QObject {
 public:
  // The label becomes the parent of this object and deletes it, which is why ProcPainelClicavel
  // can drop the pointer it gets from new.
  TCliquePainel(QLabel* painel, std::function<void()> acao) : QObject(painel), acao_(std::move(acao)) {
    painel->installEventFilter(this);
  }
  bool eventFilter(QObject* objeto, QEvent* e) override {
    // The type is tested first because the cast to QMouseEvent is valid only for mouse events. A
    // filter sees the event before the label does, so the enabled state has to be checked here.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        static_cast<QWidget*>(objeto)->isEnabled()) {
      acao_();
      return true;
    }
    return QObject::eventFilter(objeto, e);
  }

 private:
  std::function<void()> acao_;
};
}  // namespace

void ProcPainelClicavel(QLabel* painel, std::function<void()> acao) { new TCliquePainel(painel, std::move(acao)); }

bool FuncPainelCorLivre(const QString& pintar, int qtdMarcados) {
  return pintar.trimmed().isEmpty() || qtdMarcados > 1;
}

TPropriedadesComponente& TPaginaControles::Componente(const TContextoPagina& ctx) {
  return Projeto.Lados[ctx.Lado].Componentes[ctx.Componente];
}

TPropriedadesComponente& TPaginaControles::Atual() const {
  // Before the first fill there is no component yet: an empty record.
  static TPropriedadesComponente vazio;
  // Assigning an empty record each time removes whatever an earlier caller wrote into the shared
  // static one.
  if (Ctx.Componente < 1 || Ctx.Componente > Projeto.Lados[Ctx.Lado].ComponenteFinal) return vazio = {};
  return Componente(Ctx);
}

TPaginaControles::Preenchendo::Preenchendo(TPaginaControles* pagina, const TContextoPagina& ctx) : pagina_(pagina) {
  pagina_->Ctx = ctx;
  // Only this class's counter rises, so controls connected straight to PedirAplicar are not held
  // back by this guard.
  ++pagina_->preenchendo_;
}

TPaginaControles::Preenchendo::~Preenchendo() { --pagina_->preenchendo_; }

void TPaginaControles::Aplicou() {
  if (preenchendo_ == 0) PedirAplicar();
}

QComboBox* TPaginaControles::Combo(const char* objeto, const QStringList& itens) {
  auto* c = new QComboBox(this);
  c->setObjectName(QLatin1String(objeto));
  c->addItems(itens);
  // activated reports the user's choice and not setCurrentIndex, so Selecionar does not trigger
  // it.
  connect(c, &QComboBox::activated, this, [this] { Aplicou(); });
  return c;
}

QCheckBox* TPaginaControles::Caixa(const char* objeto, const QString& legenda) {
  auto* c = new QCheckBox(legenda, this);
  c->setObjectName(QLatin1String(objeto));
  connect(c, &QCheckBox::clicked, this, [this] { Aplicou(); });
  return c;
}

// No signal is connected, so typed text waits for an apply started elsewhere.
QLineEdit* TPaginaControles::Edit(const char* objeto) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QLatin1String(objeto));
  return e;
}

QLabel* TPaginaControles::Rotulo(const char* objeto, const QString& texto) {
  auto* r = new QLabel(texto, this);
  r->setObjectName(QLatin1String(objeto));
  return r;
}

QPushButton* TPaginaControles::Botao(const char* objeto, const QString& legenda) {
  auto* b = new QPushButton(legenda, this);
  b->setObjectName(QLatin1String(objeto));
  return b;
}

QLabel* TPaginaControles::PainelCor(const char* objeto) {
  QLabel* p = Rotulo(objeto, QString());
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Sunken);
  p->setMinimumSize(60, 21);
  p->setCursor(Qt::PointingHandCursor);
  ProcPainelClicavel(p, [this, p] {
    // The panel is its own store for the colour: the dialog function works on p, and Aplicou runs
    // only when it returns true.
    if (FuncEscolherCorPainel(p)) Aplicou();
  });
  return p;
}

quint8 TPaginaControles::Indice(const QComboBox* combo, quint8 armazenado) {
  // Index 3 gives 3; with nothing selected the stored value is returned, so applying does not
  // change it.
  return combo->currentIndex() < 0 ? armazenado : quint8(combo->currentIndex());
}

void TPaginaControles::Selecionar(QComboBox* combo, int indice) {
  // In a list of 5, index 4 is selected, while 5 or -2 clears the selection, which Indice later
  // reads as "keep the stored value".
  combo->setCurrentIndex(indice >= 0 && indice < combo->count() ? indice : -1);
}
