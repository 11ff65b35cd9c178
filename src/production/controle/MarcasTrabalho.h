#pragma once
// What the print run owes the records of the printer job in progress: their
// print-control marks, their SQL write-backs (tab 1) and the last printed
// record (UltRegImp) are held by the run's TMarcasTrabalho until the job has been delivered (the PDF
// file whole under its name, the CUPS job accepted by its queue). Nothing
// of a job is delivered before its end, so a job that fails, is cancelled or
// dies with the program counts nothing as printed; with pages per spool job
// (QuebraSpool) each job answers for its own records. The print run calls:
//
//   IniciarImpressao             when it starts: nothing is owed, and the
//                                last printed record is the one it found;
//   IniciarContadores            as the run begins, before its passes: the
//                                counters it steps are shared with the
//                                other instances of the project
//                                (ReservaVarPrj.h), or it is refused;
//   IniciarTrabalho              as each printer job begins, before it
//                                draws: the values it may print reserved,
//                                then the project variables' values and
//                                the pages printed (Imprimir.PaginasImps)
//                                as they are then;
//   AnotarRegistroImpresso       after each normal document, with the
//                                record still current;
//   AnotacaoAntesDeEntregar      as the job ends: what journals its keys
//                                with its output's identity before the
//                                output is delivered, so a kill after
//                                the delivery still leaves them counted
//                                at the next load, and its write-backs
//                                as owed until they were committed, so
//                                such a kill leaves them pending
//                                (AtualizacoesPendentes.h; none without
//                                print control);
//   ConfirmarTrabalho            when the job was delivered: the write-backs
//                                run and the journal says so, the notes
//                                become marks and they are kept
//                                (FuncAnotarControleImpressao);
//   DescartarTrabalho            when it was not: the notes are dropped,
//                                the last printed record goes back to the
//                                last one delivered, and the variables and
//                                the pages printed to what they were as
//                                the job began, so the next run counts on
//                                from what came out;
//   TerminarContadores           as the run ends, whatever it printed: the
//                                reserved values it did not deliver are
//                                given back where no other instance
//                                reserved after them.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "engine/projeto/Projeto.h"
#include "platform/TrabalhoImpressao.h"
#include "production/controle/AtualizacaoSql.h"
#include "production/controle/ChavesControle.h"
#include "production/controle/ReservaVarPrj.h"

class TMarcasTrabalho {
 public:
  void IniciarImpressao();
  TrabalhoImpressao::AntesDeEntregar AnotacaoAntesDeEntregar() const;
  // False, after its box, when the run may not step the project's
  // counters: another instance steps them in a way this one cannot share.
  bool IniciarContadores();
  void TerminarContadores();
  // False, after its box, when the job's values could not be reserved: the
  // job is not begun.
  bool IniciarTrabalho(const TEventosTrabalho& eventos);
  // Notes the current record's print-control key, the record as the last
  // printed one (Projeto.UltRegImp) and, with atualizarSql (a front
  // document), its write-back command made now, with the record's and the
  // variables' values of this document.
  void AnotarRegistroImpresso(bool atualizarSql);
  // False when the print-control marks could not be kept (the error box said
  // why): the job is out, but the run should not pile up more output whose
  // marks cannot be kept.
  bool ConfirmarTrabalho();
  void DescartarTrabalho();

  // Documents noted in the job in progress.
  qsizetype DocumentosPendentes() const { return pendentes_; }

 private:
  // A document that owes a write-back: its key and its entry (UltRegImp)
  // name it in the journal.
  struct TAtualizacaoPendente {
    QString Chave;
    QString Entrada;
    TAtualizacaoSql Atualizacao;
  };
  // The counters as the job in progress began.
  struct TContadores {
    QStringList Variaveis;
    decltype(TImprimir::PaginasImps) Paginas = 0;
  };

  // The job's print-control keys, in one block (a job of a million badges
  // keeps 24 bytes for each key of eight digits), and its write-backs.
  TChavesControle chaves_;
  std::vector<TAtualizacaoPendente> atualizacoes_;
  qsizetype pendentes_ = 0;  // documents of the job, owing or not
  QString ultimaPendente_;   // the job's last record (UltRegImp)
  // UltRegImp as the last delivered job left it.
  QString ultimoEntregue_;
  std::optional<TContadores> contadores_;
  TReservaVarPrj reserva_;
};
