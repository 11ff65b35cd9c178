// The paper dialog offscreen: its controls write their keys into the saved
// project (read by Python's configparser) and show them after the file is
// read back; the grid check's messages in the status bar; side by side
// refused on an odd grid, the grid being applied deciding; the standard-size
// chooser over a "tamanhos.ini" of the test's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTimer>

#include <functional>
#include <memory>

#include "designer/support/RespostaDialogo.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/DialogoFonte.h"
#include "designer/projeto/FiguraPapel.h"
#include "designer/projeto/FormPropriedadesPapel.h"
#include "designer/projeto/FormTamanhosPadroes.h"
#include "designer/projeto/ProjetoSalvoTeste.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/papel/TamanhosPadroes.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/Mensagens.h"
#include "support/GanchosDispensados.h"

namespace {

// Drives the paper dialog through its widgets and checks the outcome in the global project, in the
// dialog refilled from it, and in the saved file. Abrir opens a project and shows the window,
// Grade types a grid and applies it, and TearDown destroys the window before the project is reset.
// Typed text reaches the project when it is applied, while the arrows and colour panels store
// their change at once; Atualizar goes the other way, from project to widgets. Dialogs that block
// are answered by callbacks armed before the step that opens them.
struct ChaveSalva {
  const char* secao;
  const char* chave;
  const char* valor;
};

// Compares the stored text, so each value must be spelled exactly as the file writes it. Keys that
// are not listed go unchecked. The key is streamed because one EXPECT line serves them all.
void ConferirChaves(const SecoesIni& ini, std::initializer_list<ChaveSalva> chaves) {
  for (const ChaveSalva& c : chaves)
    EXPECT_EQ(ini.value(QLatin1String(c.secao)).value(QLatin1String(c.chave)), QString::fromUtf8(c.valor)) << c.chave;
}

class FormPropriedadesPapelTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AcaoErrosProjeto", "AtualizarAcaoSalvar", "AtualizarJanelas", "ItensVerificacao"};

 protected:
  // May be called again within a test: the project is replaced first, then the new window is
  // built, and only the assignment destroys the old one.
  void Abrir(bool frenteVerso) {
    ProcAbrirProjetoTeste(frenteVerso);
    janela = std::make_unique<TFormPropriedadesPapel>();
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  }
  // Dropping a window that a test has already dropped does nothing. The program folder is not
  // restored here; a test that changes it has to put it back.
  void TearDown() override {
    janela.reset();
    ProcZerarProjeto();
  }
  // Types the grid and the sizes and applies.
  void Grade(int colunas, int linhas, double perfilX, double perfilY, double margemX, double papelX) {
    janela->EditCarreirasX->setText(QString::number(colunas));
    janela->EditCarreirasY->setText(QString::number(linhas));
    // The boxes take a decimal comma, while QString::number writes a point: 63.5 is typed as
    // "63,5".
    janela->EditTamanhoPapelX->setText(QString::number(papelX).replace(u'.', u','));
    // Sheet height and vertical gap are fixed, so whether the rows fit depends only on their
    // number and the label height: at most 297 mm in total.
    janela->EditTamanhoPapelY->setText(QStringLiteral("297"));
    janela->EditTamanhoPerfilX->setText(QString::number(perfilX).replace(u'.', u','));
    janela->EditTamanhoPerfilY->setText(QString::number(perfilY).replace(u'.', u','));
    janela->EditMargensPerfilX->setText(QString::number(margemX).replace(u'.', u','));
    janela->EditMargensPerfilY->setText(QStringLiteral("0"));
    QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  }

  RoteiroMensagens mensagens;
  QTemporaryDir pasta;
  std::unique_ptr<TFormPropriedadesPapel> janela;
};

