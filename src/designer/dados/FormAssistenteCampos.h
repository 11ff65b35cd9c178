#pragma once
// "Assistente de Campos de Dados": many data fields defined at once from a
// typed or pasted list, one line per field (the name and up to two numbers
// between separators). Tools clean, split, sort, replace and align the
// list; "&Executar" creates the missing fields and sets the numbers of all
// listed ones. Shown modally, again while an execution is refused.
//
// A list holding "~" (the mark of a name's blanks while aligning) is refused
// with a message, and so is a line whose "Final" precedes its "Posição".

#include <QDialog>

#include <array>

#include "designer/dados/ListaCampos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormAssistenteCampos : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAssistenteCampos(QWidget* pai = nullptr);
  ~TFormAssistenteCampos() override;

  void ProcAtualizarAssistenteCampos();
  void ProcAplicarAssistenteCampos();
  bool FuncExecutarAssistenteCampos();
  bool FuncConfirmarOrdemElementos();
  void ProcLimparListaCampos();
  bool FuncFormatarListaCampos(bool prosseguir);

  QPlainTextEdit* MemoCpoLstTexto;
  QLineEdit* EditCpoLstSeparador;
  std::array<QComboBox*, 3> ComboBoxCpoLstFormato;
  QCheckBox* CheckBoxCpoLstCalcular;
  QPushButton *ButtonFormatar, *ButtonQuebrar, *ButtonSubstituir, *ButtonSeparador, *ButtonOrdenar, *ButtonLimpar,
      *ButtonExecutar, *ButtonCancelar;
  QLabel* StatusBarAssistente;

 private:
  TFormatoLista Formato() const;
  QStringList Linhas() const;
  void DefinirLinhas(const QStringList& linhas);
  void ProcSeparador();
  void ProcStatus();
};

// Starts of the computed column and position numbers; 0 until asked.
extern int VariavelInicialLista, PosicaoInicialLista;

// The main window's command "&Assistente de Campos de Dados ...".
void ActionAssistenteCamposDadosExecute();
