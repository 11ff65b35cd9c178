/*
 * Turns a print request into CUPS options, submits the file to the named queue over the default
 * connection, and returns the job number.
 */
#include "platform/EnvioArquivoCups.h"

#include <QFile>

#include <cups/cups.h>

int FuncEnviarArquivoCups(const PedidoCups& pedido, QString& erro) {
  // cupsAddOption may move the array and returns its new count, so both variables carry over from
  // call to call.
  cups_option_t* opcoes = nullptr;
  int numOpcoes = 0;
  if (pedido.copias > 1)
    numOpcoes = cupsAddOption("copies", QByteArray::number(pedido.copias).constData(), numOpcoes, &opcoes);
  if (!pedido.papel.isEmpty()) numOpcoes = cupsAddOption("media", pedido.papel.toUtf8().constData(), numOpcoes, &opcoes);
  const int trabalho = cupsPrintFile2(CUPS_HTTP_DEFAULT, pedido.fila.toUtf8().constData(),
                                      QFile::encodeName(pedido.arquivo).constData(), pedido.titulo.toUtf8().constData(),
                                      numOpcoes, opcoes);
  cupsFreeOptions(numOpcoes, opcoes);
  if (trabalho == 0) erro = pedido.fila + QStringLiteral(" : ") + QString::fromUtf8(cupsLastErrorString());
  return trabalho;
}
