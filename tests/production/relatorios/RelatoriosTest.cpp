// The production reports over a 120-record fixture read through the data
// source: the files of the five kinds, CSV files read back by Python's csv
// module, the text layout, an empty list, cancelling, a file that cannot be
// written, and the page-header report as the print run calls it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/AberturaProjeto.h"
#include "production/dados/ApoioDados.h"
#include "production/dados/EntradaNavegacao.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/relatorios/GanchosRelatorio.h"
#include "production/relatorios/GeracaoRelatorio.h"
#include "production/relatorios/RelatorioCabecalhos.h"
#include "production/relatorios/TiposRelatorio.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

namespace {

// Generates the production reports from a fixture project in a temporary folder and compares the
// written files with expected contents. SetUp copies and opens the project, then swaps the
// function that opens a finished report for one that stores its path in abertos. Tests usually
// call Gerar and read the result back through LerCsv or Linhas. They share the globals Projeto,
// ListaNavegacao and EstadoDados with the report code, so switches and counts are set before
// generating.
class RelatoriosTest : public ::testing::Test {
  // Opening a project checks it; the check's items are not the reports'.
  GanchosDispensados dispensados_{"ItensVerificacao"};

 protected:
  void SetUp() override {
    for (const char* nome : {"relatorio.vqp", "relatorio.ini", "relatorio.txt"})
      ASSERT_TRUE(QFile::copy(CaminhoFixture(QStringLiteral("relatorios/") + nome), dir.filePath(nome)));
    ASSERT_TRUE(FuncAbrirProjeto(dir.filePath("relatorio.vqp"), false, false));
    ProcRenovarDados(QString(), false);
    // The previous function is kept for TearDown. The lambda captures this, so it must be replaced
    // before the fixture object is destroyed.
    abrirAnterior = DefinirAbrirRelatorio([this](const QString& f) { abertos << f; });
    // Boxes left from opening the project would upset the tests that count boxes, so the list
    // starts empty here.
    mensagens->caixas.clear();
  }
  void TearDown() override {
    DefinirAbrirRelatorio(std::move(abrirAnterior));
    // An empty function takes away the print-control rule one test installs, so that it does not
    // reach the next test.
    DefinirRegistroImpressoRelatorio({});
  }

  // Generates and gives back the file it wrote.
  QString Gerar(int tipo, bool csv) {
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void. The
    // path is therefore returned even when generation did not succeed.
    EXPECT_EQ(FuncGerarRelatorio(tipo, csv, {}), TResultadoRelatorio::Gerado) << tipo;
    return FuncArquivoRelatorio(tipo, csv);
  }
  // The script answers with a JSON array of rows, each an array of strings. Output that is not
  // valid JSON ends as an empty list, so callers check the size before indexing.
  static QList<QStringList> LerCsv(const QString& arquivo) {
    QList<QStringList> linhas;
    for (const QJsonValue& l : QJsonDocument::fromJson(ExecutarScriptPython("production/relatorios/ler_csv.py", {arquivo})).array()) {
      QStringList celulas;
      for (const QJsonValue& c : l.toArray()) celulas << c.toString();
      linhas << celulas;
    }
    return linhas;
  }
  // A file ending in CRLF gives one extra empty string at the end, which the expected sizes and
  // lists below include.
  static QStringList Linhas(const QString& arquivo) {
    return QString::fromUtf8(LerArquivo(arquivo)).split(QStringLiteral("\r\n"));
  }

  QTemporaryDir dir;
  DadosLimpos limpos;  // after dir: the working folder comes back before dir goes
  RoteiroMensagens mensagens;
  QStringList abertos;
  std::function<void(const QString&)> abrirAnterior;
};

// The OBS value the fixture gives record n (see its gerar.py).
QString Obs(int n) {
  // The order of the tests matters: 77 is a multiple of both 7 and 11 and takes this value, as
  // does 91, a multiple of 7 and 13.
  if (n % 7 == 0) return "Silva; Jr";
  if (n % 11 == 0) return "Diz \"oi\"; tchau";
  if (n % 13 == 0) return "?";
  return QStringLiteral("Obs %1").arg(n);
}

}  // namespace

