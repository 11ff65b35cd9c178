#pragma once
// "Localizar Dados": finds a record by the text of its fields, from the
// first or the current record forward, or from the last or the current one
// backward. While it searches, its operation button reads "&Parar" and
// stops the search; otherwise it reads "&Fechar" and closes the window.
// Created for each use and released after it.

#include <QDialog>

#include "designer/comum/CoresControles.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TFormLocalizarDados : public QDialog {
  Q_OBJECT
 public:
  explicit TFormLocalizarDados(QWidget* parent = nullptr);
  ~TFormLocalizarDados() override;

  QLabel* LabelLocTexto;
  QComboBox* ComboBoxLocTexto;
  QLabel* LabelLocCampo;
  QComboBox* ComboBoxLocCampo;
  QLabel* LabelLocComparar;
  QComboBox* ComboBoxLocComparar;
  QCheckBox* CheckBoxLocCaseSens;
  QPushButton* ButtonPrimeiro;
  QPushButton* ButtonPosterior;
  QPushButton* ButtonUltimo;
  QPushButton* ButtonAnterior;
  QPushButton* ButtonOperacao;
  QProgressBar* ProgressBarLocalizar;
  // What the last search found: the record made current (behind this
  // window) and its place in the record list, or that it found nothing.
  QLabel* LabelLocResultado;

  // Fills the controls from the project (its show routine).
  void Preencher();
  // The search of a button; true when a record was found.
  bool Localizar(QPushButton* botao);

 protected:
  void showEvent(QShowEvent* evento) override;
  void reject() override;

 private:
  void GuardarConfiguracao();
  void TextoAlterado();
  void Habilitar(bool habilitado);
  void OperacaoClick();
  void Resultado(const QString& texto, CorEstado cor);

  bool parar_ = false;
  bool buscando_ = false;
};

// The main window's "Locali&zar Dados ...".
void ProcExibirLocalizarDados();
