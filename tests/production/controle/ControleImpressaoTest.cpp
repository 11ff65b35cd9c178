// Print control over a project with a text data file: the record keys, the
// file the print run's marks leave (header, CRLF, sorted, no two equal), the
// records "Selecionar Não Impressos" takes, cancelled pages, files that did
// not load or could not be written, the dated and legacy files, the journal
// of the jobs delivered, and several instances printing the same project at
// once.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/AberturaProjeto.h"
#include "platform/ArquivoInteiro.h"
#include "platform/IdentidadeProcesso.h"
#include "production/controle/ArquivoControleImpressao.h"
#include "production/controle/AtualizacoesPendentes.h"
#include "production/controle/ControleImpressao.h"
#include "production/controle/DiarioControle.h"
#include "production/controle/GravacaoControle.h"
#include "production/controle/MenuControleImpressao.h"
#include "production/controle/ProjetoControle.h"
#include "production/controle/SelecaoImpressao.h"
#include "production/controle/MarcasTrabalho.h"
#include "production/dados/ApoioDados.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/ListasRegistros.h"
#include "support/TestSupport.h"

namespace {

// MATRICULA;NOME. Ana and Caio share the key 123; Davi has none; Eva's and
// Fabio's keys differ only in case.
const QStringList Cadastro{" 00123 ;Ana", "José  Silva;Bia", "00123;Caio", " ;Davi",
                           "abc;Eva",     "ABC;Fabio",       "Zé-9;Hugo"};
enum { Ana, Bia, Caio, Davi, Eva, Fabio, Hugo };

class ControleImpressaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcInstalarProducaoTeste();
    pasta = dir.path();
    ProcGravarDadosControle(pasta, Cadastro);
  }
  void TearDown() override {
    DefinirDialogoDadosVisivel({});
    ProcLimparProjeto();
    ListaNavegacao = {};
    IndiceAtual.Limpar();
  }
  void Abrir() { ProcAbrirProjetoControle(pasta); }
  QString Entrada(int registro) const { return ListaNavegacao.Entradas.value(registro); }
  void Imprimir(std::initializer_list<int> registros) {
    for (int r : registros) ProcImprimirEntrada(Entrada(r));
  }
  QByteArray Arquivo() const { return LerArquivo(FuncArquivoControleTeste(pasta)); }
  // Reads the project again, as a later run does.
  void Reabrir() {
    ProcLimparProjeto();
    Abrir();
  }

  RoteiroMensagens roteiro;
  QTemporaryDir dir;
  QString pasta;
};

}  // namespace

TEST(ChaveControle, EdicaoDoValor) {
  ProcInstalarProducaoTeste();
  struct {
    const char* valor;
    const char* chave;
  } casos[] = {
      {"  00123 ", "123"},               // blanks, then leading zeros
      {"José  Silva", "Jose Silva"},     // accents out, inner blanks made one
      {" 0 12", "12"},                   // zeros, then the blank they left
      {"A-B.C/7", "ABC7"},               // only letters, digits and blanks
      {"000", ""},                       // nothing left: no key
      {"  ", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncChaveControle(QString::fromUtf8(c.valor)), QString::fromUtf8(c.chave)) << c.valor;
}

TEST_F(ControleImpressaoTest, MarcasDaImpressaoESelecaoDosNaoImpressos) {
  Abrir();
  const QString arquivo = FuncArquivoControleTeste(pasta);
  ASSERT_EQ(roteiro.Textos(), QStringList{QStringLiteral("CONTROLE DE IMPRESSÃO -> CRIADO VAZIO !\r\r") + arquivo});
  EXPECT_EQ(QFileInfo(arquivo).size(), 0);
  ASSERT_EQ(ListaNavegacao.Entradas.size(), Cadastro.size());

  // Caio's key is Ana's, and Eva's is found in Fabio's capitals: marked once.
  Imprimir({Ana, Bia, Caio, Eva});
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\n123\r\nabc\r\nJose Silva\r\n"));

  // A later run reads the file back; the search ignores case, a record
  // without a key is neither printed nor not printed.
  Reabrir();
  TEntradasNavegacao disponiveis = ListaNavegacao.Entradas, selecionados;
  roteiro->caixas.clear();
  EXPECT_EQ(FuncSelecionarNaoImpressos(disponiveis, selecionados, MaxNaoImpressos), 1);
  EXPECT_EQ(selecionados, QStringList{Entrada(Hugo)});
  EXPECT_EQ(disponiveis, (QStringList{Entrada(Ana), Entrada(Bia), Entrada(Caio), Entrada(Davi), Entrada(Eva), Entrada(Fabio)}));
  EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("1 NÃO IMPRESSOS SELECIONADOS !")});
  ProcRenovarDados(Entrada(Davi), false);
  EXPECT_FALSE(FuncRegistroImpresso());
  EXPECT_FALSE(FuncRegistroNaoImpresso());

  // Once the rest is selected, nothing is left to take.
  roteiro->caixas.clear();
  EXPECT_EQ(FuncSelecionarNaoImpressos(disponiveis, selecionados, MaxNaoImpressos), 0);
  EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("TODOS JÁ IMPRESSOS OU SELECIONADOS !")});
}

