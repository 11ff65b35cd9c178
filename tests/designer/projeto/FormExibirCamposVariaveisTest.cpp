// The fields-and-variables browser and the typed-variables prompt offscreen:
// an empty project, the remembered item of a name space, the copies to the
// clipboard, and the prompt's key filter with Enter and Esc never filtered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <memory>

#include "designer/comum/CoresControles.h"
#include "designer/projeto/DigitarVariaveis.h"
#include "designer/projeto/FormDigitarVariaveis.h"
#include "designer/projeto/FormExibirCamposVariaveis.h"
#include "designer/projeto/ProjetoSalvoTeste.h"
#include "engine/sessao/ExibirCamposVariaveis.h"
#include "engine/sessao/VariaveisProjeto.h"
#include "support/GanchosDispensados.h"

namespace {

// Runs the browser window and the typing prompt against a freshly opened global project and checks
// what they show, copy and write back. The fixture builds the window only after the project is
// open and the remembered selection is cleared, and destroys it before resetting both, so one
// test's selection cannot leak into the next. The prompt's tests stand outside the fixture and set
// up project, hooks and message script themselves. Where prompts run modally, timers answer them
// from inside their event loop, because the call under test returns only after they close.
class FormExibirCamposVariaveisTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarAcaoSalvar"};

 protected:
  void SetUp() override {
    ProcAbrirProjetoTeste(false);
    EstadoExibirCampos = {};
    janela = std::make_unique<TFormExibirCamposVariaveis>();
  }
  void TearDown() override {
    janela.reset();
    EstadoExibirCampos = {};
    ProcZerarProjeto();
  }
  // A failed ASSERT leaves this helper only; the calling test carries on after it.
  void Mostrar() {
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  }
  RoteiroMensagens mensagens;
  std::unique_ptr<TFormExibirCamposVariaveis> janela;
};

TEST_F(FormExibirCamposVariaveisTest, ProjetoVazio) {
  Mostrar();
  // Choices 0 to 3 are expected off and 4 to 6 on, although the list itself is empty. The streamed
  // index tells which button failed.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(janela->RadioGroupExibirCamposVariaveis->button(i)->isEnabled()) << i;
  for (int i = 4; i < 7; ++i) EXPECT_TRUE(janela->RadioGroupExibirCamposVariaveis->button(i)->isEnabled()) << i;
  EXPECT_FALSE(janela->ListBoxExibirCamposVariaveis->isEnabled());
  EXPECT_FALSE(janela->ButtonCopiarNome->isEnabled());
  EXPECT_EQ(janela->EditNomes->text(), QString());
  EXPECT_EQ(FuncCorControle(janela->EditValor), CorEstado::FaceBotao);
  EXPECT_EQ(janela->StatusBarExibirCamposVariaveis->text(), QStringLiteral("0 de 0"));
}

