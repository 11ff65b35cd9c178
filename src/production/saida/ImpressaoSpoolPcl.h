#pragma once
// PCL spool printing: a data spool (pages printed to a file by another
// program) goes to a PCL printer after one or two macro files that hold the
// fixed page design, each page rewritten to call macro 1, or macros 1 and 2
// in turn for duplex. The output is a port or a printer
// (production/saida/DestinosSaida.h). The dialog shows the run; the run
// itself needs no window.

#include <QString>

#include <functional>

// The settings, as the companion file keeps them (ImpSpoLados, ImpSpoPorta,
// ImpSpoDados, ImpSpoMacro1, ImpSpoMacro2); a blank path is held as "<Não>".
struct TSpoolPcl {
  bool Duplex = false;
  QString Porta;
  QString Dados;
  QString Macro1;
  QString Macro2;
};
TSpoolPcl FuncSpoolPclProjeto();
void ProcGuardarSpoolPclProjeto(const TSpoolPcl& spool);

// What the dialog shows of a run: the status text (already upper-cased), the
// bar (position within the current file's size) and whether the run goes
// on; pending events are processed before each question.
struct TAcompanhamentoSpool {
  std::function<void(const QString& status)> Status;
  std::function<void(qint64 posicao, qint64 total)> Barra;
  std::function<bool()> Executando;
};

enum class TResultadoSpool { Concluido, Cancelado, Falhou };

// Rewrites the spool into the work file (the task folder, with the spool's
// file name), checks it and copies macro 1, macro 2 (duplex only) and the
// work file to the output. Ends with the notice "CONCLUÍDO !" or
// "CANCELADO !"; a spool without pages ("NENHUMA PÁGINA !") or a work file of
// the wrong size ("TAMANHO INVÁLIDO !") sends nothing. A file that cannot be
// opened, read or written ends the run with an error box instead of the
// closing notice (Falhou).
TResultadoSpool FuncImprimirSpoolPcl(const TSpoolPcl& spool, const TAcompanhamentoSpool& acompanhamento);

// The work file the run writes for that data spool.
QString FuncArquivoTrabalhoSpool(const QString& dados);
