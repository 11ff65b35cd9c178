#pragma once
// How many statements an SQL text holds, as the database would split it at
// its ";": a ";" inside a quoted literal or name, a dollar-quoted text or a
// comment separates nothing, and a statement holds something besides blanks
// and comments (so "SELECT 1;" is one, and ";;" none).
//
// Databases quote and comment differently, and a driver that runs a text as
// written (libpq, Qt's ODBC driver) runs each statement it finds: a text is
// read by each way its database might read it (a backslash escaping the next
// character in a literal or not, nested block comments or not, and, where
// the database is not known, "#" comments, "[...]" names and dollar quotes
// or not), and the count is the largest that any reading finds. A text the
// database would run as several statements is never counted as one.

#include <QString>
#include <QStringList>

enum class DialetoSql {
  PostgreSql,  // '...' (E'...' with backslashes), "...", $tag$...$tag$, nested /* */
  Sqlite,      // '...', "...", `...`, [...], flat /* */
  Outro,       // any database: every reading above and MySQL's
};

// The driver's dialect: "QPSQL" PostgreSql, "QSQLITE" Sqlite, any other Outro.
DialetoSql FuncDialetoSqlDriver(const QString& driver);

int FuncQuantidadeInstrucoesSql(const QString& texto, DialetoSql dialeto);

// The bare words of the text (keywords, names, functions: letters, digits,
// "_" and "$", begun by a letter or "_"), outside literals, quoted names and
// comments, by every reading of the dialect, each once (case ignored).
QStringList FuncPalavrasSql(const QString& texto, DialetoSql dialeto);
