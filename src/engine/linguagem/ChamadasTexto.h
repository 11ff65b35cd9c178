#pragma once
// The text calls that an expanded text may hold. Each takes the call's
// argument (the text between "{" and "}", references already expanded) and
// gives the text that replaces the call; a failure gives a marker that
// starts with the call's name and "?", so it shows where the value would be.
// "$FE{...}", which applies an edit function, is in engine/edicao/ChamadaEdicao.h:
// the edit functions sit above the expansion and install it there.

#include <QString>

// "$CS{...}": runs the command once on the project's database
// (Conexao.BancoNome) and gives the rows, columns joined with "," and rows
// with CR LF. "$CS?" while the database is not connected; "$CS?=" and the
// database's message, upper-cased, on an error.
QString FuncConsultaSql(const QString& comando);
// "$EX{...}": the evaluator's value; "" for an empty expression or "?",
// "$EX?" when it cannot be evaluated.
QString FuncExpressao(const QString& expressao);
// "$FP{...}": the 15 digits of the argument followed by their check digit;
// "$FP?" unless exactly 15 digits are there.
QString FuncDigitoFP(const QString& numero);
