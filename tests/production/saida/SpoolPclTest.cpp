// PCL spool printing: what reaches the output is macro 1, macro 2 (duplex)
// and the spool with its page starts calling the macros, as an independent
// whole-file replacement computes it, wherever the page starts fall against
// the 64 KiB blocks; spools without pages, failing outputs and cancelling.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "production/saida/ConversaoSpoolPcl.h"
#include "production/saida/ImpressaoSpoolPcl.h"
#include "production/saida/PaineisSpoolPcl.h"
#include "production/saida/SequenciasPcl.h"
#include "support/InstalacaoTeste.h"
#include "support/TestSupport.h"

namespace {

const QByteArray Inicio("\x1b&l0E");

// A page's body: printable text and PCL sequences that are not page starts.
QByteArray CorpoPagina(int n, qsizetype tamanho) {
  QByteArray corpo = "\x1b&l1O\x1b*p300x400Y\x1b&l0F Pagina " + QByteArray::number(n) + "\r\n\x1b&l";
  while (corpo.size() < tamanho) corpo.append(char('A' + corpo.size() % 26));
  corpo.truncate(tamanho);
  return corpo;
}

class SpoolPclTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saida = dir.filePath("lpt1.prn");
    Portas(saida);
    spool.Porta = "LPT1";
    spool.Macro1 = dir.filePath("frente.prn");
    spool.Macro2 = dir.filePath("verso.prn");
    spool.Dados = dir.filePath("dados.prn");
    GravarArquivo(spool.Macro1, FuncDefinicaoMacroPcl(1) + "\x1b*c0F frente \x1b&f1X");
    GravarArquivo(spool.Macro2, FuncDefinicaoMacroPcl(2) + "\x1b*c0F verso \x1b&f1X");
  }

  void Portas(const QString& lpt1) {
    GravarArquivo(dir.filePath("Impressoras/Portas.ini"), "[Portas]\r\nLPT1=" + lpt1.toUtf8() + "\r\n");
  }
  QByteArray Esperado() {
    return ExecutarScriptPython("production/saida/spool_pcl.py",
                                {spool.Macro1, spool.Macro2, spool.Dados, spool.Duplex ? "1" : "0"});
  }
  TResultadoSpool Imprimir(std::function<bool()> executando = {}) {
    TAcompanhamentoSpool a;
    a.Status = [this](const QString& s) { status << s; };
    a.Executando = std::move(executando);
    return FuncImprimirSpoolPcl(spool, a);
  }
  QStringList Textos() {
    QStringList t;
    for (const CaixaMensagem& c : mensagens->caixas) t << c.titulo + ": " + c.texto;
    return t;
  }

  InstalacaoTeste dir;
  QString saida;
  TSpoolPcl spool;
  QStringList status;
  RoteiroMensagens mensagens;
};

}  // namespace

TEST_F(SpoolPclTest, DuplexDeTresPaginasChamaMacros121) {
  QByteArray dados;
  for (int n = 1; n <= 3; ++n) dados += Inicio + CorpoPagina(n, 200);
  dados += "\x1b" "E";
  GravarArquivo(spool.Dados, dados);
  spool.Duplex = true;
  ASSERT_EQ(Imprimir(), TResultadoSpool::Concluido);
  EXPECT_EQ(Textos(), QStringList({QStringLiteral("Aviso: CONCLUÍDO !")}));

  const QByteArray enviado = LerArquivo(saida);
  EXPECT_EQ(enviado, Esperado());
  // Read on its own: the macros, then the pages calling 1, 2 and 1.
  const QByteArray macros = LerArquivo(spool.Macro1) + LerArquivo(spool.Macro2);
  ASSERT_TRUE(enviado.startsWith(macros));
  QList<QByteArray> chamadas;
  for (qsizetype i = enviado.indexOf(Inicio); i >= 0; i = enviado.indexOf(Inicio, i + 1))
    chamadas << enviado.mid(i + 5, 7);
  EXPECT_EQ(chamadas, QList<QByteArray>({"\x1b&f1y3X", "\x1b&f2y3X", "\x1b&f1y3X"}));
  EXPECT_EQ(QFileInfo(FuncArquivoTrabalhoSpool(spool.Dados)).size(), dados.size() + 21);
  EXPECT_TRUE(status.contains(QStringLiteral("IMPRIMINDO %1 : 3 PÁGINAS").arg(FuncArquivoTrabalhoSpool(spool.Dados).toUpper())))
      << qPrintable(status.join('\n'));
}

