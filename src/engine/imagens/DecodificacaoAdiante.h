#pragma once
// Pictures decoded ahead, on worker threads, while the print run draws: the
// run asks for the files that the next records will show, the workers read
// and decode them exactly as the picture cache would, and the cache, on a
// miss, takes the picture (or the error that its file gives) from here
// instead of reading the file itself. What is taken is what reading the
// file there and then would give: the same file (path, time and size, also
// checked after the worker read it), decoded at the reduction the drawing
// asks for. Anything else (another version of the file, another reduction,
// a picture not asked for or not yet begun) is read by the cache as before,
// so results never depend on the workers; only errors found by a worker are
// handed over, and they are raised where the drawing reads, in its order.
//
// Memory stays bounded whatever the run's length: a few pictures ahead, and
// no more than Memoria bytes of files and pixels, reserved before anything
// is read or allocated (a picture's size comes from its header first).
//
// The main thread asks, takes and empties; workers only read files and
// decode into QImage.

#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <memory>
#include <optional>

#include "engine/imagens/Bitmap.h"

struct TImagemAdiante {
  bool Lida = false;    // Bitmap holds the picture; otherwise Erro tells why it cannot be read
  TBitmap Bitmap;
  QString Erro;
  qint64 DuracaoMs = 0;  // how long the worker took to read and decode it
};

class TDecodificacaoAdiante {
 public:
  static constexpr qint64 Memoria = qint64(64) << 20;
  static constexpr int MaxPedidos = 48;

  TDecodificacaoAdiante();
  ~TDecodificacaoAdiante();
  TDecodificacaoAdiante(const TDecodificacaoAdiante&) = delete;
  TDecodificacaoAdiante& operator=(const TDecodificacaoAdiante&) = delete;

  // How many pictures the workers decode at once: the machine's cores but
  // the one that draws (at least one).
  int Trabalhadores() const { return pool_.maxThreadCount(); }

  // Starts decoding the file for the target on a worker, unless it is not a
  // BMP, JPEG or PNG file, does not exist, was already asked for, or would
  // not fit in the memory or the number of pictures ahead. sequencia orders
  // the requests (the record's place in the run): taking a picture drops
  // what was asked for earlier records and never taken. adiarPixels as for
  // ProcCarregarJpeg: the cache decodes what a caller needs.
  void Pedir(const QString& caminho, QSize alvo, qint64 sequencia, bool adiarPixels = false);

  // The picture of this file version for the target, when it was asked for
  // and stands for reading the file now; waits for its worker when it is
  // being decoded. Nothing when the caller must read the file itself.
  std::optional<TImagemAdiante> Tomar(const QString& caminho, qint64 modificado, qint64 tamanho, QSize alvo);

  // Drops every request and waits for the workers.
  void Esvaziar();
  // Waits until the workers have done every request asked for.
  void Aguardar() { pool_.waitForDone(); }

  // Requests held (waiting, being decoded or decoded, not yet taken), and
  // the bytes they hold.
  int Pedidos() const { return int(pedidos_.size()); }
  qint64 MemoriaReservada() const { return reservada_->load(); }

  struct Pedido;  // shared by the main thread and one worker

 private:
  void Descartar(const std::shared_ptr<Pedido>& p);

  QThreadPool pool_;
  std::deque<std::shared_ptr<Pedido>> pedidos_;
  std::shared_ptr<std::atomic<qint64>> reservada_;
};

// Created with the program; emptied at the end of every print run and
// whenever the picture cache is emptied.
extern TDecodificacaoAdiante DecodificacaoAdiante;