TEST_F(ControleImpressaoTest, GravarOrdenaTiraRepetidasEOCabecalho) {
  // A file as another program left it: unsorted, a key twice, two keys that
  // differ only in case, and a key equal to the control field's name.
  GravarArquivo(FuncArquivoControleTeste(pasta), "matricula\nzz\r\n123\r\nABC\r\nzz\r\nabc\r\nMatricula\r\n");
  Abrir();
  Imprimir({Hugo});
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\n123\r\nABC\r\nabc\r\nZe9\r\nzz\r\n"));
}

TEST_F(ControleImpressaoTest, MenuMarcaDesmarcaEExclui) {
  Abrir();
  ProcMarcarTodosControleImpressao();
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\n123\r\nabc\r\nJose Silva\r\nZe9\r\n"));
  ProcRenovarDados(Entrada(Bia), false);
  ProcDesmarcarAtualControleImpressao();
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\n123\r\nabc\r\nZe9\r\n"));
  // The data state was reset: the next renewal reads the list again.
  EXPECT_TRUE(EstadoDados.FlagReconstruirListas);
  ProcRenovarDados(Entrada(Hugo), false);
  ProcMarcarAtualControleImpressao();
  ProcDesmarcarTodosControleImpressao();
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\n"));
  ProcExcluirArquivoControleImpressao();
  EXPECT_FALSE(QFile::exists(FuncArquivoControleTeste(pasta)));
  ProcRenovarDados(QString(), false);
  EXPECT_EQ(QFileInfo(FuncArquivoControleTeste(pasta)).size(), 0);  // created again, empty
}

TEST(QuantidadeNaoImpressos, Respostas) {
  RoteiroMensagens roteiro;
  EXPECT_EQ(FuncQuantidadeNaoImpressos(""), MaxNaoImpressos);
  EXPECT_EQ(FuncQuantidadeNaoImpressos(" 1 2 "), 12);
  EXPECT_EQ(FuncQuantidadeNaoImpressos("999999"), 999999);
  for (const char* errada : {"0", "1000000", "dez", "-3"}) EXPECT_FALSE(FuncQuantidadeNaoImpressos(errada)) << errada;
  ASSERT_EQ(roteiro->caixas.size(), 4);
  EXPECT_EQ(roteiro->caixas[2].texto, "INFORME QUANTIDADE DE 1 A 999999 ! (DEZ)");
}

TEST_F(ControleImpressaoTest, PaginaCanceladaNaoContaComoImpressa) {
  Abrir();
  Imprimir({Ana});
  // Bia drawn on the next page, which the operator then cancels.
  ProcRenovarDados(Entrada(Bia), false);
  TMarcasTrabalho marcas;
  marcas.AnotarRegistroImpresso(false);
  EXPECT_EQ(marcas.DocumentosPendentes(), 1);
  marcas.DescartarTrabalho();
  EXPECT_EQ(marcas.DocumentosPendentes(), 0);
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\n123\r\n"));
  ProcRenovarDados(Entrada(Bia), false);
  EXPECT_TRUE(FuncRegistroNaoImpresso());
}

