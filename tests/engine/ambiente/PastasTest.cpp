/*
 * Checks the lookup of variables in an environment block, the folders derived from the program's
 * location and the environment, the product identity and the message for a damaged installation. A
 * block is a run of zero-terminated strings closed by an empty one; it is searched directly and
 * through an index, and both must agree. These tests have no fixture, so the one that moves the
 * program folder and sets the project path puts both back at its end. Variables changed through
 * VariavelAmbiente are scoped to a test or a single table row.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Pastas.h"
#include "support/TestSupport.h"

namespace {

TEST(Pastas, BlocoAmbienteProcuraNomeSemCaixa) {
  // Each \0 must not be followed by a digit from 0 to 7, which C++ would read as part of the same
  // octal escape.
  static const char texto[] = "Path=/bin:/usr/bin\0HOME=/root\0AB=1\0ABC=2\0VAZIA=\0X=a=b\0ACAO=ação\0\0DEPOIS=1\0\0";
  // The explicit length keeps the embedded zeros, where a plain char pointer would stop after the
  // first string; the minus one drops the zero the compiler adds to the literal.
  const QByteArray bloco(texto, sizeof(texto) - 1);
  struct Caso {
    const char* nome;
    const char* valor;
  } casos[] = {
      {"PATH", "/bin:/usr/bin"}, {"path", "/bin:/usr/bin"}, {"Home", "/root"},
      {"AB", "1"},               {"ABC", "2"},               {"A", ""},  // "A" is not a prefix match of "AB="
      {"VAZIA", ""},             {"X", "a=b"},               {"acao", "ação"},
      {"NADA", ""},              {"DEPOIS", ""},  // after the empty string that ends the block
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FuncProcurarVariavelBloco(bloco, QString::fromUtf8(c.nome)), QString::fromUtf8(c.valor)) << c.nome;
}

// The index keeps the search's rules: first match wins whatever the case,
// a name may hold "=", a string may start with "=" (Windows' drive
// variables), and a string without "=" matches nothing.
TEST(Pastas, BlocoIndexadoComoABusca) {
  // Worked cases: "A=B=C" answers "A" with "B=C" and "a=b" with "C". The empty name matches the
  // string that starts with "=", and "x" is empty because "X=" stands before "x=2".
  static const char texto[] = "Path=a\0PATH=b\0A=B=C\0=C:=C:\\x\0SEMIGUAL\0X=\0x=2\0\0";
  const QByteArray bloco(texto, sizeof(texto) - 1);
  const IndiceAmbiente indice(bloco);
  struct Caso {
    const char* nome;
    const char* valor;
  } casos[] = {
      {"path", "a"}, {"A", "B=C"}, {"a=b", "C"}, {"A=B=", ""}, {"", "C:=C:\\x"},
      {"=C:", "C:\\x"}, {"SEMIGUAL", ""}, {"x", ""}, {"NADA", ""},
  };
  // Every name goes to the index and to the direct search, so a change to one that the other does
  // not follow fails here.
  for (const Caso& c : casos) {
    EXPECT_EQ(indice.Valor(QString::fromUtf8(c.nome)), QString::fromUtf8(c.valor)) << c.nome;
    EXPECT_EQ(FuncProcurarVariavelBloco(bloco, QString::fromUtf8(c.nome)), QString::fromUtf8(c.valor)) << c.nome;
  }
}

TEST(Pastas, BlocoAmbienteExaminaSo16385Bytes) {
  // "F=" and k letters and its zero, then "Z=1" and its zero: with k = 16378
  // the zero after "Z=1" is byte 16384, the last one examined.
  for (const auto& [letras, achado] : {std::pair{16378, true}, std::pair{16379, false}}) {
    // Counting from 0, "F=" fills bytes 0 and 1, the 16378 letters bytes 2 to 16379, the zero
    // 16380, "Z=1" 16381 to 16383 and its zero 16384. One more letter pushes that zero to 16385,
    // outside the limit, and the variable is not found.
    QByteArray bloco = "F=" + QByteArray(letras, 'x');
    bloco.append('\0').append("Z=1").append('\0').append('\0');
    EXPECT_EQ(FuncProcurarVariavelBloco(bloco, QStringLiteral("z")), achado ? QStringLiteral("1") : QString())
        << letras;
  }
}

TEST(Pastas, AmbienteTomadoNoInicio) {
  // The variable may be missing where the tests run, and then there is nothing to compare.
  if (qEnvironmentVariableIsSet("PATH")) {
    EXPECT_EQ(FuncVariavelAmbiente(QStringLiteral("pAtH")), qEnvironmentVariable("PATH"));
  }
  // Set after the environment was captured, so the lookup must still answer with nothing.
  VariavelAmbiente depois("DRAVELT_DEPOIS_DO_INICIO", QByteArray("1"));
  EXPECT_EQ(FuncVariavelAmbiente(QStringLiteral("DRAVELT_DEPOIS_DO_INICIO")), QString());

  // The interpreter is read once; a later COMSPEC is not seen.
  const QString inicial = FuncVariavelAmbiente(QStringLiteral("COMSPEC"));
  // Has to be read before COMSPEC is changed below, as the later call is compared with this value.
  const QString interpretador = FuncComspec();
  EXPECT_EQ(interpretador, inicial.isEmpty() ? QStringLiteral("/bin/sh") : inicial);
  VariavelAmbiente comspec("COMSPEC", QByteArray("/outro/interpretador"));
  EXPECT_EQ(FuncComspec(), interpretador);
}

TEST(Pastas, ProgramaEInstalacao) {
  EXPECT_EQ(FuncNomePrograma(), QStringLiteral("TESTS_ENGINE"));
  EXPECT_EQ(FuncPastaPrograma(), QCoreApplication::applicationDirPath());

  QTemporaryDir raiz;
  ASSERT_TRUE(raiz.isValid());
  // The trailing slash must disappear from the result. Prog/Bin is never created: the installation
  // folder is simply its parent by name.
  DefinirPastaPrograma(raiz.path() + QStringLiteral("/Prog/Bin/"));
  const QString prog = raiz.path() + QStringLiteral("/Prog");
  EXPECT_EQ(FuncPastaPrograma(), prog + QStringLiteral("/Bin"));
  EXPECT_EQ(FuncPastaInstalacao(), prog);
  // The file name keeps its own letter case here, while FuncNomePrograma gives it in capitals.
  EXPECT_EQ(FuncArquivoProgramaSemExtensao(), prog + QStringLiteral("/Bin/tests_engine"));
  EXPECT_EQ(FuncPastaImpressoras(), prog + QStringLiteral("/Impressoras"));
  EXPECT_EQ(FuncPastaModelos(), prog + QStringLiteral("/Modelos"));
  EXPECT_EQ(FuncPastaPgm(), prog + QStringLiteral("/Pgm"));
  EXPECT_EQ(FuncPastaExemplos(), prog + QStringLiteral("/Exemplos"));
  EXPECT_EQ(FuncPastaFuncoes(), prog + QStringLiteral("/Funcoes"));
  EXPECT_EQ(FuncPastaEstruturasDados(), prog + QStringLiteral("/ESTRUTURAS DE DADOS"));
  // Moving the program folder does not alter the program's name.
  EXPECT_EQ(FuncNomePrograma(), QStringLiteral("TESTS_ENGINE"));

  // The project folder falls back to the examples when it does not exist.
  ASSERT_TRUE(QDir().mkpath(prog + QStringLiteral("/Cartoes")));
  struct Caso {
    QString arquivo;
    QString pasta;
  } casos[] = {
      {QString(), prog + QStringLiteral("/Exemplos")},
      {prog + QStringLiteral("/Cartoes/A.vqp"), prog + QStringLiteral("/Cartoes")},
      {prog + QStringLiteral("/Sumiu/A.vqp"), prog + QStringLiteral("/Exemplos")},
  };
  for (const Caso& c : casos) {
    // No A.vqp is ever written, so it is the folder's existence that counts: Cartoes was created
    // above and is used, Sumiu was not and yields Exemplos.
    InformacoesSistema.EditArqProjeto = c.arquivo;
    EXPECT_EQ(FuncPastaProjeto(), c.pasta) << c.arquivo.toStdString();
  }
  InformacoesSistema = TInformacoesSistema{};
  DefinirPastaPrograma(QString());
  EXPECT_EQ(FuncPastaPrograma(), QCoreApplication::applicationDirPath());
}

TEST(Pastas, PastasDoWindows) {
  const QString pessoal = QDir::homePath() + QStringLiteral("/.config");
  struct Caso {
    std::optional<QByteArray> xdg;
    QString pasta;
  } casos[] = {
      {QByteArray("/x/cfg/"), QStringLiteral("/x/cfg")},
      {QByteArray(""), pessoal},     // set but empty
      {QByteArray("cfg"), pessoal},  // relative: ignored, as the XDG rule says
      {std::nullopt, pessoal},
  };
  for (const Caso& c : casos) {
    // Lives for one row, so the value of one case does not reach the next; std::nullopt stands for
    // an unset variable, unlike the empty string.
    VariavelAmbiente xdg("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(FuncPastaWindows(), c.pasta);
    EXPECT_EQ(FuncPastaWindowsCommand(), c.pasta + QStringLiteral("/COMMAND"));
    EXPECT_EQ(FuncPastaConfiguracaoUsuario(), c.pasta + QStringLiteral("/dravelt"));
  }
  EXPECT_EQ(FuncPastaSystem(), QStringLiteral("/usr/share"));

  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  // The added slash must be gone from the answer.
  VariavelAmbiente tmpdir("TMPDIR", QFile::encodeName(temp.path() + QStringLiteral("/")));
  EXPECT_EQ(FuncPastaTemp(), temp.path());
}

// The program's version reads "2.0.27": versions are compared by their first
// six characters, and the product names carry the same version.
TEST(Pastas, Identidade) {
  const QString versao = FuncVersaoPrograma();
  // The fixed width of six characters is what makes comparing versions by that many characters
  // work; left(3) of "2.0.27" gives the "2.0" of the short product name.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\.\\d\\.\\d\\d$")).match(versao).hasMatch()) << versao.toStdString();
  EXPECT_EQ(FuncProdutoVersaoCurta(), "Dravelt " + versao.left(3));
  EXPECT_EQ(FuncProdutoVersao(), "Dravelt " + versao);
}

}  // namespace

// The wording depends on what is found at the path: a folder, a file, or nothing, which gives the
// question mark. The error text is put in capitals, accents included, while the path keeps its
// case.
TEST(AmbienteCorrompido, DizOQueRemover) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath("Funcoes/f01.ini");
  QDir().mkpath(dir.filePath("Funcoes"));
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // Collects the message boxes, in call order, for the checks below.
  RoteiroMensagens r;
  ProcAmbienteCorrompido(dir.filePath("Funcoes"), "faltam funções");
  ProcAmbienteCorrompido(arquivo, "x");
  ProcAmbienteCorrompido(dir.filePath("nada"), "y");
  ASSERT_EQ(r->caixas.size(), 3);
  EXPECT_EQ(r->caixas[0].titulo, "Erro");
  EXPECT_EQ(r->caixas[0].texto, "AMBIENTE DO PROGRAMA CORROMPIDO !\r\rANTES DE REINSTALAR REMOVA A PASTA:\r\r" +
                                    dir.filePath("Funcoes") + "\r\rERRO: FALTAM FUNÇÕES");
  EXPECT_TRUE(r->caixas[1].texto.contains("REMOVA O ARQUIVO:"));
  EXPECT_TRUE(r->caixas[2].texto.contains("REMOVA ?:"));
}
