#include "designer/tela/DuploCliqueTela.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>

#include "designer/tela/EventosTela.h"

namespace {
// The four rulers, then the bars of the main window.
constexpr const char* ControlesPropriedades[] = {
    "PaintBoxReguaSup",    "PaintBoxReguaInf",    "PaintBoxReguaEsq",   "PaintBoxReguaDir",
    "ToolBarComponentes1", "ToolBarNavegaDados",  "ToolBarDetalheDados", "ToolBarPanelStatus",
    "ToolBarFiltrosDados", "StatusBarPrincipal",
};
}  // namespace

bool FuncDuploCliqueAbrePropriedades(const QString& nomeControle) {
  return std::any_of(std::begin(ControlesPropriedades), std::end(ControlesPropriedades),
                     [&nomeControle](const char* nome) { return nomeControle == QLatin1String(nome); });
}

TFiltroDuploCliqueTela::TFiltroDuploCliqueTela(QWidget* vista) : QObject(vista), vista_(vista) {
  qApp->installEventFilter(this);
}

bool TFiltroDuploCliqueTela::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::MouseButtonDblClick) return false;
  auto* alvo = qobject_cast<QWidget*>(objeto);
  // A click ignored by a control reaches its bar here as well, the bar being
  // its parent.
  if (!alvo || alvo->window() != vista_->window() || !FuncDuploCliqueAbrePropriedades(alvo->objectName()))
    return false;
  ProcAbrirPropriedadesTela();
  return true;
}
