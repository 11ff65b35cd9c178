#pragma once
// Runs one SQL command on a database and hands back its rows as text. The
// database is named as the project names it: the name of a connection that
// the program already holds open (QSqlDatabase), or else the path of an
// existing SQLite file. Each call runs the command once. An SQLite file is
// opened on its first command and kept open for the next ones, until another
// file is named, the path comes to name another file, or
// ProcFecharConexoesBanco closes it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct ResultadoConsulta {
  bool aberto = false;  // the database could be reached at all
  bool ok = false;      // the command ran and gave a result set
  QString erro;         // the database's message when not ok
  QList<QStringList> linhas;  // each row's column values as text (NULL as empty)
  int afetadas = -1;    // rows a command without a result set changed (-1: it gave rows, or did not run)
};

ResultadoConsulta FuncExecutarConsulta(const QString& banco, const QString& comando);
// The same with the command's "?" placeholders bound, in order, to valores:
// record values travel as values and never become part of the SQL text.
ResultadoConsulta FuncExecutarConsulta(const QString& banco, const QString& comando, const QVariantList& valores);

// A command that changes data (UPDATE, INSERT, DELETE) run once with its "?"
// placeholders bound: ok when it ran, with the rows it changed in afetadas.
ResultadoConsulta FuncExecutarComando(const QString& banco, const QString& comando, const QVariantList& valores);

// Closes the SQLite file kept open for the commands (the project closed).
void ProcFecharConexoesBanco();
