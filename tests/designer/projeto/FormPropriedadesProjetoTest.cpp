// "Propriedades do Projeto" offscreen: its controls write their keys into
// the saved project (read by Python's configparser) and show them again
// after the file is read back; making a front-and-back project front only
// asks with the back's component count, and No changes nothing; the text
// variables hold at most 100 lines.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "designer/comum/CoresControles.h"
#include "designer/projeto/FormPropriedadesProjeto.h"
#include "designer/projeto/ProjetoSalvoTeste.h"

namespace {

class FormPropriedadesProjetoTest : public ::testing::Test {
 protected:
  void Abrir(bool frenteVerso) {
    ProcAbrirProjetoTeste(frenteVerso);
    janela = std::make_unique<TFormPropriedadesProjeto>();
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  }
  void TearDown() override {
    janela.reset();
    ProcZerarProjeto();
  }
  void Clicar(int grupo, int id) { janela->RadioGroupEstilo[grupo]->button(id)->click(); }

  RoteiroMensagens mensagens;
  QTemporaryDir pasta;
  std::unique_ptr<TFormPropriedadesProjeto> janela;
};

TEST_F(FormPropriedadesProjetoTest, ControlesGravamSuasChavesELeemDeVolta) {
  Abrir(false);
  Clicar(0, 1);  // Cartão
  Clicar(3, 1);  // Frente e Verso: the back gets its base component
  EXPECT_EQ(FuncComponenteFinal(2), 1);
  janela->MemoVariaveisTexto->setPlainText(QStringLiteral("NOME  =  ANA\nCIDADE\n=X\n\nUF=SP"));
  ProcCorPainel(janela->PanelCor[2], 0x0000FF);
  janela->CheckBoxDetPrjExb->setChecked(true);
  janela->EditDetPrjTxt->setText(QStringLiteral("Lote #UF#"));
  janela->EditGrupoProj->setText(QStringLiteral("  Turma A "));
  janela->CheckBoxNaoAssDir->click();
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  EXPECT_EQ(janela->EditDetPrjExemplo->text(), QStringLiteral("Lote SP"));
  Clicar(2, 2);  // Banco de Dados

  const SecoesIni ini = FuncSalvarELer(pasta);
  const QMap<QString, QString> geral = ini.value(QStringLiteral("Geral"));
  const struct {
    const char* chave;
    QString valor;
  } casos[] = {
      {"EstiloProjetoMidia", "1"},    {"EstiloProjetoDados", "2"},       {"EstiloProjetoLados", "1"},
      {"VarTxtQtd", "5"},             {"VarTxtLin0", "NOME=ANA"},        {"VarTxtLin1", "CIDADE=?"},
      {"VarTxtLin2", "?=X"},          {"VarTxtLin4", "UF=SP"},           {"Cor03", QString::number(0x0000FF)},
      {"DetPrjExb", "1"},             {"DetPrjTxt", "Lote #UF#"},        {"GrupoProj", "Turma A"},
      {"NaoAssDir", "1"},
  };
  for (const auto& c : casos) EXPECT_EQ(geral.value(QLatin1String(c.chave)), c.valor) << c.chave;

  ProcRelerProjeto(pasta.filePath(QStringLiteral("teste.vqp")));
  janela->Atualizar();
  EXPECT_TRUE(janela->RadioGroupEstilo[0]->button(1)->isChecked());
  EXPECT_TRUE(janela->RadioGroupEstilo[3]->button(1)->isChecked());
  EXPECT_EQ(janela->MemoVariaveisTexto->toPlainText(), QStringLiteral("NOME=ANA\nCIDADE=?\n?=X\n\nUF=SP"));
  EXPECT_EQ(FuncCorPainel(janela->PanelCor[2]), 0x0000FF);
  EXPECT_TRUE(janela->ButtonLimparCores->isEnabled());
  EXPECT_TRUE(janela->CheckBoxNaoAssDir->isChecked());
  EXPECT_EQ(janela->EditGrupoProj->text(), QStringLiteral("Turma A"));

  janela->PageControlProjeto->setCurrentIndex(2);
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-do-projeto.png")));
}

TEST_F(FormPropriedadesProjetoTest, FrenteComCincoNoVersoPerguntaENaoNaoMudaNada) {
  Abrir(true);
  for (int i = 0; i < 4; ++i) ProcCriarComponente(2, TipoComponenteTexto);
  janela->Atualizar();
  const QString arquivo = pasta.filePath(QStringLiteral("lados.vqp"));
  ASSERT_TRUE(FuncSalvarProjeto(arquivo));
  const QByteArray antes = LerArquivo(arquivo);

  mensagens->Responder(BotaoMensagem::Nao);
  Clicar(3, 0);
  EXPECT_EQ(mensagens.Textos(),
            QStringList({QStringLiteral("TODOS COMPONENTES DO VERSO SERÃO EXCLUÍDOS ! (5)\r\rDESEJA MODIFICAR ESTE "
                                        "PROJETO PARA ESTILO \"FRENTE\" ?")}));
  EXPECT_TRUE(janela->RadioGroupEstilo[3]->button(1)->isChecked());
  EXPECT_EQ(FuncComponenteFinal(2), 5);
  ASSERT_TRUE(FuncSalvarProjeto(arquivo));
  EXPECT_EQ(LerArquivo(arquivo), antes);

  mensagens->Responder(BotaoMensagem::Sim);
  Clicar(3, 0);
  EXPECT_EQ(Projeto.EstiloProjetoLados, 0);
  EXPECT_EQ(FuncComponenteFinal(2), 0);
}

TEST_F(FormPropriedadesProjetoTest, VersoSoComABaseNaoPergunta) {
  Abrir(true);
  Clicar(3, 0);
  EXPECT_EQ(mensagens.Textos(), QStringList());
  EXPECT_EQ(FuncComponenteFinal(2), 0);
}

// The project keeps 100 text variables; more lines are cut to 100 and the
// user is told.
TEST_F(FormPropriedadesProjetoTest, NoMaximoCemVariaveisDeTexto) {
  Abrir(false);
  QStringList linhas;
  for (int i = 1; i <= 105; ++i) linhas << QStringLiteral("V%1=%1").arg(i);
  janela->MemoVariaveisTexto->setPlainText(linhas.join(u'\n'));
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("MÁXIMO INCLUÍDO ! (100)")}));
  EXPECT_EQ(Projeto.VarTxtQtd, 100);
  EXPECT_EQ(Projeto.VarTxtLin[99], QStringLiteral("V100=100"));
  EXPECT_EQ(janela->MemoVariaveisTexto->toPlainText().count(u'\n'), 99);
  const SecoesIni ini = FuncSalvarELer(pasta);
  EXPECT_EQ(ini.value(QStringLiteral("Geral")).value(QStringLiteral("VarTxtQtd")), QStringLiteral("100"));
}

}  // namespace