TEST_F(ControleImpressaoTest, ArquivoQueNaoCarregouNuncaESobrescrito) {
  const QString arquivo = FuncArquivoControleTeste(pasta);
  ASSERT_TRUE(QDir().mkdir(arquivo));  // cannot be read as a file
  Abrir();
  ASSERT_EQ(roteiro.Textos().size(), 1);
  EXPECT_TRUE(roteiro.Textos()[0].startsWith(QStringLiteral("CONTROLE DE IMPRESSÃO -> FALHOU ABRIR !\r\r") + arquivo))
      << roteiro.Textos()[0].toStdString();

  // Still unreadable when the page is done: nothing is written, and the
  // mark waits.
  Imprimir({Ana});
  ASSERT_EQ(roteiro.Textos().size(), 2);
  EXPECT_TRUE(roteiro.Textos()[1].startsWith(QStringLiteral("CONTROLE DE IMPRESSÃO -> FALHOU GRAVAR !")));
  EXPECT_TRUE(QFileInfo(arquivo).isDir());

  // Another instance's whole file is there now: the next save keeps all of
  // it and adds both of this instance's marks.
  ASSERT_TRUE(QDir().rmdir(arquivo));
  GravarArquivo(arquivo, "MATRICULA\r\nX1\r\nX2\r\n");
  Imprimir({Bia});
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\n123\r\nJose Silva\r\nX1\r\nX2\r\n"));
}

TEST_F(ControleImpressaoTest, DiscoCheioDeixaOArquivoComoEstava) {
  const QString arquivo = FuncArquivoControleTeste(pasta);
  const QString diario = FuncCaminhoDiarioControle(arquivo);
  GravarArquivo(arquivo, "MATRICULA\r\nX1\r\n");
  Abrir();
  {
    // No room even for the journal's block: the mark cannot be kept, which
    // is said, and waits.
    LimiteDeTamanho limite(2);
    ASSERT_TRUE(limite.ok());
    Imprimir({Ana});
  }
  ASSERT_EQ(roteiro.Textos().size(), 1);
  EXPECT_TRUE(roteiro.Textos()[0].startsWith(QStringLiteral("CONTROLE DE IMPRESSÃO -> FALHOU GRAVAR !")));
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\nX1\r\n"));
  EXPECT_EQ(LerArquivo(diario), QByteArray());
  {
    // Room for the block (both marks) but not for the merged file: the
    // marks are kept in the journal, the readers see them, and nothing is
    // said; the file stays as it was.
    LimiteDeTamanho limite(20);
    ASSERT_TRUE(limite.ok());
    Imprimir({Bia});
  }
  EXPECT_EQ(roteiro.Textos().size(), 1);
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\nX1\r\n"));
  EXPECT_EQ(LerArquivo(diario), QByteArray("123\nJose Silva\n\n"));
  QStringList linhas;
  QString erro;
  ASSERT_TRUE(FuncLerArquivoControle(arquivo, linhas, erro)) << erro.toStdString();
  EXPECT_EQ(linhas, (QStringList{"MATRICULA", "X1", "123", "Jose Silva"}));
  EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden).filter(".controle-impressao"), QStringList{});
  // With room again, the next run's end merges it all.
  Imprimir({Hugo});
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\n123\r\nJose Silva\r\nX1\r\nZe9\r\n"));
  EXPECT_FALSE(QFile::exists(diario));
}

TEST_F(ControleImpressaoTest, DesmarcarTiraSoOQueEstaInstanciaDesmarcou) {
  Abrir();
  Imprimir({Ana, Bia});
  // Another instance marked X9 meanwhile.
  GravarArquivo(FuncArquivoControleTeste(pasta), "MATRICULA\r\n123\r\nJose Silva\r\nX9\r\n");
  ProcRenovarDados(Entrada(Caio), false);  // Ana's key
  ProcDesmarcarRegistroImpresso();
  ProcGravarControleImpressao();
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\nJose Silva\r\nX9\r\n"));
  // A key marked and unmarked before any save never reaches the file.
  ProcRenovarDados(Entrada(Hugo), false);
  ProcMarcarRegistroImpresso();
  ProcDesmarcarRegistroImpresso();
  ProcGravarControleImpressao();
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\nJose Silva\r\nX9\r\n"));
}

