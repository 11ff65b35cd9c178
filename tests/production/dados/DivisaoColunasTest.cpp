// Splitting delimited lines: the separator and delimiter names, the rules'
// edge cases, and the fixtures split as Python's csv module splits them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "platform/Cp1252.h"
#include "production/dados/ApoioDados.h"
#include "production/dados/DivisaoColunas.h"
#include "support/TestSupport.h"

TEST(DivisaoColunas, NomesDoSeparador) {
  const struct {
    const char* nome;
    QString esperado;
  } casos[] = {
      {"Não", ""}, {" não ", ""}, {"Espaço", " "}, {"Tabulação", "\t"},
      {"CHR(9)", "\t"},    // the tab by its code
      {"chr(59)", ";"},    // upper-cased first, so lower case works too
      {"CHR()", "CHR(?)"}, // no digits
      {";", ";"}, {",", ","}, {"\"", "\""}, {"'", "'"}, {"ab", "AB"},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncResolverSeparador(QString::fromUtf8(c.nome)), c.esperado) << c.nome;
}

TEST(DivisaoColunas, CasosDasRegras) {
  const struct {
    QString linha, s, d;
    QStringList colunas;
  } casos[] = {
      // A separator inside delimiters is text; a doubled delimiter is one.
      {"A;\"B;C\";\"D\"\"E\"", ";", "\"", {"A", "B;C", "D\"E"}},
      // Runs of blanks are one blank separator.
      {"A   B", " ", "\"", {"A", "B"}},
      {"  A  B  C ", " ", "", {"A", "B", "C"}},
      // A delimiter never closed keeps every later separator in the last column.
      {"A;\"B;C;D", ";", "\"", {"A", "B;C;D"}},
      // Without a delimiter every separator cuts; without a separator the line is one column.
      {"\"A;B\";C", ";", "", {"\"A", "B\"", "C"}},
      {" \"A;B\" ", "", "\"", {"A;B"}},
      // Columns are trimmed and lose one delimiter at each end, case ignored.
      {" x ; ' y ' ;", ";", "'", {"x", "y", ""}},
      {"aXbXc", "X", "q", {"a", "b", "c"}},
      {"QaQ;b", ";", "q", {"a", "b"}},
      {"", ";", "\"", {}},
      {"A;;", ";", "\"", {"A", "", ""}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncDividirColunas(c.linha, c.s, c.d), c.colunas) << c.linha.toStdString();
}

// With settings that the two rule sets share, the program's columns are
// csv's columns, stripped of blanks.
TEST(DivisaoColunas, FixturesComoOModuloCsv) {
  const struct {
    const char* arquivo;
    QString s, d;
  } casos[] = {{"delimitado.csv", ";", "\""}, {"tabulado.txt", "\t", "'"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const QString arquivo = CaminhoFixture(QStringLiteral("dados/") + c.arquivo);
    const QList<QByteArray> esperadas = ExecutarPython(QStringLiteral("dividir_csv.py"), {arquivo, c.s, c.d}).split('\n');
    const QStringList linhas = DecodificarTextoDados(LerArquivo(arquivo)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(esperadas.size(), linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
      QStringList csv;
      for (const QJsonValue& v : QJsonDocument::fromJson(esperadas[i]).array()) csv.append(v.toString());
      EXPECT_EQ(FuncDividirColunas(linhas[i], c.s, c.d), csv) << linhas[i].toStdString();
    }
  }
}
