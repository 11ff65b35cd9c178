#pragma once
// A double click on the rulers, on the component, data, status and filter
// tool bars or on the status bar does what one on the design view does: it
// opens the component properties (a beep when that command is disabled).
// The controls on those bars that take the click themselves (buttons,
// lists) keep it; what falls through to the bar's own surface counts.

#include <QObject>

class QWidget;

// Watches the double clicks of the window the view sits in; it lives as long
// as the view does.
class TFiltroDuploCliqueTela : public QObject {
  Q_OBJECT
 public:
  explicit TFiltroDuploCliqueTela(QWidget* vista);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* vista_;
};

// True for the controls whose double click opens the component properties.
bool FuncDuploCliqueAbrePropriedades(const QString& nomeControle);