// The merge takes the lines it read at the load only from the very same
// file: one rewritten in place, at the same size and with its time put
// back, is read again.
TEST_F(ControleImpressaoTest, ArquivoReescritoNoLugarELidoDeNovoAoJuntar) {
  const QString arquivo = FuncArquivoControleTeste(pasta);
  GravarArquivo(arquivo, "MATRICULA\r\nQQQ1\r\n");
  Abrir();
  struct stat antes {};
  ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &antes), 0);
  {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write("MATRICULA\r\nRRR2\r\n");
  }
  const struct timespec tempos[2] = {antes.st_atim, antes.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(arquivo).constData(), tempos, 0), 0);
  ProcRenovarDados(Entrada(Hugo), false);
  ProcMarcarRegistroImpresso();
  ProcGravarControleImpressao();
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\nRRR2\r\nZe9\r\n"));
}

TEST_F(ControleImpressaoTest, DiarioDosTrabalhosEntreguesLidoPorTodosEJuntadoNaAbertura) {
  Abrir();
  const QString arquivo = FuncArquivoControleTeste(pasta);
  const QString diario = FuncCaminhoDiarioControle(arquivo);
  // Jobs of a run that has not ended: their marks are journaled, the file
  // is not rewritten for them.
  ProcImprimirPagina(Entrada(Ana));
  ProcImprimirPagina(Entrada(Bia));
  EXPECT_EQ(Arquivo(), QByteArray());
  EXPECT_EQ(LerArquivo(diario), QByteArray("123\n\nJose Silva\n\n"));
  // A run killed while it wrote its next block left part of it.
  {
    QFile f(diario);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("abc\nZe");
  }
  // What another instance reads: the file and the journal's whole blocks.
  QStringList linhas;
  QString erro;
  ASSERT_TRUE(FuncLerArquivoControle(arquivo, linhas, erro)) << erro.toStdString();
  EXPECT_EQ(linhas, (QStringList{"123", "Jose Silva"}));
  // The next block takes the place of the part.
  ProcImprimirPagina(Entrada(Hugo));
  EXPECT_EQ(LerArquivo(diario), QByteArray("123\n\nJose Silva\n\nZe9\n\n"));

  // The run died before its end: the next opening merges the journal.
  Reabrir();
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\n123\r\nJose Silva\r\nZe9\r\n"));
  EXPECT_FALSE(QFile::exists(diario));
  ProcRenovarDados(Entrada(Caio), false);
  EXPECT_TRUE(FuncRegistroImpresso());

  // Deleting the file takes its journal along: no mark comes back.
  ProcImprimirPagina(Entrada(Eva));
  ASSERT_TRUE(QFile::exists(diario));
  ProcExcluirArquivoControleImpressao();
  EXPECT_FALSE(QFile::exists(diario));
  ProcRenovarDados(Entrada(Eva), false);
  EXPECT_TRUE(FuncRegistroNaoImpresso());
}

// The merge of a save: the file's keys, the journal's as other instances
// left them (a job's keys are there twice, one key in another case than
// the file's), this instance's marks and unmarks. Each key goes in once, a
// key the file holds in another case not again, and the key unmarked here
// leaves the file and the journal both.
TEST_F(ControleImpressaoTest, JuntarTomaCadaChaveUmaVezSemADesmarcada) {
  const QString arquivo = FuncArquivoControleTeste(pasta);
  GravarArquivo(arquivo, "MATRICULA\r\n123\r\nQ7\r\n");
  Abrir();
  GravarArquivo(FuncCaminhoDiarioControle(arquivo), "q7\nZe9\n123\n\nZe9\nABC\n\n");
  ProcRenovarDados(Entrada(Ana), false);
  ProcDesmarcarRegistroImpresso();
  ProcRenovarDados(Entrada(Bia), false);
  ProcMarcarRegistroImpresso();
  ProcGravarControleImpressao();
  EXPECT_EQ(Arquivo(), QByteArray("MATRICULA\r\nABC\r\nJose Silva\r\nQ7\r\nZe9\r\n"));
  EXPECT_FALSE(QFile::exists(FuncCaminhoDiarioControle(arquivo)));
  EXPECT_EQ(FuncListaControleImpressao(), (QStringList{"MATRICULA", "ABC", "Jose Silva", "Q7", "Ze9"}));
  ProcRenovarDados(Entrada(Caio), false);  // Ana's key
  EXPECT_TRUE(FuncRegistroNaoImpresso());
  ProcRenovarDados(Entrada(Eva), false);  // "abc", as the file has it in capitals
  EXPECT_TRUE(FuncRegistroImpresso());
}

