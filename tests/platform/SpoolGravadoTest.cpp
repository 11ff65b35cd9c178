// The check that a spool file written by Qt's print engine is whole, on
// files written by the same engine (QPdfWriter): whole, cut short by a
// file-size limit (as a full disk cuts it, the engine telling nothing),
// empty or missing.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

#include "platform/SpoolGravado.h"

namespace {

// A document of many pages of text, written under a file-size limit of
// `limite` bytes (0 none).
void EscreverDocumento(const QString& arquivo, rlim_t limite) {
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
  if (limite > 0) {
    const rlimit restrito{limite, antes.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &restrito), 0);
  }
  {
    QPdfWriter escritor(arquivo);
    QPainter p(&escritor);
    for (int pagina = 0; pagina < 40; ++pagina) {
      if (pagina > 0) escritor.newPage();
      for (int linha = 0; linha < 60; ++linha)
        p.drawText(100, 100 + linha * 150,
                   QStringLiteral("Página %1, linha %2: Crachá de João").arg(pagina).arg(linha));
    }
  }
  ::setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, sinal);
}

TEST(SpoolGravado, SoODocumentoInteiroVaiParaAFila) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  QString erro;

  const QString inteiro = pasta.filePath("inteiro.prn");
  EscreverDocumento(inteiro, 0);
  EXPECT_TRUE(FuncSpoolGravado(inteiro, erro)) << erro.toStdString();

  const QString cortado = pasta.filePath("cortado.prn");
  EscreverDocumento(cortado, 16 * 1024);
  ASSERT_EQ(QFileInfo(cortado).size(), 16 * 1024) << "the engine wrote what it could and said nothing";
  EXPECT_FALSE(FuncSpoolGravado(cortado, erro));
  EXPECT_TRUE(erro.contains(QStringLiteral("incompleto"))) << erro.toStdString();

  const QString vazio = pasta.filePath("vazio.prn");
  QFile(vazio).open(QIODevice::WriteOnly);
  EXPECT_FALSE(FuncSpoolGravado(vazio, erro));
  EXPECT_TRUE(erro.contains(QStringLiteral("vazio"))) << erro.toStdString();

  EXPECT_FALSE(FuncSpoolGravado(pasta.filePath("nenhum.prn"), erro));
  EXPECT_FALSE(erro.isEmpty());
}

}  // namespace
