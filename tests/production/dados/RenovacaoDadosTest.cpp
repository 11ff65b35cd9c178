// The renewal end to end: a fixture project opened with its data file fills
// the record list and writes its work files as they are meant to be; a
// record's values reach the content expansion; the do-nothing rule reads
// nothing; the import command, the start and end lines, large line numbers,
// the edit-mode cap and files that go wrong.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/PedidoTermino.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/AberturaProjeto.h"
#include "platform/Cp1252.h"
#include "production/dados/ApoioDados.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/ListasRegistros.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

namespace {

// Read-like system calls of this process so far (Linux's own count).
qint64 LeiturasDoProcesso() {
  char texto[4096] = {};
  const int fd = ::open("/proc/self/io", O_RDONLY);
  const ssize_t n = ::read(fd, texto, sizeof texto - 1);
  ::close(fd);
  const QByteArray io(texto, n > 0 ? int(n) : 0);
  const qsizetype i = io.indexOf("syscr: ");
  return i < 0 ? -1 : io.mid(i + 7, io.indexOf('\n', i) - i - 7).toLongLong();
}

class RenovacaoDadosTest : public ::testing::Test {
  // Opening a project checks it; the check's items are not the renewal's.
  GanchosDispensados dispensados_{"ItensVerificacao", "CargaControleImpressao"};

 protected:
  QString AbrirCadastro() {
    const QString pasta = dir.filePath("cadastro");
    QDir().mkpath(pasta);
    for (const char* nome : {"cadastro.vqp", "cadastro.ini", "cadastro.txt"})
      EXPECT_TRUE(QFile::copy(CaminhoFixture(QStringLiteral("dados/cadastro/") + nome), pasta + '/' + nome));
    EXPECT_TRUE(FuncAbrirProjeto(pasta + "/cadastro.vqp", false, false));
    return pasta + "/cadastro.txt";
  }
  // A card with one field per column of a ";"-separated file without header.
  QString ProjetoSimples(const QByteArray& dados, const QStringList& campos = {"ID"}) {
    const QString arquivo = dir.filePath("simples.txt");
    GravarArquivo(arquivo, dados);
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.Lados[1].Componentes[1].Nome = "Cartão";
    Projeto.EstiloProjetoDados = 1;
    Projeto.Estilo = 0;
    Projeto.Separador = ";";
    Projeto.Delimitador = "\"";
    Projeto.Conexao.Conectar = true;
    Projeto.Conexao.Arquivo = arquivo;
    Projeto.Conexao.Selecao = campos.value(0);
    for (int i = 0; i < campos.size(); ++i) {
      Projeto.Campos[i + 1].Nome = campos[i];
      Projeto.Campos[i + 1].Ordem = i + 1;
    }
    Projeto.CampoFinal = qint32(campos.size());
    ProcReiniciarDados();
    return arquivo;
  }
  static QStringList Linhas(const QString& arquivo) {
    return DecodificarTextoDados(LerArquivo(arquivo)).split("\r\n", Qt::SkipEmptyParts);
  }
  QTemporaryDir dir;
  DadosLimpos limpos;  // after dir: the working folder comes back before dir goes
};

}  // namespace

