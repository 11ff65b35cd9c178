#pragma once
// "Importar Campos de Dados": data fields made from the column names of the
// data source that are not fields yet. Created for each use and released
// after it.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class TFormImportarCamposDados : public QDialog {
  Q_OBJECT
 public:
  explicit TFormImportarCamposDados(const QStringList& nomes, QWidget* pai = nullptr);

  // The marked names, in list order.
  QStringList Marcados() const;
  void ProcStatus();

  QListWidget* CheckListBoxImportarCamposDados;
  QLabel* PanelImportarCamposDados;
  QPushButton *ButtonImportarCampos, *ButtonMarcarTodos, *ButtonDesmarcarTodos, *ButtonCancelar;

 private:
  void Marcar(bool marcar);
};

// The column names of the source that are not data fields yet, trimmed,
// without blanks and repeats, sorted: for a text file with the names in its
// first line, those of the current record; for a connected database, the
// columns of the query the last import ran.
QStringList FuncColunasImportaveis();

// The main window's command "&Importar Campos de Dados ...".
void ActionImportarCamposDadosExecute();
