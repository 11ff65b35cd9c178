#pragma once
// "Informações do Sistema": the program, its environment and limits, the
// open project, the selected printer, the installed printers and fonts, the
// edit-function catalogue and the ODBC data sources and drivers, each page
// a read-only memo. The open project's folder and file are shown in two
// read-only boxes (the program keeps them in InformacoesSistema).

#include "designer/janelas/JanelasLongas.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TFormInformacoesSistema : public TJanelaLonga {
  Q_OBJECT
 public:
  explicit TFormInformacoesSistema(QWidget* pai = nullptr);

  // Fills every page, as each showing of the window does.
  void ProcExibirInformacoesSistema();
  void Atualizar() override;

  QTabWidget* PageControlInformacoesSistema = nullptr;
  QWidget* TabSheetSobreProjeto = nullptr;
  QLineEdit* EditDirProjeto = nullptr;
  QLineEdit* EditArqProjeto = nullptr;
  QPlainTextEdit* MemoDetProjeto = nullptr;
  QToolButton* SpeedButtonAbrirImagensFixas = nullptr;
  QPlainTextEdit* MemoSobreAplicativo = nullptr;
  QPlainTextEdit* MemoImpressoraSelecionada = nullptr;
  QPlainTextEdit* MemoImpressorasInstaladas = nullptr;
  QPlainTextEdit* MemoFontesInstaladas = nullptr;
  QPlainTextEdit* MemoFuncoesPorNom = nullptr;
  QPlainTextEdit* MemoFuncoesPorIdx = nullptr;
  QPlainTextEdit* MemoConexoesODBC = nullptr;
  QPlainTextEdit* MemoDriversODBC = nullptr;
  QPushButton* ButtonOk = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;
};

// The about box: the program's title, the notice kept beside the program
// (its path with ".RTF") and a button to the system information.
class QTextEdit;
class TFormSobreAplicativo : public QDialog {
  Q_OBJECT
 public:
  explicit TFormSobreAplicativo(QWidget* pai = nullptr);
  ~TFormSobreAplicativo() override;
  QTextEdit* RichEditSobreAplicativo = nullptr;
  QPushButton* ButtonInformacoesSistema = nullptr;
  QPushButton* ButtonFechar = nullptr;
};

// The program's about notice: its path with ".RTF".
QString FuncArquivoSobre();
