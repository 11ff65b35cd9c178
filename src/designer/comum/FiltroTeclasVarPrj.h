#pragma once
// The key filter of a project variable's entry box (the print dialog's
// variable boxes): every key typed into the combo box, or into the edit box
// it has while it takes typing, goes through FuncTeclaValidaVarPrj with the
// name of the variable the box shows; a refused key is dropped, the filter
// having shown its warning. So an INTEIRO variable's box takes only "+", "-"
// and digits, and a box whose label names no variable takes every key.
// A prompt may take some keys for itself first (Enter and Esc closing it).

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;

class TFiltroTeclasVarPrj : public QObject {
  Q_OBJECT
 public:
  // The keys a prompt handles itself before the variable's check (the key
  // code): true when taken, the key then goes no further.
  using TeclaPropria = std::function<bool(int tecla)>;

  // Owned by the combo box; nome gives the variable's name at each key.
  TFiltroTeclasVarPrj(QComboBox* caixa, std::function<QString()> nome, TeclaPropria propria = {});

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  QComboBox* caixa_;
  std::function<QString()> nome_;
  TeclaPropria propria_;
};
