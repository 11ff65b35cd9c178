#pragma once
// The guard of an SQLite connection whose commands only read: an
// authorizer, held by the connection's driver (so it lives as long as the
// SQLite handle it guards), refuses before they run ATTACH (which VACUUM
// and VACUUM INTO use as well), DETACH, a pragma that sets something and
// load_extension; no database may be attached at all (SQLITE_LIMIT_ATTACHED
// 0); and PRAGMA query_only refuses every write. It guards the copy of a
// folder of tables (tabelas/PastaTabelas.h), whose own pragmas run while
// its tables are copied in, and every SQLite file that an import reads on a
// connection of its own (ConexaoBanco.h).

#include <QSqlDatabase>
#include <QString>

// The refusal of a command on a database the import only reads, motivo the
// action or the word refused.
QString FuncTextoRecusaLeitura(const QString& motivo);

// Puts the guard on db (an SQLite database), its refusals told with
// textoRecusa (%1 the action refused); a database guarded already keeps its
// guard. The program's own pragmas still run until FuncSomenteLeituraSqlite
// switches the database to reading. false, with the reason, when the guard
// cannot be set.
bool FuncGuardarSqlite(QSqlDatabase& db, const QString& textoRecusa, QString& erro);

// Switches the database's read-only state and reads it back: a state that
// did not take is a failure, never assumed. While it is off the guard lets
// the program's own pragmas run; once it is on, the guard holds the
// commands to reading (and does so too when the state could not be read
// back: the caller fails).
bool FuncSomenteLeituraSqlite(QSqlDatabase& db, bool ligar, QString& erro);

// An SQLite file that the import reads, on a connection of the import's
// own: the guard, its refusals told with FuncTextoRecusaLeitura, and PRAGMA
// query_only. A database guarded already is left as it is. false, with the
// reason, when a setting does not take.
bool FuncGuardarLeituraSqlite(QSqlDatabase& db, QString& erro);

// Why the guard refused the last command on the database (empty when it
// refused none since, or when the database has no guard); taken once.
QString FuncRecusaGuardaSqlite(const QSqlDatabase& db);
