#pragma once
// Upper-casing as every message does it, and the marks that keep a path in
// a message as the user wrote it.

#include <QString>

#include "platform/CaminhoMensagem.h"

// Upper-casing used by every message: character by character, so the length
// is kept and accented small letters become accented capitals ("ação" ->
// "AÇÃO"). Letters whose capital Windows-1252 cannot hold stay as they are.
// A path marked with FuncCaminhoMensagem keeps its letters as they are (the
// marks are dropped): on this system "Projetos/a.vqp" and "PROJETOS/A.VQP"
// are two different files, so a message upper-cased whole still names the
// file the user has.
QString FuncMaiusculas(const QString& texto);
// The capital FuncMaiusculas gives one character.
QChar FuncMaiuscula(QChar c);
