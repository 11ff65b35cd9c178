/*
 * Rewrites relative values in the process environment against the current folder; empty and
 * absolute ones stay, so a second call changes nothing.
 */
#include "platform/CaminhosAmbiente.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

void ProcFixarCaminhosAmbiente() {
  for (const char* variavel : {"DRAVELT_PDF", "DRAVELT_BRUTO", "DRAVELT_MENSAGENS", "DRAVELT_RESPOSTAS"}) {
    const QByteArray valor = qgetenv(variavel);
    if (valor.isEmpty()) continue;
    const QString caminho = QFile::decodeName(valor);
    if (QDir::isAbsolutePath(caminho)) continue;
    qputenv(variavel, QFile::encodeName(QDir::current().absoluteFilePath(caminho)));
  }
}
