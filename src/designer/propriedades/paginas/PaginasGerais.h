#pragma once
// The component properties window's own pages: "&Geral" (hiding, cut
// region, details), "&Dados" (the data binding), "&Imagem" (the picture
// file and its preview) and the picture "&Preferências". Their buttons that
// act on the whole window (the picture commands, "Exibir Campos e
// Variáveis") are connected by the window.

#include "designer/propriedades/PaginaComponentes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TPaginaGeral : public TPaginaComponentes {
  Q_OBJECT
 public:
  TPaginaGeral();
  void Preencher(const TContextoPagina& ctx) override;
  void Aplicar(const TContextoPagina& ctx) override;

  QComboBox* ComboBoxOcultarComponente;
  QCheckBox* CheckBoxOcultarCndAtv;
  QLineEdit *EditOcultarCndLst, *EditOcultarCndRes;
  QLabel* LabelRegiaoCorte;
  QComboBox* ComboBoxRegiaoCorte;
  QPlainTextEdit* MemoDetalhesComponente;
};

class TPaginaDados : public TPaginaComponentes {
  Q_OBJECT
 public:
  TPaginaDados();
  void Preencher(const TContextoPagina& ctx) override;
  void Aplicar(const TContextoPagina& ctx) override;

  QComboBox *ComboBoxTipoDados, *ComboBoxCampoDados;
  QPlainTextEdit* MemoDadosDetalhes;
  QLabel* StatusBarDadosDetalhes;
  QPushButton* ButtonExibirCamposVariaveis;
};

class TPaginaImagem : public TPaginaComponentes {
  Q_OBJECT
 public:
  TPaginaImagem();
  void Preencher(const TContextoPagina& ctx) override;
  void Aplicar(const TContextoPagina& ctx) override;
  // The picture of component ctx.Componente located and shown in the
  // preview; the path and the details the buttons use.
  void ExibirImagem(const TContextoPagina& ctx);

  QLineEdit* EditImagemArquivo;
  QToolButton* SpeedButtonImagemSelecionar;
  QPushButton *ButtonAbrirImagem, *ButtonAbrirPastaImagem, *ButtonDetalhesImagem, *ButtonTransformarImagemFundo;
  QLabel* ImageImagemComponente;
  QString ImagemExibida;   // the file last shown
  QString DetalhesImagem;  // its details
  // The whole path of a file outside the picture folders that the picture
  // selector was told to keep as it is.
  QString CaminhoMantido;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;
 signals:
  void PreviaDuploClique();
};

class TPaginaPreferenciasImagem : public TPaginaComponentes {
  Q_OBJECT
 public:
  TPaginaPreferenciasImagem();
  void Preencher(const TContextoPagina& ctx) override;
  void Aplicar(const TContextoPagina& ctx) override;

  QCheckBox *CheckBoxImagemAjustar, *CheckBoxImagemAusente, *CheckBoxImagemSomenteDados;
};
