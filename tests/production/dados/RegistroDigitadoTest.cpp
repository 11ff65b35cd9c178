// A typed record appended to a delimited data file reads back with the same
// columns, by the program's own reader and by Python's csv module, whatever
// separators and delimiters its values hold; typed values are cut and
// filled to their length; fixed columns land at their positions.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "platform/Cp1252.h"
#include "production/dados/ApoioDados.h"
#include "production/dados/DivisaoColunas.h"
#include "production/dados/RegistroDigitado.h"
#include "support/TestSupport.h"

TEST(RegistroDigitado, ColunasVoltamIguaisPeloLeitorEPeloCsv) {
  const QStringList valores{QStringLiteral("Silva; João"), QStringLiteral("diz \"oi\""), QString(),
                            QStringLiteral("\"aspas\" nas pontas\""), QStringLiteral("simples"),
                            QStringLiteral("a;\"b\";c")};
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("dados.txt"));
  QString erro;
  ASSERT_TRUE(FuncAcrescentarLinhasDados(arquivo, {QStringLiteral("A;B;C;D;E;F")}, erro)) << erro.toStdString();
  const QString linha = FuncJuntarColunasGravadas(valores, QStringLiteral(";"), QStringLiteral("\""));
  ASSERT_TRUE(FuncAcrescentarLinhasDados(arquivo, {linha}, erro)) << erro.toStdString();

  QStringList lidas;
  ASSERT_TRUE(FuncLerLinhasDados(arquivo, lidas, erro));
  ASSERT_EQ(lidas.size(), 2);
  EXPECT_EQ(FuncDividirColunas(lidas[1], QStringLiteral(";"), QStringLiteral("\"")), valores);

  const QList<QByteArray> csv = ExecutarPython(QStringLiteral("dividir_csv.py"), {arquivo, ";", "\""}).split('\n');
  ASSERT_GE(csv.size(), 2);
  QStringList colunas;
  for (const QJsonValue& v : QJsonDocument::fromJson(csv[1]).array()) colunas.append(v.toString());
  EXPECT_EQ(colunas, valores);
}

TEST(RegistroDigitado, SemDelimitadorUmSeparadorNaoPodeSerGravado) {
  EXPECT_FALSE(FuncColunaGravavel(QStringLiteral("a;b"), QStringLiteral(";"), QString()));
  EXPECT_TRUE(FuncColunaGravavel(QStringLiteral("a;b"), QStringLiteral(";"), QStringLiteral("\"")));
  EXPECT_TRUE(FuncColunaGravavel(QStringLiteral("ab"), QStringLiteral(";"), QString()));
  // Only what needs them goes between delimiters.
  EXPECT_EQ(FuncColunaGravada(QStringLiteral("ab"), QStringLiteral(";"), QStringLiteral("\"")), QStringLiteral("ab"));
  EXPECT_EQ(FuncColunaGravada(QStringLiteral("a b"), QStringLiteral(" "), QStringLiteral("'")), QStringLiteral("'a b'"));
}

TEST(RegistroDigitado, ValorCortadoECompletado) {
  const struct {
    const char* valor;
    int formato, tamanho;
    const char* esperado;
  } casos[] = {
      {"123", 1, 5, "00123"},       // zeros on the left
      {"123", 2, 5, "12300"},       // zeros on the right
      {"ab", 3, 4, "  ab"},         // blanks on the left
      {"ab", 4, 4, "ab  "},         // blanks on the right
      {"1234567", 1, 4, "4567"},    // fills on the left keep the rightmost
      {"1234567", 3, 4, "4567"},
      {"1234567", 2, 4, "1234"},    // fills on the right keep the leftmost
      {"1234567", 4, 4, "1234"},
      {"1234567", 0, 4, "1234567"}, // no fill: as typed
      {"12", 1, 0, "12"},           // no length: as typed
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncValorDigitadoFormatado(QString::fromUtf8(c.valor), c.formato, c.tamanho), QString::fromUtf8(c.esperado))
        << c.valor << " " << c.formato << " " << c.tamanho;
}

TEST(RegistroDigitado, ColunasFixasEmSuasPosicoes) {
  EXPECT_EQ(FuncLinhaColunasFixas({{6, QStringLiteral("TI")}, {1, QStringLiteral("Ana")}}), QStringLiteral("Ana  TI"));
  EXPECT_EQ(FuncLinhaColunasFixas({{3, QStringLiteral("X")}}), QStringLiteral("  X"));
}

TEST(RegistroDigitado, AcrescentaNaCodificacaoDoArquivo) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("antigo.txt"));
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(CodificarCp1252(QStringLiteral("Conceição;1")));  // no line end at the end
  f.close();
  QString erro;
  ASSERT_TRUE(FuncAcrescentarLinhasDados(arquivo, {QStringLiteral("José;2")}, erro));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), CodificarCp1252(QStringLiteral("Conceição;1\r\nJosé;2\r\n")));
  f.close();
  // A character the file's encoding cannot hold is refused, the file untouched.
  EXPECT_FALSE(FuncAcrescentarLinhasDados(arquivo, {QStringLiteral("Ωmega;3")}, erro));
  EXPECT_FALSE(erro.isEmpty());
}
