#pragma once
// What poppler's pdfinfo reads back from a PDF file: the page count, the
// title and each page's size in points.

#include <QList>
#include <QSize>
#include <QString>

struct InfoPdf {
  bool lido = false;  // false: pdfinfo failed or is missing (erro says why)
  QString erro;
  int paginas = 0;
  QString titulo;
  QList<QSize> tamanhos;  // per page, points rounded
};

InfoPdf LerInfoPdf(const QString& arquivo);

// A4 in points, portrait and landscape.
inline const QSize A4Retrato(595, 842);
inline const QSize A4Paisagem(842, 595);