TEST_F(ControleImpressaoTest, UmArquivoPorDia) {
  const QString ontem = QDir(pasta).filePath(
      "crachas (Controle de Impressão " + QDate::currentDate().addDays(-1).toString("yyyy-MM-dd") + ").csv");
  GravarArquivo(ontem, "MATRICULA\r\n123\r\n");
  GravarArquivo(FuncArquivoControleTeste(pasta), "MATRICULA\r\n123\r\n");
  Abrir();
  Projeto.CtlImpEst = true;
  ProcReiniciarDados();
  ProcRenovarDados(QString(), false);
  const QString hoje = QDir(pasta).filePath(
      "crachas (Controle de Impressão " + QDate::currentDate().toString("yyyy-MM-dd") + ").csv");
  EXPECT_EQ(FuncArquivoControleImpressao(), hoje);
  ProcRenovarDados(Entrada(Ana), false);
  EXPECT_TRUE(FuncRegistroNaoImpresso());  // yesterday's and the undated marks are not today's
  Imprimir({Ana});
  EXPECT_EQ(LerArquivo(hoje), QByteArray("MATRICULA\r\n123\r\n"));
}

TEST_F(ControleImpressaoTest, ArquivoAntigoERenomeado) {
  const QString antigo = QDir(pasta).filePath("crachas (impressao).csv");
  GravarArquivo(antigo, "MATRICULA\r\n123\r\n");
  Abrir();
  const QString novo = FuncArquivoControleTeste(pasta);
  EXPECT_EQ(roteiro.Textos(), (QStringList{QStringLiteral("CONTROLE DE IMPRESSÃO -> RENOMEAR ARQUIVO !\r\rARQUIVO ANTIGO: ") +
                                       antigo + QStringLiteral("\r\rSERÁ RENOMEADO: ") + novo,
                                   QStringLiteral("RENOMEADO COM SUCESSO !")}));
  EXPECT_FALSE(QFile::exists(antigo));
  ProcRenovarDados(Entrada(Caio), false);
  EXPECT_TRUE(FuncRegistroImpresso());
}

TEST_F(ControleImpressaoTest, DialogoDeDadosApagaArquivosVaziosDoProjeto) {
  Abrir();  // creates the current file, empty
  const QString vazio = QDir(pasta).filePath("crachas (Controle de Impressão 2020-01-01).csv");
  const QString cheio = QDir(pasta).filePath("crachas (Controle de Impressão 2020-01-02).csv");
  const QString outro = QDir(pasta).filePath("outro (Controle de Impressão).csv");
  const QString soDiario = QDir(pasta).filePath("crachas (Controle de Impressão 2020-01-03).csv");
  GravarArquivo(vazio, "");
  GravarArquivo(cheio, "MATRICULA\r\n1\r\n");
  GravarArquivo(outro, "");
  GravarArquivo(soDiario, "");  // its marks still in its journal
  GravarArquivo(FuncCaminhoDiarioControle(soDiario), "7\n\n");
  FuncArquivoControleImpressao();
  EXPECT_TRUE(QFile::exists(vazio));  // only while the data dialog is visible
  DefinirDialogoDadosVisivel([] { return true; });
  FuncArquivoControleImpressao();
  EXPECT_FALSE(QFile::exists(vazio));
  EXPECT_TRUE(QFile::exists(cheio));
  EXPECT_TRUE(QFile::exists(outro));
  EXPECT_TRUE(QFile::exists(soDiario));
  EXPECT_TRUE(QFile::exists(FuncArquivoControleTeste(pasta)));
}

