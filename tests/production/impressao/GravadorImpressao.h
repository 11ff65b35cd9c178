#pragma once
// A recording printer and side painter for the print-run tests: the printer
// job records its begin (title, copies), new pages, end and abort, and the
// run's drawing seam every document it is asked to draw (side, position, record,
// origin in dots), in one list of events. Both are installed for the
// recorder's life and the previous ones put back after it.

#include <QList>
#include <QString>
#include <QStringList>

#include "production/impressao/ExecucaoImpressao.h"
#include "platform/TrabalhoImpressao.h"

struct TEventoImpressao {
  enum Tipo { Iniciar, NovaPagina, Terminar, Abortar, Documento } tipo = Documento;
  QString Titulo;
  int Copias = 0;
  int Lado = 0;
  int Posicao = 0;
  QString Chave;
  int ClipX = 0, ClipY = 0, X = 0, Y = 0;
};

class GravadorImpressao {
 public:
  GravadorImpressao();
  ~GravadorImpressao();
  GravadorImpressao(const GravadorImpressao&) = delete;
  GravadorImpressao& operator=(const GravadorImpressao&) = delete;

  // The events in short: "[" a job begins, "|" a new page, "]" the job ends,
  // "X" it is aborted, and each document as its side letter ("F" front, "V"
  // back), position and the record's name (the entry before " : "), as in
  // "F2:Bia".
  QString Sequencia() const;
  QList<TEventoImpressao> Documentos() const;

  QList<TEventoImpressao> Eventos;
  // Begins fail with this message when not empty.
  QString ErroIniciar;
  // The n-th end of a job, or the n-th new page, of the recorder's life
  // fails (from 1; 0 never), as a printer that refused it, with ErroFalha.
  int FalharTermino = 0;
  int FalharNovaPagina = 0;
  // The n-th new page is taken, but the job ends there on its own with
  // ErroFalha (a device that dropped it), so it is no longer open.
  int FecharNovaPagina = 0;
  QString ErroFalha = QStringLiteral("No space left on device");
  // The job's page as its printer measures it; the "PDF" printer's when
  // left at zero.
  MetricasImpressora Metricas;
  int Terminos = 0;
  int NovasPaginas = 0;

 private:
  FabricaTrabalhoImpressao fabricaAnterior_;
  DesenhoDocumento desenhoAnterior_;
};
