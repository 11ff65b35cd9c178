#pragma once
// Shared by the photo program's tests: its settings read back by Python's
// configparser, an independent INI reader.

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QString>

// The keys of section "Geral" as Python reads them; empty when the file or
// the section is missing.
inline QMap<QString, QString> GeralPeloPython(const QString& ini) {
  QProcess python;
  python.start(QStringLiteral(DRAVELT_PYTHON_EXE), {QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/platform/ini_configparser.py"), ini});
  QMap<QString, QString> geral;
  if (!python.waitForFinished(30000) || python.exitCode() != 0) return geral;
  for (const QJsonValue& secao : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
    if (secao.toArray().at(0).toString() != QLatin1String("Geral")) continue;
    for (const QJsonValue& par : secao.toArray().at(1).toArray())
      geral.insert(par.toArray().at(0).toString(), par.toArray().at(1).toString());
  }
  return geral;
}