TEST_F(SpoolPclTest, InicioDePaginaNasDivisasDosBlocos) {
  // A block's processed part ends at e (65,504 bytes); the next block starts
  // there plus the bytes of a page start that crossed it. Page starts ending
  // exactly at e, crossing it by 1 to 4 bytes, crossing the end of the block
  // read (65,536) and crossing the second block's processed part; an
  // incomplete one ends the file.
  const qint64 e = TamanhoBlocoSpool - SobraBlocoSpool;
  const QList<QList<qint64>> casos{
      {0, e - 5, e + 10, TamanhoBlocoSpool - 5, TamanhoBlocoSpool + 100},
      {e - 4, (e + 1) + e - 2},  // the second block starts at e + 1
      {e - 3, TamanhoBlocoSpool - 3, (e + 2) + e - 1},
      {e - 2, (e + 3) + e - 4},
      {e - 1, TamanhoBlocoSpool - 1, (e + 4) + e - 3},
  };
  for (const QList<qint64>& posicoes : casos) {
    QByteArray dados(3 * TamanhoBlocoSpool + 1000, 'x');
    for (qint64 p : posicoes) dados.replace(p, 5, Inicio);
    dados.replace(dados.size() - 4, 4, "\x1b&l0");
    ASSERT_EQ(dados.count(Inicio), posicoes.size());
    GravarArquivo(spool.Dados, dados);
    for (bool duplex : {false, true}) {
      spool.Duplex = duplex;
      mensagens->caixas.clear();
      ASSERT_EQ(Imprimir(), TResultadoSpool::Concluido) << qPrintable(Textos().join('\n'));
      EXPECT_EQ(LerArquivo(saida), Esperado()) << "duplex " << duplex << ", first at " << posicoes[0];
      EXPECT_EQ(QFileInfo(FuncArquivoTrabalhoSpool(spool.Dados)).size(), dados.size() + 7 * posicoes.size());
    }
  }
}

TEST_F(SpoolPclTest, SemPaginasNadaEnviado) {
  GravarArquivo(spool.Dados, "\x1b" "E texto sem inicio de pagina \x1b&l1E");
  EXPECT_EQ(Imprimir(), TResultadoSpool::Concluido);
  EXPECT_EQ(Textos(), QStringList({QStringLiteral("Erro: NENHUMA PÁGINA !"), QStringLiteral("Aviso: CONCLUÍDO !")}));
  EXPECT_FALSE(QFileInfo::exists(saida));
}

TEST_F(SpoolPclTest, FalhasDeArquivoNaoTerminamComoConcluido) {
  GravarArquivo(spool.Dados, Inicio + CorpoPagina(1, 100));
  // An output every write to fails (a full device), a port that cannot be
  // opened, a missing data spool: an error box, never "CONCLUÍDO !".
  const struct {
    const char* porta;
    bool semDados;
    const char* trecho;
  } casos[] = {
      {"/dev/full", false, "/dev/full"},  // a path keeps its case
      {"/sem/pasta/lpt1.prn", false, "/sem/pasta/lpt1.prn"},
      {nullptr, true, "nao-existe.prn"},
  };
  for (const auto& c : casos) {
    if (c.porta) Portas(c.porta);
    if (c.semDados) spool.Dados = dir.filePath("nao-existe.prn");
    mensagens->caixas.clear();
    EXPECT_EQ(Imprimir(), TResultadoSpool::Falhou) << c.trecho;
    ASSERT_EQ(mensagens->caixas.size(), 1) << qPrintable(Textos().join('\n'));
    EXPECT_EQ(mensagens->caixas[0].titulo, "Erro");
    EXPECT_TRUE(mensagens->caixas[0].texto.startsWith(QStringLiteral("ERRO DE ENTRADA/SAÍDA !")));
    EXPECT_TRUE(mensagens->caixas[0].texto.contains(c.trecho)) << qPrintable(mensagens->caixas[0].texto);
  }
}

