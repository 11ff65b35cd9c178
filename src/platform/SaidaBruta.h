#pragma once
// Raw output: bytes that reach a printer unchanged, past every driver and
// filter. They go to a CUPS queue as a raw job (the queue hands them to the
// device as they are) or are written to a file or a device path (a parallel
// port's device node, a print file).

#include <QString>

#include <memory>

struct DestinoBruto {
  enum class Tipo { Fila, Caminho };
  Tipo tipo = Tipo::Caminho;
  QString nome;  // the CUPS queue, or the file or device path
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
  // Drops a started job: a CUPS job is cancelled; a file keeps what reached it.
  virtual void Abandonar() = 0;
};

std::unique_ptr<SaidaBruta> CriarSaidaBruta(const DestinoBruto& destino);