TEST_F(ControleImpressaoTest, NoveInstanciasImprimindoJuntasNaoPerdemMarcas) {
  QStringList linhas;
  for (int i = 1; i <= 180; ++i) linhas << QString("%1;Pessoa %1").arg(i);
  ProcGravarDadosControle(pasta, linhas);
  constexpr int Instancias = 9;
  std::vector<std::unique_ptr<QProcess>> processos;
  std::vector<std::unique_ptr<QTemporaryDir>> runtimes;
  for (int i = 0; i < Instancias; ++i) {
    runtimes.push_back(std::make_unique<QTemporaryDir>());
    QFile::setPermissions(runtimes.back()->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtimes.back()->path());
    env.remove("DRAVELT_MENSAGENS");
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(DRAVELT_MARCADOR_CONTROLE), {pasta, QString::number(i), QString::number(Instancias)});
    processos.push_back(std::move(p));
  }
  for (auto& p : processos) {
    ASSERT_TRUE(p->waitForFinished(120000));
    const QString saida = QString::fromUtf8(p->readAllStandardOutput());
    EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains("IMPRESSOS:20")) << saida.toStdString();
    EXPECT_FALSE(saida.contains("FALHOU")) << saida.toStdString();
  }
  QStringList esperadas{"MATRICULA"};
  for (int i = 1; i <= 180; ++i) esperadas << QString::number(i);
  std::sort(esperadas.begin() + 1, esperadas.end());
  EXPECT_EQ(QString::fromUtf8(Arquivo()).split("\r\n", Qt::SkipEmptyParts), esperadas);
}

