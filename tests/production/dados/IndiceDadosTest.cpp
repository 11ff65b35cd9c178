// The line index: byte for byte what an independent computation gives for
// every fixture, the three problems of a data file told once each with
// their texts, and the rules that decide when an index on disk is trusted.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/Cp1252.h"
#include "production/dados/ApoioDados.h"
#include "production/dados/IndiceDados.h"
#include "production/dados/LeitorLinhas.h"
#include "support/TestSupport.h"

namespace {

class IndiceDadosTest : public ::testing::Test {
 protected:
  // A copy of a fixture in the temporary folder.
  QString Copiar(const QString& nome) {
    const QString destino = dir.filePath(nome);
    QFile::remove(destino);
    EXPECT_TRUE(QFile::copy(CaminhoFixture(QStringLiteral("dados/") + nome), destino));
    return destino;
  }
  QString Gravar(const QString& nome, const QByteArray& dados) {
    const QString caminho = dir.filePath(nome);
    EXPECT_TRUE(GravarArquivo(caminho, dados));
    return caminho;
  }
  QByteArray IndicePython(const QString& arquivo) {
    const QString saida = dir.filePath(QStringLiteral("python.vqx"));
    ExecutarPython(QStringLiteral("indice_vqx.py"), {arquivo, saida});
    return LerArquivo(saida);
  }
  QByteArray Indexar(const QString& arquivo, TIndiceDados& indice, TProblemasIndice& p) {
    QString erro;
    EXPECT_TRUE(indice.Construir(arquivo, p, erro)) << erro.toStdString();
    const QString vqx = arquivo + QStringLiteral(".vqx");
    EXPECT_TRUE(indice.Gravar(vqx, erro)) << erro.toStdString();
    return LerArquivo(vqx);
  }
  QStringList Linhas(const QString& arquivo, const TIndiceDados& indice) {
    TLeitorLinhas leitor;
    QString erro;
    EXPECT_TRUE(leitor.Abrir(arquivo, erro));
    QStringList linhas;
    for (qint64 k = 1; k <= indice.QtdLinhas(); ++k) {
      QString l;
      EXPECT_TRUE(leitor.Ler(indice, k, l, erro)) << erro.toStdString();
      linhas.append(l);
    }
    return linhas;
  }
  QTemporaryDir dir;
};

struct Caso {
  const char* arquivo;
  bool unicode, retorno;  // problems the file must show
  QStringList linhas;     // the lines' texts
};

}  // namespace

