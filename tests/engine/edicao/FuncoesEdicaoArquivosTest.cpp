/*
 * Tests the edit functions that read outside the value being edited: table lookup in an INI file
 * (13), search in sorted fixed-length records (30), image lookup (46), text file contents (62) and
 * the group-control list (68). The fixture points the global project path into a temporary folder,
 * against which relative file names are resolved. Tests write their files there, call the
 * functions through the dispatcher with F and compare text, because a missing file or malformed
 * input also comes back as text. Global flags switched on by a test are reset afterwards.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicaoArquivos.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/comum/LeiturasArquivo.h"
#include "engine/projeto/Projeto.h"
#include "support/TarefaTeste.h"
#include "engine/projeto/RenovacaoDados.h"

namespace {

QString F(int tipo, const QString& v, const QString& p1 = {}, const QString& p2 = {}, const QString& p3 = {},
          const QString& p4 = {}, const QString& p5 = {}, const QString& p6 = {}) {
  return FuncAplicarFuncaoEdicao(tipo, v, p1, p2, p3, p4, p5, p6, 0, 0, 0, 0, 0, 0);
}

class FuncoesArquivos : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcRegistrarFuncoesEdicaoArquivos();
    ASSERT_TRUE(dir.isValid());
    salvo = InformacoesSistema.EditArqProjeto;
    InformacoesSistema.EditArqProjeto = dir.filePath("p.vqp");
  }
  void TearDown() override {
    InformacoesSistema.EditArqProjeto = salvo;
    Projeto.CtlGrpExe = false;
    FlagRenovandoListas = false;
  }
  // The ASSERT leaves this helper and not the calling test. The file is closed on return, so the
  // data is written out before a function reads it.
  void Gravar(const QString& nome, const QByteArray& dados) {
    QDir(dir.path()).mkpath(QFileInfo(dir.filePath(nome)).path());
    QFile f(dir.filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
  }
  QTemporaryDir dir;
  QString salvo;
};

TEST_F(FuncoesArquivos, TabelaIniComparaInteirosTextosEIntervalos) {
  Gravar("tab.ini", "[S]\r\n10=dez\r\n20&29=vinte\r\n\"ab\"=texto\r\n=semnome\r\n");
  // In the hit template [|] becomes the value found, and in the miss text | becomes the value
  // searched: 25 falls in 20&29 and gives vinte in angle brackets, while 30 gives "nao 30". Both
  // ends of a range belong to it, and " 010 " is compared as the number 10.
  struct { const char* v; const char* esperado; } casos[] = {
      {"10", "<dez>"}, {" 010 ", "<dez>"}, {"25", "<vinte>"}, {"29", "<vinte>"},
      {"ab", "<texto>"}, {"30", "nao 30"}, {"x", "nao x"}, {"", "nao "}};
  for (const auto& c : casos)
    EXPECT_EQ(F(13, c.v, "tab.ini", "s", "<[|]>", "nao |"), QString::fromUtf8(c.esperado)) << c.v;
  EXPECT_EQ(F(13, "10", "falta.ini", "S", "<[|]>", "nao"), "nao");
  EXPECT_EQ(F(13, "10", "tab.ini", "S", "", "nao"), "");
}

// The first line that matches wins, whether it is an exact name or a range;
// each lookup is made cold (the file read for it) and again warm (the form
// kept from the first), with the same result.
TEST_F(FuncoesArquivos, TabelaIniPrimeiraLinhaQueCasaFrioOuGuardada) {
  Gravar("tab.ini",
         "[S]\r\n5=cinco\r\n\"A\"=texto a\r\n1&10=um a dez\r\n3=tres\r\n\"B\"&\"D\"=b a d\r\n\"C\"=c exato\r\n"
         "X=invalido\r\n&7=sem baixo\r\n20=vinte\r\n20=vinte de novo\r\n\"20\"=vinte texto\r\n-3=menos tres\r\n"
         "0&0=zero\r\n");
  struct {
    const char *v, *secao, *esperado;
  } casos[] = {
      {"5", "S", "<cinco>"},          {"+5", "s", "<cinco>"},      // before the range that also holds it
      {"3", "S", "<um a dez>"},       {" 010 ", "S", "<um a dez>"}, // the range comes before "3"
      {"7", "S", "<um a dez>"},       {"11", "S", "nao 11"},
      {"a", "S", "<texto a>"},        {"c", "S", "<b a d>"},       // text range before the exact "C"
      {"bb", "S", "<b a d>"},         {"e", "S", "nao e"},
      {"x", "S", "nao x"},            {"&7", "S", "nao &7"},       // names that never convert
      {"20", "S", "<vinte>"},         {"-3", "S", "<menos tres>"}, // first of the repeated names
      {"0", "S", "<zero>"},           {"", "S", "nao "},
      {"5", "outra", "nao 5"},
  };
  for (const auto& c : casos) {
    // Without this the first call of a pair could be answered from the form kept by the previous
    // case.
    ProcEsquecerLeiturasArquivo();
    EXPECT_EQ(F(13, c.v, "tab.ini", c.secao, "<[|]>", "nao |"), QString::fromUtf8(c.esperado)) << c.v << " frio";
    EXPECT_EQ(F(13, c.v, "tab.ini", c.secao, "<[|]>", "nao |"), QString::fromUtf8(c.esperado)) << c.v << " guardado";
  }
}

TEST_F(FuncoesArquivos, TabelaIniMudadaELidaDeNovo) {
  Gravar("tab.ini", "[S]\r\n1=um\r\n");
  EXPECT_EQ(F(13, "1", "tab.ini", "S", "[|]", "nao"), "um");
  Gravar("tab.ini", "[S]\r\n1=uno\r\n");  // another size
  EXPECT_EQ(F(13, "1", "tab.ini", "S", "[|]", "nao"), "uno");
  Gravar("tab.ini", "[S]\r\n1=one\r\n");  // the same size, another modification time
  // Two quick writes may share a timestamp, so the time is set explicitly. Moving it back a day
  // shows that a change of time counts even towards an older one. ReadWrite is used because
  // WriteOnly would empty the file.
  QFile f(dir.filePath("tab.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
  f.close();
  EXPECT_EQ(F(13, "1", "tab.ini", "S", "[|]", "nao"), "one");
  ASSERT_TRUE(QFile::remove(dir.filePath("tab.ini")));
  EXPECT_EQ(F(13, "1", "tab.ini", "S", "[|]", "nao"), "nao");
}

TEST_F(FuncoesArquivos, PsqbinPesquisaRegistrosOrdenados) {
  Gravar("b.txt", "AAA joao  \r\nBBB maria \r\nCCC pedro \r\n");
  // The key is 3 characters from position 1, compared without regard to case. [5+6] takes 6
  // characters from position 5 and drops the padding, while | repeats the value as given, hence
  // bbb and not BBB.
  EXPECT_EQ(F(30, "bbb", "b.txt", "1", "3", "|=[5+6]", "nao |"), "bbb=maria");
  EXPECT_EQ(F(30, "ccc", "b.txt", "1", "3", "[1+3][5+6]", "nao"), "CCCpedro");
  EXPECT_EQ(F(30, "aaa", "b.txt", "1", "3", "[1+3]", "nao"), "AAA");
  EXPECT_EQ(F(30, "zzz", "b.txt", "1", "3", "x", "nao [|]|"), "nao zzz");
  EXPECT_EQ(F(30, "a", "falta.txt", "1", "3", "x", "y"),
            QStringLiteral("PSQBIN : ARQUIVO AUSENTE : ") + dir.filePath("falta.txt").toUpper());
  // The first line sets the record length, 3 characters plus 2 for the break; the file has 5 + 4 =
  // 9 bytes, so 4 are left over.
  Gravar("r.txt", "AAA\r\nBB\r\n");
  EXPECT_EQ(F(30, "a", "r.txt", "1", "3", "x", "y"), QStringLiteral("PSQBIN : NÃO BLOCADO : 9 / 5 = RESTO 4"));
  Gravar("v.txt", "\r\n\r\n");
  EXPECT_EQ(F(30, "a", "v.txt", "1", "3", "x", "y"), "PSQBIN : LINHA VAZIA");
  Gravar("q.txt", "AAAA\nBBBB\n");
  EXPECT_TRUE(F(30, "a", "q.txt", "1", "3", "x", "y").startsWith("PSQBIN : QUEBRA LINHA"));
}

TEST_F(FuncoesArquivos, ArquivoImagemDevolveOPrimeiroCandidatoExistente) {
  Gravar("foto2.jpg", "x");
  // Value 1 makes the candidates foto1, x1y and foto2; the last one has a file, and it is returned
  // without the extension, as the list wrote it.
  EXPECT_EQ(F(46, "1", "foto|,x[|]y,foto2"), "foto2");
  EXPECT_EQ(F(46, "foto2"), "foto2");
  EXPECT_EQ(F(46, "nada", "a|"), "nada");
  FlagRenovandoListas = true;
  // foto2 exists, yet while the lists are being renewed the value comes back unchanged.
  EXPECT_EQ(F(46, "2", "foto|"), "2");
}

// A name with a folder in it is looked up where it says, whichever
// separator it uses; names no file can have are never looked up.
TEST_F(FuncoesArquivos, ArquivoImagemPorCaminho) {
  Gravar("Fotos/ana.jpg", "x");
  const QString barra = dir.path() + "/fotos/";
  QString invertida = barra;
  invertida.replace('/', '\\');
  // The folder on disk is Fotos, so these rows also need a match that ignores case; the result
  // keeps the spelling of the candidate. A * or ? is not a wildcard: ana* would otherwise find
  // ana.jpg.
  struct {
    QString valor, alternativas, esperado;
  } const casos[] = {
      {"ana", barra + "|", barra + "ana"},
      {"ana", invertida + "|", invertida + "ana"},
      {"ana", barra.toUpper() + "|.JPG", barra.toUpper() + "ana.JPG"},
      {"ana", "nada/|," + barra + "[|]", barra + "ana"},
      {"ana", barra + "|*", "ana"},
      {"ana", barra + "|?", "ana"},
      {"bia", barra + "|", "bia"},
  };
  for (const auto& c : casos) EXPECT_EQ(F(46, c.valor, c.alternativas), c.esperado) << c.alternativas.toStdString();
}

TEST_F(FuncoesArquivos, ArquivoTextoLeOTextoSemQuebrasFinais) {
  Gravar("Textos/ab.txt", "linha 1\r\nlinha 2\r\n\r\n");
  EXPECT_EQ(F(62, "AB", "textos"), "linha 1\r\nlinha 2");
  EXPECT_EQ(F(62, "cd", "textos"), "cd");
  EXPECT_EQ(F(62, "ab", ""), "ab");
}

TEST_F(FuncoesArquivos, ArquivoTextoRecusaNomesQueSaemDaPasta) {
  // This file lies one level above t, so a name that got out of the folder would show its text.
  Gravar("segredo.txt", "secreto");
  Gravar("t/x.txt", "ok");
  const char* valores[] = {"../segredo", "..\\segredo", "/etc/passwd", "\\segredo", "a/../../segredo", "C:segredo"};
  for (const char* v : valores) {
    const QString r = F(62, v, "t");
    EXPECT_TRUE(r.startsWith("$FE?")) << v << " -> " << r.toStdString();
    EXPECT_FALSE(r.contains("secreto"));
  }
  EXPECT_TRUE(F(62, "x", "../t").startsWith("$FE?"));
  EXPECT_EQ(F(62, "x", "t"), "ok");
}

TEST_F(FuncoesArquivos, ControleGrupoPelaLista) {
  EXPECT_EQ(F(68, "A", "*"), "CTLGRP : EXECUTAR DESLIGADO");
  const QString salvoNome = Projeto.Campos[2].Nome;
  Projeto.Campos[2].Nome = QStringLiteral("Nome");
  // The part before = is the group key, and the rest is split at semicolons, with Campos[2]
  // reading the second part. Group B has two lines, so index 1 picks z and index 2 is past the end
  // and gives empty text. C has a single part, which makes the field missing rather than empty.
  const QStringList l{"A=1;x", "B=2;y", "B=3;z", "C=4"};
  EXPECT_EQ(FuncControleGrupo("b", "*", 0, l), "2");
  EXPECT_EQ(FuncControleGrupo("b", "*", 1, l), "1");
  EXPECT_EQ(FuncControleGrupo("b", "nome", 1, l), "z");
  EXPECT_EQ(FuncControleGrupo("b", "nome", 2, l), "");
  EXPECT_EQ(FuncControleGrupo("c", "nome", 0, l), "CTLGRP : CAMPO AUSENTE (NOME)");
  EXPECT_EQ(FuncControleGrupo("b", "outro", 0, l), "CTLGRP : CAMPO AUSENTE (OUTRO)");
  EXPECT_EQ(FuncControleGrupo("z", "nome", 0, l), "");
  EXPECT_EQ(FuncControleGrupo("b", "", 0, l), "CTLGRP : CAMPO AUSENTE (INDEFINIDO)");
  Projeto.Campos[2].Nome = salvoNome;
}

// The function searches the group-control list held in memory by the last
// rebuild of the record lists, not a file.
TEST_F(FuncoesArquivos, ControleGrupoLeAListaEmMemoria) {
  const QString salvoNome = Projeto.Campos[2].Nome;
  Projeto.Campos[2].Nome = QStringLiteral("Nome");
  Projeto.CtlGrpExe = true;
  ListaControleGrupo = {"A=1;x", "B=2;y", "B=3;z"};
  EXPECT_EQ(F(68, "b", "*"), "2");
  EXPECT_EQ(F(68, "b", "nome", "1"), "z");
  ListaControleGrupo.clear();
  // With * the answer is a count, so an empty list gives 0 and not empty text.
  EXPECT_EQ(F(68, "b", "*"), "0");
  Projeto.Campos[2].Nome = salvoNome;
}

TEST_F(FuncoesArquivos, ValoresEParametrosEstranhosDaoUmTexto) {
  Gravar("b.txt", "AAA\r\n");
  Gravar("tab.ini", "[S]\r\n1=um\r\n");
  // Needed for function 68, which otherwise answers with its switched-off text before looking at
  // the list.
  Projeto.CtlGrpExe = true;
  // Every file of the folder with its contents.
  auto conteudo = [&] {
    QMap<QString, QByteArray> arquivos;
    for (const QString& nome : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
      QFile f(dir.filePath(nome));
      arquivos[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return arquivos;
  };
  const QMap<QString, QByteArray> antes = conteudo();
  const QString longo(100000, QLatin1Char('9'));
  const QString estranhos[] = {QString(), longo, "-5", "99999999999999999999", "[", "|", "\"", "&", "a,b,,"};
  // These functions only read: a call gives the same text when repeated and
  // leaves every file as it was, whatever it is given.
  for (int tipo : {13, 30, 46, 62, 68})
    for (const QString& v : estranhos)
      for (const QString& p : estranhos) {
        // std::function gives the three lambdas one type, as the braced list requires. The second
        // adds a start of 0 and a length beyond 32 bits to the odd values.
        const auto chamadas = {
            std::function<QString()>([&] { return F(tipo, v, "tab.ini", p, p, p, p, p); }),
            std::function<QString()>([&] { return F(tipo, v, "b.txt", p, p, "[0+99999999999]", p, p); }),
            std::function<QString()>([&] { return F(tipo, v, p, p, p, p, p, p); }),
        };
        for (const auto& chamar : chamadas) {
          const QString primeira = chamar();
          EXPECT_EQ(chamar(), primeira) << "função " << tipo << " valor " << v.left(20).toStdString() << " parâmetro "
                                        << p.left(20).toStdString();
        }
      }
  // Names are compared along with contents, so a file created or deleted in the folder would show
  // as well.
  EXPECT_EQ(conteudo(), antes);
}

}  // namespace
