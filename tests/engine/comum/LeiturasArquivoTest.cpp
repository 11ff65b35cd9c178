// Parsed forms kept for the run: read once, read again when the file's size
// or modification time changes (or it is rewritten at once under the same
// stamp), kept apart per reader, and kept across the program's own appends.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "engine/comum/LeiturasArquivo.h"
#include "support/TestSupport.h"

namespace {

int Leituras = 0;

// The form is the file's text and the number of the reading that made it.
struct Forma {
  QByteArray texto;
  int leitura = 0;
};

Forma Ler(const QString& caminho) { return {LerArquivo(caminho), ++Leituras}; }
Forma LerOutro(const QString& caminho) { return {"outro:" + LerArquivo(caminho), ++Leituras}; }

class LeiturasArquivoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pasta_.isValid());
    arquivo_ = pasta_.filePath("tabela.txt");
    ProcEsquecerLeiturasArquivo();
  }
  void TearDown() override { ProcEsquecerLeiturasArquivo(); }

  // Writes the file and lets the file clock move past the write, so the form
  // read next is trusted under its stamp.
  void Gravar(const QByteArray& texto) {
    ASSERT_TRUE(GravarArquivo(arquivo_, texto));
    QThread::msleep(30);
  }
  void MudarHora(qint64 segundos) {
    QFile f(arquivo_);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime));
    f.close();
    QThread::msleep(30);
  }

  void AcrescentarAoArquivo(const QByteArray& linha) {
    QFile f(arquivo_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
    f.write(linha);
  }
  // Appends as the program does: the form at hand, the file, then the same
  // change to the form.
  void Acrescentar(const std::shared_ptr<Forma>& forma, const QByteArray& linha) {
    const CarimboArquivo antes = FuncCarimboArquivo(arquivo_);
    AcrescentarAoArquivo(linha);
    forma->texto += linha;
    ProcLeituraAtualizada<Ler>(arquivo_, antes);
  }

  QTemporaryDir pasta_;
  QString arquivo_;
};

TEST_F(LeiturasArquivoTest, LidoUmaVezEDeNovoQuandoMuda) {
  Gravar("um");
  const int primeira = FuncLeituraArquivo<Ler>(arquivo_)->leitura;
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->leitura, primeira);
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->texto, "um");

  Gravar("tres");  // another size
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->texto, "tres");
  const int segunda = FuncLeituraArquivo<Ler>(arquivo_)->leitura;
  EXPECT_GT(segunda, primeira);

  MudarHora(-3600);  // same content, another modification time
  EXPECT_GT(FuncLeituraArquivo<Ler>(arquivo_)->leitura, segunda);

  ASSERT_TRUE(QFile::remove(arquivo_));
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->texto, "");
}

// Rewritten right after it was read, same size: the stamp may not have
// moved, and the new text must still be seen.
TEST_F(LeiturasArquivoTest, ReescritoNaHoraComOMesmoTamanho) {
  ASSERT_TRUE(GravarArquivo(arquivo_, "aaaa"));
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->texto, "aaaa");
  ASSERT_TRUE(GravarArquivo(arquivo_, "bbbb"));
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->texto, "bbbb");
}

TEST_F(LeiturasArquivoTest, CadaLeitorTemSuaForma) {
  Gravar("x");
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->texto, "x");
  EXPECT_EQ(FuncLeituraArquivo<LerOutro>(arquivo_)->texto, "outro:x");
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->texto, "x");
}

TEST_F(LeiturasArquivoTest, AcrescimoDoProprioProgramaMantemAForma) {
  Gravar("linha 1\n");
  const int leitura = FuncLeituraArquivo<Ler>(arquivo_)->leitura;

  // Our own append, mirrored in the form: no new reading.
  Acrescentar(FuncLeituraArquivo<Ler>(arquivo_), "linha 2\n");
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->leitura, leitura);
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->texto, "linha 1\nlinha 2\n");

  // Someone else appended between our look at the form and our append: the
  // form lacks their line, so it is read again.
  const auto forma = FuncLeituraArquivo<Ler>(arquivo_);
  AcrescentarAoArquivo("alheia\n");
  Acrescentar(forma, "linha 3\n");
  EXPECT_EQ(FuncLeituraArquivo<Ler>(arquivo_)->texto, "linha 1\nlinha 2\nalheia\nlinha 3\n");
  EXPECT_GT(FuncLeituraArquivo<Ler>(arquivo_)->leitura, leitura);
}

}  // namespace
