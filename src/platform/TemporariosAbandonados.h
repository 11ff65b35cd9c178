#pragma once
// The hidden temporaries a writer makes beside the file it writes, and
// names (or renames over the file) once written. Their writer holds the
// temporary's lock (flock) while it lives, so one whose lock is free was
// left by a run killed while writing it. A writer may be caught between
// making its temporary and locking it: a temporary that may be such a one
// is left until it is a minute old.

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include <functional>

// Which names of a folder are temporaries, and which of those wait.
struct TTemporariosAbandonados {
  // The names of the writer's pattern.
  std::function<bool(const char* nome)> Nome;
  // Only an empty temporary waits its minute (its writer writes nothing
  // before it takes the lock); otherwise every one does.
  bool SoVazioEspera = false;
  // Only this user's files with no other name count: another user's, or a
  // file under another name too, stays.
  bool SoProprios = false;
};

// Makes a new temporary from modelo, a path ending in "XXXXXX" (mkstemp's
// pattern, the letters it puts there in modelo), opened for writing and
// locked before anything is written. -1 with errno when none could be made.
int FuncCriarTemporarioTravado(QByteArray& modelo);

// Removes from the folder the temporaries that killed runs left: regular
// files under a name of the pattern whose lock is free.
void ProcRemoverTemporariosAbandonados(const QString& pasta, const TTemporariosAbandonados& temporarios);

// Removes the name from the folder (a descriptor) when it names a regular
// file that aceito takes (given the file's fstat) and whose lock is free,
// and the name still leads to that file once it is locked.
void ProcRemoverSeAbandonado(int pasta, const char* nome, const std::function<bool(const struct stat&)>& aceito);
