#include "designer/comum/PosicaoJanela.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "designer/comum/LayoutNatural.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Tarefa.h"
#include "platform/IniFile.h"

// Pixels a maximised window's stored bounds may lie outside the desktop.
constexpr int ToleranciaOrigem = 4;
constexpr int ToleranciaTamanho = 8;
// Room left for the desktop's task bar under a window maximised by default.
constexpr int AlturaBarraTarefas = 28;
constexpr int SemPosicao = -999;

QString FuncSecaoJanela(const QWidget* janela) { return ModoLinhaComando + QLatin1Char(':') + janela->objectName(); }

bool FuncJanelaDimensionavel(const QWidget* janela) {
  const bool fixa = janela->minimumSize() == janela->maximumSize();
  return !fixa && janela->windowType() != Qt::Tool;
}

bool FuncJanelaMaximizadaPadrao(const QWidget* janela) {
  return FuncJanelaDimensionavel(janela) && !qobject_cast<const QDialog*>(janela);
}

static void PosicaoPadrao(QWidget* janela) {
  QScreen* tela = QGuiApplication::primaryScreen();
  const QRect r = tela ? tela->geometry() : QRect(0, 0, 1024, 768);
  if (FuncJanelaMaximizadaPadrao(janela)) {
    janela->setGeometry(0, 0, r.width(), r.height() - AlturaBarraTarefas);
    janela->setWindowState(janela->windowState() | Qt::WindowMaximized);
    return;
  }
  // A dialog whose controls keep their natural size opens at that size; one
  // with a part that grows (a list, the preview's paper) opens at two
  // thirds of the screen, leaving the main window in sight.
  if (qobject_cast<QDialog*>(janela) && FuncJanelaDimensionavel(janela) && janela->layout() &&
      janela->sizeHint().isValid()) {
    QSize tamanho = janela->sizeHint().expandedTo(janela->minimumSizeHint());
    if (FuncLayoutCresce(janela)) tamanho = tamanho.expandedTo(r.size() * 2 / 3);
    janela->resize(tamanho.boundedTo(QSize(r.width(), r.height() - AlturaBarraTarefas)));
  }
  janela->move(r.x() + (r.width() - janela->width()) / 2, r.y() + (r.height() - janela->height()) / 2);
}

namespace {
const char* const Exibida = "PosicaoJanelaExibida";

// Notes on the window that it was shown in this run: only then is its
// placement one the user saw, and worth keeping.
class NotaExibida : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show && objeto == parent()) objeto->setProperty(Exibida, true);
    return false;
  }
};

// The widest tab row a dialog gets in full: what the smallest screen the
// program is used on (1366 pixels) leaves inside the window's frame, the
// dialog's margins and the pages' frame.
constexpr int LarguraMaximaAbas = 1366 - 48;

// A row of so many tabs that the dialog would not fit that screen keeps its
// scroll arrows; the row is judged again whenever its tabs change (a fill
// shows and hides pages for the project).
class LarguraAbas : public QObject {
 public:
  explicit LarguraAbas(QTabWidget* abas) : QObject(abas), abas_(abas) {
    abas->installEventFilter(this);
    Ajustar();
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == abas_ && (evento->type() == QEvent::LayoutRequest || evento->type() == QEvent::Show)) Ajustar();
    return false;
  }

 private:
  void Ajustar() {
    const bool rolar = abas_->tabBar()->sizeHint().width() > LarguraMaximaAbas;
    if (abas_->usesScrollButtons() == rolar) return;
    abas_->setUsesScrollButtons(rolar);
    // The panels around the pages keep the sizes they measured: they
    // measure again, up to the window.
    for (QWidget* w = abas_; w && !w->isWindow(); w = w->parentWidget()) w->updateGeometry();
    if (QLayout* l = abas_->window()->layout()) {
      l->invalidate();
      l->activate();
    }
  }
  QTabWidget* abas_;
};

