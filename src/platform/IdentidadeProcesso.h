#pragma once
// Which process wrote something, so that another process reading it later
// can tell whether the writer still runs: the host's name, the boot of its
// system (Linux's boot id), its process id and the time it started (in
// clock ticks since the boot, as /proc gives it), so a process id used again
// after the writer ended is not taken for the writer.

#include <QString>

// This process, as one word of text (no blank, no line break).
QString FuncIdentidadeProcesso();

enum class VidaProcesso {
  Vivo,       // this host, this boot, and the process is still there
  Terminado,  // it ended, or its host was started again since
  Incerto,    // another host: nothing here can tell
};

// What became of the process of an identity from FuncIdentidadeProcesso; a
// text that is no identity is Incerto.
VidaProcesso FuncVidaProcesso(const QString& identidade);
