// The print run without windows over a recording printer and painter: the
// jobs, pages and documents of cards and sheets, each back style, the
// reversed back, further jobs, the start position, copies from a field,
// break and page-break documents, the end of the selection, cancelling, a
// document off the page, and fixed data.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include "engine/comum/FalhaExecucao.h"
#include "engine/desenho/Impressora.h"
#include "engine/projeto/Projeto.h"
#include "production/controle/ControleImpressao.h"
#include "production/dados/ListasRegistros.h"
#include "production/impressao/ExecucaoImpressao.h"
#include "production/impressao/GravadorImpressao.h"
#include "production/impressao/JanelasImpressao.h"
#include "production/impressao/ProjetoImpressao.h"
#include "production/impressao/SelecaoImprimir.h"
#include "support/InstalacaoTeste.h"
#include "support/TestSupport.h"

namespace {

// MATRICULA;NOME;QTD;GRUPO
const QStringList Cadastro{"1;Ana;2;A", "2;Bia;0;A", "3;Caio;x;B", "4;Davi;1;B", "5;Eva;1;C", "6;Fabio;1;C"};

class ExecucaoImpressaoTest : public ::testing::Test {
 protected:
  void TearDown() override {
    DefinirJanelaImprimindo(FuncJanelaImprimindoSemJanela());
    ProcLimparImpressaoTeste();
  }
  // The project over the first n records, positions per sheet, and what the
  // dialog would have left: the copies and the start position kept.
  void Abrir(int registros, int posicoes) {
    ProcAbrirProjetoImpressao(dir.path(), Cadastro.mid(0, registros), posicoes);
    Preparar();
  }
  void AbrirFixo(int posicoes) {
    ProcAbrirProjetoFixo(dir.path(), posicoes);
    Preparar();
  }
  static void Preparar() {
    Projeto.Imprimir.SalvarPosicao = true;
    Projeto.Imprimir.SalvarVezes = true;
  }
  // A counter stepped by an increment event.
  static void Contador(int evento) {
    TVarPrj& v = Projeto.VarPrj[++Projeto.VarPrjFinal];
    v.Nome = QStringLiteral("C%1").arg(evento);
    v.TipoClasse = 1;
    v.PrcsIncremento = quint8(evento);
    v.ConteudoAtual = QStringLiteral("0");
    v.ConteudoIncremento = 1;
  }
  QString Imprimir() {
    entregue = ProcImprimir(QStringLiteral("/C:IE2"), false, false);
    return gravador.Sequencia();
  }

  RoteiroMensagens roteiro;
  QTemporaryDir dir;
  GravadorImpressao gravador;
  bool entregue = false;  // what the last Imprimir's run answered
};

}  // namespace

TEST_F(ExecucaoImpressaoTest, CartoesEFolhas) {
  struct {
    int registros, posicoes;
    const char* sequencia;
    int paginas;
  } casos[] = {
      {3, 1, "[ F1:Ana | F1:Bia | F1:Caio ]", 3},                          // cards: a page each
      {6, 4, "[ F1:Ana F2:Bia F3:Caio F4:Davi | F1:Eva F2:Fabio ]", 2},   // sheets of 4
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sequencia);
    gravador.Eventos.clear();
    Abrir(c.registros, c.posicoes);
    EXPECT_EQ(Imprimir(), QString::fromUtf8(c.sequencia));
    EXPECT_EQ(gravador.Eventos.first().Titulo, QStringLiteral("etiquetas"));
    EXPECT_EQ(gravador.Eventos.first().Copias, 1);
    EXPECT_EQ(Projeto.Imprimir.PaginasImps, c.paginas);
    EXPECT_FALSE(FuncImprimindo());
    EXPECT_FALSE(FuncImpressaoAtiva());
    ProcLimparImpressaoTeste();
  }
}

