#pragma once
// What every import test shares: a task work folder, recorded message
// boxes, the user's settings (sealed-key and alias folder) and a private
// ODBC setup in temporary folders, and a project whose database source has
// the data fields ID, Nome, Cidade, Obs and Valor. The fixture table
// "pessoas" holds the cases of the file format: a double quote, ";" inside a
// value, blanks around a value, line breaks of every kind, NULL, numbers, and
// a column that is no data field.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QTemporaryDir>

#include "support/OdbcTeste.h"
#include "support/TarefaTeste.h"
#include "support/TestSupport.h"

class AmbienteImportacao : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the fixture table in a database; false on any failure.
  static bool CriarPessoas(QSqlDatabase& db);
  // A new SQLite file with the fixture table.
  QString CriarSqlite(const QString& nome) const;
  // "Dados Importados.txt" as the fixture table gives it.
  static QByteArray Esperado();

  QByteArray Importado() const;
  // The texts of the boxes shown since the last call.
  QStringList Caixas();
  QString Pasta() const { return pasta_.path(); }

  TarefaTeste tarefa_;
  RoteiroMensagens roteiro_;
  OdbcTeste odbc_;
  QTemporaryDir pasta_;
};
