#pragma once
// The printer job the print run has open, and its delivery: one job at a
// time, begun at the first document of a pass or of a new job, on the
// current printer. At its end the job is delivered and its records' marks
// kept, or they are dropped; the progress window's Cancel aborts it. The
// passes (production/impressao/PassagensImpressao.h) hold one for the whole
// run, so the missing printer is told once a run.

#include <QString>

#include <memory>

#include "platform/ServicoImpressoras.h"

class QPainter;
class TMarcasTrabalho;
class TrabalhoImpressao;
struct TEventosTrabalho;

class TEntregaTrabalho {
 public:
  explicit TEntregaTrabalho(TMarcasTrabalho& marcas);
  ~TEntregaTrabalho();
  TEntregaTrabalho(const TEntregaTrabalho&) = delete;
  TEntregaTrabalho& operator=(const TEntregaTrabalho&) = delete;

  // Begins a job named titulo on the current printer, with that many driver
  // copies: the values it may print (eventos) are reserved first, and what
  // its documents step is given back should it not come out. False, after
  // its box, when nothing was begun.
  bool Iniciar(const QString& titulo, int copias, bool paisagem, const TEventosTrabalho& eventos);
  // A new page of the open job; false, after its box, with the job aborted.
  bool NovaPagina(bool paisagem);
  // Aborts the open printer job: the notes of the job in progress are
  // dropped, and print-control marks that a failed save left waiting are
  // saved.
  void Cancelar();
  // Ends the open printer job: when the printer took it, its records count
  // as printed (their marks and write-backs, the print-control list saved);
  // when it refused it, which is told, none of them does. Then the card eject
  // wait and the TecEntImp notice. False when the job was refused or its marks
  // could not be saved: the run then stops.
  bool Terminar();

  // A job is open.
  bool Aberto() const { return bool(trabalho_); }
  // The open job's painter and its dots per inch.
  QPainter& Painter() const;
  int Resolucao() const;
  // The metrics of the job's page, as the job itself gives them for the
  // orientation its side asked as the job or its latest page began
  // (TrabalhoImpressao::Metricas). Where a document goes on the page is
  // measured with them, whatever is selected meanwhile.
  const MetricasImpressora& Metricas() const { return metricas_; }
  // Dots per millimetre of the job's page; before a job is open, of the
  // printer the next one begins on (the photos decoded ahead of the first
  // document are scaled for it).
  double PixelsMmX() const;
  double PixelsMmY() const;

 private:
  void AvisarImpressoraAusente();

  TMarcasTrabalho& marcas_;
  std::unique_ptr<TrabalhoImpressao> trabalho_;
  MetricasImpressora metricas_;
  bool impressoraAvisada_ = false;  // the missing printer was told this run
};
