#pragma once
// A SQLite database of people (id, nome, impresso 0) and a card project over
// it, one card a page, for the tests that print from a database: print
// control by id, one SQL write-back, and the pages each spool job takes.
#include <QByteArray>
#include <QString>

struct TProjetoCartoesBanco {
  int pessoas = 12;
  // The write-back each printed record runs; the default counts the prints.
  QByteArray atualizacao = "UPDATE pessoas SET impresso = impresso + 1 WHERE id = <ID>";
  int paginasPorTrabalho = 1;
  // The names "Pessoa 1" ...; with digits, "Pessoa 00001" ...
  int digitosNome = 0;
};

// Writes pessoas.db, cartoes.vqp and its companion cartoes.ini into the folder.
void ProcCriarProjetoCartoesBanco(const QString& pasta, const TProjetoCartoesBanco& projeto);
