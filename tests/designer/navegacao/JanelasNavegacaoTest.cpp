// The navigation windows offscreen over the badge fixture (Ana Souza, Bruno
// Lima and Carla Dias in lines 2 to 4, with their sectors): the find picks
// the expected record or warns; the position window lists and picks by text
// and by line; the move-selection window refuses a last filter that matches
// nothing; the data viewer shows the record's aligned and sorted texts. Each
// leaves a picture in the build folder's "screenshots".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "designer/support/JanelaTeste.h"
#include "designer/comum/CoresControles.h"
#include "designer/navegacao/FormLocalizarDados.h"
#include "designer/navegacao/FormMoverSelecao.h"
#include "designer/navegacao/FormPosicionarDados.h"
#include "designer/navegacao/FormVisualizarDados.h"
#include "designer/navegacao/Navegacao.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/dados/InstalacaoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/navegacao/FaixaMover.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "production/smartcard/PosicionarSmartCard.h"
#include "production/smartcard/TempoSmartCard.h"

namespace {

class JanelasNavegacaoTest : public JanelaPrincipalTeste {
 protected:
  // The data source stands behind the renewal, as in the program.
  void SetUp() override {
    ProcInstalarDados();
    ProcRegistrarFuncoesEdicao();
    FuncPastaTarefa();
    JanelaPrincipalTeste::SetUp();
    AbrirCracha();
  }
  void TearDown() override {
    JanelaPrincipalTeste::TearDown();
    ListaNavegacao = {};
    ProcInstalarRotinasDados(FuncRotinasDadosSemFonte());
  }
  static void Foto(QWidget* janela, const char* nome) {
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/") + QLatin1String(nome)));
  }
  QString UltimaCaixa() const { return (*roteiro)->caixas.isEmpty() ? QString() : (*roteiro)->caixas.last().texto; }
};

}  // namespace

TEST_F(JanelasNavegacaoTest, LocalizarEscolheORegistroEsperado) {
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 3);
  ProcNavegarRegistro(0);
  TFormLocalizarDados janela;
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  EXPECT_EQ(janela.ButtonOperacao->text(), "&Fechar");
  EXPECT_EQ(janela.ComboBoxLocCampo->itemText(0), QStringLiteral("<Não>"));
  janela.ComboBoxLocCampo->setCurrentText("Setor");
  janela.ComboBoxLocComparar->setCurrentIndex(3);  // "Todo o Campo"
  janela.ComboBoxLocTexto->setEditText("ti");
  EXPECT_EQ(janela.LabelLocTexto->text(), "&Texto (2 Caracteres)");
  EXPECT_EQ(FuncCorControle(janela.ComboBoxLocTexto), CorEstado::Lima);
  Foto(&janela, "localizar-dados.png");

  QTest::mouseClick(janela.ButtonPosterior, Qt::LeftButton);
  EXPECT_EQ(ListaNavegacao.Selecionada, 2);
  EXPECT_EQ(Projeto.Conexao.NavegaDados, ListaNavegacao.Entradas[2]);
  EXPECT_TRUE(Projeto.Conexao.NavegaDados.startsWith("Carla Dias"));
  EXPECT_EQ(Projeto.Localizar.Anterior[1], "ti");
  EXPECT_EQ(Projeto.Localizar.LocCampo, "Setor");
  EXPECT_EQ(janela.ButtonOperacao->text(), "&Fechar");
  EXPECT_TRUE(janela.ButtonPrimeiro->isEnabled());

  // Backward from the first record there is nothing: the warning names the
  // button, the text, the field and the comparison.
  ProcNavegarRegistro(0);
  const auto caixas = (*roteiro)->caixas.size();
  QTest::mouseClick(janela.ButtonAnterior, Qt::LeftButton);
  ASSERT_EQ((*roteiro)->caixas.size(), caixas + 1);
  EXPECT_EQ(UltimaCaixa(), QStringLiteral("ANTERIOR NÃO LOCALIZADO !\r\rTexto (2 Caracteres): \"ti\"\r\rCampo: "
                                          "Setor\r\rComparação: Todo o Campo"));
  EXPECT_EQ(ListaNavegacao.Selecionada, 0);
  QTest::mouseClick(janela.ButtonOperacao, Qt::LeftButton);
  EXPECT_FALSE(janela.isVisible());
}

