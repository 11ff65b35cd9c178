// The lines of "Dados Importados.txt": values as the data reader takes them
// back, the columns that go into the file, and the hint line.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "engine/projeto/Projeto.h"
#include "production/banco/LinhaImportada.h"

namespace {

// The functions behind an import line are called directly, without a database: typed values to
// text, text to a file value, values to a line, and query columns to the ones kept. Only the
// column test uses the global Projeto, clearing it before and after.
TEST(LinhaImportada, Valores) {
  struct {
    const char* valor;
    const char* linha;
  } const casos[] = {
      {"abc", "abc"},
      {"  a b \t", "a b"},
      {"diz \"oi\"", "diz oi"},
      {"a;b", "\"a;b\""},
      {"l1\r\nl2", "\"l1\"\"l2\""},
      {"l1\n\rl2", "\"l1\"\"l2\""},
      {"a\nb\rc", "\"a\"\"b\"\"c\""},
      {"a\r\n\r\nb", "\"a\"\"\"\"b\""},
      {"\r\n x \r\n", "x"},
      {"\"a;b\"", "\"a;b\""},
      {"", ""},
  };
  // Double quotes are removed and the ends trimmed first. CR LF, LF CR or a lone CR or LF then
  // counts as one break, written as "", and a break or ";" encloses the value.
  for (const auto& c : casos) EXPECT_EQ(FuncValorImportado(QString::fromUtf8(c.valor)), QString::fromUtf8(c.linha)) << c.valor;
  // An empty value still gets its separator, so later values keep their column.
  EXPECT_EQ(FuncLinhaImportada({"1", "a;b", "", "x\ny"}), "1;\"a;b\";;\"x\"\"y\"");
}

// The test locale is pt_BR.
TEST(LinhaImportada, TextoDosTipos) {
  const TextoValor texto;
  EXPECT_EQ(texto(QVariant(1.5)), "1,5");
  EXPECT_EQ(texto(QVariant(1234567.25)), "1234567,25");
  EXPECT_EQ(texto(QVariant(2.0)), "2");
  EXPECT_EQ(texto(QVariant(-0.5)), "-0,5");
  // The double sum is 0.30000000000000004, which rounds to 0,3.
  EXPECT_EQ(texto(QVariant(0.1 + 0.2)), "0,3");  // 15 significant digits
  EXPECT_EQ(texto(QVariant(1.0 / 3)), "0,333333333333333");
  EXPECT_EQ(texto(QVariant(1e20)), "1e+20");
  EXPECT_EQ(texto(QVariant(qlonglong(12345678901))), "12345678901");
  // A null of a numeric type gives empty text, not 0.
  EXPECT_EQ(texto(QVariant(QMetaType(QMetaType::Double))), "");
  EXPECT_EQ(texto(QVariant(true)), "True");
  EXPECT_EQ(texto(QVariant(QDate(2024, 12, 25))), "25/12/2024");
  // A time of exactly midnight is left out.
  EXPECT_EQ(texto(QVariant(QDateTime(QDate(2024, 12, 25), QTime(0, 0)))), "25/12/2024");
  EXPECT_EQ(texto(QVariant(QDateTime(QDate(2024, 12, 25), QTime(8, 5, 9)))), "25/12/2024 08:05:09");
  EXPECT_EQ(texto(QVariant(QTime(23, 1, 2))), "23:01:02");
  EXPECT_EQ(texto(QVariant(QString("São"))), "São");
}

TEST(LinhaImportada, ColunasDosCampos) {
  ProcZerarProjeto();
  Projeto.Campos[1].Nome = "Nome";
  Projeto.Campos[2].Nome = " ID ";
  Projeto.CampoFinal = 2;
  // Names match trimmed and without regard to case. The result holds zero-based query positions in
  // query order, and the repeated "nome" is kept as 3.
  EXPECT_EQ(FuncColunasDeCampos({"id", " NOME ", "extra", "nome", ""}), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(FuncColunasDeCampos({"extra"}), std::vector<int>());
  ProcZerarProjeto();
  EXPECT_EQ(FuncDicaConfigurarCampos(), "CONFIGURE MENU -> CAMPOS / PROPRIEDADES DOS CAMPOS DE DADOS");
}

}  // namespace