TEST_F(ExecucaoImpressaoTest, EstilosDoVerso) {
  struct {
    int metodo, registros, posicoes;
    const char* sequencia;
  } casos[] = {
      // A pass per side, each its own job, the sheets turned by hand.
      {0, 2, 2, "[ F1:Ana F2:Bia ] [ V1:Ana V2:Bia ]"},
      // Side by side: A front 1, A back 2, B front 3, B back on the next page.
      {1, 2, 3, "[ F1:Ana V2:Ana F3:Bia | V1:Bia ]"},
      // Even pages: a front page, its back page, the next front page ...
      {2, 3, 2, "[ F1:Ana F2:Bia | V1:Ana V2:Bia | F1:Caio | V1:Caio ]"},
      {3, 3, 2, "[ F1:Ana F2:Bia | V1:Ana V2:Bia | F1:Caio | V1:Caio ]"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.metodo);
    gravador.Eventos.clear();
    Abrir(c.registros, c.posicoes);
    ProcAcrescentarVerso();
    Projeto.Imprimir.ImprimirMetodo = quint8(c.metodo);
    EXPECT_EQ(Imprimir(), QString::fromUtf8(c.sequencia));
    ProcLimparImpressaoTeste();
  }
}

TEST_F(ExecucaoImpressaoTest, LadoOpostoPerguntaETituloPorLado) {
  Abrir(2, 1);
  ProcAcrescentarVerso();
  Projeto.EstiloProjetoForma = 1;  // "Simples"
  Projeto.Imprimir.ImpVerUlt = true;
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana | F1:Bia ] [ V1:Bia | V1:Ana ]")) << "the back from the last record";
  QStringList titulos;
  for (const TEventoImpressao& e : gravador.Eventos)
    if (e.tipo == TEventoImpressao::Iniciar) titulos << e.Titulo;
  EXPECT_EQ(titulos, (QStringList{"etiquetas (Frente)", "etiquetas (Verso)"}));
  const QStringList textos = roteiro.Textos();
  ASSERT_EQ(textos.size(), 2);
  EXPECT_EQ(textos.at(0), QStringLiteral("FRENTE !\r\rPRONTO PARA IMPRIMIR ?"));
  EXPECT_TRUE(textos.at(1).contains(QStringLiteral("(IMPRESSÃO REVERSA)"))) << textos.at(1).toStdString();
}

TEST_F(ExecucaoImpressaoTest, LadoRecusadoPulaSoAquelaPassagem) {
  Abrir(1, 1);
  ProcAcrescentarVerso();
  roteiro->Responder(BotaoMensagem::Nao);
  EXPECT_EQ(Imprimir(), QStringLiteral("[ V1:Ana ]"));
}

TEST_F(ExecucaoImpressaoTest, QuebraSpoolComecaNovoTrabalho) {
  Abrir(6, 1);
  Projeto.QuebraSpool = 3;
  Projeto.Imprimir.VezesPerfil = 2;
  // 12 pages: a new job before pages 4, 7 and 10.
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana | F1:Ana | F1:Bia ] [ F1:Bia | F1:Caio | F1:Caio ] "
                                       "[ F1:Davi | F1:Davi | F1:Eva ] [ F1:Eva | F1:Fabio | F1:Fabio ]"));
}

TEST_F(ExecucaoImpressaoTest, CadaTrabalhoContaOsSeusSoQuandoEntregueEUmaFalhaParaAExecucao) {
  // Two records per job. A job the printer refuses (its end, or a page of
  // it) counts none of its records, stops the run and is a failure; the jobs
  // delivered before it keep their marks, and the last printed record is
  // the last one they delivered.
  const struct {
    const char* caso;
    int termino, pagina;  // which job end or new page fails (0 none)
    int fechada;          // which new page leaves the job ended on its own
    const char* sequencia;
    QStringList marcadas;
    int ultimo;  // entry of the last printed record
    const char* erro;
  } casos[] = {
      {"todos entregues", 0, 0, 0, "[ F1:Ana | F1:Bia ] [ F1:Caio | F1:Davi ] [ F1:Eva | F1:Fabio ]",
       {"1", "2", "3", "4", "5", "6"}, 5, nullptr},
      {"fim recusado", 2, 0, 0, "[ F1:Ana | F1:Bia ] [ F1:Caio | F1:Davi ]", {"1", "2"}, 1,
       "FALHA AO TERMINAR IMPRESSÃO !\r\rNO SPACE LEFT ON DEVICE"},
      {"página recusada", 0, 2, 0, "[ F1:Ana | F1:Bia ] [ F1:Caio |", {"1", "2"}, 1,
       "FALHA NA IMPRESSORA !\r\rNO SPACE LEFT ON DEVICE"},
      // Not open at its end: nothing tells that it was delivered.
      {"terminado sozinho", 0, 0, 2, "[ F1:Ana | F1:Bia ] [ F1:Caio | F1:Davi", {"1", "2"}, 1,
       "FALHA AO TERMINAR IMPRESSÃO !\r\rNO SPACE LEFT ON DEVICE"},
  };
  for (const auto& c : casos) {
    GravadorImpressao g;
    g.FalharTermino = c.termino;
    g.FalharNovaPagina = c.pagina;
    g.FecharNovaPagina = c.fechada;
    QFile::remove(dir.filePath(QStringLiteral("etiquetas (Controle de Impressão).csv")));
    roteiro->caixas.clear();
    Abrir(6, 1);
    Projeto.QuebraSpool = 2;
    Projeto.CtlImpExe = true;
    Projeto.CtlImpCpo = QStringLiteral("MATRICULA");
    ProcCarregarControleImpressao();
    const bool ok = ProcImprimir(QStringLiteral("/C:IE2"), false, false);
    EXPECT_EQ(g.Sequencia(), QString::fromUtf8(c.sequencia)) << c.caso;
    QStringList marcadas = FuncListaControleImpressao();
    marcadas.removeAll(QStringLiteral("MATRICULA"));
    EXPECT_EQ(marcadas, c.marcadas) << c.caso;
    EXPECT_EQ(Projeto.UltRegImp, FuncEntradaTeste(c.ultimo)) << c.caso;
    EXPECT_EQ(!ok, c.erro != nullptr) << c.caso;
    const QStringList erros = roteiro.Textos().filter(QStringLiteral("FALHA"));
    EXPECT_EQ(erros, c.erro ? QStringList{QString::fromUtf8(c.erro)} : QStringList{}) << c.caso;
    ProcLimparImpressaoTeste();
  }
}