// A dialog's tab rows show every tab's caption in full: the natural width
// of the dialog includes them, instead of a row cut at scroll arrows (but
// for a row too long for the smallest screen).
void AbasInteiras(QWidget* janela) {
  for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
    abas->tabBar()->setElideMode(Qt::ElideNone);
    // Judged by its own filter from the first time on.
    if (abas->property("LarguraAbas").isValid()) continue;
    abas->setProperty("LarguraAbas", true);
    new LarguraAbas(abas);
  }
}
}  // namespace

namespace {
struct PosicaoGravada {
  int esquerda, topo, largura, altura;
  bool cabe;
};

PosicaoGravada LerPosicao(const QWidget* janela) {
  const IniFile ini(FuncArquivoIniTarefa(TarefaSolicitada));
  const QString secao = FuncSecaoJanela(janela);
  PosicaoGravada p{ini.ReadInteger(secao, QStringLiteral("PosLef"), SemPosicao),
                   ini.ReadInteger(secao, QStringLiteral("PosTop"), SemPosicao),
                   ini.ReadInteger(secao, QStringLiteral("PosWid"), janela->width()),
                   ini.ReadInteger(secao, QStringLiteral("PosHei"), janela->height()), false};
  QScreen* tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->virtualGeometry() : QRect(0, 0, 1024, 768);
  p.cabe = p.esquerda != SemPosicao && p.topo != SemPosicao && p.esquerda >= area.left() - ToleranciaOrigem &&
           p.topo >= area.top() - ToleranciaOrigem && p.esquerda + p.largura <= area.width() + ToleranciaTamanho &&
           p.topo + p.altura <= area.height() + ToleranciaTamanho && p.largura <= area.width() + ToleranciaTamanho &&
           p.altura <= area.height() + ToleranciaTamanho;
  return p;
}
}  // namespace

bool FuncPosicaoJanelaGravada(const QWidget* janela) { return LerPosicao(janela).cabe; }

void ProcRestaurarPosicaoJanela(QWidget* janela) {
  if (!janela->property(Exibida).isValid()) {
    janela->setProperty(Exibida, false);
    janela->installEventFilter(new NotaExibida(janela));
  }
  if (janela->isVisible()) janela->setProperty(Exibida, true);
  if (qobject_cast<QDialog*>(janela)) {
    if (FuncJanelaDimensionavel(janela)) AbasInteiras(janela);
    ProcConteudoNatural(janela);
  }
  const PosicaoGravada p = LerPosicao(janela);
  if (!p.cabe) {
    PosicaoPadrao(janela);
    return;
  }
  janela->move(p.esquerda, p.topo);
  if (FuncJanelaDimensionavel(janela)) janela->resize(p.largura, p.altura);
  // A dialog whose controls keep their natural size has nothing to show in
  // more room: it opens at the size of what it shows now, whatever size
  // another project's style gave it when it was closed.
  ProcAjustarAoConteudoNatural(janela);
}

void ProcGravarPosicaoJanela(const QWidget* janela) {
  // A window the user never saw in this run has no placement of its own yet
  // (a window made at the start or on the way out): what the file holds
  // stays.
  if (!janela->property(Exibida).toBool() && !janela->isVisible()) return;
  // A window that is maximised writes the bounds it has over the screen; its
  // state is not stored, so it comes back as a normal window that covers it.
  IniFile ini(FuncArquivoIniTarefa(TarefaSolicitada));
  const QString secao = FuncSecaoJanela(janela);
  const QRect g = janela->geometry();
  ini.WriteInteger(secao, QStringLiteral("PosLef"), janela->x());
  ini.WriteInteger(secao, QStringLiteral("PosTop"), janela->y());
  ini.WriteInteger(secao, QStringLiteral("PosWid"), g.width());
  ini.WriteInteger(secao, QStringLiteral("PosHei"), g.height());
  // Nothing is written for a window that has not moved (a print mode ends
  // twenty windows at once), and a settings file that cannot be written is
  // left as it was.
  if (ini.Modified()) ini.UpdateFile();
}
