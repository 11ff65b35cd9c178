// Rewriting a file in place: whatever instant a kill lands on, the file reads
// as the old document or the new one, never a mix; a finished rewrite leaves
// exactly the new bytes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <unistd.h>

#include "platform/GravacaoNoLugar.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

namespace {

// The document a load makes of the bytes, written back out.
QByteArray Documento(const QByteArray& dados) { return IniFile::FromBytes(FuncTextoGravadoNoLugar(dados)).ToBytes(); }

// The file's bytes read as the text: exactly, or as the same document (a
// line end that the old text lacked, added by the block).
::testing::AssertionResult LidoComo(const QByteArray& arquivo, const QByteArray& texto) {
  const QByteArray lido = FuncTextoGravadoNoLugar(arquivo);
  if (lido == texto || IniFile::FromBytes(lido).ToBytes() == Documento(texto)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "read as: " << lido.right(200).toStdString();
}

QByteArray Chaves(int quantas, const char* valor) {
  QByteArray t = "[Geral]\r\n";
  for (int i = 0; i < quantas; ++i) t += "Chave" + QByteArray::number(i) + "=" + valor + "\r\n";
  return t;
}

// The file's bytes after each write of a rewrite in place, cut after every
// byte of it: the block after the old text, then the new text over its start
// (a kill before the cut), then the cut.
void ConferirCadaInstante(const QByteArray& antigo, const QByteArray& novo, const char* caso) {
  const QByteArray bloco =
      FuncBlocoNoLugar(antigo.size(), antigo.isEmpty() || antigo.endsWith('\n') || antigo.endsWith('\r'), novo);
  const QByteArray textoAntigo = FuncTextoGravadoNoLugar(antigo);
  ASSERT_NE(Documento(antigo), Documento(novo)) << caso;
  for (qsizetype n = 0; n < bloco.size(); ++n)
    ASSERT_TRUE(LidoComo(antigo + bloco.left(n), textoAntigo)) << caso << ": block cut after " << n << " bytes";
  QByteArray arquivo = antigo + bloco;
  ASSERT_GE(arquivo.size(), novo.size()) << caso;
  ASSERT_EQ(FuncTextoGravadoNoLugar(arquivo), novo) << caso << ": block whole";
  for (qsizetype n = 0; n <= novo.size(); ++n) {
    arquivo.replace(0, n, novo.left(n));
    ASSERT_EQ(FuncTextoGravadoNoLugar(arquivo), novo) << caso << ": new text written up to " << n;
  }
  EXPECT_EQ(FuncTextoGravadoNoLugar(novo), novo) << caso << ": after the cut";
}

TEST(GravacaoNoLugar, CadaInstanteLeOTextoAntigoOuONovoInteiro) {
  const QByteArray longo = Chaves(40, "valor antigo de uma chave longa a perder");
  const struct {
    const char* caso;
    QByteArray antigo, novo;
  } casos[] = {
      {"new text 3,001 bytes shorter", longo + QByteArray(3001 - 11, 'x') + "\r\n;resto\r\n", Chaves(3, "novo")},
      {"new text longer than the old", Chaves(2, "a"), Chaves(60, "um valor novo bem mais comprido")},
      {"same length", Chaves(5, "velho"), Chaves(5, "novos")},
      {"old text without a last line end", "[Geral]\r\nVersao=1", "[Geral]\r\nVersao=2\r\n"},
      {"empty old file", "", Chaves(2, "b")},
      {"new text empty", Chaves(3, "c"), ""},
      {"UTF-8 with its mark", "\xEF\xBB\xBF[Geral]\r\nNome=Jos\xC3\xA9\r\n",
       "\xEF\xBB\xBF[Geral]\r\nNome=Jo\xC3\xA3o\r\n"},
  };
  for (const auto& c : casos) ConferirCadaInstante(c.antigo, c.novo, c.caso);
}

TEST(GravacaoNoLugar, RegravacaoSobreUmaInterrompidaLeOTextoQueEstaDeixou) {
  // A first rewrite was killed after its new text went over the start: the
  // file reads as that text through its block. A second rewrite over that
  // file is then cut at every instant in its turn.
  const QByteArray primeiro = Chaves(30, "primeiro texto, maior que o segundo");
  const QByteArray segundo = Chaves(4, "segundo");
  QByteArray interrompido = primeiro + FuncBlocoNoLugar(primeiro.size(), true, segundo);
  interrompido.replace(0, segundo.size(), segundo);
  ASSERT_EQ(Documento(interrompido), Documento(segundo));
  ConferirCadaInstante(interrompido, Chaves(50, "terceiro, o mais longo dos tres textos"), "over a killed rewrite");
}

TEST(GravacaoNoLugar, BlocoQueNaoConfereNaoELido) {
  // The block's last line made it to the disk while its text did not (a
  // power cut): the digest tells, and the old text is read.
  const QByteArray antigo = Chaves(3, "antigo"), novo = Chaves(3, "novo!!");
  QByteArray bloco = FuncBlocoNoLugar(antigo.size(), true, novo);
  bloco[bloco.indexOf(novo) + 12] = '\0';
  EXPECT_EQ(Documento(antigo + bloco), Documento(antigo));
}

TEST(GravacaoNoLugar, GravacaoCompletaDeixaSoOTextoNovo) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString caminho = pasta.filePath("projeto.ini");
  for (const QByteArray& novo :
       {Chaves(2, "curto"), Chaves(80, "um texto bem mais longo que o primeiro"), QByteArray()}) {
    ASSERT_TRUE(GravarArquivo(caminho, Chaves(20, "o texto que estava no arquivo")));
    QString motivo;
    ASSERT_TRUE(FuncGravarNoLugar(caminho, novo, motivo)) << motivo.toStdString();
    EXPECT_EQ(LerArquivo(caminho), novo);
  }
  QString motivo;
  EXPECT_FALSE(FuncGravarNoLugar(pasta.filePath("nao-existe.ini"), "x", motivo));
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_FALSE(FuncGravarNoLugar(pasta.path(), "x", motivo)) << "a folder is no file to rewrite";
}

}  // namespace