TEST_F(FormPropriedadesPapelTest, ControlesGravamSuasChavesELeemDeVolta) {
  Abrir(true);
  EXPECT_EQ(janela->windowTitle(), QStringLiteral("Propriedades da Etiqueta"));
  // This grid fits the sheet: 2 x (90 + 4.5) - 4.5 = 184.5 mm of 200 across, and 5 x 50 = 250 mm
  // of 297 down.
  Grade(2, 5, 90, 50, 4.5, 200);
  janela->ComboBoxImprimirMetodo->setCurrentIndex(2);
  janela->ComboBoxPrefPosMontar->setCurrentIndex(3);
  janela->ComboBoxLadosMarcas->setCurrentIndex(3);
  janela->CheckBoxImprimir[3]->setChecked(true);  // SalvarVezes
  janela->CheckBoxCabPagImp->setChecked(true);
  janela->EditCabPagX->setText(QStringLiteral("300"));  // beyond the 200 mm sheet
  janela->EditCabPagTxt->setText(QStringLiteral("  Lote [PG] "));
  janela->EditMrcCrt[0][1]->setText(QStringLiteral("-1,5"));
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  // The header position beyond the sheet raises no message; 300 is simply cut to the sheet's width
  // of 200.
  EXPECT_EQ(mensagens.Textos(), QStringList());
  EXPECT_EQ(janela->PanelPosicoes->text(), QStringLiteral("10 Etiquetas"));
  EXPECT_EQ(janela->EditCabPagX->text(), QStringLiteral("200,00mm"));

  const SecoesIni ini = FuncSalvarELer(pasta);
  // Lengths are saved as whole thousandths of a millimetre: 4.5 becomes 4500 and -1.5 becomes
  // -1500. The header text has lost its outer spaces.
  ConferirChaves(ini, {
      {"Geral", "Papel.Carreiras.X", "2"},          {"Geral", "Papel.Carreiras.Y", "5"},
      {"Geral", "Papel.TamanhoPapel.X", "200000"},  {"Geral", "Papel.TamanhoPerfil.X", "90000"},
      {"Geral", "Papel.MargensPerfil.X", "4500"},   {"Geral", "Imprimir.ImprimirMetodo", "2"},
      {"Geral", "Imprimir.PrefPosMontar", "3"},     {"Geral", "Papel.LadosMarcas", "3"},
      {"Geral", "Imprimir.SalvarVezes", "1"},       {"Geral", "Papel.MrcCrtVerSan", "-1500"},
      {"Lado1", "CabPagImp", "1"},                  {"Lado1", "CabPagX", "200000"},
      {"Lado1", "CabPagTxt", "Lote [PG]"},
                      });

  ProcRelerProjeto(pasta.filePath(QStringLiteral("teste.vqp")));
  // The header belongs to one side and was saved under Lado1, so that side is made current before
  // the boxes are refilled.
  Projeto.LadoAtual = 1;
  janela->Atualizar();
  EXPECT_EQ(janela->EditCarreirasY->text(), QStringLiteral("5"));
  EXPECT_EQ(janela->EditMargensPerfilX->text(), QStringLiteral("4,50mm"));
  EXPECT_EQ(janela->ComboBoxImprimirMetodo->currentIndex(), 2);
  EXPECT_TRUE(janela->CheckBoxImprimir[3]->isChecked());
  EXPECT_EQ(janela->EditCabPagTxt->text(), QStringLiteral("Lote [PG]"));
  EXPECT_EQ(janela->ListBoxPosicoes->count(), 10);

  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-do-papel.png")));
}

// The grid check never refuses: the message stays in the status bar.
TEST_F(FormPropriedadesPapelTest, ConferenciaDasCarreirasNaBarraDeStatus) {
  Abrir(false);
  // Each failing case breaks one rule only. 21 x 20 = 420 positions exceed 400, though 105 x 100
  // mm would fit the sheet; 9 x 33.9 = 305.1 mm exceeds the height of 297. Across, the gap after
  // the last column is not counted, which is why 196.5 fits exactly.
  const struct {
    int colunas, linhas;
    double perfilX, perfilY, margemX, papelX;
    const char* mensagem;
  } casos[] = {
      // 3 x (63.5 + 3) - 3 = 196.5 > 196
      {3, 8, 63.5, 33.9, 3, 196, "Carreiras Colunas * Etiqueta Largura > Papel Largura"},
      {3, 8, 63.5, 33.9, 3, 196.5, ""},  // exactly the sheet
      {21, 20, 5, 5, 0, 210, "Carreiras Linhas * Carreiras Colunas < 1 ou > 400"},
      {1, 9, 50, 33.9, 0, 210, "Carreiras Linhas * Etiqueta Altura > Papel Altura"},
  };
  // One window runs the cases in order, so the empty text of the second case also shows that the
  // first one's message is cleared.
  for (const auto& c : casos) {
    Grade(c.colunas, c.linhas, c.perfilX, c.perfilY, c.margemX, c.papelX);
    EXPECT_EQ(janela->StatusBarPapel->text(), QString::fromUtf8(c.mensagem)) << c.colunas << "x" << c.linhas;
    EXPECT_EQ(Projeto.Papel.Carreiras.X, c.colunas);
  }
}

