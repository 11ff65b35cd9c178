#pragma once
// Sends bytes unchanged to a printer, past its driver: card-printer command
// sequences (load, eject, reject a card) and other raw jobs. The printer is
// a CUPS queue, which gets one raw job per document, or the built-in "PDF"
// printer, whose raw jobs go to a print file (production/saida/DestinosSaida.h).
//
// Closed -> document open (with a page open) -> closed. Destroying the
// object ends an open document. GUI thread only; one document at a time.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

#include "platform/SaidaBruta.h"

class TRawPrint {
 public:
  // The handler of every failure: the sender and the failure's own text,
  // which the handler may change.
  using TError = std::function<void(TRawPrint& sender, QString& mensagem)>;

  // DeviceName is the printer that is current now; JobName "RawPrint".
  TRawPrint();
  ~TRawPrint();
  TRawPrint(const TRawPrint&) = delete;
  TRawPrint& operator=(const TRawPrint&) = delete;

  QString DeviceName;
  QString JobName;
  TError OnError;

  // Opens DeviceName and starts a document named JobName with its first
  // page. False, after OnError, when the printer cannot be opened or the
  // document cannot start.
  bool BeginDoc();
  // Ends the open page and starts another; false without an open document.
  bool NewPage();
  // One byte, or a whole sequence, to the open document; false without one
  // (OnError is not called then) or on failure (after OnError).
  bool Write(quint8 byte);
  bool Write(const QByteArray& bytes);
  // True at once without an open document; else ends the document and
  // closes the printer. A failure is reported and the document stays open.
  bool EndDoc();

  bool DocumentoAberto() const { return documento_; }

 private:
  bool Falha(const QString& mensagem);

  std::unique_ptr<SaidaBruta> saida_;
  bool documento_ = false;
};

// The main window's error handler: the message upper-cased in an error box.
void ProcErroRawPrint(TRawPrint& sender, QString& mensagem);