TEST_F(ControleImpressaoTest, BlocoDeTrabalhoContaSoComOPdfInteiroNaPasta) {
  // A job's block written before its PDF was delivered counts while that
  // very file is in its folder, under its name or the next one it took;
  // not when it never came, was replaced by another file, or when the block
  // was cut short.
  const QString arquivo = QDir(dir.path()).filePath(QStringLiteral("crachas (Controle de Impressão).csv"));
  const QString pdfs = QDir(dir.path()).filePath(QStringLiteral("pdfs"));
  ASSERT_TRUE(QDir().mkpath(pdfs));
  const auto identidade = [&](const QString& nome) {
    const QString caminho = pdfs + "/" + nome;
    EXPECT_TRUE(GravarArquivo(caminho, "%PDF-1.4 " + nome.toUtf8()));
    struct stat s {};
    EXPECT_EQ(::stat(QFile::encodeName(caminho).constData(), &s), 0);
    return TIdentidadeArquivo{pdfs,     nome,      s.st_dev,
                              s.st_ino, s.st_size, qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec};
  };
  const struct {
    const char* caso;
    std::function<QString()> saida;  // the block's output, after what happened to it
    bool conta;
  } casos[] = {
      {"entregue", [&] { return FuncTextoIdentidadeArquivo(identidade("a.pdf")); }, true},
      {"sob o nome seguinte",
       [&] {
         TIdentidadeArquivo id = identidade("b (2).pdf");
         id.Nome = QStringLiteral("b.pdf");
         return FuncTextoIdentidadeArquivo(id);
       },
       true},
      {"nunca veio",
       [&] {
         TIdentidadeArquivo id = identidade("c.pdf");
         QFile::remove(pdfs + "/c.pdf");
         return FuncTextoIdentidadeArquivo(id);
       },
       false},
      {"outro arquivo com o nome",
       [&] {
         TIdentidadeArquivo id = identidade("d.pdf");
         const QString outro = pdfs + "/.d";
         EXPECT_TRUE(GravarArquivo(outro, "%PDF-1.4 outro"));
         EXPECT_EQ(::rename(QFile::encodeName(outro).constData(), QFile::encodeName(pdfs + "/d.pdf").constData()), 0);
         return FuncTextoIdentidadeArquivo(id);
       },
       false},
  };
  for (const auto& c : casos) {
    QFile::remove(arquivo);
    QFile::remove(FuncCaminhoDiarioControle(arquivo));
    ASSERT_TRUE(GravarArquivo(arquivo, "MATRICULA\r\n"));
    QString erro;
    bool semDiario = false;
    ASSERT_TRUE(FuncAnotarArquivoControle(arquivo, {"7"}, erro, semDiario)) << erro.toStdString();
    ASSERT_TRUE(FuncAnotarArquivoControle(arquivo, {"8", "9"}, erro, semDiario, c.saida())) << erro.toStdString();
    QStringList lidas;
    ASSERT_TRUE(FuncLerArquivoControle(arquivo, lidas, erro)) << erro.toStdString();
    EXPECT_EQ(lidas, c.conta ? QStringList({"MATRICULA", "7", "8", "9"}) : QStringList({"MATRICULA", "7"})) << c.caso;
    // Cut short before its end, the same block counts for nothing.
    QByteArray diario = LerArquivo(FuncCaminhoDiarioControle(arquivo));
    ASSERT_TRUE(diario.endsWith("9\n\n")) << c.caso;
    diario.chop(1);
    ASSERT_TRUE(GravarArquivo(FuncCaminhoDiarioControle(arquivo), diario));
    lidas.clear();
    ASSERT_TRUE(FuncLerArquivoControle(arquivo, lidas, erro)) << erro.toStdString();
    EXPECT_EQ(lidas, QStringList({"MATRICULA", "7"})) << c.caso << " (cut)";
  }
  // The merge takes what counts; a block whose output may still come (a
  // job of another instance on its way) stays in the journal for a while,
  // and one long past is dropped.
  ASSERT_TRUE(GravarArquivo(FuncCaminhoDiarioControle(arquivo), ""));
  QString erro;
  bool semDiario = false;
  ASSERT_TRUE(
      FuncAnotarArquivoControle(arquivo, {"5"}, erro, semDiario, FuncTextoIdentidadeArquivo(identidade("e.pdf"))));
  const QString vindo = FuncTextoIdentidadeArquivo(TIdentidadeArquivo{pdfs, "f.pdf", 1, 2, 3, 4});
  ASSERT_TRUE(FuncAnotarArquivoControle(arquivo, {"6"}, erro, semDiario, vindo));
  const QByteArray antes = LerArquivo(FuncCaminhoDiarioControle(arquivo));
  const QByteArray esperando = antes.mid(antes.indexOf("\n\n") + 2);  // the block of "6"
  const QByteArray velho = "> " + QByteArray::number(QDateTime::currentSecsSinceEpoch() - 3600) + " " +
                           FuncTextoIdentidadeArquivo(TIdentidadeArquivo{pdfs, "g.pdf", 1, 2, 3, 4}).toUtf8() +
                           "\n4\n\n";
  ASSERT_TRUE(
      GravarArquivo(FuncCaminhoDiarioControle(arquivo), LerArquivo(FuncCaminhoDiarioControle(arquivo)) + velho));
  QStringList gravada;
  ASSERT_TRUE(FuncGravarArquivoControle(arquivo, QStringLiteral("MATRICULA"), {}, gravada, erro)) << erro.toStdString();
  EXPECT_EQ(gravada, QStringList({"MATRICULA", "5"}));
  EXPECT_EQ(LerArquivo(FuncCaminhoDiarioControle(arquivo)), esperando);
  EXPECT_TRUE(esperando.endsWith("\n6\n\n")) << esperando.constData();
  // Once its output is there, it counts.
  const TIdentidadeArquivo f = identidade("f.pdf");
  ASSERT_TRUE(GravarArquivo(FuncCaminhoDiarioControle(arquivo), ""));
  ASSERT_TRUE(FuncAnotarArquivoControle(arquivo, {"6"}, erro, semDiario, FuncTextoIdentidadeArquivo(f)));
  ASSERT_TRUE(FuncGravarArquivoControle(arquivo, QStringLiteral("MATRICULA"), {}, gravada, erro)) << erro.toStdString();
  EXPECT_EQ(gravada, QStringList({"MATRICULA", "5", "6"}));
  EXPECT_FALSE(QFile::exists(FuncCaminhoDiarioControle(arquivo)));
}