TEST_F(JanelasNavegacaoTest, PosicionarListaEEscolhe) {
  ProcNavegarRegistro(0);
  TFormPosicionarDados janela;
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  janela.CheckBoxPosDadosAll->setChecked(true);
  janela.ComboBoxPosDadosFun->setCurrentIndex(4);  // line of the file
  QTest::keyClicks(janela.EditPosDadosCap, "2,x4");  // a letter is refused in the number modes
  EXPECT_EQ(janela.EditPosDadosCap->text(), "2,4");
  ASSERT_EQ(janela.ListBoxPosDados->count(), 2);
  EXPECT_EQ(janela.ListBoxPosDados->item(0)->text(), ListaNavegacao.Entradas[0]);
  EXPECT_EQ(janela.ListBoxPosDados->item(1)->text(), ListaNavegacao.Entradas[2]);
  EXPECT_EQ(FuncCorControle(janela.ListBoxPosDados), CorEstado::Agua);
  EXPECT_TRUE(janela.Button2->isEnabled());  // the first is the current record
  EXPECT_FALSE(janela.Button1->isEnabled());
  QTest::keyClick(janela.EditPosDadosCap, Qt::Key_Down);
  EXPECT_EQ(janela.ListBoxPosDados->currentRow(), 1);
  EXPECT_TRUE(janela.Button1->isEnabled());
  EXPECT_EQ(Projeto.PosDadosFun, 4);
  EXPECT_TRUE(Projeto.PosDadosAll);
  Foto(&janela, "posicionar-dados.png");

  // By the text's start: one match, lime; "&Posicionar" makes it current.
  janela.ComboBoxPosDadosFun->setCurrentIndex(1);
  janela.EditPosDadosCap->setText("bru");
  ASSERT_EQ(janela.ListBoxPosDados->count(), 1);
  EXPECT_EQ(FuncCorControle(janela.EditPosDadosCap), CorEstado::Lima);
  QTest::mouseClick(janela.Button1, Qt::LeftButton);
  EXPECT_EQ(ListaNavegacao.Selecionada, 1);
  EXPECT_EQ(Projeto.Conexao.NavegaDados, ListaNavegacao.Entradas[1]);
  EXPECT_FALSE(janela.Button1->isEnabled());
  EXPECT_TRUE(janela.Button2->isEnabled());
  // F4 in the text box runs the main window's next record; the list follows.
  QTest::keyClick(janela.EditPosDadosCap, Qt::Key_F4);
  EXPECT_EQ(ListaNavegacao.Selecionada, 2);
  EXPECT_TRUE(janela.Button1->isEnabled());  // Bruno is listed, Carla is current
  janela.EditPosDadosCap->setText("zzz");
  EXPECT_EQ(janela.ListBoxPosDados->count(), 0);
  EXPECT_EQ(FuncCorControle(janela.EditPosDadosCap), CorEstado::Vermelho);
}

TEST_F(JanelasNavegacaoTest, MoverSelecaoRecusaFiltroFinalSemCombinacao) {
  Projeto.MoverFaixaFunIni = NumeroInicial;
  Projeto.MoverFaixaFunFim = FiltroFinal;
  Projeto.MoverFaixaLinIni = 2;
  Projeto.MoverFaixaMskFim = "NINGUEM*";
  TFormMoverSelecao janela;
  EXPECT_EQ(FormMoverSelecao, &janela);
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  EXPECT_EQ(janela.ComboBoxMoverFim->currentText(), "NINGUEM*");
  EXPECT_FALSE(janela.LabelMoverTamLot->isVisible());
  EXPECT_EQ(janela.LabelMoverFaixa->text(), "Faixa 2 a 0 de 3");
  Foto(&janela, "mover-selecao.png");
  const auto caixas = (*roteiro)->caixas.size();
  EXPECT_FALSE(janela.Mover(true));
  ASSERT_EQ((*roteiro)->caixas.size(), caixas + 1);
  EXPECT_EQ(UltimaCaixa(), QStringLiteral("CRITÉRIO INVÁLIDO !"));

  // A filter that matches: the range ends at its last match.
  janela.ComboBoxMoverFim->setEditText("*dias");
  EXPECT_EQ(Projeto.MoverFaixaMskFim, "*dias");
  EXPECT_EQ(janela.LabelMoverFaixa->text(), "Faixa 2 a 3 de 3");
  // Batch rules show the batch-size row.
  janela.ComboBoxMoverFunIni->setCurrentIndex(LoteInicial);
  EXPECT_TRUE(janela.LabelMoverTamLot->isVisible());
}

