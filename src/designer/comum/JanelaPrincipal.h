#pragma once
// The main window as the other windows reach it: its actions and menus, the
// steps of its refresh, and the controls they read and set (the design
// view, the record panels, the status panels). The main window
// (principal/FormPrincipal.h) is the one implementation; the windows below it
// see only this, so they never depend on the window that gathers them.

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;
class TCaixaDesenho;

class TJanelaPrincipal {
 public:
  virtual ~TJanelaPrincipal() = default;

  // The action (or menu item) of that name; every name of the command and
  // menu tables exists.
  virtual QAction* Acao(const QString& nome) const = 0;
  virtual QMenu* Menu(const QString& nome) const = 0;
  // Runs a command's handler past its busy gate (the print dialog's keys,
  // modal over a print run); nothing for a name without one.
  virtual void ExecutarHandler(const QString& nome) = 0;
  // The window itself, as a parent and to ask whether it is shown.
  virtual QWidget* Janela() = 0;

  // Steps of the window refresh.
  virtual void ProcOrganizarAreaTrabalho() = 0;
  virtual void ProcListarFiltrosSql() = 0;
  virtual void ProcRepintarDesenho() = 0;
  // The main window's state: caption, status panels, actions, menus, reopen
  // and macro items, side tabs and page buttons.
  virtual void ProcAtualizarEstado() = 0;

  // Controls, as other windows name them.
  QList<QLabel*> PaineisStatusBarPrincipal;  // number and name, X, Y, width, height, and one spare
  TCaixaDesenho* PaintBoxPrincipal = nullptr;
  QLabel* PanelDetPrjTxt = nullptr;
  QPushButton* ButtonReprocessar = nullptr;
  QLabel* PanelNavegaDadosOrd = nullptr;
  QLabel* PanelNavegaDadosLin = nullptr;
  QComboBox* ComboBoxNavegaDados = nullptr;
  QHash<QString, QLabel*> PaineisStatus;  // PanelNavegaDadosFil, PanelStatusTarja ...
};

// The main window while it exists; null before and after.
extern TJanelaPrincipal* JanelaPrincipal;