TEST_F(IndiceDadosTest, CadaFixtureIgualAoCalculoIndependente) {
  const Caso casos[] = {
      {"crlf.txt", false, false, {"NOME;IDADE", "Ana;30", "", "Bia;25"}},  // an empty line in the middle has a record
      {"lf-sem-final.txt", false, false, {"a", "bb", "ccc"}},              // the last line has no line feed
      {"vazio.txt", false, false, {}},                                     // only the header
      {"cr-sozinho.txt", false, true, {"abcd", "ef"}},  // the lone return costs none of the line's characters
      {"so-cr.txt", false, true, {"l1l2l3"}},           // one line, one message, however many returns
      {"unicode.txt", true, true, {}},  // UTF-16: every return is followed by a zero
      {"cp1252.txt", false, false, {"José;São Paulo", "Ção;€"}},
      {"utf8.txt", false, false, {"José;São Paulo", "Ção;€"}},  // the byte-order mark is not text
      {"binario.bin", false, true, {}},
      {"delimitado.csv", false, false, {}},
      {"colunado.txt", false, false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const QString arquivo = Copiar(QString::fromLatin1(c.arquivo));
    TIndiceDados indice;
    TProblemasIndice p;
    EXPECT_EQ(Indexar(arquivo, indice, p), IndicePython(arquivo));
    EXPECT_EQ(p.Unicode, c.unicode);
    EXPECT_EQ(p.RetornoSemAvanco, c.retorno);
    EXPECT_EQ(p.LinhaLonga, 0);
    if (!c.linhas.isEmpty()) {
      EXPECT_EQ(Linhas(arquivo, indice), c.linhas);
    }
  }
}

// Every way a line can end, at every block boundary: a file read in blocks
// of any size gives the records of one read.
TEST_F(IndiceDadosTest, BlocosDeQualquerTamanhoDaoOMesmoIndice) {
  const QByteArray dados("ab\r\ncd\r\r\n\re\n\nfg\rh\r");
  std::vector<TRegistroIndice> inteiro;
  TProblemasIndice pInteiro;
  TVarredorLinhas umaVez(inteiro, pInteiro);
  umaVez.Bloco(dados.constData(), dados.size());
  umaVez.Fim();
  for (int bloco = 1; bloco <= dados.size(); ++bloco) {
    std::vector<TRegistroIndice> partes;
    TProblemasIndice p;
    TVarredorLinhas v(partes, p);
    for (int i = 0; i < dados.size(); i += bloco) v.Bloco(dados.constData() + i, std::min<int>(bloco, dados.size() - i));
    v.Fim();
    EXPECT_EQ(partes, inteiro) << bloco;
    EXPECT_EQ(p.RetornoSemAvanco, pInteiro.RetornoSemAvanco);
  }
  EXPECT_TRUE(pInteiro.RetornoSemAvanco);
}

TEST_F(IndiceDadosTest, LinhaLongaCortadaComSeusNumeros) {
  const QString arquivo = Gravar("longa.txt", QByteArray(20000, 'x') + "\r\ncurta\r\n" + QByteArray(17000, 'y'));
  TIndiceDados indice;
  TProblemasIndice p;
  EXPECT_EQ(Indexar(arquivo, indice, p), IndicePython(arquivo));
  EXPECT_EQ(p.LinhaLonga, 1);  // the first one only: one message per file
  EXPECT_EQ(p.TamanhoLinhaLonga, 20000);
  ASSERT_EQ(indice.QtdLinhas(), 3);
  EXPECT_EQ(indice.Linha(1).Tamanho, TamanhoMaximoLinha);
  EXPECT_EQ(Linhas(arquivo, indice).value(0), QString(TamanhoMaximoLinha, u'x'));
  EXPECT_EQ(Linhas(arquivo, indice).value(1), "curta");
}

TEST_F(IndiceDadosTest, UnicodePeloSegundoByteZero) {
  // "A" then a zero: the high byte of UTF-16 little-endian text.
  const QString arquivo = Gravar("u16.txt", QByteArray("A\0B\0\r\0\n\0", 8));
  TIndiceDados indice;
  TProblemasIndice p;
  EXPECT_EQ(Indexar(arquivo, indice, p), IndicePython(arquivo));
  EXPECT_TRUE(p.Unicode);
}

// The index on disk belongs to the file as it was when it was built: a
// change of contents at the same size within the same second, a new
// modification time, or a damaged index file each make it untrusted.
TEST_F(IndiceDadosTest, IndiceEmDiscoSoValeParaOArquivoComoEra) {
  const QString arquivo = Copiar(QStringLiteral("crlf.txt"));
  const QString vqx = arquivo + QStringLiteral(".vqx");
  TIndiceDados indice;
  TProblemasIndice p;
  Indexar(arquivo, indice, p);
  TIndiceDados lido;
  ASSERT_TRUE(lido.Carregar(vqx, arquivo));
  EXPECT_EQ(lido.Registros(), indice.Registros());
  EXPECT_TRUE(lido.Atual(FuncCarimboDados(arquivo)));

  // Same size, other bytes, and the time moved by one nanosecond only:
  // the header's two-second stamp cannot tell, the index must.
  struct stat s {};
  ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &s), 0);
  GravarArquivo(arquivo, "NOME;IDADE\r\nAnaX30\r\n\r\nBia;25\r\n");
  struct timespec tempos[2] = {s.st_atim, s.st_mtim};
  tempos[1].tv_nsec = (tempos[1].tv_nsec + 1) % 1000000000;
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(arquivo).constData(), tempos, 0), 0);
  EXPECT_FALSE(lido.Atual(FuncCarimboDados(arquivo)));
  EXPECT_FALSE(TIndiceDados().Carregar(vqx, arquivo));

  // A damaged index file is never taken.
  Indexar(arquivo, indice, p);
  QByteArray danificado = LerArquivo(vqx);
  danificado[8] = char(0x7F);
  QFile f(vqx);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.write(danificado);
  f.close();
  const struct timespec marca[2] = {{0, UTIME_OMIT}, s.st_mtim};
  ::utimensat(AT_FDCWD, QFile::encodeName(vqx).constData(), marca, 0);
  ::utimensat(AT_FDCWD, QFile::encodeName(arquivo).constData(), marca, 0);
  EXPECT_FALSE(TIndiceDados().Carregar(vqx, arquivo));
}

