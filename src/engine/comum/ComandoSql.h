#pragma once
// An SQL command built from pieces (engine/comum/TextoPecas.h): the design's
// text is the command, and every inserted value stays data wherever it
// stands. Inside a string literal that the command opened ('...') its
// apostrophes are doubled; inside a quoted name ("...", `...`) its quotes are
// doubled; where it stands bare it is bound as a parameter or, when the
// caller cannot bind, written as a string literal; between brackets ([...])
// it is a string literal without "]"; inside a comment it is left out, so it
// can neither end the comment nor add to the command.
//
// SQL write-back: : the command's references are expanded in pieces, so every
// value put in (data fields, variables, program variables, the environment,
// calls) is bound as a parameter where it stands bare or quoted inside a
// literal (engine/comum/ComandoSql.h); only commands beginning "UPDATE ",
// "INSERT INTO " or "DELETE FROM " run (FuncExecutarComando). The write-backs
// of one printer job run as one transaction, each command behind a savepoint
// of its own, so a failing command is undone alone and the job's rows change
// together, at one commit (FuncExecutarComandos; a database without
// transactions runs them one by one).

#include <QString>
#include <QVariantList>

#include "engine/comum/TextoPecas.h"

// With valores, each bare value becomes "?" and is appended to valores in
// order; without, it becomes a quoted literal.
QString FuncComandoSql(const TTextoPecas& pecas, QVariantList* valores = nullptr);