TEST_F(ExecucaoImpressaoTest, CartaoComTarjaMalConfiguradaContaComoImpressoComAviso) {
  InstalacaoTeste instalacao;
  // The front's stripe writes track 2 with each record's MATRICULA.
  // A card whose stripe settings are wrong is told and counts as printed,
  // marked as the others are: the run ends as done with something to look at.
  const struct {
    const char* caso;
    const char* configuracao;  // the printer's settings file; nullptr: none
    bool erros;
  } casos[] = {
      {"sem arquivo de configuração", nullptr, true},
      {"fonte em branco", "[Trilha2]\r\nMagFun=1\r\n", true},
      {"sequências", "[Trilha2]\r\nMagFun=2\r\nMagIni=3B\r\nMagFim=3F\r\n", false},
  };
  for (const auto& c : casos) {
    const QString config = instalacao.filePath(QStringLiteral("Impressoras/Cartao Mag.ini"));
    QFile::remove(config);
    if (c.configuracao) GravarArquivo(config, c.configuracao);
    QFile::remove(dir.filePath(QStringLiteral("etiquetas (Controle de Impressão).csv")));
    roteiro->caixas.clear();
    Abrir(2, 1);
    TLado& frente = Projeto.Lados[1];
    TPropriedadesComponente& tarja = frente.Componentes[++frente.ComponenteFinal];
    tarja.Tipo = TipoComponenteTarjaMagnetica;
    tarja.Nome = QStringLiteral("Tarja");
    tarja.TarMag.TarMagImp = QStringLiteral("Cartao Mag");
    tarja.TarMag.Trilhas[2] = {true, false, QStringLiteral("MATRICULA"), QString(), 1, 0, 0};
    Projeto.CtlImpExe = true;
    Projeto.CtlImpCpo = QStringLiteral("MATRICULA");
    ProcCarregarControleImpressao();
    ProcImprimir(QStringLiteral("/C:IE2"), false, false);
    // The run goes on: every card comes out, its track written all the same.
    EXPECT_EQ(gravador.Documentos().size(), 2) << c.caso;
    const QStringList erros = roteiro.Textos().filter(QStringLiteral("TARJA MAGNÉTICA !"));
    EXPECT_EQ(erros.size(), c.erros ? 2 : 0) << c.caso;
    QStringList marcadas = FuncListaControleImpressao();
    marcadas.removeAll(QStringLiteral("MATRICULA"));
    EXPECT_EQ(marcadas, QStringList({"1", "2"})) << c.caso;
    EXPECT_EQ(Projeto.Imprimir.PaginasImps, 2) << c.caso;
    EXPECT_EQ(FuncExecucaoComAvisos(), c.erros) << c.caso;
    ProcRestaurarAvisoExecucao(false);
    gravador.Eventos.clear();
    ProcLimparImpressaoTeste();
  }
}

