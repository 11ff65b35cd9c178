/*
 * Encodes the frame into a temporary file in the target's folder, syncs it and renames it into
 * place. A failure on the way returns false, with its text in erro when the caller gave one, and
 * auto-removal deletes the temporary file.
 */
#include "platform/video/GravacaoDib.h"

#include "platform/ArquivoSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

bool GravarDib(const QImage& quadro, const QString& arquivo, QString* erro) {
  auto falhar = [&](const QString& texto) {
    if (erro) *erro = texto;
    return false;
  };
  if (quadro.isNull()) return falhar(QStringLiteral("no frame to save"));
  const QFileInfo destino(arquivo);
  // QSaveFile would write through a link; a temporary file renamed with
  // rename(2) replaces the link itself.
  QTemporaryFile f(destino.absoluteDir().filePath(destino.fileName() + QStringLiteral(".XXXXXX")));
  if (!f.open()) return falhar(f.errorString());
  QImageWriter escritor(&f, "BMP");
  if (!escritor.write(quadro.convertToFormat(QImage::Format_RGB888))) return falhar(escritor.errorString());
  if (!f.flush() || ::fsync(f.handle()) != 0) return falhar(f.errorString());
  // QTemporaryFile creates its file for the owner alone; the saved picture becomes 0644.
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(destino.absoluteFilePath()).constData()) != 0)
    return falhar(FuncErroSistema());
  // The file now bears the target's name, so nothing is left to remove.
  f.setAutoRemove(false);
  return true;
}
