#pragma once
// A page drawn into memory, to be drawn again later on another painter.
//
// TGravadorPagina is a paint device with the metrics of a real one (a PDF
// writer's sheet): a QPainter on it measures fonts and places things exactly
// as on that device, while its engine keeps each state change and each
// drawing, in order. Retirar() takes the page drawn so far and leaves the
// recording going on an empty one, so one painter can stay open over a whole
// job. ProcReproduzirPagina draws a taken page on a painter of the real
// device: the painter state the page changed is set again, change by change,
// and each drawing is made with the coordinates it was made with.
//
// A taken page holds only copies of its values (pens, brushes, fonts,
// images, paths), none shared with the recording painter's own fonts, so it
// may be drawn on another thread while the recording goes on.

#include <QPaintDevice>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>

class QImage;
class QPainter;
class QRectF;
class TMotorGravacao;
struct TPaginaGravada;

// The engine type the recorder reports (a user type of Qt's): a vector
// device, as the PDF engine it stands for.
constexpr int TipoMotorGravacao = 50 + 1;

class TGravadorPagina : public QPaintDevice {
 public:
  // The device's metrics are those of modelo as it is now.
  explicit TGravadorPagina(const QPaintDevice& modelo);
  ~TGravadorPagina() override;
  TGravadorPagina(const TGravadorPagina&) = delete;
  TGravadorPagina& operator=(const TGravadorPagina&) = delete;

  // Takes modelo's metrics again (its page changed orientation).
  void CopiarMetricas(const QPaintDevice& modelo);
  // The page drawn since the last call; recording goes on on an empty one.
  std::shared_ptr<const TPaginaGravada> Retirar();

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric m) const override;

 private:
  int metricas_[PdmDevicePixelRatioScaled + 1] = {};
  std::unique_ptr<TMotorGravacao> motor_;
};

// The painter draws on a page recorder (the pages of a "PDF" job).
bool FuncPintorGravador(const QPainter& pintor);

// imagemInteira, when given, is asked first for each image drawn whole
// (its whole rectangle, to a rectangle): true when it drew it itself. An
// image whose pixels were put off (platform/JpegOriginal.h) that it does
// not draw is decoded for the drawing.
using FuncDesenhoImagemInteira = std::function<bool(const QRectF& destino, const QImage& imagem)>;
void ProcReproduzirPagina(const TPaginaGravada& pagina, QPainter& destino,
                          const FuncDesenhoImagemInteira& imagemInteira = {});

// drawText(base, texto) on a painter over a recorder, kept as the call
// itself: the painter would lay the text out now only for the replay to
// lay it out again. False, with nothing drawn, when the painter is not over
// a recorder (or the painter has to draw it itself): the caller draws it.
bool FuncGravarTexto(QPainter& pintor, const QPointF& base, const QString& texto);