TEST_F(RelatoriosTest, CsvDosTiposLidoPeloModuloCsv) {
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 120);
  ASSERT_EQ(EstadoDados.QtdRegistrosRejeitados, 10);
  Projeto.CtlImpExe = true;
  // Print control marks the records of even data lines.
  DefinirRegistroImpressoRelatorio([] { return Projeto.LinhaRegistro % 2 == 0; });
  const struct {
    int tipo;
    const char* arquivo;
    QList<int> ordens;  // empty: every entry
  } casos[] = {
      {0, "relatorio (Barra de Navegação).csv", {}},
      {1, "relatorio (Acompanhamento de Produção).csv", {1, 50, 51, 100, 101, 120}},
      {2, "relatorio (Registros Não Impressos).csv", {}},
      {3, "relatorio (Registros Já Impressos).csv", {}},
  };
  for (const auto& c : casos) {
    const QString arquivo = Gerar(c.tipo, true);
    EXPECT_EQ(arquivo, dir.filePath(QString::fromUtf8(c.arquivo)));
    const QList<QStringList> linhas = LerCsv(arquivo);
    ASSERT_FALSE(linhas.isEmpty()) << c.arquivo;
    EXPECT_EQ(linhas[0], QStringList({"ORDEM", "LINHA", "NOME", "UF", "OBS"}));  // no header block
    QList<int> ordens;
    for (const QStringList& l : linhas.mid(1)) {
      // Must stop the test on a short row, since the cells are indexed up to l[4] below.
      ASSERT_EQ(l.size(), 5) << l.join('|').toStdString();
      const int ordem = l[0].toInt(), linha = l[1].toInt();
      ordens << ordem;
      const int n = linha - 1;  // the header is data line 1
      EXPECT_EQ(l[2], QStringLiteral("Pessoa %1").arg(n, 3, 10, QLatin1Char('0')));
      EXPECT_EQ(l[4], Obs(n)) << c.arquivo << " line " << linha;
      // ORDEM is the 1-based position in the whole navigation list, also in reports that leave
      // entries out, hence the index ordem - 1.
      EXPECT_EQ(FuncLinhaNavegacao(ListaNavegacao.Entradas[ordem - 1]), linha);
      // The rule installed above calls even lines printed, so the not-printed report may hold odd
      // lines only and the already-printed one even lines only.
      if (c.tipo == 2) { EXPECT_EQ(linha % 2, 1); }
      if (c.tipo == 3) { EXPECT_EQ(linha % 2, 0); }
    }
    // The expected positions are the first and last of 1-50, 51-100 and 101-120.
    if (!c.ordens.isEmpty()) { EXPECT_EQ(ordens, c.ordens); }
    if (c.tipo == 0) { EXPECT_EQ(ordens.size(), 120); }
    if (c.tipo >= 2) { EXPECT_EQ(ordens.size(), 60); }
  }
  EXPECT_EQ(abertos.size(), 4);
  EXPECT_TRUE(mensagens->caixas.isEmpty());
  // The type and format of the last report generated stay in Projeto; the last case was type 3 as
  // CSV.
  EXPECT_EQ(Projeto.GerarRelIDX, 3);
  EXPECT_TRUE(Projeto.GerarRelCSV);
}