TEST_F(ExecucaoImpressaoTest, PosicaoInicialEProximaPosicao) {
  Abrir(3, 10);
  Projeto.MPosAtual = 5;
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F5:Ana F6:Bia F7:Caio ]"));
  EXPECT_EQ(Projeto.MPosAtual, 8) << "kept with SalvarPosicao: the next run goes on after the last one";
  Projeto.Imprimir.SalvarPosicao = false;
  ProcImprimir(QStringLiteral("/C:IE2"), false, false);
  EXPECT_EQ(Projeto.MPosAtual, 1);
  // The origin: the label position in dots, halves to even (no calibration,
  // no unprintable margin on the "PDF" printer).
  const TEventoImpressao primeiro = gravador.Documentos().first();
  const double mm = FuncImpressoraPixelsMmX();
  EXPECT_EQ(primeiro.X, int(std::nearbyint(Projeto.Lados[1].Posicoes[5].X * mm)));
  EXPECT_EQ(primeiro.Y, int(std::nearbyint(Projeto.Lados[1].Posicoes[5].Y * mm)));
}

TEST_F(ExecucaoImpressaoTest, CalibracaoMoveAOrigem) {
  Abrir(1, 1);
  ASSERT_TRUE(GravarArquivo(dir.filePath("etiquetas.ini"), "[PDF]\r\nCbrFreEsq=2000\r\nCbrFreTop=-1000\r\n"));
  Imprimir();
  const TEventoImpressao d = gravador.Documentos().first();
  const double mm = FuncImpressoraPixelsMmX();
  EXPECT_EQ(d.ClipX, int(std::nearbyint(2 * mm)));
  EXPECT_EQ(d.ClipY, int(std::nearbyint(-1 * mm)));
  EXPECT_EQ(d.X, d.ClipX + int(std::nearbyint(5 * mm)));
}

// The page's metrics are the job's own: a printer whose job reports an
// unprintable margin and another resolution places every document by them,
// while the printer selected in the program (the "PDF" printer) has none.
TEST_F(ExecucaoImpressaoTest, OrigemPelasMetricasDoProprioTrabalho) {
  Abrir(2, 1);
  Imprimir();
  const TEventoImpressao semMargem = gravador.Documentos().first();
  gravador.Eventos.clear();
  gravador.Metricas = FuncMetricasPdf(false);
  gravador.Metricas.LogPixelsX = gravador.Metricas.LogPixelsY = 600;
  gravador.Metricas.PhysicalOffsetX = 40;
  gravador.Metricas.PhysicalOffsetY = 25;
  ASSERT_EQ(FuncMetricasImpressora().PhysicalOffsetX, 0);
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana | F1:Bia ]"));
  for (const TEventoImpressao& d : gravador.Documentos()) {
    EXPECT_EQ(d.ClipX, -40);
    EXPECT_EQ(d.ClipY, -25);
    EXPECT_EQ(d.X, 2 * semMargem.X - 40) << "the label position at twice the dots per millimetre";
    EXPECT_EQ(d.Y, 2 * semMargem.Y - 25);
  }
}

TEST_F(ExecucaoImpressaoTest, CopiasDoCampo) {
  Abrir(4, 4);
  Projeto.Conexao.CampoPerfil = QStringLiteral("QTD");
  // Ana 2, Bia 0 and Caio "x" skipped, Davi 1.
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana F2:Ana F3:Davi ]"));
}

TEST_F(ExecucaoImpressaoTest, FimDaSelecaoComCampoQuantidade) {
  // The forecast fills the sheet out to 10, but there are only 3 records:
  // the pass ends at the end of the selection.
  Abrir(6, 10);
  Projeto.Conexao.CampoPerfil = QStringLiteral("QTD");
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana F2:Ana F3:Davi F4:Eva F5:Fabio ]"));
}

