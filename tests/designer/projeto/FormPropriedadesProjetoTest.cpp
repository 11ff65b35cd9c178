// "Propriedades do Projeto" offscreen: its controls write their keys into
// the saved project (read by Python's configparser) and show them again
// after the file is read back; making a front-and-back project front only
// asks with the back's component count, and No changes nothing; the text
// variables hold at most 100 lines; the production macros' steps are
// edited around the selected one and saved.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <optional>

#include "designer/comum/CoresControles.h"
#include "designer/support/RoteiroPerguntas.h"
#include "designer/projeto/FormPropriedadesProjeto.h"
#include "designer/projeto/ProjetoSalvoTeste.h"
#include "production/macros/PassosMacro.h"
#include "support/GanchosDispensados.h"

namespace {

// Drives the project properties window against the global Projeto record, which is its shared
// state with the functions that save and read. Each test calls Abrir first, acts on the controls,
// then checks the record, the window and, in several tests, the saved file. Message boxes are
// answered and recorded by mensagens, so an answer has to be queued before the click that raises
// the question. After a reread, Atualizar must run before the controls are compared with the
// record.
class FormPropriedadesProjetoTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarAcaoSalvar", "AtualizarJanelas"};

 protected:
  // The project is built before the window is constructed, so the window starts from a record that
  // already has its base component on the front and, when asked, on the back.
  void Abrir(bool frenteVerso) {
    ProcAbrirProjetoTeste(frenteVerso);
    janela = std::make_unique<TFormPropriedadesProjeto>();
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  }
  // The window goes first, so it no longer exists when the record it shows is cleared for the next
  // test.
  void TearDown() override {
    janela.reset();
    ProcZerarProjeto();
  }
  // The button id is the value stored for the group: group 0 ends up in EstiloProjetoMidia, 2 in
  // EstiloProjetoDados and 3 in EstiloProjetoLados, so Clicar(2, 2) saves EstiloProjetoDados=2.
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
  // Covers each form a line can take: spaces around "=" are dropped, a missing value or name
  // becomes "?", and the blank line keeps its place. That makes five entries, with UF=SP at index
  // 4.
  janela->MemoVariaveisTexto->setPlainText(QStringLiteral("NOME  =  ANA\nCIDADE\n=X\n\nUF=SP"));
  ProcCorPainel(janela->PanelCor[2], 0x0000FF);
  janela->CheckBoxDetPrjExb->setChecked(true);
  janela->EditDetPrjTxt->setText(QStringLiteral("Lote #UF#"));
  janela->EditGrupoProj->setText(QStringLiteral("  Turma A "));
  janela->CheckBoxNaoAssDir->click();
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  // The example box shows the text with its variable resolved: #UF# finds UF=SP among the lines
  // applied by the same click.
  EXPECT_EQ(janela->EditDetPrjExemplo->text(), QStringLiteral("Lote SP"));
  // Clicked after "Aplicar" and still expected in the file, so the style groups must write to the
  // record on their own.
  Clicar(2, 2);  // Banco de Dados

  const SecoesIni ini = FuncSalvarELer(pasta);
  const QMap<QString, QString> geral = ini.value(QStringLiteral("Geral"));
  // PanelCor counts from 0 but the keys count from 1, so panel 2 is saved as Cor03, in decimal:
  // 0x0000FF becomes 255.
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

  // The record is zeroed before the read, so whatever the controls show after Atualizar can only
  // have come from the file.
  ProcRelerProjeto(pasta.filePath(QStringLiteral("teste.vqp")));
  janela->Atualizar();
  EXPECT_TRUE(janela->RadioGroupEstilo[0]->button(1)->isChecked());
  EXPECT_TRUE(janela->RadioGroupEstilo[3]->button(1)->isChecked());
  EXPECT_EQ(janela->MemoVariaveisTexto->toPlainText(), QStringLiteral("NOME=ANA\nCIDADE=?\n?=X\n\nUF=SP"));
  EXPECT_EQ(FuncCorPainel(janela->PanelCor[2]), 0x0000FF);
  EXPECT_TRUE(janela->ButtonLimparCores->isEnabled());
  EXPECT_TRUE(janela->CheckBoxNaoAssDir->isChecked());
  EXPECT_EQ(janela->EditGrupoProj->text(), QStringLiteral("Turma A"));

  janela->PageControlProjeto->setCurrentIndex(3);
  // QPixmap::save does not create folders, so the folder must exist before the picture is written.
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-do-projeto.png")));
}

