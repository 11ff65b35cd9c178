#pragma once
// The condition language that hides components and chooses between two values:
// SE(expression) followed by any number of E(expression) and OU(expression)
// terms, case and the spaces around brackets ignored. "E" binds tighter than
// "OU": SE(a) E(b) OU(c) E(d) is (a and b) or (c and d). Each expression is
// evaluated by the caller's expression routine (the "$EX{...}" call), which
// answers "True", "False", a number, or "$EX?" when it cannot evaluate it.
// Nothing is shown: the outcome is the result, a message and an error flag.

#include <QString>

#include <functional>

using FuncaoTextoCondicao = std::function<QString(const QString&)>;

// Evaluates a condition text whose references are already expanded. The
// message is "SIM -> ..." or "NÃO -> ..." with the normalised text when the
// walk reached its end (erro false), otherwise the located error
// "<error> -> ORDEM <line> -> <line text>" (erro true); the result is then the
// value reached before the error. An empty text gives the prompt
// "DIGITE AS CONDIÇÕES LÓGICAS NA CAIXA ACIMA", false, erro true.
bool FuncAvaliarCondicoesExpandidas(const QString& texto, QString& mensagem, bool& erro,
                                    const FuncaoTextoCondicao& expressao);

// The same after passing the text through the content expansion, so that a
// data-field reference is replaced by the record's value before the text is
// split into terms. An empty expansion function leaves the text as it is.
bool FuncAvaliarCondicoes(const QString& texto, QString& mensagem, bool& erro,
                          const FuncaoTextoCondicao& expressao,
                          const FuncaoTextoCondicao& expandir = {});
