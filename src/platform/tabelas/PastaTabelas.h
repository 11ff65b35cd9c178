#pragma once
// A folder of dBase (".dbf") and Paradox (".db") tables served as a database:
// an SQLite database of the connection's own (a file, ConexaoBanco.h) into
// which each table that a command names is copied the first time one does
// (shapelib and pxlib read them), so the
// command runs as written, joins and conditions included. The copy is read
// only: a command that would change it fails, since nothing written there
// would reach the table files. Nor does a command reach past the copy: the
// guard of a read-only SQLite database (platform/GuardaSqlite.h) refuses
// ATTACH, DETACH, VACUUM (INTO), a pragma that sets something and
// load_extension before they run, and the copy may attach no other database
// at all (SQLITE_LIMIT_ATTACHED 0).
//
// An encrypted Paradox table is copied only with its password, the
// connection's login password (TabelaNativa.h).
//
// A table's name is its file name without the extension; a command may also
// name it with its extension between double quotes ("CLIENTES.DBF"). Where a
// folder holds both files of one name, the Paradox table is the one read.
// Columns keep their kinds: dates, times and logical fields come back from a
// query as QDate, QTime, QDateTime and bool (FuncValorColunaPasta).

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/tabelas/TabelaNativa.h"

// The tables of the folder, sorted (case ignored).
QStringList FuncTabelasPasta(const QString& pasta);

// The file of a table of the folder ("nome.db" or "nome.dbf", case ignored;
// a name given with its extension names that file), or empty.
QString FuncArquivoTabelaPasta(const QString& pasta, const QString& nome);

// Copies into db (an SQLite database) every table of the folder that the
// command names and that db does not hold yet. false, with the reason, when
// a table cannot be read (nothing of it is left in db), or when the copies
// would pass LimiteCopiasTabelas bytes in all: a memo that every row names
// is copied for each row, and nothing read from a copy larger than the data
// file's own limit could reach the data file. senha is the password of
// the encrypted Paradox tables (the connection's login).
bool FuncCarregarTabelasPasta(QSqlDatabase& db, const QString& pasta, const QString& comando, const QString& senha,
                              QString& erro);

// The data file's limit, which the copies of one database keep to as well.
constexpr qint64 LimiteCopiasTabelas = 0x7FFFFFFF;
// Test seam, only the tests set it: another limit for the copies (0 puts
// back LimiteCopiasTabelas).
void DefinirLimiteCopiasTabelasTeste(qint64 limite);

// Makes the copy database read-only and quick to fill (it is thrown away
// with its connection), its commands kept to reading it by the guard
// (platform/GuardaSqlite.h, whose FuncRecusaGuardaSqlite tells a refusal):
// false, with the reason, when a setting does not take.
bool FuncPrepararCopiaTabelas(QSqlDatabase& db, QString& erro);

// The kinds of a query's columns on such a database, by the types the
// copies declare (read once, after the command ran): a column that is an
// expression rather than a table's column is Texto, its value as SQLite
// gives it.
QList<TipoColunaNativa> FuncTiposColunasPasta(const QSqlQuery& consulta);
// A value of such a column: dates, times, moments and logical values in
// their own types (QDate, QTime, QDateTime, bool), any other as it is.
QVariant FuncValorColunaPasta(const QVariant& valor, TipoColunaNativa tipo);
