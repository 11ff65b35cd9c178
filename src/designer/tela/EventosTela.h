#pragma once
// What the design view does to the rest of the main window: the component
// status line during a drag, the "Travado" panel, selecting a component,
// the properties window on a double click, the cursor of a pending pick,
// and the window's keys (it sees them before the focused control does).

#include <QObject>
#include <Qt>

class QKeyEvent;

// The main status bar shows the current component as the drag leaves it.
void ProcStatusArraste();
// The "Travado" panel turns yellow at once.
void ProcSinalizarTravado();
// Makes component n current and marked, refreshing every window.
void ProcSelecionarComponenteTela(int n);
// "Propriedades dos Componentes" when it is enabled, else a beep.
void ProcAbrirPropriedadesTela();
// The cross while a pick waits for a second component, else the arrow.
Qt::CursorShape FuncCursorRestaurado();

// The main window's keys: Esc, Page Up/Down (with Shift the side), Home,
// End and, in edit mode, the arrows that move or size the marked
// components. True when the key was used.
bool FuncTeclaPrincipal(const QKeyEvent& tecla);

// Hands the keys of every control of the main window to FuncTeclaPrincipal
// first.
class TFiltroTeclasPrincipal : public QObject {
  Q_OBJECT
 public:
  explicit TFiltroTeclasPrincipal(QWidget* janela);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* janela_;
};
