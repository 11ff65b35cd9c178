#pragma once
// Names looked up ignoring case in folders that hold thousands of entries
// (a photo per person): each folder is read once into an index of its
// entries by folded name, and read again only when it has changed. Safe to
// call from any thread.

#include <QString>
#include <QStringView>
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
// read, and also at every lookup while it changed too recently for its
// modification time to tell a later change apart.
// pastaLida, when given, tells whether the folder could be read at all.
QString FuncNomeIgnorandoCaixa(const QString& pasta, const QString& nome, bool* pastaLida = nullptr);

// How many times a folder has been read whole for these lookups since the
// program started.
quint64 FuncLeiturasPastas();