TEST_F(ExecucaoImpressaoTest, DocumentosDeQuebra) {
  struct {
    bool antesPrimeiro;
    const char* sequencia;
    const char* quebras;
  } casos[] = {
      // GRUPO A, A, B, B: the break takes position 3.
      {false, "[ F1:Ana F2:Bia F4:Caio | F1:Davi ]", "1"},
      {true, "[ F2:Ana F3:Bia | F1:Caio F2:Davi ]", "2"},  // "Saltar Antes do Primeiro": 1 and 4
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.antesPrimeiro);
    gravador.Eventos.clear();
    Abrir(4, 4);
    Projeto.Imprimir.PrefPosQuebra1 = QStringLiteral("GRUPO");
    Projeto.Imprimir.TextoSalto = QStringLiteral("QUEBRA\r\n\r\nGRUPO");
    Projeto.SalQbrImpPri = c.antesPrimeiro;
    Contador(9);
    EXPECT_EQ(Imprimir(), QString::fromUtf8(c.sequencia));
    EXPECT_EQ(Projeto.VarPrj[1].ConteudoAtual, QString::fromUtf8(c.quebras)) << "the break documents' event";
    EXPECT_EQ(Projeto.Imprimir.PaginasImps, 2) << "a break document that starts a page counts it once";
    ProcLimparImpressaoTeste();
  }
}

TEST_F(ExecucaoImpressaoTest, SaltoDePagina) {
  Abrir(5, 4);
  Projeto.SaltoPagCpo1 = QStringLiteral("GRUPO");
  Contador(12);
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana F2:Bia | F1:Caio F2:Davi | F1:Eva ]"));
  // Two page breaks by field, and the end of the pass.
  EXPECT_EQ(Projeto.VarPrj[1].ConteudoAtual, QStringLiteral("3"));
}

TEST_F(ExecucaoImpressaoTest, CancelarParaNoProximoDocumentoEDescartaOTrabalho) {
  Abrir(5, 1);
  Projeto.CtlImpExe = true;
  Projeto.CtlImpCpo = QStringLiteral("MATRICULA");
  ProcCarregarControleImpressao();
  // Each document updates the progress before and after it is drawn: the
  // operator's Cancel is seen after Bia's document was drawn.
  int atualizacoes = 0;
  TJanelaImprimindo janela = FuncJanelaImprimindoSemJanela();
  janela.Cancelado = [&] { return ++atualizacoes == 4; };
  DefinirJanelaImprimindo(janela);
  Projeto.UltRegImp = QStringLiteral("antes");
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana | F1:Bia X"));
  // Ana's page was drawn, but the job that holds it never reached the printer.
  const QStringList& lista = FuncListaControleImpressao();
  EXPECT_FALSE(lista.contains(QStringLiteral("1")));
  EXPECT_FALSE(lista.contains(QStringLiteral("2")));
  EXPECT_EQ(Projeto.UltRegImp, QStringLiteral("antes"));
  EXPECT_TRUE(entregue) << "a cancel is no failure";
  EXPECT_FALSE(FuncImprimindo());
}

TEST_F(ExecucaoImpressaoTest, DocumentoForaDaPaginaContaComoImpressoComAviso) {
  Abrir(2, 2);
  Projeto.Lados[1].Posicoes[2].X = 300;  // beyond the A4 sheet of the "PDF" printer
  Projeto.CtlImpExe = true;
  Projeto.CtlImpCpo = QStringLiteral("MATRICULA");
  ProcCarregarControleImpressao();
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana F2:Bia ]"));
  EXPECT_TRUE(roteiro.Textos().contains(QStringLiteral("ETIQUETA EXCEDE TAMANHO DA PÁGINA ! (LADO FRENTE / POSIÇÃO 2)")));
  const QStringList& lista = FuncListaControleImpressao();
  EXPECT_TRUE(lista.contains(QStringLiteral("1")));
  EXPECT_TRUE(lista.contains(QStringLiteral("2")));
  EXPECT_TRUE(FuncExecucaoComAvisos());
  ProcRestaurarAvisoExecucao(false);
}

TEST_F(ExecucaoImpressaoTest, DadosFixosImprimemVezesPerfil) {
  AbrirFixo(4);
  Projeto.Imprimir.VezesPerfil = 3;
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:<Não> F2:<Não> F3:<Não> ]"));
}

TEST_F(ExecucaoImpressaoTest, SemRegistrosNadaImprime) {
  Abrir(0, 1);
  EXPECT_EQ(Imprimir(), QString());
  EXPECT_EQ(roteiro.Textos().value(0), QStringLiteral("NENHUM REGISTRO PARA IMPRIMIR ! (ARQUIVO DE DADOS TEXTO)"));
}

