// The statements of an SQL text, counted as its database would split them:
// a ";" inside a literal, a quoted name, a dollar-quoted text or a comment
// separates nothing; where the database could read a text two ways, the
// reading with more statements counts.
#include <gtest/gtest.h>

#include "platform/InstrucoesSql.h"

namespace {

TEST(InstrucoesSql, ContadasComoOBancoAsSepara) {
  const struct {
    const char* texto;
    int postgres, sqlite, outro;
  } casos[] = {
      {"SELECT * FROM pessoas", 1, 1, 1},
      {"SELECT * FROM pessoas;", 1, 1, 1},
      {"  SELECT 1 ;  ;\r\n-- fim\r\n", 1, 1, 1},
      {"", 0, 0, 0},
      {" ; -- nada\n /* nada */ ;", 0, 0, 0},
      {"SELECT * FROM pessoas; COMMIT; DELETE FROM pessoas", 3, 3, 3},
      {"COMMIT; DELETE FROM pessoas; SELECT * FROM pessoas", 3, 3, 3},
      {"SELECT 1;DELETE FROM pessoas", 2, 2, 2},
      {"SELECT 'a;b', \"c;d\" FROM t", 1, 1, 1},
      {"SELECT 'it''s; fine' FROM t", 1, 1, 1},
      {"SELECT 1 -- ; DELETE FROM t\n", 1, 1, 1},
      {"SELECT 1 /* ; DELETE FROM t */", 1, 1, 1},
      {"SELECT 1 -- x\n; DELETE FROM t", 2, 2, 2},
      // Dollar quotes, PostgreSQL's only.
      {"SELECT $$;$$, $f$ a;b $$ $f$ FROM t", 1, 3, 3},
      {"SELECT $1; DELETE FROM t", 2, 2, 2},
      {"SELECT a$b; DELETE FROM t", 2, 2, 2},
      // Nested comments: PostgreSQL hides the ";", MySQL would not.
      {"SELECT 1 /* a /* b */ ; DELETE FROM t */", 1, 2, 2},
      // A backslash before a quote: on a server that takes it as an escape
      // the literal goes on, elsewhere it ends there.
      // (MySQL's "--'" is no comment, its "'" opens a third statement.)
      {"SELECT '\\'; DELETE FROM t; --'", 2, 2, 3},
      {"SELECT '\\''; DELETE FROM t; SELECT '", 3, 1, 3},
      {"SELECT E'\\'; x' FROM t", 1, 2, 2},
      // Names quoted SQLite's and MySQL's ways.
      {"SELECT [a;b] FROM t", 2, 1, 2},
      {"SELECT `a;b` FROM t", 2, 1, 2},
      // MySQL's "#" comments, its "--" that needs a blank, its "/*!" code.
      {"SELECT 1 # ; DELETE FROM t", 2, 2, 2},
      {"SELECT 1 --x; DELETE FROM t", 1, 1, 2},
      {"SELECT 1 /*! ; DELETE FROM t */", 1, 1, 2},
      // Unterminated: nothing after the opening separates.
      {"SELECT 'a; DELETE FROM t", 1, 1, 1},
      {"SELECT 1 /* a; DELETE FROM t", 1, 1, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const QString texto = QString::fromUtf8(c.texto);
    EXPECT_EQ(FuncQuantidadeInstrucoesSql(texto, DialetoSql::PostgreSql), c.postgres);
    EXPECT_EQ(FuncQuantidadeInstrucoesSql(texto, DialetoSql::Sqlite), c.sqlite);
    EXPECT_EQ(FuncQuantidadeInstrucoesSql(texto, DialetoSql::Outro), c.outro);
  }
  EXPECT_EQ(FuncDialetoSqlDriver("QPSQL"), DialetoSql::PostgreSql);
  EXPECT_EQ(FuncDialetoSqlDriver("QSQLITE"), DialetoSql::Sqlite);
  EXPECT_EQ(FuncDialetoSqlDriver("QODBC"), DialetoSql::Outro);
}

// The words a command says, outside literals, quoted names and comments.
TEST(InstrucoesSql, PalavrasForaDeLiteraisEComentarios) {
  EXPECT_EQ(FuncPalavrasSql("SELECT nome FROM t WHERE x = 'ATTACH' -- PRAGMA\n/* VACUUM */", DialetoSql::Sqlite),
            QStringList({"SELECT", "nome", "FROM", "t", "WHERE", "x"}));
  EXPECT_EQ(FuncPalavrasSql("attach 'a.db' as \"pragma\"", DialetoSql::Sqlite), QStringList({"attach", "as"}));
  EXPECT_EQ(FuncPalavrasSql("SELECT a$b, x2, _y FROM [vacuum] WHERE e = E'x'", DialetoSql::Sqlite),
            QStringList({"SELECT", "a$b", "x2", "_y", "FROM", "WHERE", "e"}));  // "E" is "e" again
}

}  // namespace