TEST_F(FormExibirCamposVariaveisTest, ItemLembradoECopias) {
  // Variables are numbered from 1 in the order they are included, so Lote is 1 and Ano is 2. The
  // list sorts by name instead, which puts Ano in row 0 and Lote in row 1.
  FuncIncluirVarPrj(QStringLiteral("Lote"));
  FuncIncluirVarPrj(QStringLiteral("Ano"));
  Projeto.VarPrj[1].ConteudoAtual = QStringLiteral("L7");
  Projeto.VarPrj[2].ConteudoAtual = QStringLiteral("2026");
  // The text lines start at index 0, unlike VarPrj. Of these three, one becomes an item.
  Projeto.VarTxtQtd = 3;
  Projeto.VarTxtLin[0] = QStringLiteral("UF=SP");
  Projeto.VarTxtLin[1] = QStringLiteral("=X");    // no name: no item
  Projeto.VarTxtLin[2] = QStringLiteral("SOLTO");  // no "=": no item
  Mostrar();
  janela->RadioGroupExibirCamposVariaveis->button(ExibirVarPrj)->click();
  QListWidget* lista = janela->ListBoxExibirCamposVariaveis;
  ASSERT_EQ(lista->count(), 2);
  EXPECT_EQ(janela->EditNomes->text(), QStringLiteral("=Ano="));  // sorted: the first
  // An item view receives its mouse events on the viewport, and visualItemRect is given in that
  // widget's coordinates.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
  EXPECT_EQ(janela->EditNomes->text(), QStringLiteral("=Lote="));
  EXPECT_EQ(janela->EditValor->text(), QStringLiteral("L7"));
  // The row's position and the number of items come first, then the length of the value: "L7" has
  // 2 characters.
  EXPECT_EQ(janela->StatusBarExibirCamposVariaveis->text(), QStringLiteral("2 de 2 : 2 Caracteres"));
  QTest::mouseClick(janela->ButtonCopiarTexto, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("L7"));
  // With several rows selected, names are copied back to back and values are joined by "|". Both
  // follow the order of the list, so Ano comes before Lote.
  lista->selectAll();
  QTest::mouseClick(janela->ButtonCopiarNome, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("=Ano==Lote="));
  QTest::mouseClick(janela->ButtonCopiarTexto, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2026|L7"));

  janela->RadioGroupExibirCamposVariaveis->button(ExibirVarTexto)->click();
  EXPECT_EQ(lista->count(), 1);
  EXPECT_EQ(janela->EditValor->text(), QStringLiteral("SP"));
  // Back on the variables, hidden and shown again: the remembered one.
  janela->RadioGroupExibirCamposVariaveis->button(ExibirVarPrj)->click();
  janela->hide();
  Mostrar();
  // Lote was the current item when its name space was left for the text variables, and the hide
  // and show in between must not lose it.
  EXPECT_EQ(janela->EditNomes->text(), QStringLiteral("=Lote="));
  // Renamed meanwhile: the first item becomes current.
  Projeto.VarPrj[1].Nome = QStringLiteral("Serie");
  // The remembered item is found by name, not by its index: entry 1 still exists, but no item is
  // called Lote any more. Sorted, Ano stands before Serie and is taken.
  janela->Atualizar();
  EXPECT_EQ(janela->EditNomes->text(), QStringLiteral("=Ano="));

  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/exibir-campos-e-variaveis.png")));
}

TEST(FormDigitarVariaveis, FiltraTeclasDaVariavelInteira) {
  const GanchosDispensados dispensados{"AtualizarAcaoSalvar"};  // the program's, not there
  RoteiroMensagens mensagens;
  ProcAbrirProjetoTeste(false);
  FuncIncluirVarPrj(QStringLiteral("Numero"));
  Projeto.VarPrj[1].TipoClasse = TipoVarPrjInteiro;
  {
    TFormDigitarVariaveis prompt;
    // The prompt learns from this label which variable it is typing, and so which key filter
    // applies. The text must therefore match the variable's name.
    prompt.LabelInfVarPrj->setText(QStringLiteral("Numero"));
    prompt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompt));
    // Keys are sent one by one: "-", "1" and "2" pass for an integer, while "a" is dropped with a
    // message, leaving "-12".
    QTest::keyClicks(prompt.ComboBoxInfVarPrj->lineEdit(), QStringLiteral("-1a2"));
    EXPECT_EQ(prompt.ComboBoxInfVarPrj->currentText(), QStringLiteral("-12"));
    EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("Tipo de Conteúdo = INTEIRO (18 DÍGITOS NO MÁXIMO) !")}));
    QTest::keyClick(prompt.ComboBoxInfVarPrj->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    // Still the one message from the letter: Enter itself was not taken for a refused key.
    EXPECT_EQ(mensagens.Textos().size(), 1);
  }
  {
    TFormDigitarVariaveis prompt;  // a label that names no variable
    prompt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompt));
    // Letters and the underscore go in unfiltered here, even though the project still holds an
    // integer variable.
    QTest::keyClicks(prompt.ComboBoxInfVarPrj->lineEdit(), QStringLiteral("Tabela_1"));
    EXPECT_EQ(prompt.ComboBoxInfVarPrj->currentText(), QStringLiteral("Tabela_1"));
    QTest::keyClick(prompt.ComboBoxInfVarPrj->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
  }
  ProcZerarProjeto();
}

}  // namespace

