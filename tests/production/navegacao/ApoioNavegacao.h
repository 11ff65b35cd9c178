#pragma once
// The record list of the navigation tests: the fixture "pessoas.txt" (seven
// people, ID;NOME;CIDADE, no header, the last name holding quotes) copied
// into a folder of the test, a card project reading it with NOME as the
// navigation field, renewed so the list holds "Ana Souza : 00001" ..
// "Gil "Gigante" : 00007".

#include <QString>
#include <QTemporaryDir>

#include "production/dados/ApoioDados.h"
#include "support/TestSupport.h"

class ListaPessoas {
 public:
  ListaPessoas();
  QString Arquivo() const { return arquivo_; }

 private:
  QTemporaryDir dir_;
  DadosLimpos limpos_;
  QString arquivo_;
};
