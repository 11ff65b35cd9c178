#pragma once
// Paths written by the Windows program name files and folders in any letter
// case and with "\" between folders. These helpers find the entry that is
// meant on a case-sensitive file system.
//
// Paths. Stored paths may hold "\" from Windows: it becomes "/" when read. A
// path that does not exist as written is looked up case-insensitively, folder
// by folder (platform/Caminhos.h): the name as written first, then an index of
// the folder (its entries by folded name, as Qt's case-insensitive compare
// folds them) read once and read again when the folder's times, size or
// identity change, or at each lookup while it changed under two seconds before
// it was read (a modification time moves in steps); a few dozen folders'
// indexes are kept, shared by all threads (platform/IndicePastas.h). When the
// folder of a path exists as written, only its last name is looked up there,
// without the walk from the root. A picture search per record thus costs a few
// file-status calls, whatever the size of the photo folder. A folder is listed
// with readdir and sorted once by the lowered names, the order QDir gives. "/"
// is the folder separator, so it is allowed in path texts where a Windows name
// check would refuse it.

#include <QString>

// `pasta` + "/" + `nome`, where `nome` is the entry of the folder whose name
// equals it ignoring case when no entry is spelled exactly so; the name as
// written when neither exists. Folders are read through their index
// (IndicePastas.h), so a lookup costs a few file-status calls.
QString FuncEntradaNaPasta(const QString& pasta, const QString& nome);

// What stands at a path, links followed.
enum class TipoCaminho { Nenhum, Arquivo, Pasta, Outro };

// The path with "\" turned into "/" and each folder and file looked up
// ignoring case where it does not exist as written; unchanged from the first
// part that cannot be found. tipo, when given, tells what stands at the path
// returned, found by the same file-status calls.
QString FuncCaminhoReal(const QString& caminho, TipoCaminho* tipo = nullptr);

// The system's reason when the folder of `caminho` exists but cannot be
// listed (no permission to read it, a failing share); empty when it can be,
// or does not exist.
QString FuncMotivoPastaIlegivel(const QString& caminho);
