#pragma once
// The print run's job: its passes (one, or one per side with the
// opposite-side method), each a loop of documents on the open printer job,
// with its pages, break documents and further jobs. The run
// (production/impressao/ExecucaoImpressao.h) holds one for its whole life
// and works through it after the dialog and its checks; it hands it the
// job's marks (TMarcasTrabalho), which the run opens and closes around it.
//
// Each document makes its record current once, at its start, after the look
// ahead (production/impressao/ImagensAdiante.h) has looked at the records
// after it: its copies, its break and page-break keys and its drawing all
// read that one record.
//
// A print run's pace. While a page is drawn for a printer, waiting events are
// processed at most every 20 ms (ProcProcessarMensagensDesenho), not at every
// component; the progress window shows the first, the last and a change of
// side at once and otherwise a few updates a second
// (TFormImprimindo::AtualizacaoDevida); a window that has not moved writes
// nothing to the settings file as it closes; the program keeps freed memory
// for the next page (mallopt in main) instead of giving it back and faulting
// it in again. The built-in "PDF" printer's job (platform/TrabalhoParalelo.h)
// gives the run a painter over a recorder (platform/PaginaGravada.h): a paint
// device with the sheet's metrics whose engine keeps each state change and
// drawing, with Qt's PDF engine's own features so the painter hands it the
// very calls it would hand that engine; the canvas keeps a text as the call
// itself (FuncGravarTexto), laid out only once. At each new page the page
// drawn goes to one thread of the program, which draws it again on the PDF
// writer's painter and starts the next page while the run draws on; at most
// two pages wait, a change of orientation waits for the pages before it, and a
// page the writer failed to take is told at one of the next pages or at the
// end. The thread also ends each job (the fonts Qt's engine took are the
// thread's, and the file's font subsets are written at the end) and lives for
// the whole run, so a job per sheet loads those fonts once; the application
// ends it before it goes. The pixels come out as when drawn directly. A print
// mode, which ends after its run, makes the ten property windows only if
// something asks for one (a command, which a macro may run, or a dialog the
// run opens): they are a sixth of such a run's time. A refresh or a question
// whether one is visible needs none; the smart-card control window, which
// takes the card's messages, is made at start-up in every mode.

#include <QString>
#include <QStringList>

#include <array>

#include "production/dados/EntradasNavegacao.h"
#include "production/impressao/EntregaTrabalho.h"
#include "production/impressao/ImagensAdiante.h"

class TMarcasTrabalho;
class TPrevisaoImprimir;
struct TEventosTrabalho;

class TPassagensImpressao {
 public:
  // controleCartao: the smart-card control is left running after a pass.
  TPassagensImpressao(TMarcasTrabalho& marcas, bool controleCartao);
  ~TPassagensImpressao();
  TPassagensImpressao(const TPassagensImpressao&) = delete;
  TPassagensImpressao& operator=(const TPassagensImpressao&) = delete;

  // The passes of the selection, from the start position on, to the end of
  // the run's forecast or of the entries, a cancel or a failure.
  void Executar(TPrevisaoImprimir& previsao);
  // The last passes were cancelled, or stopped by a failure: nothing more is
  // printed, and the run's finishing steps are not taken.
  bool Cancelado() const { return cancelado_; }
  // A failure stopped some passes of the run (its box has been shown).
  bool Falhou() const { return falhou_; }
  // A document is being drawn on the printer.
  bool ImprimindoPagina() const { return imprimindoPagina_; }
  // Where the side's next document would have gone, 1..label count; 0 when
  // the side printed nothing.
  int ProximaPosicao(int lado) const { return ctl_[lado].ProximaPosicao; }

 private:
  // The run state of one side.
  struct TCtl {
    bool NovaPagina = false;   // the page is full: the next document starts a new one
    int Documentos = 0;        // documents of this side in the pass, break documents included
    int IndiceSelecao = 0;     // entry of the selected list, from 0
    int Posicao = 1;           // where the next document goes, 1..label count
    int ProximaPosicao = 0;    // the position after the last document
    int Vezes = 0;             // copies of the entry
    int VezesRestantes = 0;    // copies still to print
    QString Registro;          // the entry
    QString ChaveQuebra;       // last break key
    QString ChaveSaltoPagina;  // last page-break key
  };
  enum class Procura { Achada, Fim, Parada };
  bool IniciarPassagemLado();
  void IniciarAdiante();
  bool Documento();
  // The entry of the next document, its record made current: Fim when the
  // pass has no entry left, Parada when the record could not be read.
  Procura ProcurarEntrada(TCtl& c);
  // Makes the document's record current; false when the run must stop.
  bool TornarAtual(const QString& entrada);
  bool UltimoDaPagina(const TCtl& c, bool quebra) const;
  void PaginaETrabalho(TCtl& c, bool salto);
  void ImprimirNormal(TCtl& c, bool ultimo);
  void Avancar(TCtl& c, bool quebra, bool ultimo);
  // The progress window's Cancel: the job is aborted.
  bool Cancelar();
  // A failure that stops the run (its box has been shown).
  void Falhar();
  void IniciarDocumentoImpressora();
  // The most events the rest of the pass may raise from the document that
  // begins a job.
  TEventosTrabalho EventosRestantes() const;
  void GuardarVariaveis();
  void RestaurarVariaveis();

  TMarcasTrabalho& marcas_;
  const bool controleCartao_;
  bool falhou_ = false;
  bool imprimindoPagina_ = false;  // a document is being drawn on the printer
  bool cancelado_ = false;         // cancelled, or stopped by a failure: nothing more is printed
  // The printer job open, from the first document of a pass or of a new job
  // to its end; one at a time.
  TEntregaTrabalho trabalho_;
  TImagensAdiante adiante_;

  std::array<TCtl, 3> ctl_{};  // 1 front, 2 back
  int lado_ = 1;
  int previsaoPassagem_ = 0;
  int previsaoLado_ = 0;
  int documentos_ = 0;
  // The document in progress is the first of a printer page (of a job).
  bool novaPagina_ = false;
  bool ladoOposto_ = false;
  int metodo_ = 0;
  // The entries the pass goes through: the selected ones, or the one fixed
  // content of a project without data.
  TEntradasNavegacao entradas_;
  QStringList guardadas_;
};