TEST_F(SpoolPclTest, CancelarDuranteACopia) {
  QByteArray dados;
  for (int n = 1; n <= 4; ++n) dados += Inicio + CorpoPagina(n, 100000);
  GravarArquivo(spool.Dados, dados);
  // The conversion asks once per block (7 blocks); the copy is cancelled
  // after its first block of the work file.
  int perguntas = 0;
  const int blocosConversao = int((dados.size() + 7 * 4) / (TamanhoBlocoSpool - SobraBlocoSpool)) + 1;
  EXPECT_EQ(Imprimir([&] { return ++perguntas <= blocosConversao + 1; }), TResultadoSpool::Cancelado);
  EXPECT_EQ(Textos(), QStringList({QStringLiteral("Aviso: CANCELADO !")}));
  const QByteArray enviado = LerArquivo(saida);
  EXPECT_EQ(enviado.size(), LerArquivo(spool.Macro1).size() + TamanhoBlocoSpool) << "after the current block";
}

TEST(SequenciasPcl, MacroValidaPeloSeuNumero) {
  QTemporaryDir dir;
  const struct {
    QByteArray inicio;
    int macro;
    bool valida;
  } casos[] = {
      {"\x1b&f1yxS\x1b*c0F", 1, true},
      {"\x1b&f2yxS", 2, true},
      {"\x1b&f2yxS", 1, false},  // defines macro 2, asked as macro 1
      {"\x1b&f1yx", 1, false},   // too short
      {"\x1b&f1YXS", 1, false},  // letter case is part of the sequence
      {"", 1, false},
  };
  for (const auto& c : casos) {
    const QString arquivo = dir.filePath("macro.prn");
    GravarArquivo(arquivo, c.inicio);
    EXPECT_EQ(FuncMacroPclValida(arquivo, c.macro), c.valida) << c.inicio.toStdString() << " " << c.macro;
  }
  EXPECT_FALSE(FuncMacroPclValida(dir.filePath("nao-existe.prn"), 1));
  EXPECT_EQ(FuncChamadaMacroPcl(2), QByteArray("\x1b&l0E\x1b&f2y3X"));
}

TEST_F(SpoolPclTest, PaineisDosArquivos) {
  GravarArquivo(spool.Dados, Inicio);
  GravarArquivo(spool.Macro2, FuncDefinicaoMacroPcl(1));  // macro 1's definition in macro 2's place
  const TPainelSpool ok{"OK", true}, ausente{"AUSENTE", false}, erro{"ERRO", false}, oculto{"", true};
  TPaineisSpool p = FuncPaineisSpool(spool);
  EXPECT_EQ(p.Dados, ok);
  EXPECT_EQ(p.Macro1, ok);
  EXPECT_EQ(p.Macro2, oculto);  // single-sided: not asked for
  EXPECT_TRUE(p.Pronto());
  spool.Duplex = true;
  EXPECT_EQ(FuncPaineisSpool(spool).Macro2, erro);
  EXPECT_FALSE(FuncPaineisSpool(spool).Pronto());
  spool.Dados = dir.filePath("nao-existe.prn");
  spool.Macro1.clear();
  p = FuncPaineisSpool(spool);
  EXPECT_EQ(p.Dados, ausente);
  EXPECT_EQ(p.Macro1, ausente);
}
