/*
 * Links the canvas and the keyboard to the main window's panels, actions and selection. Keys reach
 * FuncTeclaPrincipal through an application-wide filter, and its result decides whether the
 * focused control still receives them. Arrow keys change the marked components through
 * ProcMoverSeta, while the other keys choose a component or a side, or trigger an action. The
 * panel and action helpers allow for a main window that does not exist.
 */
#include "designer/tela/EventosTela.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/comum/JanelaPrincipal.h"
#include "designer/tela/CaixaDesenho.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/desenho/AjudasGeometria.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/ArrasteComponentes.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"

void ProcStatusArraste() {
  if (!JanelaPrincipal) return;
  const TEstadoArraste& e = EstadoArraste;
  const std::array<QString, 5> textos = FuncStatusComponente(e.NovoX, e.NovoY, e.NovaLargura, e.NovaAltura);
  // Starts at 1 because panel 0 holds the component's tooltip text, set when it is selected. The
  // double bound tolerates a status bar with fewer panels than texts.
  for (int i = 1; i < int(textos.size()) && i < JanelaPrincipal->PaineisStatusBarPrincipal.size(); ++i)
    JanelaPrincipal->PaineisStatusBarPrincipal[i]->setText(textos[std::size_t(i)]);
}

void ProcSinalizarTravado() {
  if (!JanelaPrincipal) return;
  if (QLabel* painel = JanelaPrincipal->PaineisStatus.value(QStringLiteral("PanelTravarProjTodos"))) {
    painel->setStyleSheet(QStringLiteral("background-color: yellow;"));
    // repaint() draws at once, where update() would wait for the event loop.
    painel->repaint();
  }
}

void ProcSelecionarComponenteTela(int n) {
  ProcSelecionarComponente(n, false);
  // Read after the selection, so that the text belongs to the new component.
  if (JanelaPrincipal && !JanelaPrincipal->PaineisStatusBarPrincipal.isEmpty())
    JanelaPrincipal->PaineisStatusBarPrincipal[0]->setText(JanelaPrincipal->PaintBoxPrincipal->toolTip());
}

void ProcAbrirPropriedadesTela() {
  // With no main window the action is null, and the request ends in a beep like a disabled one.
  QAction* acao = JanelaPrincipal ? JanelaPrincipal->Acao(QStringLiteral("ActionPropriedadesComponentes")) : nullptr;
  if (acao && acao->isEnabled()) acao->trigger();
  else QApplication::beep();
}

Qt::CursorShape FuncCursorRestaurado() {
  return Projeto.VincularPendente.isEmpty() && Projeto.MoverPendente.isEmpty() ? Qt::ArrowCursor : Qt::CrossCursor;
}

namespace {
void Bipe() { QApplication::beep(); }

// Page Up, Page Down, Home and End choose another component.
void Escolher(int n, bool ctrl) {
  // A number outside 1 to the last component, or the current one again, only beeps. Page Up on
  // component 1 asks for 0 and stops here.
  const int ultimo = FuncComponenteFinal(FuncLadoAtual());
  if (n < 1 || n > ultimo || n == FuncComponenteAtual()) return Bipe();
  ProcSelecionarComponente(n, !ctrl);
}

bool Seta(const QKeyEvent& tecla) {
  // Outside edit mode the arrows are left to the focused control.
  if (!FlagModoEditar) return false;
  const int k = tecla.key();
  const bool horizontal = k == Qt::Key_Left || k == Qt::Key_Right;
  // Right and down count as positive: Key_Up gives a vertical step with sign -1.
  const int sinal = k == Qt::Key_Right || k == Qt::Key_Down ? +1 : -1;
  const Qt::KeyboardModifiers m = tecla.modifiers();
  const double passo = FuncPassoSeta(m & Qt::ControlModifier, m & Qt::AltModifier);
  // Only a real change refreshes the windows and reports the project as altered.
  switch (ProcMoverSeta(FuncLadoAtual(), FuncComponentesMarcados(), horizontal, m & Qt::ShiftModifier, sinal, passo)) {
    case ResultadoSeta::Bipe: Bipe(); break;
    case ResultadoSeta::Alterado: ProcAtualizarJanelas(true); break;
    case ResultadoSeta::Nada: break;
  }
  // Used even when nothing moved, so the arrow does not also act on the focused control.
  return true;
}
}  // namespace

bool FuncTeclaPrincipal(const QKeyEvent& tecla) {
  if (!FuncProjetoAberto()) return false;
  // While printing, every key is swallowed with a beep, including those not handled below.
  if (FuncImprimindo()) {
    Bipe();
    return true;
  }
  // Qt adds the keypad flag to keypad keys, and it would make the exact comparison with Shift
  // fail.
  const Qt::KeyboardModifiers m = tecla.modifiers() & ~Qt::KeypadModifier;
  const bool ctrl = m & Qt::ControlModifier;
  const bool soShift = m == Qt::ShiftModifier;
  const int lado = FuncLadoAtual();
  const bool doisLados = Projeto.EstiloProjetoLados == 1;
  switch (tecla.key()) {
    case Qt::Key_Escape: {
      QAction* acao = JanelaPrincipal ? JanelaPrincipal->Acao(QStringLiteral("ActionDesmarcarTodosComponentes")) : nullptr;
      if (acao && acao->isEnabled()) acao->trigger();
      else Bipe();
      return true;
    }
    // Shift alone goes from side 2 to side 1, and only in a two-sided project; otherwise it beeps.
    // With other modifiers too, the key steps through components.
    case Qt::Key_PageUp:
      if (soShift) doisLados && lado == 2 ? ProcSelecionarLado(1) : Bipe();
      else Escolher(FuncComponenteAtual() - 1, ctrl);
      return true;
    case Qt::Key_PageDown:
      if (soShift) doisLados && lado == 1 ? ProcSelecionarLado(2) : Bipe();
      else Escolher(FuncComponenteAtual() + 1, ctrl);
      return true;
    case Qt::Key_Home: Escolher(1, ctrl); return true;
    case Qt::Key_End: Escolher(FuncComponenteFinal(lado), ctrl); return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return Seta(tecla);
    default: return false;
  }
}

TFiltroTeclasPrincipal::TFiltroTeclasPrincipal(QWidget* janela) : QObject(janela), janela_(janela) {
  // Installed on the application, so keys are seen before any control gets them. The window is the
  // parent, so the filter ends with it.
  qApp->installEventFilter(this);
}

bool TFiltroTeclasPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  auto* alvo = qobject_cast<QWidget*>(objeto);
  // Leaves other windows, such as dialogs, their keys. Events sent to objects that are not widgets
  // are passed on too.
  if (!alvo || alvo->window() != janela_) return false;
  return FuncTeclaPrincipal(static_cast<const QKeyEvent&>(*evento));
}