// Side by side needs an even number of positions in the grid being applied,
// whatever the project had before.
TEST_F(FormPropriedadesPapelTest, LadoALadoConfereAGradeAplicada) {
  Abrir(true);
  Grade(2, 2, 50, 50, 0, 210);
  // Forgets whatever the setup may have recorded, so the texts compared below come from the
  // applying under test alone.
  mensagens->caixas.clear();
  janela->ComboBoxImprimirMetodo->setCurrentIndex(1);
  janela->EditCarreirasX->setText(QStringLiteral("3"));
  janela->EditCarreirasY->setText(QStringLiteral("1"));
  // The project holds 2 x 2 = 4 positions and the boxes say 3 x 1 = 3, so the refusal can only
  // come from the typed grid. Nothing is stored: both grid and method keep their earlier values.
  EXPECT_FALSE(janela->FuncAplicarPropriedadesPapel());
  EXPECT_EQ(mensagens.Textos(),
            QStringList({QStringLiteral("\"Verso - Estilo da Impressão\" não pode ser \"Lado Frente (Lado a Lado)\", "
                                        "porque total de \"Etiquetas\" na página não é par !")}));
  EXPECT_EQ(Projeto.Papel.Carreiras.X, 2);
  EXPECT_EQ(Projeto.Imprimir.ImprimirMetodo, 0);

  // The other way round: an odd grid is applied first, then 2 x 2 is typed together with side by
  // side and must pass without a message.
  Grade(3, 1, 50, 50, 0, 210);
  mensagens->caixas.clear();
  janela->ComboBoxImprimirMetodo->setCurrentIndex(1);
  janela->EditCarreirasX->setText(QStringLiteral("2"));
  janela->EditCarreirasY->setText(QStringLiteral("2"));
  EXPECT_TRUE(janela->FuncAplicarPropriedadesPapel());
  EXPECT_EQ(mensagens.Textos(), QStringList());
  EXPECT_EQ(Projeto.Imprimir.ImprimirMetodo, 1);
  EXPECT_EQ(FuncComponenteFinal(2), 1);
}

// "Restaurar Padrão" empties the header; the fill gives it the preferences'
// default.
TEST_F(FormPropriedadesPapelTest, CabecalhoRestauradoAoPadrao) {
  Abrir(false);
  Projeto.Lados[1].CabPagImp = true;
  Projeto.Lados[1].CabPagTxt = QStringLiteral("Meu cabeçalho");
  janela->Atualizar();
  // The reply is queued before the click, because the question is asked while the click is being
  // handled.
  mensagens->Responder(BotaoMensagem::Sim);
  QTest::mouseClick(janela->ButtonCabPagPdr, Qt::LeftButton);
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("Restaurar Padrão ?")}));
  EXPECT_EQ(Projeto.Lados[1].CabPagTxt, Preferencias.EditCabecalhoPadraoDefine);
  EXPECT_EQ(janela->EditCabPagTxt->text(), Preferencias.EditCabecalhoPadraoDefine);
}

