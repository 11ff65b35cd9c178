#pragma once
// Database aliases: named connections kept in the user's settings, so a
// project can name a database ("RH") instead of a server, a database and a
// login. The file is "Aliases.ini" in the user's settings folder (the folder
// of FuncPastaChaves, Protecao.h), one section per alias:
//
//   [RH]
//   Driver=QPSQL          Qt's driver: QPSQL, QODBC, QSQLITE, QMYSQL ...
//   Banco=rh              the database (for QSQLITE the file, for QODBC a
//                         data-source name or connection string)
//   Servidor=db.local     host name, or for PostgreSQL a socket folder
//   Porta=5432            0 for the driver's default
//   Usuario=ana
//   Senha=sodium:...      sealed for this user (Protecao.h), never in clear
//   Opcoes=connect_timeout=5     Qt's connect options
//
// A password that does not open (another user, a lost key) reads as empty.

#include <QString>
#include <QStringList>

#include <optional>

struct TAliasBanco {
  QString Nome;
  QString Driver;
  QString Banco;
  QString Servidor;
  int Porta = 0;
  QString Usuario;
  QString Senha;  // in clear in memory only
  QString Opcoes;
};

QString FuncArquivoAliasesBanco();
// Alias names in file order.
QStringList FuncListarAliasesBanco();
// The alias of that name, case ignored; nothing when there is none.
std::optional<TAliasBanco> FuncLerAliasBanco(const QString& nome);
// Writes (or replaces) an alias; the password is sealed, and an alias whose
// password cannot be sealed is not written. False, with the reason, on failure.
bool FuncGravarAliasBanco(const TAliasBanco& alias, QString* erro = nullptr);
bool FuncRemoverAliasBanco(const QString& nome, QString* erro = nullptr);
