// With no one there (DRAVELT_MENSAGENS set) the printer dialogs never open:
// each is written to the log and, without a scripted answer, cancelled,
// the printer left as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "designer/impressao/DialogosImpressora.h"
#include "support/TestSupport.h"

TEST(DialogosImpressoraTest, SemPessoaRegistraECancela) {
  QTemporaryDir dir;
  const QString log = dir.filePath("mensagens.txt");
  const VariavelAmbiente mensagens("DRAVELT_MENSAGENS", QFile::encodeName(log));
  QString impressora = QStringLiteral("PDF");
  EXPECT_FALSE(FuncQtConfigurarImpressora(impressora));
  EXPECT_FALSE(FuncQtImprimirImpressora(impressora));
  EXPECT_EQ(impressora, QStringLiteral("PDF"));
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(texto.contains(QStringLiteral("Configurar Impressão")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Impressora: PDF")));
  EXPECT_EQ(texto.count(QStringLiteral("Cancelar")), 4);  // the buttons and the answer of each
}