TEST_F(IndiceDadosTest, ArquivoQueMudaDuranteAIndexacao) {
  const QString arquivo = Gravar("muda.txt", QByteArray(3 << 20, 'a') + "\n");
  TIndiceDados indice;
  TProblemasIndice p;
  QString erro;
  bool mudou = false;
  EXPECT_FALSE(indice.Construir(arquivo, p, erro, [&](qint64, qint64) {
    if (!mudou) GravarArquivo(arquivo, "outro\n");
    mudou = true;
  }));
  EXPECT_EQ(erro, "ARQUIVO DE DADOS ALTERADO DURANTE A INDEXAÇÃO");
  EXPECT_FALSE(indice.Atual(FuncCarimboDados(arquivo)));
}

TEST_F(IndiceDadosTest, ArquivoQueSomeOuEncurtaDepoisDoIndice) {
  const QString arquivo = Copiar(QStringLiteral("crlf.txt"));
  TIndiceDados indice;
  TProblemasIndice p;
  Indexar(arquivo, indice, p);
  TLeitorLinhas leitor;
  QString erro;
  ASSERT_TRUE(leitor.Abrir(arquivo, erro));
  GravarArquivo(arquivo, "NOME");  // the same file, cut short under the reader
  QString linha;
  EXPECT_FALSE(leitor.Ler(indice, 4, linha, erro));
  EXPECT_EQ(erro, "ARQUIVO DE DADOS ALTERADO APÓS A INDEXAÇÃO (LINHA 4)");
  QFile::remove(arquivo);
  EXPECT_FALSE(leitor.Abrir(arquivo, erro));
  EXPECT_FALSE(erro.isEmpty());
  EXPECT_FALSE(indice.Construir(arquivo, p, erro));
  EXPECT_FALSE(erro.isEmpty());
}

// The encoding decision of the scan, 64 bytes at a time, is the whole-text
// check's, wherever a sequence falls against the 64-byte steps.
TEST_F(IndiceDadosTest, DecisaoUtf8ComoATextoInteiro) {
  const QByteArray sequencias[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xC0\x80", "\xC1\xBF",
                                   "\xED\xA0\x80", "\xC3", "\xA9", "\xE9", "\xF5\x80\x80\x80", "\xC3\xA9\xA9"};
  for (const QByteArray& s : sequencias)
    for (int deslocamento = 0; deslocamento < 70; ++deslocamento) {
      const QByteArray dados = QByteArray(deslocamento, 'a') + s + QByteArray(80, 'b') + "\n";
      std::vector<TRegistroIndice> r;
      TProblemasIndice p;
      TVarredorLinhas v(r, p);
      v.Bloco(dados.constData(), dados.size());
      v.Fim();
      EXPECT_EQ(v.Utf8(), Utf8Valido(dados)) << s.toHex().toStdString() << " at " << deslocamento;
    }
}

