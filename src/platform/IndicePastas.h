#pragma once
// Names looked up ignoring case in folders that hold thousands of entries
// (a photo per person): each folder is read once into an index of its
// entries by folded name, and read again only when it has changed. Safe to
// call from any thread.

#include <QString>
#include <QStringView>
#include <functional>
#include <string>

// The name folded so that two names are equal ignoring case, exactly as
// QString::compare with Qt::CaseInsensitive finds them, when their folded
// forms are equal: each UTF-16 unit becomes its code point's simple case
// folding (a low surrogate after a high one stands for their pair's).
std::u32string FuncNomeDobrado(QStringView nome);

// The real name of the entry of `pasta` that equals `nome` ignoring case,
// the first in the folder's listing order when several do; empty when none
// does or the folder cannot be read. A folder is read again when its
// modification time, change time, size or identity differ from when it was
// read. One read within a step of its modification time (the step of its
// file system: a clock tick, or two seconds on FAT and network shares) after
// its last change may miss a change made in that same step: until the step
// has passed, a name it holds is confirmed by its own file status and a name
// it lacks has the folder read again. The folder is listed without holding
// the lock the lookups share.
// pastaLida, when given, tells whether the folder could be read at all: false
// when it does not exist, and when it exists but cannot be listed, with the
// system's reason in erro; such a folder is not kept, and read again at the
// next lookup.
QString FuncNomeIgnorandoCaixa(const QString& pasta, const QString& nome, bool* pastaLida = nullptr,
                               QString* erro = nullptr);

// Test seam, only the tests set it: called with each folder about to be
// listed, outside the lookups' lock (an empty function puts back the default).
void DefinirListagemPastaTeste(std::function<void(const QString&)> gancho);

// How many times a folder has been read whole for these lookups since the
// program started.
quint64 FuncLeiturasPastas();
