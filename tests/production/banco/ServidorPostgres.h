#pragma once
// A throw-away PostgreSQL server of one test: initdb and pg_ctl of the
// installed PostgreSQL on a data folder and a socket folder of its own (no
// TCP port, no system service), password logins (scram-sha-256) for the
// user "dravelt". Run as root, the server runs as the unprivileged "nobody",
// since PostgreSQL refuses to run as root.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class ServidorPostgres {
 public:
  explicit ServidorPostgres(const QString& senha);
  ~ServidorPostgres();
  ServidorPostgres(const ServidorPostgres&) = delete;
  ServidorPostgres& operator=(const ServidorPostgres&) = delete;

  bool Ativo() const { return ativo_; }
  const QString& Erro() const { return erro_; }
  QString PastaSocket() const { return pasta_.path() + "/s"; }
  int Porta() const { return 5432; }
  static QString Usuario() { return "dravelt"; }

  // Runs commands as the server's user on a database; false with Erro().
  bool Executar(const QString& banco, const QStringList& comandos);
  // Hands an open connection to the database to uso; false with Erro().
  bool ComBanco(const QString& banco, const std::function<bool(QSqlDatabase&)>& uso);
  // A one-value query; "?" on failure.
  QString Valor(const QString& banco, const QString& consulta);
  bool Parar();

 private:
  bool Rodar(const QString& programa, const QStringList& argumentos);

  QTemporaryDir pasta_;
  QString bin_;
  QString senha_;
  QStringList comoServidor_;  // the prefix that runs a program as the server's user
  bool ativo_ = false;
  QString erro_;
};
