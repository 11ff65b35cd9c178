#pragma once
// The project's own conditions joined to the rest of the language: the
// condition text is expanded over the current record, then each term goes to
// the expression evaluator.

#include <QString>

// The "SE(...)" conditions of the project (hide conditions, the logical
// tester) over the current record: the text is expanded first, then each
// term goes to the expression evaluator.
bool FuncAvaliarCondicoesProjeto(const QString& texto, QString& mensagem, bool& erro);
