// "Propriedades dos Campos de Dados" offscreen: a new field after the others,
// the simulation list following the edit chain on the sample, parameters
// with edge blanks kept through the project file, the picker of functions,
// the capture and typing pages written into the saved project, the
// parameter checks reported once per apply and the picture-search trace.
// Pictures go to the build folder's "screenshots".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include "designer/comum/CoresControles.h"
#include "designer/support/RoteiroPerguntas.h"
#include "designer/dados/FormIncluirFuncao.h"
#include "designer/dados/FormPropriedadesCampos.h"
#include "designer/projeto/ProjetoSalvoTeste.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "production/dados/ChavesParametro.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

namespace {

// The braces protect blanks at the edges of a parameter. Braces already in the text are dropped
// first, then the text is wrapped only if it is empty or begins or ends with a blank. So "{a}b }"
// becomes "ab ", which ends with a blank and is stored as "{ab }", while "abc" stays bare.
TEST(ChavesParametroTest, EnvolveERetira) {
  const struct {
    const char* texto;
    const char* envolvido;
  } casos[] = {{"abc", "abc"}, {"  abc", "{  abc}"}, {"abc ", "{abc }"}, {"", "{}"}, {"{a}b }", "{ab }"}};
  for (const auto& c : casos) {
    EXPECT_EQ(FuncEnvolverChaves(c.texto), QString::fromUtf8(c.envolvido)) << c.texto;
    // The way back gives the text without its own braces: they do not survive the round trip, but
    // edge blanks do.
    EXPECT_EQ(FuncRetirarChaves(FuncEnvolverChaves(c.texto)), QString(c.texto).remove('{').remove('}')) << c.texto;
  }
  // An opening brace with no closing one is dropped too.
  EXPECT_EQ(FuncRetirarChaves("{x"), QStringLiteral("x"));
}

// Builds the real window over a project of three fields, NOME, CPF and CARGO, in columns 1 to 3.
// The tests work its controls and then check the global Projeto, which the window edits directly.
class FormPropriedadesCamposTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarAcaoSalvar", "AtualizarJanelas"};

