#pragma once
// The record filter's logical conditions, one per line: a command ("SE",
// "E" or "OU"), an element, an operator (">>", "<<", "<>", ">=", ">", "<=",
// "<", "="; each with a blank on either side) and an element. Elements in
// double quotes compare as texts, others as numbers. "E" binds tighter
// than "OU": the lines read as OU-groups of E-chains.
//
// The line is cut into command, elements and operator as the user wrote
// it; only then is each element expanded for the current record. So a
// record value holding " < " or a double quote is compared as a value and
// never changes how the line is read.

#include <QString>
#include <QStringList>

struct TResultadoCondicoes {
  bool Resultado = false;
  // One annotated line per non-empty condition line: "ACEITAR" or "IGNORAR",
  // the line number and the expanded condition; a faulty line ends with
  // " : " and what is wrong.
  QStringList Linhas;
  int LinhaErro = -1;  // index in Linhas of the first faulty line; -1 when none
};

// Evaluates condition lines ("^" between lines, "¤" for a literal "^") for
// the current record.
TResultadoCondicoes FuncAvaliarCondicoes(const QString& texto);

// The project's conditions (Conexao.FiltroCondicoesTxt) for the current
// record. The data window shows their annotated lines itself
// (FuncAvaliarCondicoes).
bool FuncAvaliarCondicoesLinhas();
