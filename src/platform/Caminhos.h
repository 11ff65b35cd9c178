#pragma once
// Paths written by the Windows program name files and folders in any letter
// case and with "\" between folders. These helpers find the entry that is
// meant on a case-sensitive file system.

#include <QString>

// `pasta` + "/" + `nome`, where `nome` is the entry of the folder whose name
// equals it ignoring case when no entry is spelled exactly so; the name as
// written when neither exists. Folders are read through their index
// (IndicePastas.h), so a lookup costs a few file-status calls.
QString FuncEntradaNaPasta(const QString& pasta, const QString& nome);

// The path with "\" turned into "/" and each folder and file looked up
// ignoring case where it does not exist as written; unchanged from the first
// part that cannot be found.
QString FuncCaminhoReal(const QString& caminho);

// The system's reason when the folder of `caminho` exists but cannot be
// listed (no permission to read it, a failing share); empty when it can be,
// or does not exist.
QString FuncMotivoPastaIlegivel(const QString& caminho);