TEST_F(FormPropriedadesProjetoTest, FrenteComCincoNoVersoPerguntaENaoNaoMudaNada) {
  Abrir(true);
  // Abrir(true) already put the base on the back, so four texts bring it to 5, the number the
  // question must quote.
  for (int i = 0; i < 4; ++i) ProcCriarComponente(2, TipoComponenteTexto);
  janela->Atualizar();
  const QString arquivo = pasta.filePath(QStringLiteral("lados.vqp"));
  ASSERT_TRUE(FuncSalvarProjeto(arquivo));
  // The bytes are kept so that a second save after No can be compared whole, which also catches
  // changes in keys this test does not name.
  const QByteArray antes = LerArquivo(arquivo);

  mensagens->Responder(BotaoMensagem::Nao);
  Clicar(3, 0);
  EXPECT_EQ(mensagens.Textos(),
            QStringList({QStringLiteral("TODOS COMPONENTES DO VERSO SERÃO EXCLUÍDOS ! (5)\r\rDESEJA MODIFICAR ESTE "
                                        "PROJETO PARA ESTILO \"FRENTE\" ?")}));
  // The click had already moved the mark to button 0; after No the window has to put it back on
  // button 1 to match the record.
  EXPECT_TRUE(janela->RadioGroupEstilo[3]->button(1)->isChecked());
  EXPECT_EQ(FuncComponenteFinal(2), 5);
  ASSERT_TRUE(FuncSalvarProjeto(arquivo));
  EXPECT_EQ(LerArquivo(arquivo), antes);

  mensagens->Responder(BotaoMensagem::Sim);
  // The same click answered with Sim empties the back completely, base included: from 5 components
  // to 0.
  Clicar(3, 0);
  EXPECT_EQ(Projeto.EstiloProjetoLados, 0);
  EXPECT_EQ(FuncComponenteFinal(2), 0);
}

TEST_F(FormPropriedadesProjetoTest, VersoSoComABaseNaoPergunta) {
  Abrir(true);
  // With the base alone on the back there is nothing of the user's to lose, so it is removed
  // without a question.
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
  // VarTxtLin counts from 0, so index 99 holds the hundredth line, and V101 to V105 are the ones
  // dropped.
  EXPECT_EQ(Projeto.VarTxtLin[99], QStringLiteral("V100=100"));
  // The memo is cut as well as the record: 100 lines have 99 breaks between them.
  EXPECT_EQ(janela->MemoVariaveisTexto->toPlainText().count(u'\n'), 99);
  const SecoesIni ini = FuncSalvarELer(pasta);
  EXPECT_EQ(ini.value(QStringLiteral("Geral")).value(QStringLiteral("VarTxtQtd")), QStringLiteral("100"));
}