// Lines read one after the other come in blocks read ahead: across the
// blocks' edges, with every line ending, they are the lines each read alone.
TEST_F(IndiceDadosTest, LinhasEmSequenciaComoCadaUmaSozinha) {
  QByteArray texto;
  QStringList esperadas;
  const char* const finais[] = {"\r\n", "\n", "\r\r\n"};
  for (int i = 0; i < 4000; ++i) {
    const QString linha = QStringLiteral("Registro %1;%2").arg(i).arg(QString(i % 97, QLatin1Char('x')));
    esperadas.append(linha);
    texto += linha.toLatin1() + finais[i % 3];
  }
  const QString arquivo = dir.filePath(QStringLiteral("longo.txt"));
  GravarArquivo(arquivo, texto);
  TIndiceDados indice;
  TProblemasIndice p;
  Indexar(arquivo, indice, p);
  ASSERT_EQ(indice.QtdLinhas(), 4000);
  ASSERT_GT(texto.size(), 3 * 64 * 1024);
  EXPECT_EQ(Linhas(arquivo, indice), esperadas);
  // Backwards, and a line alone after the sequence: no block is taken for
  // another place of the file.
  TLeitorLinhas leitor;
  QString erro, linha;
  ASSERT_TRUE(leitor.Abrir(arquivo, erro));
  for (const qint64 k : {4000, 3999, 1, 2, 3, 2500, 17}) {
    ASSERT_TRUE(leitor.Ler(indice, k, linha, erro)) << erro.toStdString();
    EXPECT_EQ(linha, esperadas[k - 1]) << k;
  }
}

// A file's lines in two encodings: a UTF-8 file with a line in Windows-1252
// names that line and reads each line in its own encoding, as it also does
// with the index taken from its work file; a file of Windows-1252 (with or
// without a UTF-8 line after its first accented one) is read as before.
TEST_F(IndiceDadosTest, LinhaEmOutraCodificacaoNumArquivoUtf8) {
  const QByteArray joao = "Jo\xC3\xA3o", jose1252 = "Jos\xE9 Concei\xE7\xE3o",
                   jose8 = "Jos\xC3\xA9 Concei\xC3\xA7\xC3\xA3o";
  const struct {
    const char* caso;
    QByteArray dados;
    qint64 linhaNaoUtf8;
    QStringList linhas;
  } casos[] = {
      {"UTF-8 inteiro", "NOME\r\n" + joao + "\r\n" + jose8 + "\r\n", 0, {"NOME", "João", "José Conceição"}},
      {"UTF-8 com uma linha Windows-1252",
       "NOME\r\n" + joao + "\r\n" + jose1252 + "\r\n" + joao + "\r\n",
       3,
       {"NOME", "João", "José Conceição", "João"}},
      {"a linha estranha é a última, sem fim de linha",
       "NOME\r\n" + joao + "\r\n" + jose1252,
       3,
       {"NOME", "João", "José Conceição"}},
      {"Windows-1252 inteiro", "NOME\r\n" + jose1252 + "\r\nAna\r\n", 0, {"NOME", "José Conceição", "Ana"}},
      {"Windows-1252 com uma linha UTF-8 depois",
       "NOME\r\n" + jose1252 + "\r\n" + joao + "\r\n",
       0,
       {"NOME", "José Conceição", "JoÃ£o"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString arquivo = Gravar(QStringLiteral("misto.txt"), c.dados);
    TIndiceDados indice;
    TProblemasIndice p;
    Indexar(arquivo, indice, p);
    EXPECT_EQ(p.LinhaNaoUtf8, c.linhaNaoUtf8);
    EXPECT_EQ(Linhas(arquivo, indice), c.linhas);
    TIndiceDados carregado;
    ASSERT_TRUE(carregado.Carregar(arquivo + QStringLiteral(".vqx"), arquivo));
    EXPECT_EQ(carregado.Misto(), c.linhaNaoUtf8 > 0);
    EXPECT_EQ(Linhas(arquivo, carregado), c.linhas);
  }
}
