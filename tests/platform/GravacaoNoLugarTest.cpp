// Rewriting a file in place: whatever instant a kill lands on, the file reads
// as the old document or the new one, never a mix; a finished rewrite leaves
// exactly the new bytes.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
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

// What a reader that knows nothing of the block takes from the bytes: the
// lines that are neither blank nor a comment, split at any line end. Two
// sections of one name there would stop a strict reader.
QList<QByteArray> LinhasLidasPorOutro(const QByteArray& dados) {
  QByteArray t = dados;
  t.replace("\r\n", "\n").replace('\r', '\n');
  QList<QByteArray> linhas;
  for (const QByteArray& l : t.split('\n'))
    if (!l.trimmed().isEmpty() && !l.trimmed().startsWith(';')) linhas << l.trimmed();
  return linhas;
}

// The file's bytes after each write of a rewrite in place, cut after every
// byte of it: the block after the old text, then the head over its start
// (a kill before the cut), then the cut. Until the head is written, another
// reader sees the old text's lines alone; once it is, the new text's.
void ConferirCadaInstante(const QByteArray& antigo, const QByteArray& novo, const char* caso) {
  const TEtapasNoLugar etapas =
      FuncEtapasNoLugar(antigo.size(), antigo.isEmpty() || antigo.endsWith('\n') || antigo.endsWith('\r'), novo);
  const QByteArray textoAntigo = FuncTextoGravadoNoLugar(antigo);
  ASSERT_NE(Documento(antigo), Documento(novo)) << caso;
  for (qsizetype n = 0; n < etapas.bloco.size(); ++n) {
    ASSERT_TRUE(LidoComo(antigo + etapas.bloco.left(n), textoAntigo)) << caso << ": block cut after " << n << " bytes";
    ASSERT_EQ(LinhasLidasPorOutro(antigo + etapas.bloco.left(n)), LinhasLidasPorOutro(antigo))
        << caso << ": block cut after " << n << " bytes";
  }
  QByteArray arquivo = antigo + etapas.bloco;
  ASSERT_GE(arquivo.size(), etapas.cabeca.size()) << caso;
  ASSERT_EQ(FuncTextoGravadoNoLugar(arquivo), novo) << caso << ": block whole";
  EXPECT_EQ(LinhasLidasPorOutro(arquivo), LinhasLidasPorOutro(antigo)) << caso << ": block whole";
  for (qsizetype n = 0; n <= etapas.cabeca.size(); ++n) {
    arquivo.replace(0, n, etapas.cabeca.left(n));
    ASSERT_EQ(FuncTextoGravadoNoLugar(arquivo), novo) << caso << ": head written up to " << n;
  }
  EXPECT_EQ(LinhasLidasPorOutro(arquivo), LinhasLidasPorOutro(novo)) << caso << ": head written";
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
      {"new text without a last line end", Chaves(3, "c"), "[Geral]\r\nVersao=3"},
      {"new text one byte longer, no line end", "[Geral]\r\nA=1\r\n", "[Geral]\r\nA=12\r\n["},
      {"lines ended by LF and by a lone CR", "[Geral]\nA=1\rB=2\n", "[Geral]\rA=3\nB=4\r\n\rC=5\r"},
      {"empty old file", "", Chaves(2, "b")},
      {"a line of the new text like the block's", Chaves(3, "c"), "[Geral]\r\n<<gravacao-no-lugar>>\r\nA=1\r\n"},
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
  const TEtapasNoLugar etapas = FuncEtapasNoLugar(primeiro.size(), true, segundo);
  QByteArray interrompido = primeiro + etapas.bloco;
  interrompido.replace(0, etapas.cabeca.size(), etapas.cabeca);
  ASSERT_EQ(Documento(interrompido), Documento(segundo));
  ConferirCadaInstante(interrompido, Chaves(50, "terceiro, o mais longo dos tres textos"), "over a killed rewrite");
}

TEST(GravacaoNoLugar, BlocoQueNaoConfereNaoELido) {
  // The block's last line made it to the disk while its text did not (a
  // power cut): the digest tells, and the old text is read.
  const QByteArray antigo = Chaves(3, "antigo"), novo = Chaves(3, "novo!!");
  QByteArray bloco = FuncEtapasNoLugar(antigo.size(), true, novo).bloco;
  const qsizetype texto = bloco.indexOf("; [Geral]");
  ASSERT_GT(texto, 0);
  bloco[texto + 14] = '\0';
  EXPECT_EQ(Documento(antigo + bloco), Documento(antigo));
}