TEST_F(RelatoriosTest, TextoComCabecalhoEColunasAlinhadas) {
  const QStringList linhas = Linhas(Gerar(0, false));
  // Nine lines come before the records: five of title, date and counts, the project, a blank, the
  // column titles and the dashes.
  ASSERT_EQ(linhas.size(), 9 + 120 + 1);  // the last line ends with CRLF too
  EXPECT_EQ(linhas[0], QStringLiteral("RELATÓRIO .............. BARRA DE NAVEGAÇÃO"));
  EXPECT_TRUE(linhas[1].startsWith("GERADO EM .............. ")) << qPrintable(linhas[1]);
  EXPECT_EQ(linhas.mid(2, 3), QStringList({"REGISTROS ACEITOS ...... 120", "REGISTROS REJEITADOS ... 10",
                                           "REGISTROS TOTAL ........ 130"}));
  EXPECT_EQ(linhas[5], "PROJETO ................ " + dir.filePath("relatorio.vqp").toUpper());
  EXPECT_EQ(linhas[6], "");
  // NOME is 10 wide ("Pessoa 001"), UF 2, OBS the longest value (15).
  EXPECT_EQ(linhas[7], "ORDEM  LINHA  NOME        UF  OBS            ");
  // A column is as wide as the longer of its title and its longest value, with two spaces between
  // columns.
  EXPECT_EQ(linhas[8], "-----  -----  ----------  --  ---------------");
  EXPECT_EQ(linhas[9], "00001  00002  Pessoa 001  RJ  Obs 1          ");
  EXPECT_TRUE(linhas.contains("00010  00012  Pessoa 011  MG  Diz \"oi\"; tchau")) << qPrintable(linhas.join('\n'));
}

TEST_F(RelatoriosTest, RejeitadosEmCsvEEmTexto) {
  const QList<QStringList> csv = LerCsv(Gerar(RelatorioRejeitados, true));
  // One title row plus the 10 rejected records.
  ASSERT_EQ(csv.size(), 11);
  EXPECT_EQ(csv[0], QStringList({"ORDEM", "LINHA", "NOME", "UF", "OBS", "MOTIVOS"}));
  // Record 44 is rejected; the rejected-records file wrote its ";" as "+".
  EXPECT_EQ(csv[4], QStringList({"00004", "00045", "Pessoa 044", "MG", "Diz \"oi\"+ tchau", "CNDLOG"}));

  const QStringList texto = Linhas(Gerar(RelatorioRejeitados, false));
  EXPECT_EQ(texto[0], QStringLiteral("RELATÓRIO .............. REGISTROS REJEITADOS"));
  // The meanings push the column titles from index 7 to 19, so the first record is at 21 and the
  // fourth at 24.
  EXPECT_EQ(texto[7], "SIGNIFICADOS DOS MOTIVOS:");
  EXPECT_EQ(texto[17], QStringLiteral("MAGSIM = Trilha magnética com conteúdo válido"));
  EXPECT_EQ(texto[19], "ORDEM  LINHA  NOME        UF  OBS              MOTIVOS");
  EXPECT_EQ(texto[20], "-----  -----  ----------  --  ---------------  -------");
  EXPECT_EQ(texto[24], "00004  00045  Pessoa 044  MG  Diz \"oi\"+ tchau  CNDLOG ");
  EXPECT_EQ(abertos.size(), 2);
}