namespace {

// The variables with a typing order are asked in that order; a value the
// length rule refuses is asked again; Cancel stops.
TEST(DigitarVariaveisProjeto, NaOrdemDeDigitacao) {
  const GanchosDispensados dispensados{"AtualizarAcaoSalvar", "AtualizarJanelas"};  // the program's, not there
  RoteiroMensagens mensagens;
  ProcAbrirProjetoTeste(false);
  FuncIncluirVarPrj(QStringLiteral("Segunda"));
  FuncIncluirVarPrj(QStringLiteral("Primeira"));
  FuncIncluirVarPrj(QStringLiteral("Nunca"));
  // Primeira has order 1 and comes before Segunda, though it was included later. Nunca gets no
  // order and must not be asked.
  Projeto.VarPrj[1].DigitarIndividual = 2;
  Projeto.VarPrj[2].DigitarIndividual = 1;
  Projeto.VarPrj[2].TamMin = 3;
  Projeto.VarPrj[2].TipoClasse = TipoVarPrjInteiro;
  QStringList titulos;
  // "12" is shorter than Primeira's minimum of 3, so Primeira is asked again and takes " 01234 ",
  // stored without spaces or leading zero as "1234". "B" is left for Segunda.
  QStringList respostas = {QStringLiteral("12"), QStringLiteral(" 01234 "), QStringLiteral("B")};
  // Tries again every 10 ms until a prompt is the active modal widget, notes its title and label,
  // then types the next answer. It stops rearming when the answers run out. Everything is captured
  // by reference, itself included, so these locals must outlive any pending timer.
  std::function<void()> responder = [&] {
    auto* prompt = qobject_cast<TFormDigitarVariaveis*>(QApplication::activeModalWidget());
    if (!prompt) return QTimer::singleShot(10, responder);
    titulos << prompt->windowTitle() + u':' + prompt->LabelInfVarPrj->text();
    prompt->ComboBoxInfVarPrj->setEditText(respostas.takeFirst());
    QTest::keyClick(prompt->ComboBoxInfVarPrj->lineEdit(), Qt::Key_Return);
    if (!respostas.isEmpty()) QTimer::singleShot(10, responder);
  };
  // Has to be armed before the call below, which blocks in the modal prompts.
  QTimer::singleShot(10, responder);
  EXPECT_TRUE(ProcDigitarVariaveisProjeto());
  // Each showing is noted before it is answered, so the refused "12" appears as Primeira twice,
  // both times with counter 01.
  EXPECT_EQ(titulos, QStringList({QStringLiteral("Digitar Variáveis do Projeto (01):Primeira"),
                                  QStringLiteral("Digitar Variáveis do Projeto (01):Primeira"),
                                  QStringLiteral("Digitar Variáveis do Projeto (02):Segunda")}));
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("PRIMEIRA\r\rCARACTERES MÍNIMO = 3 !")}));
  EXPECT_EQ(Projeto.VarPrj[2].ConteudoAtual, QStringLiteral("1234"));  // as a whole number
  EXPECT_EQ(Projeto.VarPrj[1].ConteudoAtual, QStringLiteral("B"));

  // Only one rejection is supplied: the first Cancel must end the whole round, as nobody would
  // answer a second prompt.
  QTimer::singleShot(10, [] {
    if (auto* prompt = qobject_cast<TFormDigitarVariaveis*>(QApplication::activeModalWidget())) prompt->reject();
  });
  EXPECT_FALSE(ProcDigitarVariaveisProjeto());
  ProcZerarProjeto();
}

}  // namespace