 protected:
  void SetUp() override {
    ProcRegistrarFuncoesEdicao();
    // A fatal failure here ends SetUp, and gtest then skips the test body but still runs TearDown,
    // where resetting an empty janela does no harm.
    ASSERT_TRUE(FuncCarregarCatalogoFuncoes(QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Funcoes")));
    ProcZerarProjeto();
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.EstiloProjetoDados = 1;
    const char* nomes[] = {"NOME", "CPF", "CARGO"};
    for (int i = 0; i < 3; ++i) {
      // Campos counts from 1, so CampoFinal is both the number of fields and the index of the last
      // one.
      TPropriedadesCampo& c = Projeto.Campos[i + 1];
      c.Nome = QString::fromUtf8(nomes[i]);
      c.Ordem = i + 1;
    }
    Projeto.CampoFinal = 3;
    // The window is created after the fields are in place, so its first fill already finds them.
    janela = std::make_unique<TFormPropriedadesCampos>();
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  }
  void TearDown() override {
    // The window goes before the project is zeroed, so it never stands over fields that have been
    // cleared.
    janela.reset();
    ProcZerarProjeto();
  }
  // Includes a function by name through the picker that the button opens.
  // The apply before it may run the event loop, so the answer waits for the
  // picker to be shown.
  void IncluirFuncao(const QString& nome, QAbstractButton* botao = nullptr) {
    // The click below does not return while the modal picker is open, so the answer has to come
    // from inside the picker's own event loop. A timer of 0 ms fires on each turn of that loop.
    QTimer espera;
    // The lambda may hold the local timer by reference because the timer is also the connection's
    // context: the connection ends with it.
    QObject::connect(&espera, &QTimer::timeout, &espera, [&espera, nome] {
      auto* p = qobject_cast<TFormIncluirFuncao*>(QApplication::activeModalWidget());
      // No picker yet: the timer keeps running and looks again on the next turn.
      if (!p) return;
      // Stopped before the picker is answered, so no further tick tries to answer it again. The
      // check after the click also relies on this.
      espera.stop();
      const auto itens = p->ListBoxIncluirFuncao->findItems(nome, Qt::MatchExactly);
      ASSERT_FALSE(itens.isEmpty());
      p->ListBoxIncluirFuncao->setCurrentItem(itens.first());
      QTest::mouseClick(p->ButtonOk, Qt::LeftButton);
    });
    espera.start(0);
    // A caller may name another control that opens the picker, such as the check box that switches
    // the edit functions on. Otherwise the include button of the edit page is used.
    if (botao) botao->click();
    else QTest::mouseClick(janela->ButtonEdicaoIncluir, Qt::LeftButton);
    // The timer stops only once a picker has been found, so one still active here means the click
    // returned without opening it.
    EXPECT_FALSE(espera.isActive()) << "the picker was not shown";
  }
  // The lines of the simulation list from top to bottom, one for each function of the chain.
  QStringList Simulacao() const {
    QStringList r;
    for (int i = 0; i < janela->ListBoxSimulaFuncoes->count(); ++i) r << janela->ListBoxSimulaFuncoes->item(i)->text();
    return r;
  }

  // The two scripts are declared before the window, so they are destroyed after it and can still
  // answer while it closes.
  RoteiroMensagens mensagens;
  RoteiroPerguntas perguntas;
  std::unique_ptr<TFormPropriedadesCampos> janela;
};

// Columns 1 to 3 are taken, so the field included gets column 4. It also becomes the selected
// field, and the column box shows its number.
TEST_F(FormPropriedadesCamposTest, NovoCampoTomaAProximaColuna) {
  perguntas.respostas = {QStringLiteral("Matrícula")};
  QTest::mouseClick(janela->ButtonIncluir, Qt::LeftButton);
  ASSERT_EQ(Projeto.CampoFinal, 4);
  EXPECT_EQ(Projeto.Campos[4].Nome, QStringLiteral("Matrícula"));
  EXPECT_EQ(Projeto.Campos[4].Ordem, 4);
  EXPECT_EQ(janela->FuncCampoSelecionado(), QStringLiteral("Matrícula"));
  EXPECT_EQ(janela->ComboBoxCamposOrdem->currentText(), QStringLiteral("4"));
}

// The chain runs on the sample in list order; each line shows its result.
TEST_F(FormPropriedadesCamposTest, SimulacaoSegueACadeia) {
  // The row is looked up by name, so the test does not depend on how the list is sorted.
  janela->ListBoxCamposCampo->setCurrentRow(janela->ListBoxCamposCampo->row(
      janela->ListBoxCamposCampo->findItems(QStringLiteral("NOME"), Qt::MatchExactly).first()));
  // Switching the edit functions on with an empty chain opens the picker.
  IncluirFuncao(QStringLiteral("MAIUSC"), janela->CheckBoxExeFunEdc);
  janela->EditSimulaConteudoIni->setText(QStringLiteral("ana maria"));
  // setText does not emit editingFinished, so the signal is sent by hand, as leaving the box would
  // do.
  emit janela->EditSimulaConteudoIni->editingFinished();
  // The chain now has a function, so this one comes in through the include button and lands
  // second.
  IncluirFuncao(QStringLiteral("ADDTXT"));
  ASSERT_EQ(Projeto.Campos[1].Edicao.FuncaoFinal, 2);
  // The added text, with its blank in front, after the value.
  janela->ComboBoxEdicaoPar[0]->setEditText(QStringLiteral(" SP"));
  // Choice 1 of the second parameter puts the text after the value. Changing the index from code
  // does not emit activated, which Qt keeps for a choice made by the user, so the test emits it.
  janela->ComboBoxEdicaoPar[1]->setCurrentIndex(1);
  emit janela->ComboBoxEdicaoPar[1]->activated(1);
  // Each function takes the result of the one before: "ana maria" has 9 characters, capitals keep
  // it at 9, and the 3 of " SP" make 12.
  EXPECT_EQ(Simulacao(), QStringList({"01 : \"ANA MARIA\" (9 caracteres)", "02 : \"ANA MARIA SP\" (12 caracteres)"}));
  // The text begins with a blank, so it is stored in braces, though the simulation above uses it
  // without them. The boxes count from 0 and Parametros from 1, so box 0 is parameter 1.
  EXPECT_EQ(Projeto.Campos[1].Edicao.Funcoes[2].Parametros[1].Texto, QStringLiteral("{ SP}"));
  EXPECT_EQ(Projeto.Campos[1].Edicao.Funcoes[2].Parametros[2].Index, 1);
  EXPECT_EQ(janela->LabelSimulacao->text(),
            QStringLiteral("Conteúdo Original (9 caracteres) -> Conteúdo Editado (12 caracteres)"));
  // Moving the second function first changes what the chain gives.
  QTest::mouseClick(janela->BitBtnEdicaoAntes, Qt::LeftButton);
  // The text is now added before the capitals are applied, so the first line still shows the
  // sample in small letters.
  EXPECT_EQ(Simulacao().value(0), QStringLiteral("01 : \"ana maria SP\" (12 caracteres)"));
  janela->PageControlCampos->setCurrentIndex(1);
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().toImage().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-campos-edicao.png")));

  // Saved and read back, the parameter keeps its blank.
  QTemporaryDir dir;
  const QString arquivo = dir.filePath("campos.vqp");
  ASSERT_TRUE(FuncGravarArquivoProjeto(arquivo));
  // The chain is emptied in memory, so what is checked next can only have come from the file.
  Projeto.Campos[1].Edicao = TEdicaoConteudo{};
  IniFile ini;
  ASSERT_TRUE(ini.Load(arquivo));
  ProcLerCamposDados(ini);
  // The function was moved up before saving, so its parameter is now found under Funcoes[1].
  EXPECT_EQ(Projeto.Campos[1].Edicao.Funcoes[1].Parametros[1].Texto, QStringLiteral("{ SP}"));
  // The fields were read straight into Projeto, so the window has to be refilled to show them.
  janela->Atualizar();
  // MAIUSC now runs second, on "ana maria SP", and turns the whole text into capitals.
  EXPECT_EQ(Simulacao().value(1), QStringLiteral("02 : \"ANA MARIA SP\" (12 caracteres)"));
}

// Selects a field by name in the list.
void SelecionarCampo(TFormPropriedadesCampos& janela, const QString& nome) {
  // The name must be in the list: first() may not be called on an empty result.
  janela.ListBoxCamposCampo->setCurrentItem(janela.ListBoxCamposCampo->findItems(nome, Qt::MatchExactly).first());
}

// Each control of the capture and typing pages writes its key into the
// saved project, within its limits.
TEST_F(FormPropriedadesCamposTest, PaginasCapturaEDigitacaoGravamSuasChaves) {
  SelecionarCampo(*janela, QStringLiteral("NOME"));
  EXPECT_EQ(janela->StatusBarCampos->text(), QStringLiteral("3 de 3 - Campos de Dados"));
  // These two switches bring up the typing page (tab 2) and the capture page (tab 3).
  janela->CheckBoxCaptura->click();
  janela->CheckBoxDigGrvExe->click();
  EXPECT_TRUE(janela->PageControlCampos->isTabVisible(2));
  EXPECT_TRUE(janela->PageControlCampos->isTabVisible(3));
  EXPECT_FALSE(janela->PageControlCampos->isTabVisible(4));  // "Comando" only for the command method

  // Index 2 of ComboBoxImagemMetodo is the command method, which brings up tab 4 further down.
  const struct {
    QComboBox* combo;
    int indice;
  } combos[] = {{janela->ComboBoxImagemTipo, 1},        {janela->ComboBoxImagemMetodo, 2},
                {janela->ComboBoxImagemTamanho, 1},     {janela->ComboBoxImagemSimetriaTipo, 1},
                {janela->ComboBoxImagemAlturaMin, 3},   {janela->ComboBoxCorDisOpc, 1},
                {janela->ComboBoxDigGrvOrd, 4},         {janela->ComboBoxDigGrvFmt, 2}};
  for (const auto& c : combos) c.combo->setCurrentIndex(c.indice);
  // Several values are out of range on purpose, to show that applying them pulls them back to the
  // nearest limit: 2000 pixels become 1600, a symmetry width of 0 becomes 1, a height of 4000
  // becomes 999 and a factor of 20 becomes 9.
  const struct {
    QLineEdit* edit;
    const char* texto;
  } edits[] = {{janela->EditImagemLarAlt, "2000"},   {janela->EditImagemSimetriaLargura, "0"},
               {janela->EditImagemSimetriaAltura, "4000"}, {janela->EditCorDisFat, "20"},
               {janela->EditDigGrvTam, "8"},         {janela->EditImagemComando, " "}};
  for (const auto& e : edits) e.edit->setText(QString::fromUtf8(e.texto));
  for (QCheckBox* c : {janela->CheckBoxImagemAutoCrop, janela->CheckBoxDigGrvVaz, janela->CheckBoxDigGrvNum,
                       janela->CheckBoxDigGrvRed})
    c->setChecked(true);
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  EXPECT_EQ(janela->EditCorDisFat->text(), QStringLiteral("9.000"));
  EXPECT_TRUE(janela->PageControlCampos->isTabVisible(4));
  // A command of blanks alone counts as none and is stored as "<Não>".
  EXPECT_EQ(Projeto.Campos[1].Imagem.Comando, QStringLiteral("<Não>"));

  QTemporaryDir dir;
  const QString arquivo = dir.filePath("paginas.vqp");
  ASSERT_TRUE(FuncGravarArquivoProjeto(arquivo));
  const QMap<QString, QString> campo = FuncLerPeloPython(arquivo).value(QStringLiteral("Campo1"));
  // Most choices are saved as the index of their box, but DigGrvOrd is saved as a position counted
  // from 1: index 4 gives "5".
  const struct {
    const char* chave;
    const char* valor;
  } chaves[] = {{"Imagem.Captura", "1"},      {"Imagem.Tipo", "1"},          {"Imagem.Metodo", "2"},
                {"Imagem.Tamanho", "1"},      {"Imagem.LarAlt", "1600"},     {"Imagem.SimetriaTipo", "1"},
                {"Imagem.SimetriaLargura", "1"}, {"Imagem.SimetriaAltura", "999"}, {"Imagem.AutoCrop", "1"},
                {"Imagem.AlturaMin", "3"},    {"CorDisOpc", "1"},            {"DigGrvExe", "1"},
                {"DigGrvOrd", "5"},           {"DigGrvFmt", "2"},            {"DigGrvTam", "8"},
                {"DigGrvVaz", "1"},           {"DigGrvNum", "1"},            {"DigGrvRed", "1"}};
  for (const auto& c : chaves) EXPECT_EQ(campo.value(QLatin1String(c.chave)), QLatin1String(c.valor)) << c.chave;
  EXPECT_DOUBLE_EQ(Projeto.Campos[1].CorDisFat, 9.0);

  janela->PageControlCampos->setCurrentIndex(3);
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-campos-captura.png")));
  janela->PageControlCampos->setCurrentIndex(2);
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-campos-digitacao.png")));
}

TEST_F(FormPropriedadesCamposTest, PixelsFatorETamanhoDigitado) {
  SelecionarCampo(*janela, QStringLiteral("CPF"));
  // Zero and text that is no number fall back to the default of 160. Other numbers are held
  // between 8 and 1600, so 5 becomes 8 and 2000 becomes 1600, while 300 stays.
  const struct {
    const char* pixels;
    int gravado;
  } casos[] = {{"0", 160}, {"5", 8}, {"2000", 1600}, {"300", 300}, {"x", 160}};
  for (const auto& c : casos) {
    janela->EditImagemLarAlt->setText(QLatin1String(c.pixels));
    QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
    EXPECT_EQ(Projeto.Campos[2].Imagem.LarAlt, c.gravado) << c.pixels;
  }
  // The factor shown is read back as it is shown.
  janela->ComboBoxCorDisOpc->setCurrentIndex(2);
  // A decimal comma is accepted, but the box shows the value with a point and three decimals.
  janela->EditCorDisFat->setText(QStringLiteral("1,5"));
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  EXPECT_EQ(janela->EditCorDisFat->text(), QStringLiteral("1.500"));
  // The second apply reads the box's own "1.500". Taken as a thousands separator, the point would
  // give 1500, which the upper limit would turn into 9.
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(Projeto.Campos[2].CorDisFat, 1.5);
  janela->ComboBoxCorDisOpc->setCurrentIndex(0);
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  // With correction "Não" the factor shows 1.000.
  Projeto.Campos[2].CorDisFat = 5;
  // The 5 is put straight into the field, so only a refill can show whether the box ignores it.
  janela->Atualizar();
  EXPECT_EQ(janela->EditCorDisFat->text(), QStringLiteral("1.000"));
  EXPECT_FALSE(janela->EditCorDisFat->isVisibleTo(janela.get()));
  // A fixed-column layout types the field's own size.
  Projeto.Campos[2].Tamanho = 11;
  Projeto.Estilo = 2;
  // Makes sure that style 2 really gives the fixed-column layout on which the two checks below
  // depend.
  ASSERT_TRUE(FuncDadosTextoColunado());
  janela->Atualizar();
  // The size comes from the field's Tamanho, so the box can only be read here.
  EXPECT_EQ(janela->EditDigGrvTam->text(), QStringLiteral("11"));
  EXPECT_TRUE(janela->EditDigGrvTam->isReadOnly());
}

// A catalogue whose "Texto" parameter of ADDTXT takes "dd+dd," groups and
// has a "Selecionar" button.
class ParametrosCamposTest : public FormPropriedadesCamposTest {
 protected:
  // Works on a temporary copy of the catalogue, so the files shared with the other tests stay as
  // they are.
  void SetUp() override {
    const QString origem = QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Funcoes");
    for (const QString& nome : QDir(origem).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(origem + u'/' + nome, catalogo.filePath(nome)));
    QByteArray ini = LerArquivo(catalogo.filePath(QStringLiteral("ADDTXT.INI")));
    // One replacement serves files with CRLF line ends and the other those with LF. They cannot
    // both act on the same line, because the "\r" keeps the second from matching. Validar=1 turns
    // the format check on and Botao=1 shows the button.
    ini.replace("Titulo=Texto\r\n", "Titulo=Texto\r\nValidar=1\r\nBotao=1\r\n");
    ini.replace("Titulo=Texto\n", "Titulo=Texto\nValidar=1\nBotao=1\n");
    QFile f(catalogo.filePath(QStringLiteral("ADDTXT.INI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ini);
    f.close();
    FormPropriedadesCamposTest::SetUp();
    // Loaded after the base SetUp, which loads the ordinary catalogue and would otherwise replace
    // this one.
    ASSERT_TRUE(FuncCarregarCatalogoFuncoes(catalogo.path()));
    SelecionarCampo(*janela, QStringLiteral("NOME"));
  }
  QTemporaryDir catalogo;
};

TEST_F(ParametrosCamposTest, ErroDeFormatoAvisadoUmaVezPorAplicacao) {
  IncluirFuncao(QStringLiteral("ADDTXT"), janela->CheckBoxExeFunEdc);
  ASSERT_EQ(Projeto.Campos[1].Edicao.FuncaoFinal, 1);
  // The page is made current first: Qt hides the other pages of a tab widget, and isVisibleTo
  // would be false for anything on them.
  janela->PageControlCampos->setCurrentIndex(1);
  // Only the first parameter was given Botao=1, so the second has no button.
  EXPECT_TRUE(janela->SpeedButtonEdicaoPar[0]->isVisibleTo(janela.get()));
  EXPECT_FALSE(janela->SpeedButtonEdicaoPar[1]->isVisibleTo(janela.get()));
  EXPECT_TRUE(janela->PageControlEdicao->tabText(0).startsWith(QStringLiteral("Parâmetros : 01 : ")));
  EXPECT_FALSE(janela->PageControlEdicao->isTabVisible(1));
  // Messages are counted from here, so earlier ones do not disturb the checks.
  const int antes = int(mensagens.Textos().size());
  // The pattern wants digits in positions 1 and 2, and the "a" stands in position 2. It is
  // reported once and replaced by "?", while the rest of the text is kept.
  janela->ComboBoxEdicaoPar[0]->setEditText(QStringLiteral("1a+34"));
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  EXPECT_EQ(mensagens.Textos().mid(antes), QStringList({QStringLiteral("TEXTO\r\rCARACTER NÃO NUMÉRICO NA POSIÇÃO 2 !")}));
  EXPECT_EQ(janela->ComboBoxEdicaoPar[0]->currentText(), QStringLiteral("1?+34"));
  janela->Atualizar();  // a refill outside an apply reports nothing
  EXPECT_EQ(mensagens.Textos().size(), antes + 1);
  janela->ComboBoxEdicaoPar[0]->setEditText(QStringLiteral("12x34,5"));  // position 3 is always "+"
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  // The wrong character in position 3 becomes "+" without a message, and an unfinished last group,
  // the "5", is accepted.
  EXPECT_EQ(mensagens.Textos().size(), antes + 1);
  EXPECT_EQ(janela->ComboBoxEdicaoPar[0]->currentText(), QStringLiteral("12+34,5"));
}

// The trace lists the original content and then the file names that the parameter can form from
// it. Its tab is shown for ARQIMG, while ADDTXT leaves it hidden.
TEST_F(ParametrosCamposTest, RastreamentoDoArquivoDeImagem) {
  janela->EditSimulaConteudoIni->setText(QStringLiteral("ana"));
  IncluirFuncao(QStringLiteral("ARQIMG"), janela->CheckBoxExeFunEdc);
  ASSERT_EQ(Projeto.Campos[1].Edicao.FuncaoFinal, 1);
  EXPECT_TRUE(janela->PageControlEdicao->isTabVisible(1));
  // Commas separate the pairs, and "|" separates what goes before the content from what goes after
  // it. With "ana", "|.jpg" gives "ana.jpg" and "foto_|" gives "foto_ana".
  janela->ComboBoxEdicaoPar[0]->setEditText(QStringLiteral("|.jpg,foto_|"));
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  QStringList itens;
  for (int i = 0; i < janela->ComboBoxFunEdtRastreamento->count(); ++i)
    itens << janela->ComboBoxFunEdtRastreamento->itemText(i);
  EXPECT_EQ(itens, QStringList({QStringLiteral("Simulação 0 -> Conteúdo Original -> \"ana\" (3 caracteres)"),
                                QStringLiteral("Simulação 1 -> Nomes Possíveis -> \"ana.jpg\" (7 caracteres)"),
                                QStringLiteral("Simulação 2 -> Nomes Possíveis -> \"foto_ana\" (8 caracteres)")}));
  janela->ComboBoxFunEdtRastreamento->setCurrentIndex(2);
  // Sent by hand because setCurrentIndex alone does not emit activated. The window then refills
  // the box, which must not lose the chosen line.
  emit janela->ComboBoxFunEdtRastreamento->activated(2);
  EXPECT_EQ(janela->ComboBoxFunEdtRastreamento->currentIndex(), 2);  // kept by the refill
  EXPECT_FALSE(janela->MemoFunEdtRastreamento->toPlainText().isEmpty());
  EXPECT_EQ(FuncCorControle(janela->EditFunEdtRastreamento), CorEstado::Vermelho);  // no such picture
  janela->PageControlCampos->setCurrentIndex(1);
  janela->PageControlEdicao->setCurrentIndex(1);
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-campos-rastreamento.png")));
}

// "Selecionar" stores a file of the project folder by its name alone, and
// the capture file as chosen.
TEST_F(ParametrosCamposTest, SelecionarGuardaOCaminhoCurto) {
  QTemporaryDir projeto;
  // The project's folder is taken from the path of its file, so the first choice below lies inside
  // it and the second outside.
  InformacoesSistema.EditArqProjeto = projeto.filePath(QStringLiteral("cartao.vqp"));
  QList<PedidoArquivo> pedidos;
  QStringList escolhas{projeto.filePath(QStringLiteral("cidades.txt")), QStringLiteral("/tmp/fotos/ana.jpg")};
  // Replaces the open dialog with one that notes each request and gives the next choice. The
  // lambda refers to locals of this test, so the former service is put back at the end.
  const ServicoDialogoArquivo anterior = DefinirDialogoAbrirArquivo([&](const PedidoArquivo& p) {
    pedidos << p;
    // With no choice left it returns no value, as a cancelled dialog would.
    return escolhas.isEmpty() ? std::optional<QString>() : std::optional<QString>(escolhas.takeFirst());
  });
  IncluirFuncao(QStringLiteral("ADDTXT"), janela->CheckBoxExeFunEdc);
  QTest::mouseClick(janela->SpeedButtonEdicaoPar[0], Qt::LeftButton);
  // Only the name is kept, without the folder. The file was never created, so the shortening
  // depends on the path alone.
  EXPECT_EQ(Projeto.Campos[1].Edicao.Funcoes[1].Parametros[1].Texto, QStringLiteral("cidades.txt"));

  janela->CheckBoxCaptura->click();
  QTest::mouseClick(janela->SpeedButtonImagemArquivo, Qt::LeftButton);
  // Both buttons must have gone through the dialog, the parameter's first and the capture file's
  // second. Stopping here also protects the reading of pedidos[1].
  ASSERT_EQ(pedidos.size(), 2);
  EXPECT_EQ(pedidos[1].titulo, QStringLiteral("Arquivo da Imagem"));
  EXPECT_EQ(pedidos[1].filtro, QStringLiteral("Imagem (*.bmp;*.jpg)|*.bmp;*.jpg|Todos Arquivos (*.*)|*.*"));
  EXPECT_EQ(Projeto.Campos[1].Imagem.Arquivo, QStringLiteral("/tmp/fotos/ana.jpg"));
  DefinirDialogoAbrirArquivo(anterior);
  // InformacoesSistema is global, and the path would otherwise carry over into the tests that
  // follow.
  InformacoesSistema.EditArqProjeto.clear();
}

}  // namespace
