#pragma once
// A file written whole or not at all, for output that takes a while to make
// (a PDF job of thousands of pages): the bytes go to a file of no name in
// the target's folder (O_TMPFILE; a hidden temporary name where the file
// system has no such files), and the target's name appears only when
// Entregar has written, synced and renamed everything. Every write is
// checked: the first failure is kept with the system's own reason (errno's
// text) and every later write fails, so a full disk is never taken for a
// finished file. Dropped before Entregar, or after a failure, nothing is left
// under the target's name (and, with O_TMPFILE, nothing at all, even when the
// program is killed).

#include <QByteArray>
#include <QIODevice>
#include <QString>

class ArquivoInteiro : public QIODevice {
 public:
  explicit ArquivoInteiro(QString destino);
  ~ArquivoInteiro() override;
  ArquivoInteiro(const ArquivoInteiro&) = delete;
  ArquivoInteiro& operator=(const ArquivoInteiro&) = delete;

  // Opens for writing; false with Erro() when no file can be made there.
  bool Abrir();
  // The file under its name, or false with Erro() (and nothing left).
  bool Entregar();
  // Drops what was written.
  void Descartar();
  // A write has failed (or the file could not be made).
  bool Falhou() const { return !erro_.isEmpty(); }
  QString Erro() const { return erro_; }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* dados, qint64 tamanho) override;

 private:
  void FalhaSistema();
  bool EscreverBuffer();
  void Fechar();

  QString destino_;
  QByteArray temporario_;  // the hidden name, when O_TMPFILE was not available
  int fd_ = -1;
  QByteArray buffer_;
  QString erro_;
};
