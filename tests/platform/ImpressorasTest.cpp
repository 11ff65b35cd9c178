// The printer list and the built-in "PDF" printer's output file.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform_ui/Impressoras.h"
#include "support/TestSupport.h"

namespace {
// Puts an environment variable back when the scope ends, so a test's changes don't leak into later
// tests of the same process. existia_ is kept apart because qgetenv returns an empty array both
// for an unset variable and for one set to nothing.
struct Ambiente {
  explicit Ambiente(const char* nome) : nome_(nome), antes_(qgetenv(nome)), existia_(qEnvironmentVariableIsSet(nome)) {}
  ~Ambiente() { existia_ ? qputenv(nome_, antes_) : qunsetenv(nome_); }
  const char* nome_;
  QByteArray antes_;
  bool existia_;
};
}  // namespace

TEST(Impressoras, PdfEmbutidaEOcultavel) {
  Ambiente a("DRAVELT_SEM_PDF");
  qunsetenv("DRAVELT_SEM_PDF");
  EXPECT_TRUE(ListaImpressoras().contains("PDF"));
  EXPECT_FALSE(ImpressoraPadrao().isEmpty());
  // Once the variable is set, the name "PDF" stops working everywhere: listing, recognition and
  // creation, which returns null.
  qputenv("DRAVELT_SEM_PDF", "1");
  EXPECT_FALSE(ListaImpressoras().contains("PDF"));
  EXPECT_FALSE(ImpressoraEhPdf("PDF"));
  EXPECT_EQ(CriarImpressora("PDF", "x"), nullptr);
}

TEST(Impressoras, ArquivoDoTrabalhoNuncaSobrepoe) {
  Ambiente a("DRAVELT_PDF"), h("HOME"), x("XDG_CONFIG_HOME");
  qunsetenv("DRAVELT_PDF");
  QTemporaryDir dir;
  qputenv("HOME", dir.path().toUtf8());
  // HOME alone isn't enough: QStandardPaths also looks in the config folder for user-dirs.dirs,
  // which could point outside the temporary folder.
  qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
  const QString primeiro = ArquivoSaidaPdf("Crachás/Lote 1");
  EXPECT_TRUE(primeiro.startsWith(dir.path())) << qPrintable(primeiro);
  EXPECT_TRUE(primeiro.endsWith("/Crachás_Lote 1.pdf")) << qPrintable(primeiro);
  // The first file must exist on disk, since a taken name is what brings the " (2)" suffix.
  ASSERT_TRUE(GravarArquivo(primeiro, "x"));
  const QString segundo = ArquivoSaidaPdf("Crachás/Lote 1");
  EXPECT_TRUE(segundo.endsWith("/Crachás_Lote 1 (2).pdf")) << qPrintable(segundo);
  EXPECT_EQ(LerArquivo(primeiro), QByteArray("x"));

  qputenv("DRAVELT_PDF", dir.filePath("fixo.pdf").toUtf8());
  EXPECT_EQ(ArquivoSaidaPdf("qualquer"), dir.filePath("fixo.pdf"));
}

TEST(Impressoras, TrabalhoNaPdfGeraArquivoPdf) {
  Ambiente a("DRAVELT_PDF"), s("DRAVELT_SEM_PDF");
  qunsetenv("DRAVELT_SEM_PDF");
  QTemporaryDir dir;
  const QString destino = dir.filePath("saida.pdf");
  qputenv("DRAVELT_PDF", destino.toUtf8());
  auto impressora = CriarImpressora("PDF", "Teste");
  ASSERT_NE(impressora, nullptr);
  {
    QPainter p;
    ASSERT_TRUE(p.begin(impressora.get()));
    p.drawText(100, 100, "Dravelt");
    // The painter must finish before the file is read, as ending it completes the PDF.
    p.end();
  }
  EXPECT_TRUE(LerArquivo(destino).startsWith("%PDF-"));
}
