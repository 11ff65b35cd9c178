#pragma once
// What the print run asks of windows, through tables of hooks the designer
// fills (engine/comum/Gancho.h): the print dialog TFormImprimir, the
// printing progress TFormImprimindo and the printer dialogs. A call with
// nothing installed is reported and answers "cancelled". A run with no one
// at the windows installs the routines below that answer as the unattended
// program does: the dialog confirmed with the project's values, no progress
// shown and never cancelled, the printer dialogs keeping the printer.

#include <QString>

#include <functional>

#include "engine/comum/Gancho.h"

#include "engine/comum/EstadoExecucao.h"  // FuncImpressaoAtiva: the printing window exists or a page is drawn

struct TJanelaImprimir {
  // Shows the dialog modally on a page ("&Opções de Impressão", "&Registros
  // de Dados", "&Variáveis do Projeto"); true on "&Imprimir".
  RotinaGancho<"JanelaImprimir", bool(const QString& pagina)> Exibir;
  // FuncAplicarImprimir: the dialog's values into the project; false when a
  // typed variable value was rejected.
  RotinaGancho<"JanelaImprimir", bool(bool mensagens)> Aplicar;
  // ProcAtualizarImprimir: the dialog filled from the project and the
  // selection.
  RotinaGancho<"JanelaImprimir", void()> Atualizar;
  // Whether a page's tab is visible.
  RotinaGancho<"JanelaImprimir", bool(const QString& pagina)> PaginaVisivel;
  // A window stands behind the routines, to which the run can go back.
  bool ComJanela = true;
};
void DefinirJanelaImprimir(TJanelaImprimir janela);
// A print dialog window is installed: only then can the run go back to it
// after a refused check.
bool FuncJanelaImprimirInstalada();
// The print dialog with no window and no one there: "&Imprimir" pressed on
// the project's values, which stay as they are; no page shown, and nothing
// to go back to.
TJanelaImprimir FuncJanelaImprimirSemPessoa();
bool FuncExibirDialogoImprimir(const QString& pagina);
bool FuncAplicarImprimir(bool mensagens);
void ProcAtualizarImprimir();
bool FuncPaginaImprimirVisivel(const QString& pagina);

// The printing progress window of one print run.
struct TJanelaImprimindo {
  RotinaGancho<"JanelaImprimindo", void()> Criar;                            // at the run's start
  RotinaGancho<"JanelaImprimindo", void()> Liberar;                          // at its end, whatever the way out
  RotinaGancho<"JanelaImprimindo", void(int primeiro, int ultimo)> Iniciar;  // ProcIniciarImprimindo
  RotinaGancho<"JanelaImprimindo", void(int valor, int lado)> Atualizar;     // ProcAtualizarImprimindo
  RotinaGancho<"JanelaImprimindo", bool()> Cancelado;                        // the operator confirmed "&Cancelar"
  RotinaGancho<"JanelaImprimindo", void()> Ocultar;                          // at each pass end
};
void DefinirJanelaImprimindo(TJanelaImprimindo janela);
// No progress window: nothing shown, never cancelled.
TJanelaImprimindo FuncJanelaImprimindoSemJanela();
void ProcCriarImprimindo();
void ProcLiberarImprimindo();
void ProcIniciarImprimindo(int primeiro, int ultimo);
void ProcAtualizarImprimindo(int valor, int lado);
void ProcOcultarImprimindo();
// ProcAtualizarImprimindo, then whether the operator cancelled: the run then
// aborts its job.
bool FuncCancelarImprimindo(int valor, int lado);
// The operator confirmed "&Cancelar" in the progress window of the run. The
// side painter asks it between components (its aborted-job check), so a side
// being drawn stops at the next component; the run's next check then aborts
// the job.
bool FuncImprimindoCancelado();
// ProcCriarImprimindo raises FlagJanelaImprimindo and ProcLiberarImprimindo
// lowers it, window or not, so the busy gate (FuncImpressaoAtiva) holds for
// the whole run.

// The text of the progress window for a value: "Imprimindo %S %D de %D -
// %.0F%% - Restante %S" with the page prefix and the side suffix; segundos
// is the time since the progress started.
QString FuncTextoImprimindo(int valor, int minimo, int maximo, int lado, double segundos, int pagina,
                            const QString& previsaoPaginas);
// Components whose paint method may be slow.
int FuncComponentesLentos();

// The printer set-up and print dialogs of a side (QPageSetupDialog and
// QPrintDialog in the designer): false when one was cancelled. The chosen
// printer's name is given back in impressora.
struct TDialogosImpressora {
  RotinaGancho<"DialogosImpressora", bool(QString& impressora)> Configurar;
  RotinaGancho<"DialogosImpressora", bool(QString& impressora)> Imprimir;
};
void DefinirDialogosImpressora(TDialogosImpressora dialogos);
// Both dialogs confirmed at once, the printer kept.
TDialogosImpressora FuncDialogosImpressoraConfirmados();
// The two dialogs; false when one was cancelled.
bool FuncDialogoConfigurarImpressora(QString& impressora);
bool FuncDialogoImprimir(QString& impressora);

// The print dialog's status bar. The window shows a message only when 0.2
// seconds have passed since the last one it showed; an empty message always
// clears it.
void DefinirStatusImprimir(std::function<void(const QString& texto)> status);
void ProcStatusImprimir(const QString& texto);

// The steps after a project is opened (the designer's FuncAposAbrirProjeto),
// which the print run repeats after its dialog, with the typing of the
// project variables when asked; false when the typing was cancelled. A run
// without the designer's steps installs FuncSemPassosAposAbrir (true).
bool FuncSemPassosAposAbrir(bool digitarVariaveis);
void DefinirAposAbrirProjeto(std::function<bool(bool digitarVariaveis)> aposAbrir);
bool FuncAposAbrirProjetoImprimir(bool digitarVariaveis);
