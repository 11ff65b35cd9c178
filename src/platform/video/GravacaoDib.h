#pragma once
// Saves a frame as a device-independent bitmap file: a Windows BMP of 24 bits
// per pixel, bottom-up rows, no compression, the layout every BMP reader
// takes. The file is written beside the target and renamed over it, so a
// reader never sees half a picture and a link planted in its place is
// replaced, never followed.

#include <QImage>
#include <QString>

bool GravarDib(const QImage& quadro, const QString& arquivo, QString* erro = nullptr);