TEST_F(RenovacaoDadosTest, ProjetoAbertoPreencheListasEArquivosDeTrabalho) {
  RoteiroMensagens r;
  const QString dados = AbrirCadastro();
  ASSERT_TRUE(FuncProjetoAberto());
  EXPECT_EQ(FuncArquivoDados(), dados);
  // The opening may point out the fixture's blank picture folders; the
  // renewal itself says nothing.
  const auto caixasAntes = r->caixas.size();
  ProcRenovarDados(QString(), true);
  EXPECT_EQ(r->caixas.size(), caixasAntes) << r->caixas.value(caixasAntes).texto.toStdString();

  const QStringList entradas{"Ana : SP : 00002", "Davi : SP : 00006"};
  EXPECT_EQ(ListaNavegacao.Entradas, entradas);
  EXPECT_EQ(Linhas(FuncArquivoListaNavegacao()), entradas);
  // Bia and Eva fail the condition, Caio repeats Ana's document.
  EXPECT_EQ(Linhas(FuncArquivoRegistrosRejeitados()),
            QStringList({"ORDEM;LINHA;NOME;UF;MOTIVOS", "00001;00003;Bia;RJ;CNDLOG", "00002;00004;Caio;MG;CPOUNI(DOC=1)",
                         "00003;00007;Eva;BA;CNDLOG"}));
  const QStringList grupos{"A=Ana;SP;30;1;A", "A=Bia;RJ;17;2;A", "B=Caio;MG;40;1;B", "B=Davi;SP;22;3;B",
                           "C=Eva;BA;15;4;C"};
  EXPECT_EQ(Linhas(FuncArquivoListaChaves()), grupos);
  EXPECT_EQ(ListaControleGrupo, grupos);
  EXPECT_EQ(FuncAplicarFuncaoEdicao(68, "b", "*", "", "", "", "", "", 0, 0, 0, 0, 0, 0), "2");
  EXPECT_EQ(EstadoDados.QtdRegistrosRejeitados, 3);
  EXPECT_EQ(EstadoDados.PrimeiraLinhaContada, 2);
  EXPECT_EQ(EstadoDados.UltimaLinhaContada, 7);

  // The shown renewal selects the first entry and keeps it for the next run.
  EXPECT_EQ(Projeto.Conexao.NavegaDados, "Ana : SP : 00002");
  EXPECT_EQ(FuncExpandirConteudo("<NOME>/<uf>"), "Ana/SP");
  EXPECT_EQ(Projeto.LinhaRegistro, 2);
  EXPECT_EQ(EstadoExpansao.OrdemRegistro, 1);
  EXPECT_EQ(EstadoExpansao.TotalRegistros, 2);
  EXPECT_TRUE(ListaNavegacao.Habilitada);
  EXPECT_EQ(ListaNavegacao.Dica, "NOME : UF : LINHA (Ordem Não)");

  ProcRenovarDados("Davi : SP : 00006", false);
  EXPECT_EQ(FuncExpandirConteudo("<NOME> <IDADE>"), "Davi 22");
  EXPECT_EQ(EstadoExpansao.OrdemRegistro, 2);

  // The index file is the one an independent computation gives.
  const QString python = dir.filePath("python.vqx");
  ExecutarPython("indice_vqx.py", {dados, python});
  EXPECT_EQ(LerArquivo(FuncArquivoIndiceDados()), LerArquivo(python));
  // Opening normalised the data settings.
  EXPECT_EQ(Projeto.Conexao.CmdTxtExe, "<Não>");
  EXPECT_EQ(Projeto.Conexao.CampoDetalhes3, "<Não>");
}

TEST_F(RenovacaoDadosTest, MesmaEntradaNaoLeNada) {
  RoteiroMensagens r;
  const QString dados = AbrirCadastro();
  ProcRenovarDados("Davi : SP : 00006", false);
  ASSERT_EQ(FuncExpandirConteudo("<NOME>"), "Davi");
  GravarArquivo(dados, "NOME;UF;IDADE\r\nOutro;XX;40\r\n");  // whatever the file says now
  const qint64 antes = LeiturasDoProcesso();
  ProcRenovarDados("Davi : SP : 00006", false);
  const qint64 depois = LeiturasDoProcesso();
  EXPECT_EQ(depois - antes, 1);  // the read of the count itself
  EXPECT_EQ(FuncExpandirConteudo("<NOME>"), "Davi");
  // A reset makes the next renewal read the changed file again.
  ProcReiniciarDados();
  ProcRenovarDados("Davi : SP : 00006", false);
  EXPECT_EQ(FuncExpandirConteudo("<NOME>"), "");
  EXPECT_EQ(ListaNavegacao.Entradas, QStringList{"Outro : XX : 00002"});
}