// The seconds of a wait step are asked until they are 1..9; the steps go
// in after the selected one, move, and are written as [MacPrd<n>].
TEST_F(FormPropriedadesProjetoTest, MacroEditadaGravaSeusPassos) {
  RoteiroPerguntas perguntas;
  // Answers are taken in order, one for each prompt, so a refused value makes the window use up
  // the next one.
  perguntas.respostas = {QStringLiteral("10"), QStringLiteral("x"), QStringLiteral("5")};
  Abrir(false);
  // Picks the command by the name the chooser displays. The button must be enabled first, because
  // a click on a disabled button does nothing and the failure would only show later.
  const auto incluir = [this](int codigo) {
    janela->ComboBoxMacPrdInc->setCurrentText(FuncNomeComandoMacro(codigo, {}));
    ASSERT_TRUE(janela->SpeedButtonMacPrdInc->isEnabled());
    QTest::mouseClick(janela->SpeedButtonMacPrdInc, Qt::LeftButton);
  };
  // Tabs count from 0 and macros from 1, so tab 2 edits macro 3, saved later as [MacPrd3].
  janela->TabControlMacrosProducao->setCurrentIndex(2);
  EXPECT_EQ(Projeto.MacroEditada, 3);
  EXPECT_EQ(janela->EditMacPrdNom->text(),
            QStringLiteral("? (INCLUA OS COMANDOS E DIGITE AQUI UM NOME PARA ESTA MACRO)"));
  EXPECT_EQ(FuncCorControle(janela->ListBoxMacPrdDef), CorEstado::Vermelho);
  EXPECT_FALSE(janela->SpeedButtonMacPrdInc->isEnabled());  // the chooser shows its placeholder
  incluir(2);
  incluir(13);  // asks the seconds: 10 and x are refused, 5 taken
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("MACRO : AGUARDAR X SEGUNDOS\r\rINFORME SEGUNDOS DE 1 A 9 !"),
                                             QStringLiteral("MACRO : AGUARDAR X SEGUNDOS\r\rINFORME SEGUNDOS DE 1 A 9 !")}));
  // Selecting the first row makes the next step go in second: 2, 13 becomes 2, 7, 13. Moving it
  // down then gives 2, 13, 7, the order checked below.
  janela->ListBoxMacPrdDef->setCurrentRow(0);
  incluir(7);  // after the first step
  QTest::mouseClick(janela->SpeedButtonMacPrdDep, Qt::LeftButton);
  janela->EditMacPrdNom->setText(QStringLiteral("  Emitir  "));
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  QStringList linhas;
  for (int i = 0; i < janela->ListBoxMacPrdDef->count(); ++i) linhas << janela->ListBoxMacPrdDef->item(i)->text();
  EXPECT_EQ(linhas, QStringList({QStringLiteral("01 : ") + FuncNomeComandoMacro(2, {}),
                                 QStringLiteral("02 : MACRO : AGUARDAR 5 SEGUNDOS"),
                                 QStringLiteral("03 : ") + FuncNomeComandoMacro(7, {})}));
  // The selection follows the moved step to the last row, which is why it can go up but not down.
  EXPECT_EQ(janela->ListBoxMacPrdDef->currentRow(), 2);
  EXPECT_TRUE(janela->SpeedButtonMacPrdAnt->isEnabled());
  EXPECT_FALSE(janela->SpeedButtonMacPrdDep->isEnabled());
  EXPECT_FALSE(janela->SpeedButtonMacPrdPro->isEnabled());

  // Only the wait step carries an argument: Arg2 belongs to Def2 and holds the 5 that was
  // accepted.
  const QMap<QString, QString> macro = FuncSalvarELer(pasta).value(QStringLiteral("MacPrd3"));
  const struct {
    const char* chave;
    const char* valor;
  } casos[] = {{"Nom", "Emitir"}, {"Fim", "3"}, {"Def1", "2"}, {"Def2", "13"}, {"Arg2", "5"}, {"Def3", "7"}};
  for (const auto& c : casos) EXPECT_EQ(macro.value(QLatin1String(c.chave)), QLatin1String(c.valor)) << c.chave;

  ProcRelerProjeto(pasta.filePath(QStringLiteral("teste.vqp")));
  // The reread starts from a zeroed record, so the macro to show is chosen again before the
  // controls are filled.
  Projeto.MacroEditada = 3;
  janela->Atualizar();
  EXPECT_EQ(janela->EditMacPrdNom->text(), QStringLiteral("Emitir"));
  EXPECT_EQ(janela->ListBoxMacPrdDef->count(), 3);
  EXPECT_EQ(FuncCorControle(janela->EditMacPrdNom), CorEstado::Lima);
  janela->PageControlProjeto->setCurrentIndex(2);
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-do-projeto-macros.png")));
  // Three prompts in all, for 10, x and 5; the refused values ask again with the same label.
  EXPECT_EQ(perguntas.rotulos, QStringList(3, QStringLiteral("Informe Segundos (1 a 9)")));
}

// The 99th step disables "Incluir" and the chooser.
TEST_F(FormPropriedadesProjetoTest, NonagesimoNonoPassoFechaAInclusao) {
  Abrir(false);
  TMacPrd& m = Projeto.MacPrd[1];
  // Setting the count directly avoids 98 clicks; the steps themselves stay as the zeroed project
  // left them. The next inclusion is then the one that reaches the limit.
  m.Fim = MaxPassosMacro - 1;
  m.Nom = QStringLiteral("Longa");
  Projeto.MacroEditada = 1;
  janela->Atualizar();
  janela->ComboBoxMacPrdInc->setCurrentText(FuncNomeComandoMacro(0, {}));
  QTest::mouseClick(janela->SpeedButtonMacPrdInc, Qt::LeftButton);
  // m is a reference into Projeto, so it sees the step added by the click.
  EXPECT_EQ(m.Fim, MaxPassosMacro);
  EXPECT_EQ(janela->ListBoxMacPrdDef->count(), MaxPassosMacro);
  EXPECT_FALSE(janela->SpeedButtonMacPrdInc->isEnabled());
  EXPECT_FALSE(janela->ComboBoxMacPrdInc->isEnabled());
}

}  // namespace
