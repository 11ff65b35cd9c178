#pragma once
// The hidden temporary file a save of a print-control file writes beside it
// (".controle-impressao-" and six letters or digits, as mkstemp makes them)
// before renaming it over the file. Its writer holds the temporary's lock
// (flock) from the moment it is made until it is renamed or removed, and
// writes nothing before that: a temporary that holds bytes while its lock
// is free was left by a run killed while writing it.

#include <QByteArray>
#include <QString>

// Makes a new temporary in the folder, opened for writing and locked; its
// path in nome. -1 with errno when none could be made.
int FuncCriarTemporarioControle(const QString& pasta, QByteArray& nome);

// Removes from the folder the temporaries that killed runs left: only names
// of the pattern, regular files of this user with no other name, whose lock
// no live instance holds; an empty one (its writer may be about to lock it)
// only once it is a minute old. Called under the control file's lock.
void ProcRemoverTemporariosControle(const QString& pasta);
