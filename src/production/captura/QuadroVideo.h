#pragma once
// The frame of the video capture method: the file it goes through and the
// message of a driver that fails.

#include <QString>

struct FalhaVideo;

// "MIVVIDEO.BMP" in the task work folder.
QString FuncArquivoQuadroVideo();
// "FALHA DIRECTX !" with the driver's number and the reason, upper-cased.
void ProcErroFalhaVideo(int dispositivo, const FalhaVideo& falha);
// Without a window: one frame of the driver written to the file; false
// after the message.
bool FuncGravarQuadroVideo(int dispositivo, const QString& quadro);
