#pragma once
// The print run: the selected records of the open project on the chosen
// printer, document by document, drawn by the side painter in printer mode,
// with the print-control marks, counters and write-backs, the stripe, break
// documents, new pages and new printer jobs. GUI thread only.
//
// One run is one TExecucaoImpressao, made by ProcImprimir for the call and
// gone with it: it holds the mode, the printer job it has open, what that
// job owes its records (TMarcasTrabalho), the look ahead of the photos, the
// state of each side and the flags that stop it (cancelled, failed). Its
// steps live in three files: ExecucaoImpressao.cpp the preparation, the
// dialog and its checks and the finishing steps; PassagensImpressao.cpp the
// passes and their documents; EntregaTrabalho.cpp the end of each job, its
// delivery or its abort.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

#include "engine/comum/EstadoExecucao.h"
#include "engine/desenho/PedidoLado.h"
#include "production/controle/MarcasTrabalho.h"
#include "production/dados/EntradasNavegacao.h"
#include "production/impressao/ImagensAdiante.h"

class Tela;
class TrabalhoImpressao;

// mode "/C:IE1", "/C:IE2" or "/C:IE3"; somenteAtual: only the record shown
// in the main window; controleCartao: leave the smart-card control running.
void ProcImprimir(const QString& modo, bool somenteAtual, bool controleCartao);

bool FuncConfigurarImpressora(int lado, bool exibirConfiguracao, bool exibirImpressao);
// The side question of a pass: unless OffPerLad, the question upper-cased
// (Yes preselected), No giving false; then FuncConfigurarImpressora for the
// side.
bool FuncPerguntarLadoPronto(int lado, const QString& pergunta, bool exibirConfiguracao, bool exibirImpressao);
// A printer was chosen through FuncConfigurarImpressora since the program
// started.
bool FuncImpressoraEscolhida();
// The last ProcImprimir did not deliver all it printed: a job that could
// not start or end, a page the printer refused, print-control marks that
// could not be saved. Each of these, and every other failure that stops a
// run before its last record, is also registered for the exit code of the
// print modes (engine/comum/FalhaExecucao.h).
bool FuncImpressaoFalhou();
// A magnetic stripe of either side is written with this side's pass.
bool FuncTarjaGravaLado(int lado);
// The job title: the project file's name without folder and extension, "."
// as "_", with " (Frente)" or " (Verso)" with the opposite-side method.
QString FuncTituloTrabalho(int lado);

// A seam for tests: what draws each normal document of a run in place of the
// side painter (ProcExibirAreaTrabalho), which the run calls itself; it gives
// back the one it replaced.
using DesenhoDocumento = std::function<void(Tela& tela, const TPedidoLado& pedido)>;
DesenhoDocumento DefinirDesenhoDocumentoImpressao(DesenhoDocumento desenho);

// While it runs, the run is what FuncImpressaoEmCurso answers
// (engine/comum/EstadoExecucao.h): the layers below it and the windows ask it
// whether it prints and whether it draws a document.
class TExecucaoImpressao final : public TImpressaoEmCurso {
 public:
  TExecucaoImpressao(const QString& modo, bool somenteAtual, bool controleCartao);
  ~TExecucaoImpressao();
  TExecucaoImpressao(const TExecucaoImpressao&) = delete;
  TExecucaoImpressao& operator=(const TExecucaoImpressao&) = delete;

  // The whole call: preparation, the dialog and its checks, the job, the
  // finishing steps, again from the dialog when the project asks for it.
  void Executar();
  // Something printed was not delivered, or its marks not kept (told in its
  // box); the run was stopped there.
  bool Falhou() const { return falhou_; }

  bool Imprimindo() const override { return imprimindo_; }
  bool ImprimindoPagina() const override { return imprimindoPagina_; }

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
  enum class Desfecho { Imprimir, Voltar, Terminar };

  // ExecucaoImpressao.cpp
  // Not current only, and mode "/C:IE1" or "/C:IE3".
  bool ExibirJanelaImprimir() const;
  // Preparation; false when the run ends before its dialog.
  bool Preparar();
  QString PaginaDialogo() const;
  // The dialog and its checks, once.
  Desfecho DialogoEVerificacoes();
  // The finishing steps of a run that was not cancelled.
  void Terminar();

  // PassagensImpressao.cpp: the job, its passes (one, or one per side with
  // the opposite-side method), each a loop of documents on the open printer
  // job, with its pages and further jobs.
  void Passagens();
  bool IniciarPassagemLado();
  void IniciarAdiante();
  bool Documento();
  // False when the pass has no entry left to print.
  bool ProcurarEntrada(TCtl& c);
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
  // begins a job (ExecucaoImpressao.cpp).
  TEventosTrabalho EventosRestantes() const;
  void AvisarImpressoraAusente();
  void GuardarVariaveis();
  void RestaurarVariaveis();

  // EntregaTrabalho.cpp
  // Aborts the open printer job: the notes of the job in progress are
  // dropped, and print-control marks that a failed save left waiting are
  // saved.
  void CancelarImpressao();
  // Ends the open printer job: when the printer took it, its records count
  // as printed (their marks and write-backs, the print-control list saved);
  // when it refused it, which is told, none of them does. Then the card eject
  // wait and the TecEntImp notice. False when the job was refused or its marks
  // could not be saved: the run then stops.
  bool TerminarTrabalhoImpressao();

  const QString modo_;
  const bool somenteAtual_;
  const bool controleCartao_;
  bool falhou_ = false;
  bool impressoraAvisada_ = false;  // the missing printer was told this run
  bool imprimindo_ = false;        // the passes are being worked through
  bool imprimindoPagina_ = false;  // a document is being drawn on the printer
  bool cancelado_ = false;  // cancelled, or stopped by a failure: nothing more is printed
  // The printer job open, from the first document of a pass or of a new job
  // to its end; one at a time.
  std::unique_ptr<TrabalhoImpressao> trabalho_;
  TMarcasTrabalho marcas_;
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
