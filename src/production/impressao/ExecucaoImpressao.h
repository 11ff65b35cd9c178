#pragma once
// The print run: the selected records of the open project on the chosen
// printer, document by document, drawn by the side painter in printer mode,
// with the print-control marks, counters and write-backs, the stripe, break
// documents, new pages and new printer jobs. GUI thread only.
//
// One run is one TExecucaoImpressao, made by ProcImprimir for the call and
// gone with it: it holds the mode, the preparation, the dialog and its
// checks, the counters and print-control marks of its jobs
// (TMarcasTrabalho) and the finishing steps. Its job is a
// TPassagensImpressao (production/impressao/PassagensImpressao.h): the
// passes and their documents, the look ahead of the photos and the printer
// job open (TEntregaTrabalho, production/impressao/EntregaTrabalho.h), whose
// delivery keeps the marks of its records.

#include <QString>

#include <functional>

#include "engine/comum/EstadoExecucao.h"
#include "engine/desenho/PedidoLado.h"
#include "production/controle/MarcasTrabalho.h"
#include "production/impressao/PassagensImpressao.h"
#include "production/impressao/PrevisaoImprimir.h"

class Tela;

// mode "/C:IE1", "/C:IE2" or "/C:IE3"; somenteAtual: only the record shown
// in the main window; controleCartao: leave the smart-card control running.
// False when the run failed: it did not deliver all it printed (a job that
// could not start or end, a page the printer refused, print-control marks
// that could not be saved) or stopped before its last record. Each of these
// is also registered for the exit code of the print modes
// (engine/comum/FalhaExecucao.h); a cancel is no failure.
bool ProcImprimir(const QString& modo, bool somenteAtual, bool controleCartao);

bool FuncConfigurarImpressora(int lado, bool exibirConfiguracao, bool exibirImpressao);
// The side question of a pass: unless OffPerLad, the question upper-cased
// (Yes preselected), No giving false; then FuncConfigurarImpressora for the
// side.
bool FuncPerguntarLadoPronto(int lado, const QString& pergunta, bool exibirConfiguracao, bool exibirImpressao);
// A printer was chosen through FuncConfigurarImpressora since the program
// started.
bool FuncImpressoraEscolhida();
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
  bool Falhou() const { return falhou_ || passagens_.Falhou(); }

  bool Imprimindo() const override { return imprimindo_; }
  bool ImprimindoPagina() const override { return passagens_.ImprimindoPagina(); }

 private:
  enum class Desfecho { Imprimir, Voltar, Terminar };

  // Not current only, and mode "/C:IE1" or "/C:IE3".
  bool ExibirJanelaImprimir() const;
  // Preparation; false when the run ends before its dialog.
  bool Preparar();
  QString PaginaDialogo() const;
  // The dialog and its checks, once.
  Desfecho DialogoEVerificacoes();
  // The finishing steps of a run that was not cancelled.
  void Terminar();

  const QString modo_;
  const bool somenteAtual_;
  const bool controleCartao_;
  bool falhou_ = false;
  bool imprimindo_ = false;  // the passes are being worked through
  TMarcasTrabalho marcas_;
  // The forecast its dialog shows and its passes count on.
  TPrevisaoImprimir previsao_;
  TPassagensImpressao passagens_;
};