TEST_F(JanelasNavegacaoTest, VisualizarMostraOsTextosAlinhados) {
  ProcNavegarRegistro(1);
  ASSERT_TRUE(FormVisualizarDados);
  TFormVisualizarDados& janela = *FormVisualizarDados;
  Acao("ActionVisualizarDados")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  EXPECT_TRUE(janela.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(janela.MemoVisCamposEditados->toPlainText(),
            QStringLiteral("| Nome  |  10 caracteres = \"Bruno Lima\" |\n"
                           "| Setor |   2 caracteres = \"RH\"         |"));
  EXPECT_EQ(janela.MemoVisVariaveisRegistro->toPlainText(),
            QStringLiteral("|   1 | Nome  |  10 caracteres = \"Bruno Lima\" |\n"
                           "|   2 | Setor |   2 caracteres = \"RH\"         |"));
  EXPECT_EQ(janela.MemoVisDetalhesCamposPorNom->toPlainText(), "| Nome  | V:    1 |\n| Setor | V:    2 |");
  EXPECT_EQ(janela.PanelVisRegistroLido->text(), "DADOS CONECTADOS - LINHA ATUAL = 3 - TOTAL CARACTERES = 13");
  EXPECT_EQ(janela.EditVisRegistroLido->text(), "Bruno Lima;RH");
  EXPECT_EQ(FuncCorControle(janela.PanelVisRegistroLido), CorEstado::Lima);
  EXPECT_TRUE(janela.MemoVisCamposEditados->isReadOnly());
  EXPECT_EQ(janela.StatusBarVisualizarDados->text(), "2 Campos de Dados");
  Foto(&janela, "visualizar-dados.png");
  ASSERT_EQ(janela.ListBoxVisImagensFotos->count(), 1);
  EXPECT_EQ(janela.ListBoxVisImagensFotos->item(0)->text(), "Foto (Frente)");
  EXPECT_EQ(janela.MemoVisComponentesProjeto->toPlainText(),
            "| Foto            |  12 caracteres = \"Exemplo1.bmp\" |\n"
            "| Nome (<Nome>)   |  10 caracteres = \"Bruno Lima\"   |\n"
            "| Setor (<Setor>) |   2 caracteres = \"RH\"           |");
  // The picture is missing: the search says where it looked.
  EXPECT_TRUE(janela.MemoVisImagensFotos->toPlainText().startsWith(
      QStringLiteral("IMAGEM NÃO ENCONTRADA: \"Exemplo1.bmp\"\n")));
  EXPECT_EQ(FuncCorControle(janela.MemoVisImagensFotos), CorEstado::Vermelho);
  // Put in the project folder, it is shown.
  ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Programas/VQ_DANIF.BMP"),
                          PastaTeste("Projetos/Exemplo1.bmp")));
  janela.Atualizar();
  EXPECT_EQ(janela.MemoVisImagensFotos->toPlainText().section('\n', 0, 0), PastaTeste("Projetos/Exemplo1.bmp"));
  EXPECT_FALSE(janela.PanelVisImagensFotos->pixmap().isNull());
  EXPECT_EQ(FuncCorControle(janela.MemoVisImagensFotos), CorEstado::Lima);

  // The refresh follows the record.
  ProcNavegarRegistro(2);
  EXPECT_TRUE(janela.MemoVisCamposEditados->toPlainText().contains("\"Carla Dias\""));
  janela.hide();
}

