#pragma once
// A V4L2 capture device (/dev/videoN) as a frame source: memory-mapped
// streaming where the driver offers it, read() otherwise, in the first pixel
// format of ConversaoQuadro's list that the device offers.

#include <memory>

#include "platform/video/FonteVideo.h"

// Opens the device and settles its format (the driver's current frame size
// in a format the layer reads). Null with the reason when the node cannot be
// opened, is no capture device or offers no format the layer reads.
std::unique_ptr<FonteVideo> AbrirFonteV4l2(const QString& caminho, FalhaVideo* falha);
