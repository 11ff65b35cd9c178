#pragma once
// The database file of a database source: Conexao.CfgOdbcArq itself, or,
// when that is an ".ini" file, the file that its key Conexao.CfgOdbcChv of
// section Conexao.CfgOdbcSec names (with a blank section, the value of the
// first "key=value" line of that key anywhere in the file). Trimmed, path
// macros of the named value expanded, and looked up ignoring case where it
// does not exist as written; its letter case is kept, since file names here
// are case-sensitive.

#include <QString>

QString FuncArquivoBancoDados();