TEST_F(JanelasNavegacaoTest, VisualizarMostraOSmartCardLidoEAGravar) {
  ASSERT_TRUE(FormVisualizarDados);
  TFormVisualizarDados& janela = *FormVisualizarDados;
  const int smartCard = janela.PageControlVisualizarDados->indexOf(janela.TabSheetSmartCard);
  Acao("ActionVisualizarDados")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  EXPECT_FALSE(janela.PageControlVisualizarDados->isTabVisible(smartCard));  // no card fields

  // NOME read from block 4 as "ANA ", written back as "BIA " in ASCII;
  // QTD in block 5 not written.
  Projeto.MfrCpoFim = 2;
  TMfrCpo& nome = Projeto.MfrCpo[1];
  nome = {};
  nome.MfrCpoNom = "NOME";
  nome.MfrCpoBlc = 4, nome.MfrCpoPos = 1, nome.MfrCpoTam = 4, nome.MfrCpoFmt = 1;
  nome.MfrCpoGrv = true;
  nome.MfrCpoFix = "BIA";
  nome.MfrCpoCmp = 4;  // spaces on the right
  nome.ValorLido = "ANA ";
  TMfrCpo& qtd = Projeto.MfrCpo[2];
  qtd = {};
  qtd.MfrCpoNom = "QTD";
  qtd.MfrCpoBlc = 5, qtd.MfrCpoPos = 1, qtd.MfrCpoTam = 4, qtd.MfrCpoFmt = 3;
  Projeto.MfrBlc[4].DadosLidos = "414E4120000000000000000000000000";
  janela.Atualizar();
  EXPECT_TRUE(janela.PageControlVisualizarDados->isTabVisible(smartCard));
  EXPECT_EQ(janela.PageControlVisualizarDados->tabText(smartCard), "Dados do &SmartCard");
  EXPECT_EQ(janela.MemoVisCamposLeitura->toPlainText(),
            "| NOME |   4 caracteres = \"ANA \" |   4 bytes \"414E4120\" |\n"
            "| QTD  |   0 caracteres = \"\"     |   4 bytes \"\"         |");
  EXPECT_EQ(janela.MemoVisCamposGravacao->toPlainText(),
            "| NOME |   4 caracteres = \"BIA \" |   4 bytes \"42494120\" |");
  EXPECT_EQ(janela.MemoVisBlocosLeitura->toPlainText().toStdString(),
            "| BLOCO 004 (SETOR 01 : DADOS) | 414E4120000000000000000000000000 |\n"
            "| BLOCO 005 (SETOR 01 : DADOS) | NÃO                              |\n"
            "| BLOCO 007 (SETOR 01 : CHAVE) | NÃO                              |");
  EXPECT_EQ(janela.MemoVisBlocosGravacao->toPlainText(),
            "| BLOCO 004 (SETOR 01 : DADOS) | 42494120000000000000000000000000 |");
  EXPECT_EQ(FuncCorControle(janela.MemoVisBlocosGravacao), CorEstado::Lima);
  janela.PageControlVisualizarDados->setCurrentIndex(smartCard);
  Foto(&janela, "visualizar-dados-smartcard.png");

  // Nothing to write: both write memos say so in red.
  nome.MfrCpoGrv = false;
  janela.Atualizar();
  EXPECT_EQ(janela.MemoVisCamposGravacao->toPlainText(), "NENHUM CAMPO DO SMARTCARD ATIVADO PARA GRAVAÇÃO !");
  EXPECT_EQ(janela.MemoVisBlocosGravacao->toPlainText(), "NENHUM BLOCO DE DADOS OU CHAVES ATIVADO PARA GRAVAÇÃO !");
  EXPECT_EQ(FuncCorControle(janela.MemoVisCamposGravacao), CorEstado::Vermelho);
  EXPECT_EQ(FuncCorControle(janela.MemoVisBlocosGravacao), CorEstado::Vermelho);
  janela.hide();
}

