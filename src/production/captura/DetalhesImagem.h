#pragma once
// The details text of a picture file, shown by the "Detalhes" buttons: its
// name and folder, date and size, pixels and their small proportion, the
// colours its file holds and its type, one line each.

#include <QString>

// The bits per pixel of the picture in its file: a bitmap's own count (16
// bits of 5-5-5 colour count as 15), a JPEG 8 when grey and 24 otherwise;
// 0 when unknown.
int FuncBitsImagem(const QString& arquivo);

// The text for the file; simetria, when not empty, is the capture
// proportion of the field and ends the text on a line of its own.
QString FuncDetalhesImagem(const QString& arquivo, const QString& simetria = QString());
