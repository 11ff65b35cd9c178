#pragma once
// The import's query read on a thread of its own, with a connection of its
// own (LeituraConsulta), so that the GUI thread stays free while the
// database works: it processes the window messages meanwhile, and the
// progress window's "&Cancelar" stops the command that runs
// (LeituraConsulta::Interromper: sqlite3_interrupt, PQcancel, SQLCancel).
// The rows come to the GUI thread in batches; the reading keeps a few
// batches ahead of the writing at most.
//
// Every call but Cancelar belongs to the thread that made the reading. A
// stop asked for from outside (SIGTERM) is looked at while it waits.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

#include "platform/ConexaoBanco.h"

class LeituraCancelavel {
 public:
  LeituraCancelavel(const TAcessoBanco& acesso, const QString& comando, const QVariantList& valores);
  // Stops the reading if it still runs and waits for its thread.
  ~LeituraCancelavel();
  LeituraCancelavel(const LeituraCancelavel&) = delete;
  LeituraCancelavel& operator=(const LeituraCancelavel&) = delete;

  // Waits until the connection opened and the command ran: false when the
  // database could not be reached (Aberto() false, the reason in Erro(),
  // empty when the name names nothing), the command failed, or the reading
  // was cancelled.
  bool Executar();
  bool Aberto() const;
  const QString& Erro() const;
  QStringList Colunas() const;
  int Tamanho() const;  // rows of the result when the driver knows them, else -1
  // The next row's values, good until the next call; nothing at the end, on
  // an error (Erro()) or once cancelled.
  const QVariantList* Proxima();

  // From any thread: stops the reading; Executar and Proxima then fail.
  void Cancelar();
  bool Cancelada() const;

 private:
  struct Estado;
  std::shared_ptr<Estado> e_;
  QString erro_;
  QStringList colunas_;
  int tamanho_ = -1;
  bool aberto_ = false;
  std::vector<QVariantList> lote_;  // the batch in hand
  size_t posicao_ = 0;
};