TEST_F(RenovacaoDadosTest, ErrosDoIndiceUmaVezComSeusTextos) {
  const struct {
    QByteArray dados;
    QStringList mensagens;  // with the file's path after "%S"
  } casos[] = {
      {QByteArray("a\rb\rc\r").repeated(1000), {"RETORNO"}},
      {QByteArray("\xFF\xFE" "A\0\n\0", 6), {"UNICODE"}},
      {QByteArray(20000, 'x') + "\r\n" + QByteArray(30000, 'y') + "\n", {"TAMANHO LINHA 1 = 20000 > 16384"}},
  };
  for (const auto& c : casos) {
    RoteiroMensagens r;
    const QString arquivo = ProjetoSimples(c.dados);
    ProcRenovarDados(QString(), false);
    QStringList esperadas;
    for (const QString& m : c.mensagens)
      esperadas.append(m == "RETORNO" ? MensagemRetornoSemAvanco(arquivo) : m == "UNICODE" ? MensagemUnicode(arquivo) : m);
    QStringList textos;
    for (const CaixaMensagem& caixa : r->caixas) textos.append(caixa.texto);
    EXPECT_EQ(textos, esperadas);
    ProcReiniciarDados();  // the index is kept: nothing is told again
    ProcRenovarDados(QString(), false);
    EXPECT_EQ(r->caixas.size(), esperadas.size());
    IndiceAtual.Limpar();
  }
}

TEST_F(RenovacaoDadosTest, LinhasAcimaDe99999) {
  QByteArray dados;
  for (int k = 1; k <= 150000; ++k) dados += "R" + QByteArray::number(k) + "\r\n";
  ProjetoSimples(dados);
  ProcRenovarDados(QString(), false);
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 150000);
  EXPECT_EQ(ListaNavegacao.Entradas[4], "R5 : 00005");
  EXPECT_EQ(ListaNavegacao.Entradas[99998], "R99999 : 99999");
  const QString entrada = ListaNavegacao.Entradas[123455];
  EXPECT_EQ(entrada, "R123456 : 123456");
  ProcRenovarDados(entrada, false);
  EXPECT_EQ(FuncExpandirConteudo("<ID>"), "R123456");
  EXPECT_EQ(EstadoExpansao.OrdemRegistro, 123456);
}

TEST_F(RenovacaoDadosTest, LinhasInicialFinalELimiteDaEdicao) {
  QByteArray dados;
  for (int k = 1; k <= 150; ++k) dados += "L" + QByteArray::number(k) + "\n";
  ProjetoSimples(dados);
  Projeto.Conexao.ArqTxtLinIniEst = 2;  // skip the first 3 lines
  Projeto.Conexao.ArqTxtLinIniNum = 3;
  Projeto.Conexao.ArqTxtLinFimEst = 2;  // and the last 2
  Projeto.Conexao.ArqTxtLinFimNum = 2;
  ProcRenovarDados(QString(), false);
  EXPECT_EQ(ListaNavegacao.Entradas.value(0), "L4 : 00004");
  EXPECT_EQ(ListaNavegacao.Entradas.value(ListaNavegacao.Entradas.size() - 1), "L148 : 00148");

  Projeto.Conexao.ArqTxtLinIniEst = 1;  // from the line given; a stored 0 is raised to 1
  Projeto.Conexao.ArqTxtLinIniNum = 0;
  Projeto.Conexao.ArqTxtLinFimEst = 1;
  Projeto.Conexao.ArqTxtLinFimNum = 10;
  ProcReiniciarDados();
  ProcRenovarDados(QString(), false);
  EXPECT_EQ(Projeto.Conexao.ArqTxtLinIniNum, 1);
  EXPECT_EQ(ListaNavegacao.Entradas.size(), 10);

  Projeto.Conexao.ArqTxtLinFimEst = 0;
  FlagModoEditar = true;
  Projeto.QtdRegEdc = 1;  // edit mode lists the first 100 records only
  ProcReiniciarDados();
  ProcRenovarDados(QString(), false);
  EXPECT_EQ(ListaNavegacao.Entradas.size(), 100);
}

