#pragma once
// The ODBC driver manager (unixODBC) and its files: the data sources and
// drivers it knows, and registering drivers and data sources for this user.
//
// The manager reads its files again on every call: the machine's drivers in
// "odbcinst.ini" and data sources in "odbc.ini", both in $ODBCSYSINI (else
// /etc), and the user's data sources in $ODBCINI (else ~/.odbc.ini) and
// drivers in ~/.odbcinst.ini. Registration goes through unixODBC's own
// "odbcinst" program and only ever writes the user's two files; it copies no
// library anywhere.

#include <QList>
#include <QString>
#include <QStringList>

struct TFonteDadosOdbc {
  QString Nome;
  QString Driver;
  bool Sistema = false;  // from the machine's file, not the user's
};

// The user's data sources, then the machine's, each in the order the
// manager gives them.
QList<TFonteDadosOdbc> FuncFontesDadosOdbc();
// A data source of that name (case ignored) is known to the manager.
bool FuncFonteDadosOdbcExiste(const QString& nome);
// The installed drivers' names: the machine's, then the user's.
QStringList FuncDriversOdbc();

// The user's files in one home, the one the program runs in: the manager
// reads the user's drivers from $HOME but the user's data sources from the
// account's home folder; with ODBCINI unset it is pointed at
// $HOME/.odbc.ini, so both come from $HOME (the programs started by this one,
// the ODBC administrator among them, inherit it). Call first thing in main,
// before the manager is used.
void ProcFixarArquivosOdbcUsuario();

// The files the manager reads.
QString FuncArquivoDriversOdbcSistema();
QString FuncArquivoDriversOdbcUsuario();
QString FuncArquivoFontesDadosOdbcUsuario();

// True when the library is a file that the system installed: a regular file
// owned by root and writable by nobody else, in folders that only root can
// change, all the way up. Only such a library may be registered as a driver:
// a library that a project or another user put somewhere would otherwise run
// inside this program.
bool FuncBibliotecaDoSistema(const QString& caminho);

// Registers (or updates) a driver in the user's driver file, for a library
// already installed (above); setup may be empty. False, with the reason.
bool FuncRegistrarDriverOdbc(const QString& nome, const QString& biblioteca, const QString& setup,
                             QString* erro = nullptr);
// Creates (or replaces) a data source of this user for a database file
// through an installed driver. False, with the reason.
bool FuncCriarFonteDadosOdbc(const QString& nome, const QString& driver, const QString& arquivo,
                             QString* erro = nullptr);
