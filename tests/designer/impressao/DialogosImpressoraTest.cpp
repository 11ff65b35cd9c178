// With no one there (DRAVELT_MENSAGENS set) the printer dialogs never open:
// each is written to the log and answered by the script's next line, else by
// its default button, OK, which keeps the project's printer.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "designer/impressao/DialogosImpressora.h"
#include "platform/Mensagens.h"
#include "support/TestSupport.h"

TEST(DialogosImpressoraTest, SemPessoaRespondePeloRoteiroDepoisOK) {
  QTemporaryDir dir;
  const QString log = dir.filePath("mensagens.txt");
  const VariavelAmbiente mensagens("DRAVELT_MENSAGENS", QFile::encodeName(log));
  auto anterior =
      DefinirServicoMensagens(std::make_unique<ServicoMensagensAutomatico>(log, QStringList{"Cancelar", "OK:PDF"}));
  QString impressora = QStringLiteral("PDF");
  EXPECT_FALSE(FuncQtConfigurarImpressora(impressora));  // scripted Cancelar
  EXPECT_TRUE(FuncQtImprimirImpressora(impressora));     // scripted OK
  EXPECT_TRUE(FuncQtConfigurarImpressora(impressora));   // the script has ended: the default, OK
  EXPECT_EQ(impressora, QStringLiteral("PDF"));
  DefinirServicoMensagens(std::move(anterior));

  const QString texto = QString::fromUtf8(LerArquivo(log));
  EXPECT_TRUE(texto.contains(QStringLiteral("Configurar Impressão")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Impressora: PDF")));
  QStringList respostas;
  for (const QString& linha : texto.split('\n'))
    if (linha.startsWith("resposta: ")) respostas << linha.mid(10);
  EXPECT_EQ(respostas, (QStringList{"Cancelar", "OK", "OK"}));
}