TEST_F(RenovacaoDadosTest, ComandoDeImportacao) {
  const QString arquivo = ProjetoSimples("velho\n");
  const QString script = dir.filePath("importar.sh");
  // Writes the file with the same size and modification time each run, so
  // only the knowledge that it ran can tell the data changed.
  auto importar = [&](const QByteArray& linha, int saida) {
    GravarArquivo(script, "#!/bin/sh\nprintf '" + linha + "\\n' > \"$1\"\ntouch -d @1700000000 \"$1\"\nexit " +
                              QByteArray::number(saida) + "\n");
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
  };
  Projeto.Conexao.CmdTxtAtv = true;
  Projeto.Conexao.CmdTxtExe = script;
  Projeto.Conexao.CmdTxtPar = "%1";
  RoteiroMensagens r;
  importar("umum", 0);
  ProcRenovarDados(QString(), false);
  EXPECT_EQ(ListaNavegacao.Entradas, QStringList{"umum : 00001"});
  importar("dois", 0);
  ProcReiniciarDados();
  ProcRenovarDados("umum : 00001", false);
  EXPECT_EQ(ListaNavegacao.Entradas, QStringList{"dois : 00001"});
  EXPECT_EQ(FuncExpandirConteudo("<ID>"), "dois");
  EXPECT_EQ(r->caixas.size(), 0);

  // A failing import is told once, and the data are read as the command
  // left them: every later renewal reads its record, and the command is not
  // run again until the next reset.
  GravarArquivo(script, "#!/bin/sh\nprintf 'tres\\nquatro\\n' > \"$1\"\nexit 3\n");
  ProcReiniciarDados();
  ProcRenovarDados("dois : 00001", false);
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].texto, "COMANDO IMPORTAÇÃO !\r\r" + script + " " + arquivo + "\r\rCÓDIGO DE SAÍDA: 3");
  EXPECT_EQ(ListaNavegacao.Entradas, (QStringList{"tres : 00001", "quatro : 00002"}));
  ProcRenovarDados("quatro : 00002", false);
  EXPECT_EQ(FuncExpandirConteudo("<ID>"), "quatro");
  ProcRenovarDados("tres : 00001", false);
  EXPECT_EQ(FuncExpandirConteudo("<ID>"), "tres");
  EXPECT_EQ(r->caixas.size(), 1);
}

// The data file's name goes into the command's arguments after they are
// expanded, whole, as one argument: a name that holds a field reference, an
// environment variable, a folder macro or blanks stays the file's own name.
TEST_F(RenovacaoDadosTest, ComandoDeImportacaoRecebeONomeComoE) {
  QDir().mkpath(dir.filePath("<ID> %HOME% [PP]"));
  const QString arquivo = dir.filePath("<ID> %HOME% [PP]/dados $(x).txt");
  ProjetoSimples("a\n");
  Projeto.Conexao.Arquivo = arquivo;
  const QString script = dir.filePath("importar.sh");
  const QString recebidos = dir.filePath("argumentos.txt");
  GravarArquivo(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s|\\n' \"$a\"; done > '" + recebidos.toUtf8() +
                            "'\nprintf 'um\\n' > \"$2\"\n");
  QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
  Projeto.Conexao.CmdTxtAtv = true;
  Projeto.Conexao.CmdTxtExe = script;
  Projeto.Conexao.CmdTxtPar = "--de=%PATH% %1 \"--para=%1\"";
  RoteiroMensagens r;
  ProcRenovarDados(QString(), false);
  EXPECT_EQ(QString::fromUtf8(LerArquivo(recebidos)),
            "--de=" + qEnvironmentVariable("PATH") + "|\n" + arquivo + "|\n--para=" + arquivo + "|\n");
  EXPECT_EQ(ListaNavegacao.Entradas, QStringList{"um : 00001"});
  EXPECT_TRUE(r->caixas.isEmpty()) << r->caixas.value(0).texto.toStdString();
}

