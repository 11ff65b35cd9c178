#pragma once
// Path macros: stored paths name well-known folders by short macros, so a
// project and its data can move with their folder and the program can move
// to another place without editing every path. Paths are compressed when
// written and expanded when read.
//
// In the order they are applied:
//   "[PP]"  the project folder (FuncPastaProjeto)
//   "[PA]"  its parent
//   "[CS]"  the command interpreter
//   "[WC]"  "COMMAND" inside the Windows folder
//   "[WS]"  the system folder
//   "[WT]"  the temporary folder
//   "[WD]"  the Windows folder
//   ".."    the installation folder
// (the Windows folders as mapped in engine/ambiente/Pastas.h). Because the order is
// fixed and each replacement runs over the whole text, the first folder that
// matches wins, and every ".." in a text being expanded, wherever it stands,
// becomes the installation folder.

#include <QString>

// Replaces every macro, in any letter case, by its folder; "[PP]" and "[PA]"
// only when comProjeto (callers pass FuncProjetoAberto(); otherwise they
// stay as written). The text
// keeps its separators ("[PP]\x" gives the folder followed by "\x"), and is
// trimmed.
QString FuncExpandirMacrosPasta(const QString& caminho, bool comProjeto);

// Replaces each folder, in any letter case, by its macro, the project folder
// and its parent only when comProjeto. A folder is replaced only where it is
// followed by "/", "\" or the end of the text, so "/home/ana" is not taken
// out of "/home/anabela"; the command interpreter also where a blank follows
// it ("/bin/sh -c x" gives "[CS] -c x"). Trimmed.
QString FuncComprimirMacrosPasta(const QString& caminho, bool comProjeto);

// A path as a stored key holds it (project file, companion file,
// preferences), read into the program: expanded, and with each "\" of
// Windows turned into "/". Every key that holds a path is read through it.
QString FuncCaminhoArmazenado(const QString& caminho, bool comProjeto);

// A caption of the reopen list ("&1 " and the path): the path from the fourth
// character on, expanded; empty when the caption has fewer than 4 characters.
QString FuncCaminhoMenuReabrir(const QString& texto, bool comProjeto);
