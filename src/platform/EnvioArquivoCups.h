#pragma once
// A finished print file handed to a CUPS queue as one job, the queue's
// filters converting it for the printer (its type is told from its content).

#include <QString>

struct PedidoCups {
  QString fila;
  QString arquivo;
  QString titulo;  // the job's name in the queue
  int copias = 1;
  QString papel;  // the media name ("A4", "Letter" ...); empty: the queue's default
};

// The job's number in the queue, or 0 with CUPS's own text of the failure.
int FuncEnviarArquivoCups(const PedidoCups& pedido, QString& erro);
