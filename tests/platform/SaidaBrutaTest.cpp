// Raw output: bytes reach a file or a device unchanged, and a CUPS queue that
// does not exist is refused with a reason, before anything is sent.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <thread>

#include "platform/SaidaBruta.h"
#include "support/TestSupport.h"

namespace {

// Every byte value, a page start and a NUL run: nothing may be translated.
QByteArray BytesDeTeste() {
  QByteArray b;
  for (int i = 0; i < 256; ++i) b.append(char(i));
  b.append("\x1b&l0E\r\n\n\r", 9);
  b.append(QByteArray(70000, '\0'));
  return b;
}

bool EscreverTudo(SaidaBruta& saida, const QByteArray& dados, QString& erro) {
  if (!saida.Iniciar("Trabalho", erro)) return false;
  // In uneven pieces, as callers write.
  for (qsizetype i = 0; i < dados.size(); i += 4099)
    if (!saida.Escrever(dados.constData() + i, std::min<qsizetype>(4099, dados.size() - i), erro)) return false;
  return saida.Terminar(erro);
}

}  // namespace

TEST(SaidaBruta, ArquivoRecebeOsBytesComoSao) {
  QTemporaryDir dir;
  const QString caminho = dir.filePath("saida.prn");
  GravarArquivo(caminho, QByteArray(300000, 'x'));  // an older, longer file is replaced whole
  auto saida = CriarSaidaBruta({DestinoBruto::Tipo::Caminho, caminho});
  QString erro;
  ASSERT_TRUE(EscreverTudo(*saida, BytesDeTeste(), erro)) << qPrintable(erro);
  EXPECT_EQ(LerArquivo(caminho), BytesDeTeste());
}

TEST(SaidaBruta, DispositivoEscritoSemSerCriado) {
  // A FIFO stands for a device node: it is opened as it is, and what a
  // reader on the other side gets is exactly what was written.
  QTemporaryDir dir;
  const QString fifo = dir.filePath("lp0");
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  QByteArray lido;
  std::thread leitor([&] {
    QFile f(fifo);
    if (f.open(QIODevice::ReadOnly)) lido = f.readAll();
  });
  auto saida = CriarSaidaBruta({DestinoBruto::Tipo::Caminho, fifo});
  QString erro;
  const bool ok = EscreverTudo(*saida, BytesDeTeste(), erro);
  saida.reset();
  if (!ok) QFile(fifo).open(QIODevice::WriteOnly);  // lets a waiting reader go
  leitor.join();
  ASSERT_TRUE(ok) << qPrintable(erro);
  EXPECT_EQ(lido, BytesDeTeste());
}

TEST(SaidaBruta, FalhasDizemOMotivo) {
  QTemporaryDir dir;
  QString erro;
  auto semPasta = CriarSaidaBruta({DestinoBruto::Tipo::Caminho, dir.filePath("nao-existe/saida.prn")});
  EXPECT_FALSE(semPasta->Iniciar("Trabalho", erro));
  EXPECT_TRUE(erro.contains("nao-existe/saida.prn")) << qPrintable(erro);

  erro.clear();
  auto fila = CriarSaidaBruta({DestinoBruto::Tipo::Fila, "Fila Que Nao Existe"});
  EXPECT_FALSE(fila->Iniciar("Trabalho", erro));
  EXPECT_TRUE(erro.contains("Fila Que Nao Existe")) << qPrintable(erro);
  erro.clear();
  EXPECT_FALSE(fila->Escrever("x", 1, erro));  // nothing started, nothing sent
  EXPECT_FALSE(erro.isEmpty());
  EXPECT_TRUE(fila->Terminar(erro));
}