TEST_F(ExecucaoImpressaoTest, SomenteAtual) {
  Abrir(3, 1);
  ListaNavegacao.Selecionada = 1;
  ProcImprimir(QStringLiteral("/C:IE1"), true, false);
  EXPECT_EQ(gravador.Sequencia(), QStringLiteral("[ F1:Bia ]"));
}

TEST_F(ExecucaoImpressaoTest, CopiasDoDriver) {
  // Quantities 5 and 3 on sheets of 4, rounded up to 8 and 4: one sheet is
  // drawn per record and the driver makes its copies, a job each.
  ProcAbrirProjetoImpressao(dir.path(), {"1;Ana;5;A", "2;Bia;3;A"}, 4);
  Preparar();
  Projeto.Conexao.CampoPerfil = QStringLiteral("QTD");
  Projeto.CopDrvPrn = true;
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana F2:Ana F3:Ana F4:Ana ] [ F1:Bia F2:Bia F3:Bia F4:Bia ]"));
  QList<int> copias;
  for (const TEventoImpressao& e : gravador.Eventos)
    if (e.tipo == TEventoImpressao::Iniciar) copias << e.Copias;
  EXPECT_EQ(copias, (QList<int>{2, 1}));
}

TEST_F(ExecucaoImpressaoTest, VoltaAoDialogoQuandoUmaVerificacaoRecusa) {
  Abrir(2, 1);
  QStringList paginas;
  TJanelaImprimir janela = FuncJanelaImprimirSemPessoa();
  janela.ComJanela = true;
  janela.Exibir = [&](const QString& pagina) {
    paginas << pagina;
    return paginas.size() < 3;  // the operator cancels the third time
  };
  DefinirJanelaImprimir(janela);
  // "Não incrementar as variáveis do projeto" with a counter: the question's
  // No sends the run back to the dialog; the second time it is answered Yes.
  Contador(3);
  Projeto.OffIncVar = true;
  roteiro->Responder(BotaoMensagem::Nao);
  roteiro->Responder(BotaoMensagem::Sim);
  Projeto.Imprimir.VoltarJanImp = true;  // after printing, the dialog again
  Projeto.Imprimir.MoverDispImp = true;  // every record comes selected
  ProcImprimir(QStringLiteral("/C:IE1"), false, false);
  DefinirJanelaImprimir(FuncJanelaImprimirSemPessoa());
  EXPECT_EQ(paginas.size(), 3);
  EXPECT_EQ(paginas.value(0), QStringLiteral("&Opções de Impressão"));
  EXPECT_EQ(gravador.Sequencia(), QStringLiteral("[ F1:Ana | F1:Bia ]")) << "printed once, between the dialogs";
}

// The photo look-ahead makes the records after a new entry current before
// its document is drawn. Each document makes its own record current once,
// after that: its copies (a quantity field), its break key, its page-break
// key and its drawing all read that record, never one looked at ahead.
TEST_F(ExecucaoImpressaoTest, CadaDocumentoDesenhaOSeuRegistroDepoisDoOlharAdiante) {
  Abrir(6, 4);
  Projeto.Conexao.CampoPerfil = QStringLiteral("QTD");
  Projeto.Imprimir.PrefPosQuebra1 = QStringLiteral("GRUPO");
  Projeto.Imprimir.TextoSalto = QStringLiteral("QUEBRA");
  QStringList desenhados;
  DesenhoDocumento gravar;
  gravar = DefinirDesenhoDocumentoImpressao([&](Tela& tela, const TPedidoLado& pedido) {
    // The record current as the document is drawn, beside the one it is.
    desenhados << Projeto.RegistroDados.Linha.section(u';', 1, 1) + u'/' +
                      pedido.Chave.section(QStringLiteral(" : "), 0, 0);
    gravar(tela, pedido);
  });
  // Ana 2 copies (group A), Bia 0 and Caio "x" none, Davi (B), Eva and Fabio
  // (C): a break document before Davi (position 3) and before Eva (the
  // first of the second page).
  EXPECT_EQ(Imprimir(), QStringLiteral("[ F1:Ana F2:Ana F4:Davi | F2:Eva F3:Fabio ]"));
  DefinirDesenhoDocumentoImpressao(std::move(gravar));
  EXPECT_EQ(desenhados, (QStringList{"Ana/Ana", "Ana/Ana", "Davi/Davi", "Eva/Eva", "Fabio/Fabio"}));
  EXPECT_EQ(roteiro.Textos(), QStringList{});
}