TEST_F(RenovacaoDadosTest, ArquivoQueSomeOuBinario) {
  RoteiroMensagens r;
  const QString arquivo = ProjetoSimples("a\nb\n");
  ProcRenovarDados(QString(), false);
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 2);
  QFile::remove(arquivo);
  ProcRenovarDados("b : 00002", false);
  EXPECT_EQ(FuncExpandirConteudo("<ID>"), "");
  // One box, with the remedy for a file that is gone: no second one blaming
  // a concurrent program or a read-only attribute.
  ASSERT_EQ(r->caixas.size(), 1) << r->caixas.value(1).texto.toStdString();
  EXPECT_EQ(r->caixas[0].texto,
            "DADOS DESCONECTADOS !\r\rCONFIGURE MENU -> DADOS / SELECIONAR "
            "ARQUIVO DE DADOS\r\rARQUIVO: \"" +
                arquivo + "\"");

  // A binary file is indexed and listed like any other, with its messages.
  GravarArquivo(arquivo, LerArquivo(CaminhoFixture("dados/binario.bin")));
  ProcReiniciarDados();
  ProcRenovarDados(QString(), false);
  EXPECT_GT(ListaNavegacao.Entradas.size(), 0);
  EXPECT_EQ(r->caixas.last().texto, MensagemRetornoSemAvanco(arquivo));
}

// Whether the data file is there, asked before each record is read: a file
// as written, or written in another case, is connected; a folder standing
// at its name is not, and says so.
TEST_F(RenovacaoDadosTest, ArquivoPresenteComoEscritoOuEmOutraCaixa) {
  const QString arquivo = ProjetoSimples("a\nb\n");
  const QString outraCaixa = dir.filePath("SIMPLES.TXT");
  const QString pasta = dir.filePath("pasta.txt");
  QDir().mkpath(pasta);
  struct Caso {
    QString nome;
    bool conectado;
  };
  for (const Caso& c : {Caso{arquivo, true}, Caso{outraCaixa, true}, Caso{pasta, false}}) {
    SCOPED_TRACE(c.nome.toStdString());
    RoteiroMensagens r;
    Projeto.Conexao.Arquivo = c.nome;
    ProcReiniciarDados();
    ProcRenovarDados(QString(), false);
    const bool desconectado =
        !r->caixas.isEmpty() && r->caixas[0].texto.startsWith("DADOS DESCONECTADOS !\r\rCONFIGURE MENU -> DADOS");
    EXPECT_EQ(desconectado, !c.conectado) << r->caixas.value(0).texto.toStdString();
    if (c.nome == arquivo) {
      EXPECT_TRUE(r->caixas.isEmpty()) << r->caixas.value(0).texto.toStdString();
      EXPECT_EQ(ListaNavegacao.Entradas.size(), 2);
    }
  }
}

// A stop asked for from outside (a signal) while a long data file is
// indexed or listed ends the program there, not after the whole file: both
// steps ask between their pieces of work. (The program's way to end is
// stood in for by an exception here.)
TEST_F(RenovacaoDadosTest, PedidoDeTerminoInterrompeIndexacaoEListagem) {
  QByteArray dados;
  for (int i = 1; i <= 20000; ++i) dados += "r" + QByteArray::number(i) + "\n";
  ProjetoSimples(dados);
  struct Terminou {};
  int pedidos = 0;
  ProcDefinirTerminoImediato([&] {
    ++pedidos;
    throw Terminou{};
  });
  for (const char* passo : {"indexação", "listagem"}) {
    SCOPED_TRACE(passo);
    ProcReiniciarDados();
    ProcMarcarTerminoPedido();
    EXPECT_THROW(ProcRenovarDados(QString(), false), Terminou);
    ProcEsquecerTerminoPedido();
    // The index is built when nothing stops it; the next try lists it.
    ProcRenovarDados(QString(), false);
  }
  ProcDefinirTerminoImediato({});
  EXPECT_EQ(pedidos, 2);
  EXPECT_EQ(ListaNavegacao.Entradas.size(), 20000);
}
