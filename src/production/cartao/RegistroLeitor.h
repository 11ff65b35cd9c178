#pragma once
// What of a reader command and its reply may be written to the control's
// log: key digits never are. A login is logged as "L", the sector and the
// key's two letters; a sector trailer written, echoed or read is logged
// without its two 12-digit key parts. A carriage return is shown as "<CR>".

#include <QString>

QString FuncComandoParaRegistro(const QString& comando);
// The reply to that command.
QString FuncRespostaParaRegistro(const QString& comando, const QString& resposta);
