#pragma once
// One capture device opened for pictures: what a capture driver connected to
// a capture window offers, on any back end. Frames flow between Iniciar and
// Parar; the caller asks for the newest one when it wants to show it, so a
// slow window never makes the device queue up stale frames.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Why a request to the device failed: the system's error number (0 when the
// reason is the layer's own, such as a format it cannot convert) and a text.
struct FalhaVideo {
  int codigo = 0;
  QString texto;
};

class FonteVideo {
 public:
  virtual ~FonteVideo() = default;

  // The size of the frames the device delivers now.
  virtual QSize Tamanho() const = 0;
  // The sizes the device offers (the format dialog's choices); the current
  // one is always among them.
  virtual QList<QSize> Tamanhos() const = 0;
  virtual bool DefinirTamanho(QSize tamanho, FalhaVideo* falha) = 0;
  // The device's inputs (the source dialog's choices) and the current one.
  virtual QStringList Entradas() const = 0;
  virtual int Entrada() const = 0;
  virtual bool DefinirEntrada(int entrada, FalhaVideo* falha) = 0;
  // A device that draws on the screen by itself; none of ours does unless a
  // test source is told to.
  virtual bool TemOverlay() const { return false; }

  virtual bool Iniciar(FalhaVideo* falha) = 0;
  virtual void Parar() = 0;
  virtual bool Ativa() const = 0;

  enum class Leitura { Quadro, Nenhum, Falha };
  // The newest frame that arrived since the last call, without waiting.
  virtual Leitura UltimoQuadro(QImage* quadro, FalhaVideo* falha) = 0;
  // Every frame that arrived since the last call, oldest first, without
  // waiting: the stream itself, none skipped while the device's buffers
  // hold them. Quadro when at least one was added. The default, for a
  // device that makes a frame each time it is asked, adds the newest.
  virtual Leitura QuadrosChegados(QList<QImage>* quadros, FalhaVideo* falha);
  // Waits up to `ms` milliseconds for a frame to arrive; true when one has.
  virtual bool EsperarQuadro(int ms) = 0;

  // One fresh frame, waiting up to `esperaMs` milliseconds for it. A device
  // that is not flowing is started for the frame and stopped again.
  bool CapturarQuadro(QImage* quadro, int esperaMs, FalhaVideo* falha);
};
