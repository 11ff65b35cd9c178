#pragma once
// The designer's long-lived windows: created once at start-up, alive for the
// whole run, each reached through its global pointer under its own name. A
// long-lived window can be shown, asked to open on a page, refilled, and
// shown modally; one that is never asked modally answers that as cancelled.

#include <QDialog>
#include <QString>

#include <functional>

class TJanelaLonga : public QDialog {
  Q_OBJECT
 public:
  TJanelaLonga(const QString& nome, const QString& titulo, QWidget* pai = nullptr);
  ~TJanelaLonga() override;

  // Modeless: shown and brought to the front.
  void Exibir();
  // Opens on a page (its caption), modeless.
  virtual void ExibirPagina(const QString& pagina);
  // Turns to a page (its caption) without showing the window.
  virtual void SelecionarPagina(const QString& pagina) { PaginaPedida = pagina; }
  // Modal; the windows asked modally (the property dialogs, the folder
  // paths) run themselves, any other answers cancelled at once.
  virtual int ExibirModal();
  // The window's fill routine: its controls take the project's values.
  virtual void Atualizar() { ++QtdAtualizacoes; }

  // Placed when first shown, once its form is laid out: where it was, or
  // where a window of its kind goes by default (PosicaoJanela.h).
  void setVisible(bool visivel) override;

  int QtdModal = 0;
  int QtdAtualizacoes = 0;
  QString PaginaPedida;

 protected:
  // Where the window opens when the settings file keeps no placement of it,
  // after the default placement of its kind; nothing to add by default.
  virtual void PosicaoInicial() {}

 private:
  bool posicionada_ = false;
};

// The long-lived windows, created once at start-up
// (aplicacao/CriacaoJanelasLongas.h) and alive for the whole run (the main
// window, the preferences and the progress window are built on their own,
// the print dialog with the print run's windows, designer/impressao/).
extern TJanelaLonga* FormAjustarImagens;
extern TJanelaLonga* FormCaminhosPastas;
extern TJanelaLonga* FormCapturarImagens;
extern TJanelaLonga* FormControleSmartCard;
extern TJanelaLonga* FormExibirCamposVariaveis;
extern TJanelaLonga* FormInformacoesSistema;
extern TJanelaLonga* FormPropriedadesCampos;
extern TJanelaLonga* FormPropriedadesComponentes;
extern TJanelaLonga* FormPropriedadesDados;
extern TJanelaLonga* FormPropriedadesPapel;
extern TJanelaLonga* FormPropriedadesProjeto;
extern TJanelaLonga* FormPropriedadesSmartCard;
extern TJanelaLonga* FormPropriedadesVariaveis;
extern TJanelaLonga* FormTratarImagem;

// A print mode shows none of the property windows unless something asks for
// one (the folder paths after opening, a macro's command, a dialog the run
// opens), so it makes them only then: whatever shows or works one of them
// first makes sure they are there. Asking whether one is visible, or
// refilling one, needs no window: one not made is not visible, and it fills
// itself when made. The start-up installs how they are made; without that,
// and once made, this does nothing.
void DefinirCriacaoJanelasLongas(std::function<void()> criar);
void ProcGarantirJanelasLongas();
// The window a global names, made first if it waits to be made; taken as the
// global itself, which may be set only now. For whatever shows or works it.
TJanelaLonga* FuncJanelaFeita(TJanelaLonga* const& janela);
