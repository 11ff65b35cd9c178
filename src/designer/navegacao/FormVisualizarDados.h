#pragma once
// "Visualizar Dados": a long-lived, stay-on-top window showing, for the
// current record, the line read, the fields edited and raw, how columns map
// to fields, the fields' details, the project and text variables and the
// contents of the current side's components, the card fields and blocks
// read and to be written, the pictures the image
// components find and the stripe's tracks. Every memo is read-only, in a
// fixed-pitch font, aligned at its "|" marks and sorted. The refresh of all
// windows refills it while it is shown.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

class TFormVisualizarDados : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVisualizarDados(QWidget* parent = nullptr);
  ~TFormVisualizarDados() override;

  QTabWidget* PageControlVisualizarDados;
  QWidget* TabSheetCamposDados;
  QTabWidget* PageControlCamposDados;
  QWidget* TabSheetVariaveisRegistro;
  QTabWidget* PageControlDetalhesCampos;
  QWidget* TabSheetDetalhesPorVar;
  QWidget* TabSheetDetalhesPorPos;
  QWidget* TabSheetDetalhesPorTam;
  QPlainTextEdit* MemoVisCamposEditados;
  QPlainTextEdit* MemoVisCamposOriginal;
  QPlainTextEdit* MemoVisVariaveisRegistro;
  QPlainTextEdit* MemoVisDetalhesCamposPorNom;
  QPlainTextEdit* MemoVisDetalhesCamposPorVar;
  QPlainTextEdit* MemoVisDetalhesCamposPorPos;
  QPlainTextEdit* MemoVisDetalhesCamposPorTam;
  QLineEdit* EditVisRegistroLido;
  QLabel* PanelVisRegistroLido;
  QWidget* TabSheetVariaveisProjeto;
  QPlainTextEdit* MemoVisVariaveisProjeto;
  QWidget* TabSheetVariaveisTexto;
  QPlainTextEdit* MemoVisVariaveisTexto;
  QWidget* TabSheetSmartCard;
  QPlainTextEdit* MemoVisCamposLeitura;
  QPlainTextEdit* MemoVisCamposGravacao;
  QPlainTextEdit* MemoVisBlocosLeitura;
  QPlainTextEdit* MemoVisBlocosGravacao;
  QWidget* TabSheetImagens;
  QListWidget* ListBoxVisImagensFotos;
  QLabel* PanelVisImagensFotos;  // shows ImageVisImagensFotos, the picture scaled into it
  QPlainTextEdit* MemoVisImagensFotos;
  QPushButton* ButtonAbrirImagem;
  QPushButton* ButtonPastaImagem;
  QPushButton* ButtonDetalhesImagem;
  QWidget* TabSheetTarja;
  QLabel* LabelVisTrilha[3];
  QLineEdit* EditVisTrilha[3];
  QCheckBox* CheckBoxEspacosVisiveis;
  QWidget* TabSheetComponentes;
  QPlainTextEdit* MemoVisComponentesProjeto;
  QLabel* StatusBarVisualizarDados;

  // ProcAtualizarVisualizarDados: the fill routine.
  void Atualizar();
  // The pages hidden (the fill waits) or shown again and refilled, around
  // the smart-card control's walk through the records.
  void ExibirPaginas(bool exibir);
  // The pictures page alone (after navigating to another record).
  void AtualizarPaginaImagens() { AtualizarImagens(); }

 private:
  void Pagina(QWidget* pagina, bool visivel);
  void AtualizarTrilhas();
  void AtualizarSmartCard();
  void AtualizarImagens();
  QString caminhoImagem_;   // the picture shown, for "Abrir" and "Pasta"
  QString detalhesImagem_;  // and what "Detalhes" tells
};

// The one window, created at start-up with the other long-lived windows.
extern TFormVisualizarDados* FormVisualizarDados;
void ProcCriarJanelasNavegacao();
void ProcLiberarJanelasNavegacao();

// ProcAlinharColunasMemo: the memo's lines aligned at their "|" marks and sorted.
void ProcAlinharColunasMemo(QPlainTextEdit* memo);
