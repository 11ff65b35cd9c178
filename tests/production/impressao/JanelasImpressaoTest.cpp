// What the printing progress shows without its window, the windowless
// routines and the calls with nothing installed, and the calibration of a
// printer in the companion file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/arquivo/IniProjeto.h"
#include "engine/comum/RegistroGanchos.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "production/impressao/CalibracaoImpressora.h"
#include "production/impressao/JanelasImpressao.h"
#include "production/controle/ProjetoControle.h"
#include "production/impressao/ProjetoImpressao.h"
#include "support/TestSupport.h"

namespace {

class JanelasImpressaoTest : public ::testing::Test {
 protected:
  void SetUp() override { ProcAbrirProjetoFixo(dir.path(), 1); }
  void TearDown() override { ProcLimparImpressaoTeste(); }

  RoteiroMensagens roteiro;
  QTemporaryDir dir;
};

}  // namespace

TEST_F(JanelasImpressaoTest, TextoImprimindo) {
  // The remaining time is the elapsed time scaled by what is left: 10 seconds for 2 of 10 cards
  // leave 10 * 8 / 2 = 40, and 60 seconds for 4 leave 60 * 6 / 4 = 90, shown as 00:01:30. At card
  // 0 there is nothing to divide by and the text shows zero. Side 0 adds no side name. The page
  // appears only with several positions per sheet, and its total is dropped when a page-break
  // field is set.
  struct {
    int posicoes;
    const char* saltoPagina;
    int valor, lado;
    double segundos;
    const char* texto;
  } casos[] = {
      {1, "", 0, 0, 5, "Imprimindo Cartão 0 de 10 - 0% - Restante 00:00:00"},  // at the minimum
      {1, "", 5, 1, 30, "Imprimindo Cartão 5 de 10 - 50% - Restante 00:00:30 - Frente"},
      {1, "", 2, 2, 10, "Imprimindo Cartão 2 de 10 - 20% - Restante 00:00:40 - Verso"},
      {4, "", 10, 0, 90, "Página 3 de 7 - Imprimindo Cartão 10 de 10 - 100% - Restante 00:00:00"},
      {4, "GRUPO", 4, 0, 60, "Página 3 - Imprimindo Cartão 4 de 10 - 40% - Restante 00:01:30"},
  };
  // The set-up leaves 0, labels, while the expected texts speak of cards.
  Projeto.EstiloProjetoMidia = 1;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    Projeto.Lados[1].QtdEtiquetas = c.posicoes;
    Projeto.SaltoPagCpo1 = QString::fromUtf8(c.saltoPagina);
    EXPECT_EQ(FuncTextoImprimindo(c.valor, 0, 10, c.lado, c.segundos, 3, QStringLiteral("7")),
              QString::fromUtf8(c.texto));
  }
}

TEST_F(JanelasImpressaoTest, ComponentesLentos) {
  TLado& frente = Projeto.Lados[1];
  struct {
    quint8 tipo, metodo;
    bool simMet;
  } componentes[] = {
      {TipoComponenteImagem, 1, false},        // slow
      {TipoComponenteCodigoBarras, 4, false},  // slow
      {TipoComponenteTexto, 2, true},          // slow: a text drawn as a picture
      {TipoComponenteTexto, 2, false},         // a plain text
      {TipoComponenteImagem, 3, false},        // "Função Windows"
      {TipoComponenteImagem, 0, false},        // "Padrão"
  };
  for (const auto& c : componentes) {
    // The base component already holds index 1, so these six take 2 to 7. The count of 3 below
    // therefore also shows that the base is not taken for a slow one.
    TPropriedadesComponente& k = frente.Componentes[++frente.ComponenteFinal];
    k.Tipo = c.tipo;
    k.Efeitos.Metodo = c.metodo;
    k.Fonte.SimMet = c.simMet;
  }
  EXPECT_EQ(FuncComponentesLentos(), 3);
}

TEST_F(JanelasImpressaoTest, SemJanelasConfirmaENaoCancela) {
  // The windowless routines the test set-up installs, as a run of
  // production alone.
  EXPECT_FALSE(FuncJanelaImprimirInstalada()) << "no window to go back to";
  // With no window to ask, the dialog, apply and after-open calls answer yes so that a run can go
  // on, and the printer name passed in is left as it was.
  EXPECT_TRUE(FuncExibirDialogoImprimir(QStringLiteral("&Opções de Impressão")));
  EXPECT_TRUE(FuncAplicarImprimir(true));
  EXPECT_FALSE(FuncPaginaImprimirVisivel(QStringLiteral("&Registros de Dados")));
  EXPECT_TRUE(FuncAposAbrirProjetoImprimir(true));
  QString impressora = QStringLiteral("PDF");
  EXPECT_TRUE(FuncDialogoConfigurarImpressora(impressora));
  EXPECT_EQ(impressora, QStringLiteral("PDF"));
  // The run counts as active from this call until ProcLiberarImprimindo, and a cancel query in
  // between must answer no, or a windowless run would stop itself.
  ProcCriarImprimindo();
  EXPECT_TRUE(FuncImpressaoAtiva()) << "the busy gate holds without a window";
  EXPECT_FALSE(FuncCancelarImprimindo(1, 1));
  ProcLiberarImprimindo();
  EXPECT_FALSE(FuncImpressaoAtiva());
}

