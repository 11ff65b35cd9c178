#pragma once
// Whether a spool file that Qt's print engine wrote is whole. The engine
// does not tell a write that failed (a full disk, a file-size limit): it
// goes on and closes a short file. A job is sent to its queue only when its
// spool file holds a whole document: it is flushed to the disk, and it ends
// as a PDF document ends ("%%EOF").

#include <QString>

// False, with the reason in erro, when the file cannot be read or flushed,
// is empty, or was cut short.
bool FuncSpoolGravado(const QString& arquivo, QString& erro);
