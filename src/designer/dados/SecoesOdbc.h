#pragma once
// The sections and keys of an ".ini" database configuration file, as the
// data dialog offers them: "<Não>" and the file's sections; for a chosen
// section the names of its "name=value" lines, without one the names of
// every such line of the file ("<Não>" first in both lists).

#include <QString>
#include <QStringList>

struct TSecoesOdbc {
  QStringList Secoes;
  QStringList Chaves;
};

TSecoesOdbc FuncSecoesOdbc(const QString& arquivo, const QString& secao);
