/*
 * Runs a script on a file, turns its JSON answer into a BmpLido, and offers Hex to write an
 * expected colour in the form its pixels have.
 */
#pragma once
// A BMP file read back by an independent reader (Python, tests/support/
// ler_bmp.py): its header and the colours of some pixels.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QColor>
#include <QStringList>

#include <optional>

struct BmpLido {
  int largura = 0;
  int altura = 0;
  int bits = 0;
  // Stays -1 when the answer has no such number, because 0 is itself a valid BMP compression
  // (none).
  int compressao = -1;
  QStringList pixels;  // "rrggbb" per point asked for
  QString erro;
};

inline std::optional<BmpLido> LerBmpExterno(const QString& arquivo, const QList<QPoint>& pontos = {}) {
  QStringList argumentos{QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/support/ler_bmp.py"), arquivo};
  // The points go as a flat run of coordinates: (3, 4) and (5, 6) become "3" "4" "5" "6".
  for (const QPoint& p : pontos) argumentos << QString::number(p.x()) << QString::number(p.y());
  QProcess python;
  python.start(QStringLiteral(DRAVELT_PYTHON_EXE), argumentos);
  // Also false when the process could not start, not just after 30 seconds.
  if (!python.waitForFinished(30000)) return std::nullopt;
  const QJsonObject o = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
  if (o.isEmpty()) return std::nullopt;
  BmpLido lido;
  lido.largura = o.value("largura").toInt();
  lido.altura = o.value("altura").toInt();
  lido.bits = o.value("bits").toInt();
  lido.compressao = o.value("compressao").toInt(-1);
  lido.erro = o.value("erro").toString();
  for (const QJsonValue& v : o.value("pixels").toArray()) lido.pixels << v.toString();
  return lido;
}

// Drops the alpha and pads each channel to two digits: qRgb(255, 128, 0) gives "ff8000".
inline QString Hex(QRgb cor) { return QString::asprintf("%02x%02x%02x", qRed(cor), qGreen(cor), qBlue(cor)); }