TEST_F(RelatoriosTest, ListaVaziaNaoGeraNemAbre) {
  ListaNavegacao.Entradas.clear();
  for (bool csv : {false, true})
    EXPECT_EQ(FuncGerarRelatorio(0, csv, {}), TResultadoRelatorio::Vazio);
  ASSERT_EQ(mensagens->caixas.size(), 2);
  EXPECT_EQ(mensagens->caixas[0].titulo, "Aviso");
  EXPECT_EQ(mensagens->caixas[0].texto, "NENHUM REGISTRO PARA GERAR !");
  EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(RelatoriosTest, CanceladoOuSemArquivoNaoAbre) {
  int passos = 0;
  TAcompanhamentoRelatorio a;
  // Answers yes at the third question only. Three records are in the file by then, so the third
  // was written before the cancel took effect.
  a.Cancelado = [&] { return ++passos == 3; };
  EXPECT_EQ(FuncGerarRelatorio(0, true, a), TResultadoRelatorio::Cancelado);
  EXPECT_EQ(Linhas(FuncArquivoRelatorio(0, true)).size(), 1 + 3 + 1);  // the partial file stays
  EXPECT_TRUE(mensagens->caixas.isEmpty());

  // A folder where the file should be: the error box, nothing opened.
  ASSERT_TRUE(QDir().mkpath(FuncArquivoRelatorio(1, false)));
  EXPECT_EQ(FuncGerarRelatorio(1, false, {}), TResultadoRelatorio::Falhou);
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_TRUE(mensagens->caixas[0].texto.startsWith(QStringLiteral("ERRO DE ENTRADA/SAÍDA !\r\r")));
  EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(RelatoriosTest, TiposHabilitados) {
  EXPECT_EQ(FuncTituloRelatorio(1), QStringLiteral("Acompanhamento de Produção"));
  Projeto.CtlImpExe = false;
  // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ((QList<bool>{FuncTipoRelatorioHabilitado(0), FuncTipoRelatorioHabilitado(1), FuncTipoRelatorioHabilitado(2),
                         FuncTipoRelatorioHabilitado(3), FuncTipoRelatorioHabilitado(4)}),
            (QList<bool>{true, true, false, false, true}));
  Projeto.CtlImpExe = true;
  EXPECT_TRUE(FuncTipoRelatorioHabilitado(2));
  EstadoDados.QtdRegistrosRejeitados = 0;
  EXPECT_FALSE(FuncTipoRelatorioHabilitado(4));
}

TEST_F(RelatoriosTest, CabecalhosDasPaginasUmBlocoPorLadoEPagina) {
  Projeto.ExbLogCab = true;
  const QString arquivo = dir.filePath(QStringLiteral("relatorio (Cabeçalhos das Páginas).txt"));
  // A leftover file shows that starting a run deletes the old report instead of appending to it.
  GravarArquivo(arquivo, "de uma impressão anterior\r\n");
  // A run over both sides, three pages each; every page draws its header
  // once per label (two labels a page).
  ProcRelatorioCabecalhos(CabecalhosIniciar, 0, QString());
  EXPECT_FALSE(QFile::exists(arquivo));
  for (int lado : {1, 2})
    for (int pagina = 1; pagina <= 3; ++pagina) {
      // The page number is not an argument of the call, so it has to be set here first.
      Projeto.PaginaAtual = pagina;
      // The second call repeats side, page and text and must add no line: 12 calls leave six page
      // lines under two side headings.
      for (int etiqueta = 0; etiqueta < 2; ++etiqueta)
        ProcRelatorioCabecalhos(CabecalhosPagina, lado, QStringLiteral("Lote A - %1 - página %2").arg(FuncNomeLado(lado)).arg(pagina));
    }
  ProcRelatorioCabecalhos(CabecalhosTerminar, 0, QString());
  const QString projeto = dir.filePath("relatorio.vqp").toUpper();
  EXPECT_EQ(Linhas(arquivo), QStringList({"", "*** PROJETO : " + projeto + " *** LADO : FRENTE", "",
                                          "Lote A - Frente - página 1", "Lote A - Frente - página 2",
                                          "Lote A - Frente - página 3", "", "*** PROJETO : " + projeto + " *** LADO : VERSO",
                                          "", "Lote A - Verso - página 1", "Lote A - Verso - página 2",
                                          "Lote A - Verso - página 3", ""}));
  EXPECT_EQ(abertos, QStringList({arquivo}));

  // Switched off: nothing is written and there is nothing to open.
  Projeto.ExbLogCab = false;
  // The first run's file still exists here, so its absence below shows that it is removed even
  // with the switch off.
  ProcRelatorioCabecalhos(CabecalhosIniciar, 0, QString());
  Projeto.PaginaAtual = 1;
  ProcRelatorioCabecalhos(CabecalhosPagina, 1, "x");
  ProcRelatorioCabecalhos(CabecalhosTerminar, 0, QString());
  EXPECT_FALSE(QFile::exists(arquivo));
  EXPECT_EQ(abertos.size(), 1);
}
