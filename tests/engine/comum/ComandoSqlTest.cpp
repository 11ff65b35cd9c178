// SQL commands from pieces: a value stays data wherever the command puts it.
// Each row is checked against SQLite itself: the command must be what the
// designer wrote, with the value read back unchanged as one value.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "engine/comum/ComandoSql.h"
#include "engine/comum/TextoPecas.h"

namespace {

TTextoPecas Pecas(const char* antes, const QString& valor, const char* depois) {
  return {{QString::fromUtf8(antes), false}, {valor, true}, {QString::fromUtf8(depois), false}};
}

}  // namespace

TEST(ComandoSql, ValoresSaoSempreDados) {
  struct {
    const char *antes, *depois;
    const char* literal;  // the command without binding, for the value v'"`]x
  } const casos[] = {
      {"SELECT ", "", "SELECT 'v''\"`]x'"},
      {"SELECT 'a", "b'", "SELECT 'av''\"`]xb'"},
      {"SELECT 'it''s ", "'", "SELECT 'it''s v''\"`]x'"},
      {"SELECT 1 AS \"", "\"", "SELECT 1 AS \"v'\"\"`]x\""},
      {"SELECT 1 AS `", "`", "SELECT 1 AS `v'\"``]x`"},
      {"SELECT 1 AS [", "]", "SELECT 1 AS ['v''\"`x']"},
      {"SELECT 1 -- ", "\n", "SELECT 1 -- \n"},
      {"SELECT 1 /* ", " */", "SELECT 1 /*  */"},
      {"SELECT 1 -- it's\n, ", "", "SELECT 1 -- it's\n, 'v''\"`]x'"},
  };
  const QString valor = QStringLiteral("v'\"`]x");
  for (const auto& c : casos) {
    const TTextoPecas pecas = Pecas(c.antes, valor, c.depois);
    EXPECT_EQ(FuncComandoSql(pecas), QString::fromUtf8(c.literal)) << c.antes;
  }
  // Bare values bind, in order; values inside literals or names never do.
  QVariantList valores;
  TTextoPecas pecas = Pecas("SELECT ", "1 OR 1=1", ", 'x");
  pecas.push_back({"a'b", true});
  pecas.push_back({"', ", false});
  pecas.push_back({"2", true});
  EXPECT_EQ(FuncComandoSql(pecas, &valores), "SELECT ?, 'xa''b', ?");
  EXPECT_EQ(valores, (QVariantList{"1 OR 1=1", "2"}));
}

// What SQLite makes of the commands: the value comes back whole, and nothing
// of it runs.
TEST(ComandoSql, SqliteLeOValorInteiro) {
  const char* valores[] = {"x'); DROP TABLE t; --", "a' OR '1'='1", "\"; DROP TABLE t; --", "]; DROP TABLE t; --",
                           "*/ DROP TABLE t; /*", "\nDROP TABLE t", "`x"};
  struct {
    const char *antes, *depois;
    bool devolve;  // the row is the value between "a" and "b"
  } const lugares[] = {
      {"SELECT 'a' || ", " || 'b'", true}, {"SELECT 'a", "b'", true},
      {"SELECT 1 /* ", " */", false},      {"SELECT 1 -- ", "\n, 2", false},
      {"SELECT 1 AS [", "]", false},       {"SELECT 1 AS \"", "\"", false},
  };
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "comando_sql");
  db.setDatabaseName(":memory:");
  ASSERT_TRUE(db.open());
  {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE t (n INTEGER)"));
    for (const char* v : valores)
      for (const auto& l : lugares)
        for (bool ligar : {false, true}) {
          QVariantList ligados;
          const QString sql = FuncComandoSql(Pecas(l.antes, QString::fromUtf8(v), l.depois), ligar ? &ligados : nullptr);
          ASSERT_TRUE(q.prepare(sql)) << sql.toStdString() << " " << q.lastError().text().toStdString();
          for (const QVariant& x : ligados) q.addBindValue(x);
          ASSERT_TRUE(q.exec() && q.next()) << sql.toStdString() << " " << q.lastError().text().toStdString();
          if (l.devolve) {
            EXPECT_EQ(q.value(0).toString(), "a" + QString::fromUtf8(v) + "b") << sql.toStdString();
          }
          ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM t")) << sql.toStdString();
        }
  }
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase("comando_sql");
}

TEST(TextoPecas, SepararSoNoTextoDoProjeto) {
  const TTextoPecas pecas = {{"a;b", false}, {"c;d", true}, {"e;", false}};
  const std::vector<TTextoPecas> itens = FuncSepararPecas(pecas, u';');
  ASSERT_EQ(itens.size(), 3u);
  EXPECT_EQ(FuncJuntarPecas(itens[0]), "a");
  EXPECT_EQ(FuncJuntarPecas(itens[1]), "bc;de");
  EXPECT_TRUE(FuncTemValorInserido(itens[1]));
  EXPECT_EQ(FuncJuntarPecas(itens[2]), "");
  EXPECT_FALSE(FuncTemValorInserido(itens[0]));
  EXPECT_EQ(FuncSepararPecas({}, u';').size(), 1u);
}
