/*
 * Evaluates conditions over the project's data: expansion replaces references first, then
 * FuncExpressao answers the terms, whose "$EX?" becomes a syntax error.
 */
#include "engine/linguagem/CondicoesProjeto.h"

#include "engine/linguagem/ChamadasTexto.h"
#include "engine/linguagem/Condicao.h"
#include "engine/linguagem/Expansao.h"

bool FuncAvaliarCondicoesProjeto(const QString& texto, QString& mensagem, bool& erro) {
  return FuncAvaliarCondicoes(
      texto, mensagem, erro, [](const QString& e) { return FuncExpressao(e); },
      [](const QString& t) { return FuncExpandirConteudo(t); });
}
