// The entry-control helpers every property window shares: colours by state,
// the edit box with an up-down, paired selections, line counts of a memo
// and the status of a check list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "designer/comum/ControlesDialogo.h"
#include "designer/comum/CoresControles.h"
#include "designer/comum/EstatisticaMemo.h"
#include "designer/comum/StatusMarcados.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/projeto/Projeto.h"

// Drives the shared helpers on bare widgets that are never shown, and checks the colour state
// FuncCorControle reports beside the text, value or enabled flag a helper leaves. Small tables
// hold the boundary cases. The up-down test also works through two engine globals,
// FlagReorganizarJanela and Projeto, and sets both to a known state before relying on them.
TEST(ControlesDialogo, CoresPorEstado) {
  QLineEdit e;
  struct {
    double valor;
    CorEstado cor;
  } valores[] = {{-1, CorEstado::Vermelho}, {0, CorEstado::FaceBotao}, {2.5, CorEstado::Lima}};
  for (const auto& v : valores) {
    ProcCorValorEdit(&e, v.valor);
    EXPECT_EQ(FuncCorControle(&e), v.cor) << v.valor;
    // The painted palette is compared as well as the reported state, so the two cannot drift
    // apart.
    EXPECT_EQ(e.palette().color(QPalette::Base), FuncCor(v.cor));
  }
  // The 2.5 case left the edit lime, so going back to the window colour is a real change.
  ProcCorOkErroAtivoEdit(&e, false, false);
  EXPECT_EQ(FuncCorControle(&e), CorEstado::Janela);
  ProcCorOkErroAtivoEdit(&e, true, false);
  EXPECT_EQ(FuncCorControle(&e), CorEstado::Vermelho);
  QComboBox c;
  // The same false gives yellow, button face and window colour in turn; that colour is what tells
  // the three helpers apart.
  ProcCorOkAtencaoCombo(&c, false);
  EXPECT_EQ(FuncCorControle(&c), CorEstado::Amarelo);
  ProcCorOkNeutroCombo(&c, false);
  EXPECT_EQ(FuncCorControle(&c), CorEstado::FaceBotao);
  ProcCorLigadoCombo(&c, false);
  EXPECT_EQ(FuncCorControle(&c), CorEstado::Janela);
  // Outer blanks and letter case do not matter: this still counts as no choice.
  EXPECT_EQ(FuncCorPreenchimento(QStringLiteral(" <não> ")), CorEstado::Janela);
  EXPECT_EQ(FuncCorPreenchimento(QStringLiteral("x")), CorEstado::Amarelo);
  QCheckBox caixa(QStringLiteral("&Limites Componentes"));
  caixa.setChecked(true);
  ProcCorMarcadaCheckBox(&caixa);
  EXPECT_EQ(caixa.palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST(ControlesDialogo, EditComUpDown) {
  QLineEdit e;
  QSpinBox s;
  s.setRange(1, 10);
  // The sign is dropped before the range 1 to 10 is applied, so -3 gives 3 and not 1.
  struct {
    const char* texto;
    int esperado;
  } casos[] = {{"-3", 3}, {"25", 10}, {"0", 1}, {"7", 7}};
  for (const auto& k : casos) {
    int variavel = 7;
    // Cleared for each case, or the true left by "25" would still stand when "7" changes nothing.
    FlagReorganizarJanela = false;
    e.setText(QString::fromLatin1(k.texto));
    ProcAjustarEditUpDown(&e, &s, variavel);
    EXPECT_EQ(variavel, k.esperado) << k.texto;
    EXPECT_EQ(e.text(), QString::number(k.esperado));
    EXPECT_EQ(s.value(), k.esperado);
    EXPECT_EQ(FlagReorganizarJanela, k.esperado != 7) << k.texto;  // a changed value asks for a relayout
  }
  QComboBox a, b;
  a.addItems({"<Não>", "x"});
  b.addItems({"<Não>", "y"});
  ProcSelecionarCombosPar(&a, &b, 1, 0);
  EXPECT_EQ(FuncCorControle(&a), CorEstado::Lima);
  EXPECT_EQ(FuncCorControle(&b), CorEstado::Vermelho);
  int tamanho = 0;
  e.setText("5");
  ProcSelecionarComboEdit(&a, &e, &s, tamanho, 1);
  EXPECT_EQ(tamanho, 5);
  EXPECT_EQ(FuncCorControle(&e), CorEstado::Lima);

  QPushButton ok;
  // Zeroing first keeps a new-project flag left by another test out of the first caption.
  ProcZerarProjeto();
  ProcLegendaBotaoOk(&ok);
  EXPECT_EQ(ok.text(), "&OK");
  Projeto.FlagNovoProjeto = true;
  ProcLegendaBotaoOk(&ok);
  EXPECT_EQ(ok.text(), "C&ontinuar");
  ProcZerarProjeto();
}

TEST(ControlesDialogo, LinhasDoMemo) {
  QPlainTextEdit memo;
  QLabel status;
  memo.setPlainText("  ab\n\n<Não>\n c \n   ");
  ProcEstatisticaMemo(&memo, &status, false);
  EXPECT_EQ(status.text(), "5 Linhas : 3 Preenchidas : 2 Vazias");
  // "<Não>" counted as filled above, yet it is removed here with the blank lines, so two lines
  // stay and not three.
  ProcRemoverLinhasVazias(&memo);
  EXPECT_EQ(memo.toPlainText(), "ab\nc");
  ProcEstatisticaMemo(&memo, &status, true);
  EXPECT_EQ(memo.toPlainText(), "\"ab\" (2 caracteres)\n\"c\" (1 caracteres)");
  memo.setPlainText("pera\nAbacate\nuva");
  ProcOrdenarLinhasMemo(&memo);
  EXPECT_EQ(memo.toPlainText(), "Abacate\npera\nuva");
}

TEST(ControlesDialogo, StatusDeListaMarcada) {
  struct {
    int total, marcados;
    bool ligada;
    CorEstado cor;
  } casos[] = {{0, 0, true, CorEstado::FaceBotao}, {4, 0, true, CorEstado::Vermelho}, {4, 2, false, CorEstado::Vermelho},
               {4, 4, true, CorEstado::Lima},      {4, 2, true, CorEstado::Amarelo}};
  // An empty list is neutral even when on; being off outranks a partial count, so 2 of 4 turns
  // red.
  for (const auto& k : casos) EXPECT_EQ(FuncCorMarcados(k.total, k.marcados, k.ligada), k.cor);
  QListWidget lista;
  lista.addItems({"Nome", "Setor", "Foto"});
  QLabel painel;
  QPushButton todos, nenhum;
  // The items carry no check marks: the 3 marked comes from the argument.
  ProcStatusMarcados(&lista, &painel, &todos, true, 3, &nenhum);
  EXPECT_EQ(painel.text(), "3 de 3 Marcados");
  EXPECT_EQ(FuncCorControle(&painel), CorEstado::Lima);
  EXPECT_FALSE(todos.isEnabled());
  EXPECT_TRUE(nenhum.isEnabled());
}
