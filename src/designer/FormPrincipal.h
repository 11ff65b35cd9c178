#pragma once
// The main window. Its menus, design canvas and dialogs are added by the
// parts of the designer that build them; this class owns the window itself,
// its caption and placement, and the main progress bar.

#include <QMainWindow>

#include "designer/FormProgresso.h"

class QProgressBar;

class TFormPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFormPrincipal(QWidget* parent = nullptr);
  ~TFormPrincipal() override;

  QProgressBar* ProgressBarPrincipal;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  BarraProgressoWidget barra_;
};

extern TFormPrincipal* FormPrincipal;