TEST_F(FormPropriedadesPapelTest, TamanhosPadroesDeUmArquivoProprio) {
  ASSERT_TRUE(QFile::copy(CaminhoFixture(QStringLiteral("tamanhos/tamanhos.ini")), pasta.filePath(QStringLiteral("tamanhos.ini"))));
  // The folder must be set before the sizes are read from it, and both steps come before the
  // window is built.
  DefinirPastaPrograma(pasta.path());
  ProcLerTamanhosPadroes();
  Abrir(false);
  // Half a millimetre off A4's width is enough for the size to count as none of the listed ones.
  janela->EditTamanhoPapelX->setText(QStringLiteral("210,5"));
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  EXPECT_EQ(janela->PanelTamPdrPapel->text(), QStringLiteral("Outro Tamanho"));
  EXPECT_EQ(FuncCorControle(janela->PanelTamPdrPapel), CorEstado::Vermelho);

  QStringList listados;
  // Armed ahead of the click on ButtonTamPdrPapel, which does not return until the chooser closes.
  // The lambda runs in the chooser's own event loop, when the chooser is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* escolha = qobject_cast<TFormTamanhosPadroes*>(QApplication::activeModalWidget());
    ASSERT_NE(escolha, nullptr);
    for (int i = 0; i < escolha->ListBoxTamanhos->count(); ++i) listados << escolha->ListBoxTamanhos->item(i)->text();
    // Row 0 is the "Outro Tamanho" entry, so row 1 is the first named size, A4.
    escolha->ListBoxTamanhos->setCurrentRow(1);
    EXPECT_EQ(escolha->EditLargura->text(), QStringLiteral("210,00mm"));
    QTest::mouseClick(escolha->ButtonSelecionar, Qt::LeftButton);
  });
  QTest::mouseClick(janela->ButtonTamPdrPapel, Qt::LeftButton);
  EXPECT_EQ(listados, QStringList({QStringLiteral("Outro Tamanho"), QStringLiteral("A4"), QStringLiteral("Cartao CR80")}));
  // Selecting writes the size straight into the project and marks it as changed, without a click
  // on ButtonAplicar.
  EXPECT_EQ(Projeto.Papel.TamanhoPapel.X, 210);
  EXPECT_EQ(Projeto.Papel.TamanhoPapel.Y, 297);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  janela->Atualizar();
  EXPECT_EQ(janela->PanelTamPdrPapel->text(), QStringLiteral("A4"));
  EXPECT_EQ(FuncCorControle(janela->PanelTamPdrPapel), CorEstado::Lima);
  EXPECT_EQ(janela->EditTamanhoPapelX->text(), QStringLiteral("210,00mm"));
  // The program folder is global state: the window that uses it goes first, then the folder is put
  // back for the tests that follow.
  janela.reset();
  DefinirPastaPrograma(QString());
}

// The model list offers the models of the project's style. A paper name
// without a model file is the user's own: the list shows "<Não>", the name
// stays through every refill, and applying asks before it goes. A model of
// another style is not this project's paper and is forgotten.
TEST_F(FormPropriedadesPapelTest, NomeDePapelSemModeloFicaAteAplicar) {
  // The two folders are siblings and the program folder points at Programas, so models are looked
  // for beside it rather than inside it.
  QDir(pasta.path()).mkpath(QStringLiteral("Modelos"));
  QDir(pasta.path()).mkpath(QStringLiteral("Programas"));
  // The style written here differs from that of the label project opened below, which keeps this
  // model out of its list.
  GravarArquivo(pasta.filePath(QStringLiteral("Modelos/Cartões A4.vqp")), "[Geral]\r\nEstiloProjetoMidia=1\r\n");
  DefinirPastaPrograma(pasta.filePath(QStringLiteral("Programas")));
  Abrir(false);  // a label project
  Projeto.Papel.Papel = QStringLiteral("Etiquetas do Cliente");
  janela->Atualizar();
  EXPECT_EQ(janela->ComboBoxPapelModelo->currentText(), QStringLiteral("<Não>"));
  EXPECT_EQ(FuncCorControle(janela->ComboBoxPapelModelo), CorEstado::Vermelho);
  EXPECT_EQ(Projeto.Papel.Papel, QStringLiteral("Etiquetas do Cliente"));
  janela->Atualizar();
  EXPECT_EQ(Projeto.Papel.Papel, QStringLiteral("Etiquetas do Cliente"));
  // No reply has been queued, and the script then answers No, so the name survives the question.
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);  // answered No
  EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("MODELO PERSONALIZADO ?")});
  EXPECT_EQ(Projeto.Papel.Papel, QStringLiteral("Etiquetas do Cliente"));

  // This name does have a model file, but one of the wrong style, and a refill alone is enough to
  // empty it.
  Projeto.Papel.Papel = QStringLiteral("Cartões A4");
  janela->Atualizar();
  EXPECT_EQ(janela->ComboBoxPapelModelo->currentText(), QStringLiteral("<Não>"));
  EXPECT_EQ(Projeto.Papel.Papel, QString());
  janela.reset();
  DefinirPastaPrograma(QString());
}