TEST_F(ControleImpressaoTest, AtualizacoesDeTrabalhoEntregueSemConfirmacaoFicamPendentes) {
  // A delivered job's block that owes write-backs: while its process runs
  // (or, on another host, for ten minutes) a merge keeps it; once it said
  // they were committed, the merge drops it; its process gone without
  // saying so, the merge hands them to the file of pending write-backs and
  // takes the keys into the file all the same.
  const QString arquivo = QDir(dir.path()).filePath(QStringLiteral("crachas (Controle de Impressão).csv"));
  const QString diario = FuncCaminhoDiarioControle(arquivo);
  const QString pendentes = QDir(dir.path()).filePath(QStringLiteral("crachas (Atualizações Pendentes).sql"));
  EXPECT_EQ(FuncCaminhoAtualizacoesPendentes(arquivo), pendentes);
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("lote.pdf"));
  ASSERT_TRUE(GravarArquivo(pdf, "%PDF-1.4"));
  struct stat s {};
  ASSERT_EQ(::stat(QFile::encodeName(pdf).constData(), &s), 0);
  const QString saida =
      FuncTextoIdentidadeArquivo(TIdentidadeArquivo{dir.path(), "lote.pdf", s.st_dev, s.st_ino, s.st_size,
                                                    qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec});
  // This process, and the same with another start time: one that ended.
  const QString vivo = FuncIdentidadeProcesso();
  QStringList partes = vivo.split(u':');
  ASSERT_EQ(partes.size(), 4);
  partes[1] = QStringLiteral("1");
  const QString terminado = partes.join(u':');
  partes[2] = QStringLiteral("outro-inicio");
  partes[3] = QStringLiteral("outro-host");
  const QString incerto = partes.join(u':');
  const qint64 agora = QDateTime::currentSecsSinceEpoch();
  const QByteArray comando = "UPDATE t SET n = n + 1 WHERE id = 'O''Neil'";
  const auto bloco = [&](const QString& dono, qint64 escrito) {
    return "> " + QByteArray::number(escrito) + " " + saida.toUtf8() + "\n! m1 " + dono.toUtf8() +
           "\n= 7 Ana%20Souza " + comando.toPercentEncoding() + "\n7\n\n";
  };
  const struct {
    const char* caso;
    QString dono;
    qint64 escrito;
    bool confirmado;
    bool pendente;
  } casos[] = {
      {"processo vivo", vivo, agora, false, false},
      {"confirmado", vivo, agora, true, false},
      {"processo terminado", terminado, agora, false, true},
      {"outro host, recente", incerto, agora, false, false},
      {"outro host, há uma hora", incerto, agora - 3600, false, true},
  };
  for (const auto& c : casos) {
    QFile::remove(pendentes);
    ASSERT_TRUE(GravarArquivo(arquivo, "MATRICULA\r\n"));
    const QByteArray blocos = bloco(c.dono, c.escrito) + (c.confirmado ? "< m1\n\n" : "");
    ASSERT_TRUE(GravarArquivo(diario, blocos));
    QStringList gravada;
    QString erro;
    ASSERT_TRUE(FuncGravarArquivoControle(arquivo, QStringLiteral("MATRICULA"), {}, gravada, erro))
        << erro.toStdString();
    EXPECT_EQ(gravada, QStringList({"MATRICULA", "7"})) << c.caso;
    const bool fica = !c.confirmado && !c.pendente;
    EXPECT_EQ(LerArquivo(diario), fica ? bloco(c.dono, c.escrito) : QByteArray()) << c.caso;
    ASSERT_EQ(QFileInfo::exists(pendentes), c.pendente) << c.caso;
    if (c.pendente) {
      const QString texto = QString::fromUtf8(LerArquivo(pendentes));
      EXPECT_TRUE(texto.contains(QStringLiteral("\n-- Registro: Ana Souza (chave 7)\n") + comando + ";\n"))
          << c.caso << ": " << texto.toStdString();
      EXPECT_TRUE(texto.contains(pdf)) << texto.toStdString();
    }
  }
  // The job's own process says they were committed: the next merge drops it.
  ASSERT_TRUE(GravarArquivo(diario, bloco(vivo, agora)));
  QString erro;
  ASSERT_TRUE(FuncConfirmarArquivoControle(arquivo, QStringLiteral("m1"), erro)) << erro.toStdString();
  QStringList gravada;
  ASSERT_TRUE(FuncGravarArquivoControle(arquivo, QStringLiteral("MATRICULA"), {}, gravada, erro)) << erro.toStdString();
  EXPECT_FALSE(QFileInfo::exists(diario));
}
