#pragma once
// Raw output: bytes that reach a printer unchanged, past every driver and
// filter. They go to a CUPS queue as a raw job (the queue hands them to the
// device as they are) or are written to a file or a device path (a parallel
// port's device node, a print file).
//
// Raw output: (platform/SaidaBruta.h): bytes that go to a printer unchanged,
// past its driver. A CUPS queue gets one job of one raw document
// (cupsCreateJob, cupsStartDocument with CUPS_FORMAT_RAW,
// cupsWriteRequestData, cupsFinishDocument); a file is created or emptied; a
// device node or a FIFO is written as it is, never created; a new file of
// the documents folder takes its name only when it is whole. Every failure
// carries the system's or CUPS's own text. Names map to destinations in
// production/saida/DestinosSaida.h: the printer "PDF" writes raw jobs to a
// print file (the one DRAVELT_BRUTO names, else a new "<job>.prn" in the
// user's documents folder, never over an existing file); any other printer
// name is a CUPS queue. The Windows output ports are settings of
// Impressoras/Portas.ini, section Portas: keys LPT1 .. LPT4 for the parallel
// ports and Arquivo for the print file "C:\VQP.PRN"; a value beginning with
// "/" is a device or file path, any other value a printer name (a CUPS queue,
// or "PDF"). A missing or blank key gives /dev/lp0 .. /dev/lp3, and for the
// print file "VQP.PRN" in the user's documents folder, written anew each time.

#include <QString>

#include <memory>

struct DestinoBruto {
  // Fila: a CUPS queue. Caminho: a file or a device path, written as it is.
  // Novo: a new file named after the job in the user's documents folder
  // (platform/ArquivoDocumentos.h), written whole before it takes its name
  // (platform/ArquivoInteiro.h) and never over another file: when another
  // instance took the name meanwhile, the job's next free name.
  enum class Tipo { Fila, Caminho, Novo };
  Tipo tipo = Tipo::Caminho;
  QString nome;  // the CUPS queue, or the file or device path (for a new file, the name free when it was chosen)
  bool operator==(const DestinoBruto&) const = default;
};

// One job on a destination: started, written and ended, or abandoned. Every
// failure gives back a readable reason (the system's or CUPS's own text).
// Destroying a started job that was not ended abandons it.
class SaidaBruta {
 public:
  virtual ~SaidaBruta() = default;
  // Starts a job named `trabalho` (the spooler's document name).
  virtual bool Iniciar(const QString& trabalho, QString& erro) = 0;
  virtual bool Escrever(const char* dados, qint64 tamanho, QString& erro) = 0;
  // Hands every written byte over and ends the job.
  virtual bool Terminar(QString& erro) = 0;
  // Drops a started job: a CUPS job is cancelled; a file keeps what reached
  // it, but a new file never appears.
  virtual void Abandonar() = 0;
};

std::unique_ptr<SaidaBruta> CriarSaidaBruta(const DestinoBruto& destino);