// Nothing installed: each call is reported under its table's name and
// answers "cancelled", never "&Imprimir".
TEST_F(JanelasImpressaoTest, SemNadaInstaladoAvisaECancela) {
  // Empties the four tables that the set-up filled, so that the calls below find no routine behind
  // them.
  DefinirJanelaImprimir({});
  DefinirJanelaImprimindo({});
  DefinirDialogosImpressora({});
  DefinirAposAbrirProjeto(nullptr);
  QStringList avisados;
  // The handler writes to a local list by reference, so the previous handler has to be back before
  // this test returns.
  auto anterior = DefinirAvisoGanchoAusente([&](const QString& nome) { avisados << nome; });
  QString impressora = QStringLiteral("PDF");
  EXPECT_FALSE(FuncExibirDialogoImprimir(QStringLiteral("&Opções de Impressão")));
  EXPECT_FALSE(FuncAplicarImprimir(true));
  EXPECT_FALSE(FuncJanelaImprimirInstalada());
  EXPECT_FALSE(FuncAposAbrirProjetoImprimir(false));
  EXPECT_FALSE(FuncDialogoConfigurarImpressora(impressora));
  EXPECT_FALSE(FuncDialogoImprimir(impressora));
  EXPECT_FALSE(FuncCancelarImprimindo(1, 1));
  DefinirAvisoGanchoAusente(std::move(anterior));
  // The order is that of the calls above. The three calls about the print dialog give two reports,
  // since asking whether a window is installed is a legitimate question without one, and the
  // single cancel call gives two.
  EXPECT_EQ(avisados, QStringList({"JanelaImprimir", "JanelaImprimir", "AposAbrirProjeto", "DialogosImpressora",
                                   "DialogosImpressora", "JanelaImprimindo", "JanelaImprimindo"}));
  // The tables outlive the test, so they are filled again for whatever runs next in the same
  // process.
  ProcInstalarProducaoTeste();
}

TEST_F(JanelasImpressaoTest, CalibracaoPorImpressora) {
  const QString ini = FuncArquivoIniProjeto();
  ASSERT_FALSE(ini.isEmpty());
  Projeto.CalibracaoFrenteX = 1.5;
  ProcGravarCalibracao();
  EXPECT_FALSE(QFile::exists(ini)) << "no companion file yet: nothing written";
  // Values are whole thousandths of a millimetre: -2500 reads as -2.5, while 150000 would be 150
  // and is held at 99. The second section is there to show that only the current printer's keys
  // are used.
  ASSERT_TRUE(GravarArquivo(ini, "[PDF]\r\nCbrFreEsq=-2500\r\nCbrVerTop=150000\r\n[Outra]\r\nCbrFreEsq=7000\r\n"));
  // A value other than 0, so that the 0 expected below can only come from the load.
  Projeto.CalibracaoFrenteY = 9;
  ProcCarregarCalibracao();
  EXPECT_DOUBLE_EQ(Projeto.CalibracaoFrenteX, -2.5);
  EXPECT_DOUBLE_EQ(Projeto.CalibracaoFrenteY, 0) << "a missing key reads as 0";
  EXPECT_DOUBLE_EQ(Projeto.CalibracaoVersoY, 99) << "kept within -99..99 mm";
  // Limits hold on writing too: -120.25 becomes -99, stored as -99000. The next value, 0.0124, is
  // 12.4 thousandths and is stored as 12.
  Projeto.CalibracaoVersoX = -120.25;
  Projeto.CalibracaoFrenteY = 0.0124;
  ProcGravarCalibracao();
  const IniFile lido(ini);
  EXPECT_EQ(lido.ReadInteger("PDF", "CbrVerEsq", 0), -99000);
  EXPECT_EQ(lido.ReadInteger("PDF", "CbrFreTop", 0), 12) << "thousandths of a millimetre";
  EXPECT_EQ(lido.ReadInteger("Outra", "CbrFreEsq", 0), 7000) << "another printer's section is kept";
  // The printer's name picks the section. This one has only CbrFreEsq, so the back offset falls to
  // 0 instead of keeping the other printer's.
  Projeto.Imprimir.NomeImpressora = QStringLiteral("Outra");
  ProcCarregarCalibracao();
  EXPECT_DOUBLE_EQ(Projeto.CalibracaoFrenteX, 7);
  EXPECT_DOUBLE_EQ(Projeto.CalibracaoVersoX, 0);
}