// The measure up-downs step their boxes by 1 mm from what the boxes show
// and apply, the grid's up-downs set their boxes; the four colour panels
// and the two "Configurar Fonte" buttons store their choices; all of it
// reaches the saved file.
TEST_F(FormPropriedadesPapelTest, UpDownsCoresEFontesGravamSuasChaves) {
  Abrir(false);
  Grade(3, 4, 60, 40, 2, 200);
  janela->EditMargensPapelY->setText(QStringLiteral("5"));
  janela->EditMargemIncHor->setText(QStringLiteral("0"));
  QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton);
  // "Cima" steps up and "Baixo" down, each by 1 mm from the values just applied: sheet width 200
  // to 201, label height 40 to 39, gap 2 to 3, MargemIncHor 0 to 1 and MargensPapelY 5 to 4. The
  // saved keys at the end repeat these numbers in thousandths.
  const char* const passos[] = {"UpDownTamanhoPapelXCima", "UpDownTamanhoPerfilYBaixo", "UpDownMargensPerfilXCima",
                                "UpDownMargemIncHorCima", "UpDownMargensPapelYBaixo"};
  for (const char* nome : passos) {
    auto* seta = janela->findChild<QToolButton*>(QLatin1String(nome));
    ASSERT_NE(seta, nullptr) << nome;
    ASSERT_TRUE(seta->isEnabled()) << nome;
    QTest::mouseClick(seta, Qt::LeftButton);
  }
  EXPECT_EQ(Projeto.Papel.TamanhoPapel.X, 201);
  EXPECT_EQ(janela->EditTamanhoPerfilY->text(), QStringLiteral("39,00mm"));
  // Four columns would need 4 x (60 + 3) - 3 = 249 mm on a 201 mm sheet. The value is stored all
  // the same, because the grid check only reports.
  janela->UpDownCarreirasX->stepUp();
  EXPECT_EQ(janela->EditCarreirasX->text(), QStringLiteral("4"));
  EXPECT_EQ(Projeto.Papel.Carreiras.X, 4);

  // Colours: the cut-mark panel through its click, the others directly.
  janela->PageControlPapel->setCurrentIndex(4);
  // Each panel gets its own red byte over the same green and blue, so a colour stored under
  // another panel's key would show.
  const struct {
    QLabel* painel;
    int vermelho;
  } cores[] = {{janela->PanelMrcCrtCor[0], 0x11}, {janela->PanelMrcCrtCor[1], 0x22},
               {janela->PanelSalQbrCorFun, 0x33}, {janela->PanelSalQbrFonCor, 0x44}};
  for (const auto& c : cores) {
    ResponderDialogo<QColorDialog>([c](QColorDialog* d) {
      d->setCurrentColor(QColor(c.vermelho, 0x80, 0x01));
      d->accept();
    });
    if (c.painel->isVisible()) QTest::mouseClick(c.painel, Qt::LeftButton);
    else janela->PanelMrcCrtVerCorClick(c.painel);
  }
  // Colours are stored with blue in the high byte and red in the low one: red 0x11, green 0x80,
  // blue 0x01 make 0x018011, which the file holds as 98321.
  EXPECT_EQ(Projeto.Papel.MrcCrtVerCor, 0x018011);
  EXPECT_EQ(Projeto.SalQbrCorFun, 0x018033);
  EXPECT_EQ(janela->MemoTextoSalto->palette().color(QPalette::Base), QColor(0x33, 0x80, 0x01));

  // The header's font needs the header on.
  EXPECT_FALSE(janela->ButtonCabPagFon->isEnabled());
  janela->PageControlPapel->setCurrentIndex(5);
  // click() emits clicked as a user's press does, which setChecked would not.
  janela->CheckBoxCabPagImp->click();
  ASSERT_TRUE(janela->ButtonCabPagFon->isEnabled());
  ResponderDialogo<TDialogoFonte>([](TDialogoFonte* d) {
    d->ComboBoxNome->setEditText(QStringLiteral("Courier New"));
    d->SpinEditTamanho->setValue(12);
    d->CheckBoxNegrito->setChecked(true);
    ProcCorPainel(d->PanelCor, 0x0000FF);
    d->accept();
  });
  QTest::mouseClick(janela->ButtonCabPagFon, Qt::LeftButton);
  ResponderDialogo<TDialogoFonte>([](TDialogoFonte* d) {
    d->ComboBoxNome->setEditText(QStringLiteral("Times New Roman"));
    d->SpinEditTamanho->setValue(9);
    d->CheckBoxItalico->setChecked(true);
    ProcCorPainel(d->PanelCor, 0x00FF00);
    d->accept();
  });
  janela->ButtonSalQbrFonNomClick();
  // The font dialog returns a colour too, and it replaces the one picked on this panel above. The
  // file therefore holds 65280, which is 0x00FF00.
  EXPECT_EQ(FuncCorPainel(janela->PanelSalQbrFonCor), 0x00FF00);
  EXPECT_EQ(janela->MemoTextoSalto->font().family(), QStringLiteral("Times New Roman"));
  // Cancel keeps the font.
  ResponderDialogo<TDialogoFonte>([](TDialogoFonte* d) {
    d->SpinEditTamanho->setValue(30);
    d->reject();
  });
  // The rejected size of 30 must not reach the project: the file below still has 9.
  janela->ButtonSalQbrFonNomClick();
  EXPECT_EQ(mensagens.Textos(), QStringList());

  const SecoesIni ini = FuncSalvarELer(pasta);
  ConferirChaves(ini, {
      {"Geral", "Papel.TamanhoPapel.X", "201000"}, {"Geral", "Papel.TamanhoPerfil.Y", "39000"},
      {"Geral", "Papel.MargensPerfil.X", "3000"},  {"Geral", "Papel.MargemIncHor", "1000"},
      {"Geral", "Papel.MargensPapel.Y", "4000"},   {"Geral", "Papel.Carreiras.X", "4"},
      {"Geral", "Papel.MrcCrtVerCor", "98321"},    {"Geral", "Papel.MrcCrtHorCor", "98338"},
      {"Geral", "SalQbrCorFun", "98355"},          {"Geral", "SalQbrFonCor", "65280"},
      {"Geral", "SalQbrFonNom", "Times New Roman"}, {"Geral", "SalQbrFonTam", "9"},
      {"Geral", "SalQbrFonIta", "1"},              {"Lado1", "CabPagFonNom", "Courier New"},
      {"Lado1", "CabPagFonTam", "12"},             {"Lado1", "CabPagFonNeg", "1"},
      {"Lado1", "CabPagFonCor", "255"},
                      });

  // The sub-pages' pictures, and the gap boxes with their arrows, go for a
  // single-position form.
  janela->PageControlPapel->setCurrentIndex(0);
  janela->PageControlGeral->setCurrentIndex(2);
  // isHidden tells whether a widget was itself hidden. isVisible would also be false for pictures
  // that merely sit on a page not being shown.
  for (const TFiguraPapel* figura : janela->ImageGeral) EXPECT_FALSE(figura->isHidden());
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-do-papel-carreiras.png")));
  Projeto.EstiloProjetoForma = 1;
  janela->Atualizar();
  for (const TFiguraPapel* figura : janela->ImageGeral) EXPECT_TRUE(figura->isHidden());
  // The arrow is hidden through its container, so the parent has to be asked; the button's own
  // isHidden would not report it.
  EXPECT_TRUE(janela->findChild<QToolButton*>(QStringLiteral("UpDownMargensPerfilXCima"))->parentWidget()->isHidden());
}

}  // namespace

