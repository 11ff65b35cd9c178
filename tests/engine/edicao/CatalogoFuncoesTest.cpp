/*
 * Exercises the catalogue of edit functions, a folder of INI files that ties numeric codes to
 * names, and the dispatcher that runs a handler by code. Loading a folder replaces a global
 * catalogue read by the name and code lookups, so the fixture loads the shipped folder again after
 * a test. Handlers live in a second global table, where tests put small lambdas. The dispatch
 * tests build function records by hand and compare the resulting text, failures included, since
 * these come back as "$FE?" strings.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

const QString kPastaReal = QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Funcoes");

// A writable copy of the shipped catalogue, to be damaged by a test.
class CopiaCatalogo {
 public:
  CopiaCatalogo() {
    const QDir origem(kPastaReal);
    for (const QString& nome : origem.entryList({QStringLiteral("*.INI")}, QDir::Files))
      QFile::copy(origem.filePath(nome), dir_.filePath(nome));
  }
  QString Pasta() const { return dir_.path(); }
  QString Arquivo(const QString& nome) const { return dir_.filePath(nome); }

 private:
  QTemporaryDir dir_;
};

// Loads the shipped catalogue back so later tests see the real names.
class CatalogoFuncoesTest : public ::testing::Test {
 protected:
  // Runs even after an ASSERT has left the test body early; the recorder is created before the
  // load so that it is in place if a message box comes up.
  void TearDown() override {
    RoteiroMensagens silencio;
    FuncCarregarCatalogoFuncoes(kPastaReal);
  }
};

TEST_F(CatalogoFuncoesTest, CatalogoInstaladoTemCadaCodigoUmaVez) {
  RoteiroMensagens mensagens;
  ASSERT_TRUE(FuncCarregarCatalogoFuncoes(kPastaReal));
  EXPECT_TRUE(mensagens->caixas.isEmpty());
  ASSERT_EQ(CatalogoFuncoes.FuncoesPorIdx.size(), MaxTiposFuncao);
  ASSERT_EQ(CatalogoFuncoes.FuncoesPorNom.size(), MaxTiposFuncao);
  for (int tipo = 1; tipo <= MaxTiposFuncao; ++tipo) {
    EXPECT_TRUE(CatalogoFuncoes.FuncoesPorIdx[tipo - 1].startsWith(FuncIndiceFuncaoEdicao(tipo) + '='));
    const QString nome = FuncNomeFuncaoEdicao(tipo);
    ASSERT_FALSE(nome.isEmpty()) << tipo;
    // The way back from name to code would fail for one of two codes that shared a name.
    EXPECT_EQ(FuncTipoFuncaoEdicao(nome), tipo) << nome.toStdString();
  }
  // The names the program's own messages use.
  EXPECT_EQ(FuncNomeFuncaoEdicao(30), "PSQBIN");
  EXPECT_EQ(FuncNomeFuncaoEdicao(45), "FMTDAT");
  EXPECT_EQ(FuncNomeFuncaoEdicao(56), "OSRCVT");
  EXPECT_EQ(FuncNomeFuncaoEdicao(68), "CTLGRP");
  EXPECT_EQ(FuncNomeFuncaoEdicao(71), "OSRPGM");
  EXPECT_EQ(FuncParametroFinal(45), 6);
  EXPECT_EQ(FuncParametroFinal(7), 0);
  EXPECT_EQ(FuncNomeFuncaoEdicao(0), "");
  EXPECT_EQ(FuncTipoFuncaoEdicao(QStringLiteral("NAOEXISTE")), 0);
}

TEST_F(CatalogoFuncoesTest, ArquivoDeOutraVersaoNaoConta) {
  ASSERT_TRUE(FuncCarregarCatalogoFuncoes(kPastaReal));
  CopiaCatalogo copia;
  ASSERT_TRUE(GravarArquivo(copia.Arquivo("TAMANH.INI"), "[Geral]\r\nVersao=2.0.26\r\nTipoFuncao=70\r\n"));
  RoteiroMensagens mensagens;
  EXPECT_EQ(FuncTipoFuncaoEdicao(QStringLiteral("TAMANH")), 70);  // still the real folder
  // The load fails yet still replaces the catalogue in memory, which is why TAMANH no longer
  // resolves afterwards.
  EXPECT_FALSE(FuncCarregarCatalogoFuncoes(copia.Pasta()));
  EXPECT_EQ(FuncTipoFuncaoEdicao(QStringLiteral("TAMANH")), 0);
  ASSERT_EQ(mensagens->caixas.size(), 1);
  // The first number is how many files were accepted, 71 less this one, and 070 is the missing
  // code; that both are 70 here is a coincidence.
  EXPECT_TRUE(mensagens->caixas[0].texto.contains("ERRO: 70 - FALTA 070")) << mensagens->caixas[0].texto.toStdString();
}

// Counting files would accept a duplicated code that hides a missing one.
TEST_F(CatalogoFuncoesTest, CodigoAusenteOuRepetidoImpedeInicio) {
  struct Caso {
    const char* nome;
    bool remover;       // remove TAMANH.INI (70)
    bool duplicar;      // add a second file with code 7
    const char* erro;
  };
  // With 71 shipped files, removing one leaves 70 and adding one makes 72. Doing both gives 71
  // again, the count of a full catalogue, so just the listed codes reveal the damage.
  const Caso casos[] = {
      {"ausente", true, false, "ERRO: 70 - FALTA 070"},
      {"repetido", false, true, "ERRO: 72 - REPETIDA 007"},
      {"trocado", true, true, "ERRO: 71 - FALTA 070 - REPETIDA 007"},
  };
  for (const Caso& c : casos) {
    CopiaCatalogo copia;
    if (c.remover) {
      ASSERT_TRUE(QFile::remove(copia.Arquivo("TAMANH.INI")));
    }
    if (c.duplicar) {
      // The copy has a new file name but the same code inside, so the repetition is detected from
      // the content.
      ASSERT_TRUE(QFile::copy(copia.Arquivo("MINUSC.INI"), copia.Arquivo("OUTRA.INI")));
    }
    RoteiroMensagens mensagens;
    EXPECT_FALSE(FuncCarregarCatalogoFuncoes(copia.Pasta())) << c.nome;
    ASSERT_EQ(mensagens->caixas.size(), 1) << c.nome;
    const QString texto = mensagens->caixas[0].texto;
    EXPECT_TRUE(texto.startsWith("AMBIENTE DO PROGRAMA CORROMPIDO !\r\rANTES DE REINSTALAR REMOVA A PASTA:\r\r"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QDir(copia.Pasta()).path())) << c.nome;
    EXPECT_TRUE(texto.endsWith(c.erro)) << texto.toStdString();
  }
}

// The shipped files are the generator's output: Windows-1252, CRLF, nothing
// edited by hand that the next generation would lose.
TEST(CatalogoFuncoesArquivos, IguaisAoGerador) {
  QTemporaryDir destino;
  const int rc = QProcess::execute(QStringLiteral(DRAVELT_PYTHON_EXE),
                                   {CaminhoFixture(QStringLiteral("catalogo/gerar_funcoes.py")), destino.path()});
  ASSERT_EQ(rc, 0);
  const QDir gerados(destino.path());
  const QStringList nomes = gerados.entryList({QStringLiteral("*.INI")}, QDir::Files);
  ASSERT_EQ(nomes.size(), MaxTiposFuncao);
  for (const QString& nome : nomes) {
    const QByteArray dados = LerArquivo(gerados.filePath(nome));
    EXPECT_EQ(LerArquivo(kPastaReal + '/' + nome), dados) << nome.toStdString();
    // Equal counts mean that every line feed has a carriage return before it.
    EXPECT_EQ(dados.count("\r\n"), dados.count('\n')) << nome.toStdString();
  }
  // In Windows-1252 ê is the single byte EA; a file saved as UTF-8 would hold C3 AA and fail here.
  EXPECT_TRUE(LerArquivo(kPastaReal + QStringLiteral("/TROCAR.INI")).contains("Titulo=Ocorr\xEAncias\r\n"));
}

// Registers handlers for one test and removes them afterwards.
class Manipuladores {
 public:
  // An empty handler clears the entry. What was registered before is not put back, so a test that
  // needs the real handlers must register them itself.
  ~Manipuladores() {
    for (int tipo : tipos_) ProcRegistrarFuncaoEdicao(tipo, {});
  }
  void Registrar(int tipo, TManipuladorFuncao f) {
    ProcRegistrarFuncaoEdicao(tipo, std::move(f));
    tipos_.append(tipo);
  }

 private:
  QList<int> tipos_;
};

TFuncaoEdicao Funcao(int tipo, const QString& p1 = {}, qint32 i2 = 0) {
  TFuncaoEdicao f;
  f.TipoFuncao = static_cast<quint8>(tipo);
  f.Parametros[1].Texto = p1;
  f.Parametros[2].Index = i2;
  return f;
}

TEST_F(CatalogoFuncoesTest, CodigoDesconhecidoOuFalhaDaoMarcaDeErro) {
  ASSERT_TRUE(FuncCarregarCatalogoFuncoes(kPastaReal));
  Manipuladores m;
  // The return type is spelled out because a body that merely throws would be deduced as void.
  m.Registrar(7, [](const TChamadaFuncao&) -> QString { throw ErroFuncaoEdicao(QStringLiteral("índice fora")); });
  m.Registrar(9, [](const TChamadaFuncao&) -> QString { throw std::out_of_range("range"); });
  EXPECT_EQ(FuncAplicarFuncaoEdicao(Funcao(0), "x"), QStringLiteral("$FE? : ERRO FUNÇÃO DE EDIÇÃO (0)"));
  EXPECT_EQ(FuncAplicarFuncaoEdicao(Funcao(72), "x"), QStringLiteral("$FE? : ERRO FUNÇÃO DE EDIÇÃO (72)"));
  ProcRegistrarFuncaoEdicao(70, {});  // no handler: unknown as well
  EXPECT_EQ(FuncAplicarFuncaoEdicao(Funcao(70), "x"), QStringLiteral("$FE? : ERRO FUNÇÃO DE EDIÇÃO (70)"));
  // Once a handler exists, the error carries the catalogue name instead of the code, and the
  // exception text is put in capitals, accents included.
  EXPECT_EQ(FuncAplicarFuncaoEdicao(Funcao(7), "x"), QStringLiteral("$FE? : ERRO MINUSC : ÍNDICE FORA"));
  EXPECT_EQ(FuncAplicarFuncaoEdicao(Funcao(9), "x"), QStringLiteral("$FE? : ERRO DIGITO : RANGE"));
}

TEST_F(CatalogoFuncoesTest, CadeiaAplicaFuncoesEmOrdemComParametrosExpandidos) {
  Manipuladores m;
  // 25: appends P1; 26: repeats the value N1 times and adds I2.
  m.Registrar(25, [](const TChamadaFuncao& c) { return c.V + c.P[1]; });
  m.Registrar(26, [](const TChamadaFuncao& c) { return c.V.repeated(int(c.N[1])) + QString::number(c.I[2]); });
  ProcZerarProjeto();
  Projeto.CampoFinal = 1;
  Projeto.Campos[1].Nome = QStringLiteral("Nome");
  Projeto.Campos[1].ValorOriginal = QStringLiteral("cru");
  Projeto.Campos[1].ValorEditado = QStringLiteral("editado");

  TEdicaoConteudo edicao;
  edicao.FuncaoFinal = 3;
  edicao.Funcoes[1] = Funcao(25, QStringLiteral("-<NOME>"));
  // The first step gives a-cru, since the reference to NOME matches the field Nome and takes its
  // raw value, not the edited one. Here " 2 " is read as the number 2, so the text doubles to
  // a-crua-cru and the index 5 is appended; the third step adds the exclamation mark.
  edicao.Funcoes[2] = Funcao(26, QStringLiteral(" 2 "), 5);
  edicao.Funcoes[3] = Funcao(25, QStringLiteral("!"));
  edicao.Funcoes[4] = Funcao(25, QStringLiteral("nunca"));  // beyond FuncaoFinal
  EXPECT_EQ(FuncAplicarFuncoesEdicao(edicao, "a"), "a-crua-cru5!");
  ProcZerarProjeto();
}

}  // namespace
