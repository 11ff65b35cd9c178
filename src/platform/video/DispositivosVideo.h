#pragma once
// The V4L2 capture devices of a device folder (/dev in the program; a folder
// of plain files in tests). Device node videoN is driver slot N, so a slot
// always names the same node however many other nodes come and go.

#include <QList>
#include <QString>

#include <optional>

struct DispositivoVideo {
  int numero = -1;    // N of videoN
  QString caminho;
  QString descricao;  // the device's card name; the node's name when it does not say
  QString versao;     // driver name and version, when the device says
};

// The device nodes videoN of the folder that can capture pictures, by number.
// A node that V4L2 does not describe (not openable, not a V4L2 device) is
// listed under its own name, so the user sees it and learns why it fails
// when choosing it; a V4L2 node that cannot capture (a camera's metadata
// node) is left out.
QList<DispositivoVideo> ListarDispositivosVideo(const QString& pasta);

// The node videoN of the folder, under the same rules; nullopt when it does
// not exist or cannot capture.
std::optional<DispositivoVideo> DescreverDispositivoVideo(const QString& pasta, int numero);