// "&Posicionar Dados" of the smart-card control walks the records with the
// viewer's pages hidden, so no record passed over is shown, and shows them
// again afterwards, the smart-card page among them as the card fields ask.
TEST_F(JanelasNavegacaoTest, PosicionarPeloCartaoOcultaAsPaginasDoVisualizar) {
  ASSERT_TRUE(FormVisualizarDados);
  TFormVisualizarDados& janela = *FormVisualizarDados;
  Acao("ActionVisualizarDados")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  ASSERT_GE(ListaNavegacao.Entradas.size(), 3);
  Projeto.MfrCpoFim = 1;
  TMfrCpo& setor = Projeto.MfrCpo[1];
  setor = {};
  setor.MfrCpoNom = "SETOR";
  setor.MfrCpoBlc = 4, setor.MfrCpoPos = 1, setor.MfrCpoTam = 4, setor.MfrCpoFmt = 1;
  Projeto.MfrLocCrd = "SETOR";
  Projeto.MfrLocReg = "Setor";
  qint64 agora = 0;
  DefinirTempoSmartCard({[&agora] { return agora; }, [&agora](int ms) { agora += ms; }});
  // A bar notes whether the pages showed at each step of the walk (the
  // steps above 0; the bar goes back to 0 when the progress is shown).
  struct Barra : BarraProgresso {
    explicit Barra(QWidget* paginas) : paginas_(paginas) {}
    int Posicao() const override { return posicao_; }
    void DefinirPosicao(int percentual) override {
      posicao_ = percentual;
      if (percentual > 0) visiveis << paginas_->isVisible();
    }
    QList<bool> visiveis;

   private:
    QWidget* paginas_;
    int posicao_ = -1;
  } barra(janela.PageControlVisualizarDados);
  ProcRegistrarBarraProgresso(&barra);
  const struct {
    const char* lido;
    bool achado;
    const char* status;
  } casos[] = {{" rh ", true, "REGISTRO OK : RH"}, {"XX", false, "REGISTRO AUSENTE : XX"}};
  for (const auto& c : casos) {
    setor.ValorLido = c.lido;
    barra.DefinirPosicao(0);
    barra.visiveis.clear();
    EXPECT_EQ(FuncPosicionarDadosSmartCard(true), c.achado) << c.lido;
    EXPECT_EQ(FuncTextoStatusSmartCard(), c.status);
    ASSERT_FALSE(barra.visiveis.isEmpty());
    EXPECT_FALSE(barra.visiveis.contains(true)) << c.lido;
    EXPECT_TRUE(janela.PageControlVisualizarDados->isVisible()) << c.lido;
    EXPECT_TRUE(janela.PageControlVisualizarDados->isTabVisible(
        janela.PageControlVisualizarDados->indexOf(janela.TabSheetSmartCard)));
  }
  EXPECT_TRUE(janela.MemoVisCamposLeitura->toPlainText().contains("SETOR"));
  ProcRemoverBarraProgresso(&barra);
  DefinirTempoSmartCard({});
  janela.hide();
}

// Opened by its menu, "Localizar Dados" tells in the window which record a
// search made current, and that the next one found nothing.
TEST_F(JanelasNavegacaoTest, LocalizarDizOQueEncontrou) {
  ProcNavegarRegistro(0);
  QStringList resultados;
  QTimer::singleShot(0, [&] {
    auto* janela = qobject_cast<TFormLocalizarDados*>(QApplication::activeModalWidget());
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->LabelLocResultado->text().isEmpty());
    janela->ComboBoxLocCampo->setCurrentText("Nome");
    janela->ComboBoxLocComparar->setCurrentIndex(0);  // "Qualquer Parte do Campo"
    janela->ComboBoxLocTexto->setEditText("lima");
    QTest::mouseClick(janela->ButtonPrimeiro, Qt::LeftButton);
    resultados << janela->LabelLocResultado->text();
    EXPECT_EQ(FuncCorControle(janela->LabelLocResultado), CorEstado::Lima);
    QTest::mouseClick(janela->ButtonPosterior, Qt::LeftButton);  // no other "lima" after Bruno
    resultados << janela->LabelLocResultado->text();
    EXPECT_EQ(FuncCorControle(janela->LabelLocResultado), CorEstado::Vermelho);
    Foto(janela, "localizar-dados-resultado.png");
    QTest::mouseClick(janela->ButtonOperacao, Qt::LeftButton);
  });
  janela->Acao("ActionLocalizarDados")->trigger();
  ASSERT_EQ(resultados.size(), 2);
  EXPECT_EQ(resultados[0], "Localizado: " + ListaNavegacao.Entradas[1] + " (2 de 3)");
  EXPECT_EQ(resultados[1], "Não Localizado");
  EXPECT_EQ(ListaNavegacao.Selecionada, 1);
}
