/*
 * Finds the capture nodes videoN of a folder by asking each one what it is. The listing takes the
 * numbers from the file names, sorts them and hands each to the single-node description, so both
 * answers follow the same rules. A node is open only for the query and closed before the reply is
 * judged.
 */
#include "platform/video/DispositivosVideo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/video/V4l2.h"

namespace {

QString Texto(const __u8* bytes, std::size_t tamanho) {
  return QString::fromUtf8(reinterpret_cast<const char*>(bytes), qsizetype(qstrnlen(reinterpret_cast<const char*>(bytes), tamanho)))
      .trimmed();
}

}  // namespace

std::optional<DispositivoVideo> DescreverDispositivoVideo(const QString& pasta, int numero) {
  DispositivoVideo d;
  d.numero = numero;
  d.caminho = QDir(pasta).filePath(QStringLiteral("video%1").arg(numero));
  const QFileInfo info(d.caminho);
  if (!info.exists() || info.isDir()) return std::nullopt;
  // The file name serves as description until a card name replaces it, so the early returns after
  // a failed open or query still give something to show.
  d.descricao = info.fileName();
  // Opening without blocking never waits for a device that is busy elsewhere.
  const int fd = ::open(QFile::encodeName(d.caminho).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return d;
  v4l2_capability cap{};
  const bool descrito = IoctlV4l2(fd, VIDIOC_QUERYCAP, &cap) == 0;
  ::close(fd);
  if (!descrito) return d;
  if (!(CapacidadesDispositivo(cap) & V4L2_CAP_VIDEO_CAPTURE)) return std::nullopt;
  const QString cartao = Texto(cap.card, sizeof cap.card);
  if (!cartao.isEmpty()) d.descricao = cartao;
  // The version packs three numbers, one byte each: 0x060102 reads as 6.1.2.
  d.versao = QStringLiteral("%1 %2.%3.%4")
                 .arg(Texto(cap.driver, sizeof cap.driver))
                 .arg((cap.version >> 16) & 0xFF)
                 .arg((cap.version >> 8) & 0xFF)
                 .arg(cap.version & 0xFF);
  return d;
}

QList<DispositivoVideo> ListarDispositivosVideo(const QString& pasta) {
  static const QRegularExpression nome(QStringLiteral("^video(\\d{1,4})$"));
  QList<int> numeros;
  // QDir::System brings in device nodes, which are neither regular files nor folders.
  for (const QString& entrada : QDir(pasta).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    const QRegularExpressionMatch m = nome.match(entrada);
    if (m.hasMatch()) numeros << m.captured(1).toInt();
  }
  // Numeric order puts video2 before video10; order by name would reverse them.
  std::sort(numeros.begin(), numeros.end());
  QList<DispositivoVideo> lista;
  for (int n : numeros)
    if (auto d = DescreverDispositivoVideo(pasta, n)) lista << *d;
  return lista;
}
