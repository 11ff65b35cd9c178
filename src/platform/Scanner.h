#pragma once
// Scanners through SANE: the list of devices and the acquisition of one
// picture from one of them. Each call opens SANE and closes it again, so no
// device stays held between captures.
//
// A failure carries the step it happened at, numbered like the states of a
// scanner session (3 the library is open, 4 the device is open, 5 the device
// is set up, 6 the picture is started, 7 it is being transferred), and the
// library's status code; a cancel by the operator or the device is told
// apart, since it ends a capture without a message.

#include <QImage>
#include <QString>
#include <QStringList>

struct DispositivoScanner {
  QString nome;       // what SANE opens ("test:0")
  QString descricao;  // vendor and model
};

struct ResultadoScanner {
  QImage imagem;        // RGB32; null when nothing was acquired
  bool carregou = true; // false when the library itself could not start
  bool cancelado = false;
  int etapa = 0;        // where it failed (see above); 0 when it did not
  int codigo = 0;       // SANE_Status of the failure
  QString texto;        // the library's text for the status
};

// The devices SANE finds; empty when none (or the library cannot start).
QList<DispositivoScanner> FuncDispositivosScanner();

// Opens the device, asks for colour when the device offers it, and reads one
// picture (grey, colour or line-art, 8 or 16 bits a sample).
ResultadoScanner FuncDigitalizar(const QString& dispositivo);
