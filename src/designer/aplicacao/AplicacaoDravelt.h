#pragma once
// The program's application object. It speaks Brazilian Portuguese in Qt's
// own texts too (choosers, button boxes). Qt cannot carry an exception through its
// event loop, so one that escapes a window's handler (an index outside a
// record array throws std::out_of_range) is caught where the event is
// delivered and shown in the internal-error box: the action that failed
// ends, the program and the open project stay as they were.

#include <QApplication>

class TAplicacaoDravelt : public QApplication {
  Q_OBJECT
 public:
  TAplicacaoDravelt(int& argc, char** argv);
  ~TAplicacaoDravelt() override;
  bool notify(QObject* receptor, QEvent* evento) override;
};

// Called inside a catch block: shows the exception being handled in the
// internal-error box ("ENTRE EM CONTATO COM SUPORTE TÉCNICO !" with its text).
void ProcMostrarExcecaoAtual();