TEST(GravacaoNoLugar, BlocoMaisCurtoQueOPossivelNaoELido) {
  // Blocks that no rewrite writes: an empty text with the empty text's
  // digest (a rewrite to an empty text just cuts the file), and a text
  // whose lines start before the new text would end.
  const QByteArray antigo = Chaves(3, "antigo");
  const QByteArray vazio = "da39a3ee5e6b4b0d3255bfef95601890afd80709";
  const QByteArray curto = "[G]\r\nA=1\r\n";
  const QByteArray resumoCurto = QCryptographicHash::hash(curto, QCryptographicHash::Sha1).toHex();
  const QByteArray vazios[] = {
      ";<<gravacao-no-lugar>>\r\n;<<gravacao-no-lugar 0 0 " + vazio + ">>\r\n",
      ";<<gravacao-no-lugar>>\r\n; \r\n;<<gravacao-no-lugar 0 4 " + vazio + ">>\r\n",
      ";<<gravacao-no-lugar>>\r\n\r\n;<<gravacao-no-lugar 0 " + vazio + ">>\r\n",
  };
  for (const QByteArray& bloco : vazios) {
    EXPECT_EQ(FuncTextoGravadoNoLugar(antigo + bloco), antigo) << bloco.constData();
    EXPECT_EQ(FuncTextoGravadoNoLugar(antigo + ";<<gravacao-no-lugar>>\r\n" + bloco), antigo) << bloco.constData();
  }
  // At the start of a file, where no head can be before it.
  const QByteArray cedo = "; [G]\r\n; A=1\r\n;<<gravacao-no-lugar 10 16 " + resumoCurto + ">>\r\n";
  EXPECT_EQ(FuncTextoGravadoNoLugar(cedo), cedo);
  // The same text where the writer puts it is read.
  const QByteArray feito = FuncEtapasNoLugar(antigo.size(), true, curto).bloco;
  EXPECT_EQ(FuncTextoGravadoNoLugar(antigo + feito), curto);
}

TEST(GravacaoNoLugar, MilharesDeInicios) {
  // Tens of thousands of lines that open a block, killed rewrites and
  // forged last lines between them are read in one pass over the file.
  const QByteArray texto = Chaves(3, "texto");
  for (int quantos : {20000, 40000}) {
    QByteArray inicios = texto;
    for (int i = 0; i < quantos; ++i) inicios += ";<<gravacao-no-lugar>>\r\n";
    EXPECT_EQ(FuncTextoGravadoNoLugar(inicios), texto) << quantos;
    QByteArray falsos = texto;
    const QByteArray resumo(40, 'a');
    for (int i = 0; i < quantos; ++i)
      falsos += ";<<gravacao-no-lugar>>\r\n; x\r\n;<<gravacao-no-lugar 3 5 " + resumo + ">>\r\n";
    EXPECT_EQ(FuncTextoGravadoNoLugar(falsos), texto) << quantos;
    // A whole rewrite after them all is read.
    const QByteArray novo = Chaves(5, "novo");
    const TEtapasNoLugar etapas = FuncEtapasNoLugar(falsos.size(), true, novo);
    EXPECT_EQ(FuncTextoGravadoNoLugar(falsos + etapas.bloco), novo) << quantos;
  }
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

TEST(GravacaoNoLugar, CarregarRefazArquivoDeixadoNoMeio) {
  // A load of a file that a killed rewrite left mid-way writes it as its
  // text, so that any reader takes it; not while another holds its lock (a
  // save in progress, which writes it whole itself).
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString caminho = pasta.filePath("projeto.ini");
  const QByteArray antigo = Chaves(20, "o texto que estava no arquivo"), novo = Chaves(3, "novo");
  const TEtapasNoLugar etapas = FuncEtapasNoLugar(antigo.size(), true, novo);
  QByteArray gravado = antigo + etapas.bloco;
  gravado.replace(0, etapas.cabeca.size(), etapas.cabeca);
  const struct {
    const char* caso;
    QByteArray dados, texto;
  } casos[] = {
      {"block whole", antigo + etapas.bloco, novo},
      {"head written", gravado, novo},
      {"block cut", antigo + etapas.bloco.left(etapas.bloco.size() / 2), antigo},
  };
  for (const auto& c : casos) {
    ASSERT_TRUE(GravarArquivo(caminho, c.dados));
    {
      const int trava = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
      ASSERT_EQ(::flock(trava, LOCK_EX), 0);
      IniFile ini;
      EXPECT_TRUE(ini.Load(caminho)) << c.caso;
      EXPECT_EQ(ini.ToBytes(), Documento(c.texto)) << c.caso;
      EXPECT_EQ(LerArquivo(caminho), c.dados) << c.caso << ": left to the lock's holder";
      ::close(trava);
    }
    IniFile ini;
    EXPECT_TRUE(ini.Load(caminho)) << c.caso;
    EXPECT_EQ(ini.ToBytes(), Documento(c.texto)) << c.caso;
    EXPECT_EQ(LerArquivo(caminho), c.texto) << c.caso << ": written as its text";
  }
}

TEST(GravacaoNoLugar, TextoVazioNaoSeGravaSobreArquivoComChaves) {
  // Bytes that read as an empty document while the file's own lines hold
  // keys fail to load, and nothing is saved over them.
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString caminho = pasta.filePath("projeto.ini");
  const QByteArray antigo = Chaves(3, "antigo");
  const QByteArray comentario = ";so um comentario\r\n";
  const QByteArray casos[] = {
      antigo + FuncEtapasNoLugar(antigo.size(), true, comentario).bloco,
      ";<<gravacao-no-lugar>>\r\n" + antigo,
  };
  for (const QByteArray& dados : casos) {
    ASSERT_TRUE(GravarArquivo(caminho, dados));
    IniFile ini;
    QString erro;
    EXPECT_FALSE(ini.Load(caminho, &erro)) << dados.constData();
    EXPECT_TRUE(erro.contains(QStringLiteral("FALHA AO LER ARQUIVO"))) << erro.toStdString();
    ini.WriteString(QStringLiteral("Geral"), QStringLiteral("Chave0"), QStringLiteral("padrao"));
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_EQ(LerArquivo(caminho), dados);
  }
}

}  // namespace
