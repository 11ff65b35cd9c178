#pragma once
// What the text, edit and font pages share: the component they work on, the
// building of their labelled controls, and the controls that apply at once
// (check boxes and combo boxes when the user changes them, colour panels
// when the colour dialog was confirmed, the whole-number boxes after their
// up-down stepped).

#include <QString>
#include <QStringList>

#include "designer/propriedades/PaginaComponentes.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
struct TPropriedadesComponente;

class TPaginaCampos : public TPaginaComponentes {
  Q_OBJECT
 public:
  TPaginaCampos(const QString& titulo, quint16 bit);
  ~TPaginaCampos() override;

 protected:
  static TPropriedadesComponente& Componente(const TContextoPagina& ctx);

  // A row of the page's form; the label (objectName "Label" + the control's
  // name without its kind prefix) is left out for an empty caption.
  QLabel* Linha(const QString& legenda, QWidget* controle, const QString& nomeControle);
  QCheckBox* NovaCaixa(const char* nome, const char* legenda);
  QComboBox* NovoCombo(const char* nome, const char* legenda, const QStringList& itens, bool editavel = false);
  QLineEdit* NovaEdit(const char* nome, const char* legenda);
  // A colour panel: a click opens the colour dialog on its colour.
  QLabel* NovoPainelCor(const char* nome, const char* legenda);
  // A read-only memo with its status line under it, in a column of its own.
  QPlainTextEdit* NovoMemo(const char* nome, const char* nomeStatus, QLabel*& status, bool leitura);
  // A whole-number box with an up-down (objectName "UpDown" + the box's name
  // without "Edit") of the range; the up-down writes its value into the box
  // and applies.
  QLineEdit* NovaEditInteira(const char* nome, const char* legenda, int minimo, int maximo, QSpinBox*& upDown);

  // The box's whole number clamped to the up-down's range; padrao when the
  // text is not a whole number.
  static int FuncLerInteiro(const QLineEdit* edit, const QSpinBox* upDown, int padrao);
  // Shows the number in the box and its up-down.
  static void ProcMostrarInteiro(QLineEdit* edit, QSpinBox* upDown, int valor);

  QFormLayout* Formulario = nullptr;

 private:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};