// The cut-mark settings are editable only while some side is marked; the
// choice in the combo applies and turns them on or off at once.
TEST_F(FormPropriedadesPapelTest, MarcasDeCorteSoComLadoMarcado) {
  Abrir(true);
  // Collects the enabled state of each cut-mark control in a fixed order, so that one comparison
  // covers them all.
  auto habilitados = [this] {
    QList<bool> estados{janela->CheckBoxMrcCrtImpExt->isEnabled()};
    for (int d = 0; d < 2; ++d) {
      estados << janela->ComboBoxMrcCrtEst[d]->isEnabled() << janela->PanelMrcCrtCor[d]->isEnabled();
      for (QLineEdit* e : janela->EditMrcCrt[d]) estados << e->isEnabled();
    }
    return estados;
  };
  // One check box, plus a combo, a colour panel and four boxes for each of the two directions: 1 +
  // 2 x 6 = 13. Adding or removing a box changes the length and fails the comparison.
  const QList<bool> todos(13, true), nenhum(13, false);
  for (const auto& [lados, esperado] : {std::pair{0, nenhum}, {1, todos}, {2, todos}, {3, todos}}) {
    // This loop goes from the project to the widgets through a refill; the next one goes from the
    // combo to the project.
    Projeto.Papel.LadosMarcas = quint8(lados);
    janela->Atualizar();
    EXPECT_EQ(habilitados(), esperado) << "LadosMarcas " << lados;
  }
  for (const auto& [indice, esperado] : {std::pair{1, todos}, {0, nenhum}}) {
    janela->ComboBoxLadosMarcas->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the
    // signal is sent by hand.
    emit janela->ComboBoxLadosMarcas->activated(indice);
    EXPECT_EQ(Projeto.Papel.LadosMarcas, indice);
    EXPECT_EQ(habilitados(), esperado) << "escolha " << indice;
  }
}

