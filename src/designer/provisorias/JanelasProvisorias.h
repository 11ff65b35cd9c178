#pragma once
// The designer's other windows, each under its own name, as least stand-ins
// until the window itself is built: a dialog with the window's caption that
// can be shown, asked to open on a page, and refilled. Shown modally it
// returns at once as cancelled (it has nothing to confirm), so no command
// waits on a window that is not there yet.

#include <QDialog>
#include <QString>

class TJanelaProvisoria : public QDialog {
  Q_OBJECT
 public:
  TJanelaProvisoria(const QString& nome, const QString& titulo, QWidget* pai = nullptr);
  ~TJanelaProvisoria() override;

  // Modeless: shown and brought to the front.
  void Exibir();
  // Opens on a page (its caption), modeless.
  virtual void ExibirPagina(const QString& pagina);
  // Turns to a page (its caption) without showing the window.
  virtual void SelecionarPagina(const QString& pagina) { PaginaPedida = pagina; }
  // Modal: cancelled at once.
  virtual int ExibirModal();
  // The window's fill routine: its controls take the project's values. A
  // window built for real fills its own.
  virtual void Atualizar() { ++QtdAtualizacoes; }

  int QtdModal = 0;
  int QtdAtualizacoes = 0;
  QString PaginaPedida;
};

// The long-lived windows, created once at start-up in this order and alive
// for the whole run (the main window, the preferences and the progress
// window are built on their own, the print dialog with the print run's
// windows, designer/impressao/).
extern TJanelaProvisoria* FormAjustarImagens;
extern TJanelaProvisoria* FormCaminhosPastas;
extern TJanelaProvisoria* FormCapturarImagens;
extern TJanelaProvisoria* FormControleSmartCard;
extern TJanelaProvisoria* FormExibirCamposVariaveis;
extern TJanelaProvisoria* FormInformacoesSistema;
extern TJanelaProvisoria* FormPropriedadesCampos;
extern TJanelaProvisoria* FormPropriedadesComponentes;
extern TJanelaProvisoria* FormPropriedadesDados;
extern TJanelaProvisoria* FormPropriedadesPapel;
extern TJanelaProvisoria* FormPropriedadesProjeto;
extern TJanelaProvisoria* FormPropriedadesSmartCard;
extern TJanelaProvisoria* FormPropriedadesVariaveis;
extern TJanelaProvisoria* FormTratarImagem;

void ProcCriarJanelasProvisorias();
void ProcLiberarJanelasProvisorias();

