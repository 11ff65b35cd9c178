#pragma once
// The four text calls that an expanded text may hold. Each takes the call's
// argument (the text between "{" and "}", references already expanded) and
// gives the text that replaces the call; a failure gives a marker that
// starts with the call's name and "?", so it shows where the value would be.

#include <QString>

#include "engine/comum/TextoPecas.h"

// "$CS{...}": runs the command once on the project's database
// (Conexao.BancoNome) and gives the rows, columns joined with "," and rows
// with CR LF. "$CS?" while the database is not connected; "$CS?=" and the
// database's message, upper-cased, on an error.
QString FuncConsultaSql(const QString& comando);
// "$EX{...}": the evaluator's value; "" for an empty expression or "?",
// "$EX?" when it cannot be evaluated.
QString FuncExpressao(const QString& expressao);
// "$FE{valor;função;P1;...;P6}": the edit function applied to the value, or
// the dispatcher's "$FE?" text. Given in pieces, only the design's ";"
// separate the items: a value put into the call stays within its item.
QString FuncEdicaoTexto(const QString& argumento);
QString FuncEdicaoTexto(const TTextoPecas& argumento);
// "$FP{...}": the 15 digits of the argument followed by their check digit;
// "$FP?" unless exactly 15 digits are there.
QString FuncDigitoFP(const QString& numero);

// The "SE(...)" conditions of the project (hide conditions, the logical
// tester) over the current record: the text is expanded first, then each
// term goes to the expression evaluator.
bool FuncAvaliarCondicoesProjeto(const QString& texto, QString& mensagem, bool& erro);