// Only a front-and-back project can mark its back.
TEST_F(FormPropriedadesPapelTest, MarcasDoVersoSoComFrenteEVerso) {
  for (const bool frenteVerso : {false, true}) {
    Abrir(frenteVerso);
    // QComboBox has no call for whether an item is enabled; that is read from the standard item
    // model behind it.
    auto* itens = qobject_cast<QStandardItemModel*>(janela->ComboBoxLadosMarcas->model());
    ASSERT_NE(itens, nullptr);
    // Items 0 and 1 are enabled in both kinds of project; 2 and 3 involve the back and need
    // frenteVerso.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(itens->item(i)->isEnabled(), i < 2 || frenteVerso) << "item " << i << " frente e verso " << frenteVerso;
  }
}

namespace {
// A person at the screen: boxes are not scripted, so a modal dialog really
// runs and waits for its buttons.
class ServicoPessoa : public ServicoMensagens {
 public:
  // Replies at once to whatever box comes up, so a message raised while applying cannot hold up
  // the modal run.
  BotaoMensagem Mostrar(const CaixaMensagem&) override { return BotaoMensagem::Ok; }
};
}  // namespace

// Shown modally on its second page: OK applies what was typed and accepts;
// Cancel and Esc reject and keep the project as it was.
TEST_F(FormPropriedadesPapelTest, ModalAceitaNoOkDepoisDeAplicarERejeitaNoCancelar) {
  // Abrir would show the window straight away; here ExibirModal has to be the one that does it.
  ProcAbrirProjetoTeste(false);
  janela = std::make_unique<TFormPropriedadesPapel>();
  // The service active until now is kept and put back at the end of the test, before the fixture's
  // own message script is destroyed.
  std::unique_ptr<ServicoMensagens> anterior = DefinirServicoMensagens(std::make_unique<ServicoPessoa>());
  // The cases share one window and one project, so their order matters: OK stores 3, then 4 and 5
  // are typed, rejected, and must both leave 3.
  const struct {
    const char* colunas;
    QPushButton* TFormPropriedadesPapel::*botao;  // null: Esc
    int resultado;
    int colunasDepois;
  } casos[] = {
      {"3", &TFormPropriedadesPapel::ButtonOk, QDialog::Accepted, 3},
      {"4", &TFormPropriedadesPapel::ButtonCancelar, QDialog::Rejected, 3},
      {"5", nullptr, QDialog::Rejected, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.colunas);
    // Cleared for each case, so the flag checked at the end tells whether this run changed the
    // project.
    ProcLimparProjetoAlterado();
    int pagina = -1;
    // Runs once the modal loop is turning and closes the dialog from inside. The page is read
    // there, while the dialog is open; it would stay -1 if the lambda had not run.
    QTimer::singleShot(0, janela.get(), [&] {
      pagina = janela->PageControlPapel->currentIndex();
      janela->EditCarreirasX->setFocus();
      janela->EditCarreirasX->setText(QString::fromLatin1(c.colunas));
      if (c.botao) QTest::mouseClick(janela.get()->*c.botao, Qt::LeftButton);
      else QTest::keyClick(janela->EditCarreirasX, Qt::Key_Escape);
    });
    // The page index is given as text and counts from zero, so "1" is the second page. It has to
    // be set before the dialog is run.
    janela->PaginaPedida = QStringLiteral("1");
    EXPECT_EQ(janela->ExibirModal(), c.resultado);
    EXPECT_EQ(pagina, 1);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(Projeto.Papel.Carreiras.X, c.colunasDepois);
    EXPECT_EQ(Projeto.FlagProjetoAlterado, c.resultado == QDialog::Accepted);
  }
  DefinirServicoMensagens(std::move(anterior));
}
