#pragma once
// "Posicionar Dados": lists the entries of the record list that the typed
// items match (by entry text, order number or line number) and makes the
// chosen one current. The print dialog opens it in its move mode (a caption
// holding "MOVER"), where its two buttons move the chosen entries between
// the print dialog's lists instead. Created for each use.

#include <QDialog>

#include <QList>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the print dialog does for the move mode: each entry is moved through
// its single-move buttons, made current first.
struct TMoverPosicionar {
  QString Legenda1, Legenda2;                          // its captions of the two buttons
  std::function<void(const QString& entrada)> Mover1;  // available -> selected
  std::function<void(const QString& entrada)> Mover2;  // selected -> available
};

class TFormPosicionarDados : public QDialog {
  Q_OBJECT
 public:
  // Position mode by default; the move mode with its caption and actions.
  explicit TFormPosicionarDados(QWidget* parent = nullptr);
  TFormPosicionarDados(const QString& titulo, TMoverPosicionar mover, QWidget* parent = nullptr);
  ~TFormPosicionarDados() override;

  QComboBox* ComboBoxPosDadosFun;
  QLineEdit* EditPosDadosCap;
  QListWidget* ListBoxPosDados;
  QCheckBox* CheckBoxPosDadosAll;  // "&Todos"
  QCheckBox* CheckBoxPosDadosDel;  // "Li&mpar"
  QPushButton* Button1;            // "&Posicionar"
  QPushButton* Button2;            // "&OK"
  QPushButton* ButtonDados;
  QPushButton* ButtonRenovar;
  QPushButton* ButtonImprimir;
  QLabel* StatusBarPosDados;

  // Rebuilds the list from the typed text and the options.
  void Listar();
  bool ModoMover() const { return mover_.has_value(); }

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void Montar();
  void Habilitar();
  void GuardarOpcoes();
  void Usar(int botao);  // 1 or 2
  void DepoisDeUsar();
  void Duplo();
  bool Tecla(QKeyEvent* evento);
  void AcaoLista(const QString& acao);

  std::optional<TMoverPosicionar> mover_;
  QList<int> indices_;  // list item -> record-list entry
};

// The main window's "P&osicionar Dados ...".
void ProcExibirPosicionarDados();
