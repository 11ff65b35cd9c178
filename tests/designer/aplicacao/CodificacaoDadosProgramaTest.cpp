// A data file of UTF-8 text with one line in another encoding, printed by
// the real dravelt binary (/C:IE2) with print control by name: the run says
// so once, before it prints, naming that line, and every badge and every
// print-control key has its letters as the file has them.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include "designer/support/ArquivosPrograma.h"
#include "designer/support/InstalacaoPrograma.h"
#include "production/controle/GravacaoControle.h"
#include "support/TestSupport.h"

namespace {

TEST(CodificacaoDadosPrograma, LinhaWindows1252NumArquivoUtf8EDitaEOsNomesFicamComoSao) {
  Instalacao inst;
  const QString exemplo = inst.Pasta("Crachá");
  ASSERT_NO_FATAL_FAILURE(CopiarExemploCracha(exemplo));
  const QString projeto = exemplo + "/Crachá.vqp";
  QByteArray p = LerArquivo(projeto);
  p.replace("[Geral]\r\n", "[Geral]\r\nCtlImpExe=1\r\nCtlImpCpo=NOME\r\n");
  ASSERT_TRUE(GravarArquivo(projeto, p));
  // The shipped file is UTF-8 (its line 2 is João da Silva's); one line
  // pasted from a Windows program is appended as line 14.
  const QString dados = exemplo + "/funcionarios.txt";
  const QByteArray utf8 = LerArquivo(dados);
  ASSERT_TRUE(utf8.contains("Jo\xC3\xA3o da Silva"));
  ASSERT_EQ(utf8.count('\n'), 13);
  ASSERT_TRUE(GravarArquivo(dados, utf8 + "Jos\xE9 Concei\xE7\xE3o,Analista,10239999,foto1.jpg\r\n"));

  EXPECT_EQ(inst.Rodar({"/C:IE2", "/P:" + projeto}), 0);
  QStringList avisos;
  for (const QString& t : inst.Textos())
    if (t.startsWith(QStringLiteral("ARQUIVO DE DADOS COM LINHAS EM OUTRA CODIFICAÇÃO !"))) avisos << t;
  ASSERT_EQ(avisos.size(), 1) << inst.Textos().join(" | ").toStdString();
  EXPECT_TRUE(avisos[0].contains(QStringLiteral("A LINHA 14 NÃO ESTÁ EM UTF-8"))) << avisos[0].toStdString();
  EXPECT_TRUE(avisos[0].endsWith(dados)) << avisos[0].toStdString();

  const QString texto = TextoPdf(inst.Pasta("saida.pdf"), false);
  EXPECT_TRUE(texto.contains(QStringLiteral("João da Silva"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("José Conceição"))) << texto.toStdString();
  // Windows-1252 reading of UTF-8 letters ("JoÃ£o") is nowhere.
  EXPECT_FALSE(texto.contains(QStringLiteral("Ã£"))) << texto.toStdString();

  QStringList marcas;
  QString erro;
  ASSERT_TRUE(FuncLerArquivoControle(exemplo + "/Crachá (Controle de Impressão).csv", marcas, erro))
      << erro.toStdString();
  EXPECT_EQ(marcas.size(), 14);  // the header and the 13 names
  // The keys drop the accents of the names as read.
  EXPECT_TRUE(marcas.contains(QStringLiteral("Joao da Silva"))) << marcas.join(" | ").toStdString();
  EXPECT_TRUE(marcas.contains(QStringLiteral("Jose Conceicao"))) << marcas.join(" | ").toStdString();
}

}  // namespace
