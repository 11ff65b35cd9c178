// The print dialog over a small card project with a text data file: what the
// fill shows for one or many positions, a quantity field and the back on even
// pages; the two record lists moving entries; the apply writing the options
// back, asking before it turns one on, and refusing a short variable value.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "designer/comum/CoresControles.h"
#include "designer/impressao/FormImprimir.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/VariaveisProjeto.h"
#include "production/dados/InstalacaoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/impressao/SelecaoImprimir.h"
#include "support/InstalacaoTeste.h"
#include "support/TarefaTeste.h"
#include "support/TestSupport.h"
#include "support/GanchosDispensados.h"

namespace {

// The fixture loads a real five-record text file through the data code, so the dialog works on the
// same globals as in the program: Projeto for the options, ListaNavegacao for the records and
// SelecaoImprimir for the two lists. Atualizar fills the controls from these and may correct the
// project while doing so; Aplicar writes the controls back. A test therefore changes Projeto
// first, calls Atualizar, edits the controls and then applies. Messages are answered by the script
// in the order they are asked.
class FormImprimirTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarJanelas", "CargaControleImpressao", "StatusImprimir", "StatusDados"};

 protected:
  void SetUp() override {
    ProcInstalarDados();
    ProcRegistrarFuncoesEdicao();
    ModoLinhaComando = QStringLiteral("/C:EDT");
    // The data's work files live in the task's folder, as after start-up.
    ASSERT_FALSE(FuncPastaTarefa().isEmpty());
    QFile f(dir.filePath("crachas.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each line holds the three fields in the order MATRICULA, NOME, QTD, as there is no header to
    // name them.
    f.write("1;ANA;2\r\n2;BRUNO;1\r\n3;CARLA;0\r\n4;DIEGO;3\r\n5;EVA;1\r\n");
    f.close();

    ProcZerarProjeto();
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.Lados[1].Componentes[1].Nome = QStringLiteral("Cartão");
    // Ten positions per sheet is the usual case here; a test that needs a single one lowers it
    // before the fill.
    Projeto.Lados[1].QtdEtiquetas = 10;
    Projeto.EstiloProjetoMidia = 1;
    Projeto.EstiloProjetoDados = 1;
    Projeto.Estilo = 0;  // columns in the fields' order, no header line
    Projeto.Separador = QStringLiteral(";");
    Projeto.Conexao.Conectar = true;
    Projeto.Conexao.Arquivo = dir.filePath("crachas.txt");
    Projeto.Conexao.Selecao = QStringLiteral("NOME");
    const QStringList campos{QStringLiteral("MATRICULA"), QStringLiteral("NOME"), QStringLiteral("QTD")};
    // Campos counts from 1, so the list's index 0 becomes field 1, and Ordem gives the column of
    // the file it reads.
    for (int i = 0; i < campos.size(); ++i) {
      Projeto.Campos[i + 1].Nome = campos[i];
      Projeto.Campos[i + 1].Ordem = i + 1;
    }
    Projeto.CampoFinal = 3;
    Projeto.Imprimir.VezesPerfil = 1;
    InformacoesSistema.EditArqProjeto = dir.filePath("crachas.vqp");
    // The records are read only after the connection, the separator and the fields are set, since
    // the load depends on them.
    ProcReiniciarDados();
    ProcRenovarDados(QString(), false);
    // The selection is global too: it is emptied and then refilled from the new records, so each
    // test starts with all five available and none selected.
    SelecaoImprimir = TSelecaoImprimir{};
    ProcMoverTodos(SelecaoImprimir.Selecionados, SelecaoImprimir.Disponiveis, false);
  }
  void TearDown() override {
    // The selection and the project are both reset, so no entry or option of this test reaches the
    // next.
    SelecaoImprimir = TSelecaoImprimir{};
    ProcZerarProjeto();
    ProcLimparLinhaComando();
  }

  // Two sides, the back with a component, printed by a back style.
  static void DoisLados(quint8 estilo) {
    Projeto.EstiloProjetoLados = 1;
    Projeto.Lados[2].ComponenteFinal = 1;
    Projeto.Lados[2].Componentes[1].Nome = QStringLiteral("Verso");
    // Style 2 prints the back on even pages and style 0 is the opposite side done by hand.
    Projeto.Imprimir.ImprimirMetodo = estilo;
  }

  static void Salvar(QWidget& janela, const QString& nome) {
    janela.show();
    // The picture is taken only once the window is exposed. A failed ASSERT here leaves this
    // helper alone, and the test that called it goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QImage imagem = janela.grab().toImage();
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    EXPECT_TRUE(imagem.save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/%1.png").arg(nome)));
  }

  // Members are built before SetUp runs, so the task's folder and the test's own folder are there
  // when it uses them.
  TarefaTeste tarefa;
  InstalacaoTeste dir;
  RoteiroMensagens mensagens;
};

}  // namespace

TEST_F(FormImprimirTest, UmaPosicaoDesligaFolhaCheiaEPosicaoInicial) {
  Projeto.Lados[1].QtdEtiquetas = 1;
  // These three options make sense only with several positions. They are set on purpose so that
  // the fill has to correct them in the project, not just in the controls.
  Projeto.Imprimir.FolhaCheia = true;
  Projeto.ImpNumPos = true;
  Projeto.MPosAtual = 4;
  TFormImprimir form;
  form.Atualizar();
  EXPECT_FALSE(Projeto.Imprimir.FolhaCheia);
  EXPECT_FALSE(Projeto.ImpNumPos);
  EXPECT_EQ(Projeto.MPosAtual, 1);
  // The form is never shown here, so isVisible would be false for every control; isHidden tells
  // which ones the fill itself hid.
  EXPECT_TRUE(form.CheckBoxPagCheias->isHidden());
  EXPECT_FALSE(form.ComboBoxMPosAtual->isEnabled());
  EXPECT_FALSE(form.CheckBoxImpNumPos->isEnabled());
  EXPECT_EQ(form.LabelVezesPerfil->text(), QStringLiteral("Cartões:"));
  EXPECT_EQ(form.LabelEstiloVerso[0]->text(), QStringLiteral("Projeto não possui lado verso (somente frente)"));
  EXPECT_EQ(FuncCorControle(form.LabelEstiloVerso[0]), CorEstado::Cinza);
  // The start position is lime at 1; the quantity test below sees it yellow at 3.
  EXPECT_EQ(FuncCorControle(form.ComboBoxMPosAtual), CorEstado::Lima);
  EXPECT_TRUE(mensagens->caixas.isEmpty());
}

TEST_F(FormImprimirTest, CampoQuantidadeOcultaAsCopias) {
  // With a quantity field the copies come from each record, so the box for typing them goes away
  // and the full-sheet option is turned off in the project.
  Projeto.Conexao.CampoPerfil = QStringLiteral("QTD");
  Projeto.Imprimir.FolhaCheia = true;
  Projeto.MPosAtual = 3;
  TFormImprimir form;
  form.Atualizar();
  EXPECT_EQ(form.LabelVezesPerfil->text(), QStringLiteral("Automático do campo: QTD"));
  EXPECT_TRUE(form.EditVezesPerfil->isHidden());
  EXPECT_TRUE(form.UpDownVezesPerfil->isHidden());
  EXPECT_TRUE(form.CheckBoxPagCheias->isHidden());
  EXPECT_FALSE(Projeto.Imprimir.FolhaCheia);
  // Several positions and no option forcing the first one: the start
  // position stays and is shown as needing attention.
  EXPECT_TRUE(form.ComboBoxMPosAtual->isEnabled());
  // One entry for each of the ten positions set by the fixture.
  EXPECT_EQ(form.ComboBoxMPosAtual->count(), 10);
  EXPECT_EQ(form.ComboBoxMPosAtual->currentText(), QStringLiteral("3"));
  EXPECT_EQ(FuncCorControle(form.ComboBoxMPosAtual), CorEstado::Amarelo);
}

TEST_F(FormImprimirTest, VersoEmPaginasParesAjustaPaginasSpool) {
  DoisLados(2);
  // With backs on even pages, a spool block of 5 would part a front from its back, so the fill
  // raises it to 6, marks the box and tells the operator.
  Projeto.QuebraSpool = 5;
  TFormImprimir form;
  form.Atualizar();
  EXPECT_EQ(Projeto.QuebraSpool, 6);
  EXPECT_EQ(form.EditQuebraSpool->text(), QStringLiteral("6"));
  EXPECT_EQ(FuncCorControle(form.EditQuebraSpool), CorEstado::Amarelo);
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_EQ(mensagens->caixas[0].texto,
            QStringLiteral(
                "PÁGS SPOOL: AJUSTADO PARA 6 !\r\rVERSO - ESTILO DA IMPRESSÃO -> PÁGINAS PARES (DUPLEX OU FLIP-OVER)"));
  for (QLabel* label : form.LabelEstiloVerso) {
    EXPECT_EQ(label->text(), QStringLiteral("Verso - Estilo da Impressão -> Páginas Pares (Duplex ou Flip-Over)"));
    EXPECT_EQ(FuncCorControle(label), CorEstado::Lima);
  }
  EXPECT_EQ(form.LabelPrevisaoLados->text(), QStringLiteral("Faces:"));
  EXPECT_FALSE(form.EditPrevisaoCortes->isHidden());

  // An even count is left alone; the opposite side by hand shows in red.
  mensagens->caixas.clear();
  Projeto.Imprimir.ImprimirMetodo = 0;
  form.Atualizar();
  EXPECT_EQ(Projeto.QuebraSpool, 6);
  EXPECT_TRUE(mensagens->caixas.isEmpty());
  EXPECT_EQ(FuncCorControle(form.LabelEstiloVerso[1]), CorEstado::Vermelho);
  EXPECT_TRUE(form.EditPrevisaoCortes->isHidden());
}

TEST_F(FormImprimirTest, ListasMovemMarcadosETodos) {
  // The expected entries are taken from the record list itself, so the test relies on their order
  // and not on how an entry is worded.
  const QStringList todos = ListaNavegacao.Entradas.Lista();
  ASSERT_EQ(todos.size(), 5);
  TFormImprimir form;
  form.Atualizar();
  // Hidden, the dialog keeps no item per record; its status is there.
  EXPECT_EQ(form.ListBoxDis->count(), 0);
  EXPECT_TRUE(form.LabelDis->text().contains(QStringLiteral("Item 1 de 5")));
  form.show();
  EXPECT_EQ(form.ListBoxDis->count(), 5);
  EXPECT_TRUE(form.LabelSel->text().endsWith(QStringLiteral(" : VAZIO")));
  EXPECT_EQ(FuncCorControle(form.LabelSel), CorEstado::Vermelho);
  EXPECT_FALSE(form.ListBoxSel->isEnabled());
  EXPECT_FALSE(form.ButtonMoverTodosDis->isEnabled());

  // The marks are cleared first, so exactly rows 0 and 2 move, whatever the fill had selected.
  form.ListBoxDis->clearSelection();
  form.ListBoxDis->item(0)->setSelected(true);
  form.ListBoxDis->item(2)->setSelected(true);
  form.ButtonMoverMarcadosSel->click();
  EXPECT_EQ(SelecaoImprimir.Selecionados.Entradas, QStringList({todos[0], todos[2]}));
  EXPECT_EQ(form.ListBoxSel->count(), 2);
  EXPECT_EQ(form.ListBoxDis->count(), 3);
  EXPECT_TRUE(form.ListBoxSel->isEnabled());

  // Alt+Left takes the marked selected entries back; both lists keep the
  // record list's order.
  form.ListBoxSel->clearSelection();
  form.ListBoxSel->item(1)->setSelected(true);
  // The key goes to the form and not to a list, so the shortcut has to work for the window as a
  // whole.
  QTest::keyClick(&form, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(SelecaoImprimir.Selecionados.Entradas, QStringList({todos[0]}));
  EXPECT_EQ(SelecaoImprimir.Disponiveis.Entradas, QStringList({todos[1], todos[2], todos[3], todos[4]}));

  // One entry is already selected; moving the other four must still give the full list in its
  // original order, without repeating the first.
  form.ButtonMoverTodosSel->click();
  EXPECT_EQ(SelecaoImprimir.Selecionados.Entradas, todos);
  EXPECT_TRUE(form.LabelDis->text().endsWith(QStringLiteral(" : VAZIO")));
  EXPECT_TRUE(form.LabelSel->text().contains(QStringLiteral("COMPLETA")));
  EXPECT_EQ(FuncCorControle(form.LabelSel), CorEstado::Lima);
  EXPECT_TRUE(form.ButtonImprimir->isEnabled());
  Salvar(form, QStringLiteral("imprimir-registros"));
}

TEST_F(FormImprimirTest, SairComSelecionadosPergunta) {
  TFormImprimir form;
  form.Atualizar();
  // The question depends on there being selected entries, so they are moved before leaving is
  // tried.
  form.ButtonMoverTodosSel->click();
  form.show();
  // The No is used up by the first click and keeps the window open; the second click needs an
  // answer of its own.
  mensagens->Responder(BotaoMensagem::Nao);
  form.ButtonCancelar->click();
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_EQ(mensagens->caixas[0].texto, QStringLiteral("EXISTEM REGISTROS SELECIONADOS !\r\rDESEJA REALMENTE CANCELAR ?"));
  EXPECT_EQ(mensagens->caixas[0].botaoPadrao(), BotaoMensagem::Nao);
  mensagens->Responder(BotaoMensagem::Sim);
  form.ButtonCancelar->click();
  EXPECT_FALSE(form.isVisible());
}

TEST_F(FormImprimirTest, AplicarDevolveAsOpcoes) {
  TFormImprimir form;
  form.Atualizar();
  form.EditQuebraSpool->setText(QStringLiteral("4"));
  // The index counts from 0 and the stored position from 1, so index 2 becomes position 3.
  form.ComboBoxMPosAtual->setCurrentIndex(2);
  form.EditVezesPerfil->setText(QStringLiteral("3"));
  form.CheckBoxImpMldDrv->setChecked(true);
  form.CheckBoxTecEntImp->setChecked(true);
  {
    // Ticking an item applies at once; here the apply below takes it.
    const QSignalBlocker cfg(form.CheckListBoxExibirCfgImp), opc(form.CheckListBoxExibirOpcImp);
    // Row 1 of this list is stored in ExibirCfgImpAposFre, and row 2 of the next one in
    // ExibirOpcImpAposVer; a change in the order of the rows would break this pairing.
    form.CheckListBoxExibirCfgImp->item(1)->setCheckState(Qt::Checked);
    form.CheckListBoxExibirOpcImp->item(2)->setCheckState(Qt::Checked);
  }
  mensagens->caixas.clear();
  // Answers are used in the order of the questions, so the Yes belongs to ImpMldDrv and the No to
  // TecEntImp.
  mensagens->Responder(BotaoMensagem::Sim);  // the printer outline
  mensagens->Responder(BotaoMensagem::Nao);  // click OK at the end
  EXPECT_TRUE(form.Aplicar(true));
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("Imprimir contorno das medidas da impressora ?"),
                                             QStringLiteral("Clique OK quando terminar a impressão ?")}));
  EXPECT_EQ(Projeto.QuebraSpool, 4);
  EXPECT_EQ(Projeto.MPosAtual, 3);
  EXPECT_EQ(Projeto.Imprimir.VezesPerfil, 3);
  EXPECT_TRUE(Projeto.ImpMldDrv);
  // A No drops only the option it was asked about: its box was ticked, yet the project keeps it
  // off and the rest of the apply goes through.
  EXPECT_FALSE(Projeto.TecEntImp);
  EXPECT_FALSE(Projeto.Imprimir.ExibirCfgImpAposImp);
  EXPECT_TRUE(Projeto.Imprimir.ExibirCfgImpAposFre);
  EXPECT_TRUE(Projeto.Imprimir.ExibirOpcImpAposVer);

  // Not numbers: no page limit, the first position, one copy.
  form.Atualizar();
  form.EditQuebraSpool->setText(QStringLiteral("x"));
  form.EditVezesPerfil->setText(QString());
  EXPECT_TRUE(form.Aplicar(true));
  EXPECT_EQ(Projeto.QuebraSpool, 0);
  EXPECT_EQ(Projeto.Imprimir.VezesPerfil, 1);
  // With Folha Cheia the box counts sheets per record.
  Projeto.Imprimir.FolhaCheia = true;
  form.Atualizar();
  // The fill itself turns the single copy into 10, the positions of one full sheet.
  EXPECT_EQ(Projeto.Imprimir.VezesPerfil, 10);
  EXPECT_EQ(form.LabelVezesPerfil->text(), QStringLiteral("Folhas:"));
  form.EditVezesPerfil->setText(QStringLiteral("2"));
  EXPECT_TRUE(form.Aplicar(true));
  // The same edit box is now stored in VezesFolhas, so the 2 typed means sheets.
  EXPECT_EQ(Projeto.Imprimir.VezesFolhas, 2);
  form.PageControlImprimir->setCurrentIndex(2);
  Salvar(form, QStringLiteral("imprimir-opcoes"));
}

TEST_F(FormImprimirTest, VariavelCurtaRecusaOAplicar) {
  Projeto.VarPrjFinal = 1;
  TVarPrj& v = Projeto.VarPrj[1];
  v.Nome = QStringLiteral("LOTE");
  // ExibirCaixa counts boxes from 1 while the form's arrays count from 0, so box 2 is index 1 and
  // index 0 stays hidden.
  v.ExibirCaixa = 2;
  v.DigitarAntesImprimir = true;
  v.TamMin = 3;
  v.ConteudoAtual = QStringLiteral("ABC");
  v.ConteudoEstilo = 2;
  // The items are separated by "^", which gives the two entries counted below.
  v.TabelaItens = QStringLiteral("ABC^XYZW");
  TFormImprimir form;
  form.Atualizar();
  EXPECT_TRUE(form.PageControlImprimir->isTabVisible(1));
  EXPECT_TRUE(form.LabelVarPrjCaixa[0]->isHidden());
  EXPECT_EQ(form.LabelVarPrjCaixa[1]->text(), QStringLiteral("LOTE"));
  EXPECT_EQ(form.ComboBoxVarPrjCaixa[1]->count(), 2);
  EXPECT_EQ(form.ComboBoxVarPrjCaixa[1]->currentText(), QStringLiteral("ABC"));

  // The blanks are trimmed before the length is checked: " AB " has four characters, but AB has
  // two and falls short of the minimum of 3.
  form.ComboBoxVarPrjCaixa[1]->setEditText(QStringLiteral(" AB "));
  EXPECT_FALSE(form.Aplicar(true));
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_EQ(mensagens->caixas[0].texto, QStringLiteral("LOTE\r\rCARACTERES MÍNIMO = 3 !"));
  // The refusal does not restore the old value: the short text is already stored in the variable
  // when Aplicar returns false.
  EXPECT_EQ(v.ConteudoAtual, QStringLiteral("AB"));

  form.ComboBoxVarPrjCaixa[1]->setEditText(QStringLiteral("XYZW"));
  EXPECT_TRUE(form.Aplicar(true));
  EXPECT_EQ(v.ConteudoAtual, QStringLiteral("XYZW"));
  form.PageControlImprimir->setCurrentIndex(1);
  Salvar(form, QStringLiteral("imprimir-variaveis"));
}

// The variable boxes filter their keys by the variable they show: an
// INTEIRO one takes only signs and digits (a warning for each other key), a
// TEXTO one takes everything; a box that became editable at a later fill is
// filtered as well.
TEST_F(FormImprimirTest, CaixasDeVariaveisFiltramAsTeclas) {
  Projeto.VarPrjFinal = 2;
  const struct {
    const char* nome;
    quint8 tipo, estilo;
  } variaveis[] = {{"QTD", TipoVarPrjInteiro, 1}, {"NOTA", TipoVarPrjTexto, 0}};
  for (int i = 0; i < 2; ++i) {
    TVarPrj& v = Projeto.VarPrj[i + 1];
    v.Nome = QString::fromUtf8(variaveis[i].nome);
    v.TipoClasse = variaveis[i].tipo;
    v.ConteudoEstilo = variaveis[i].estilo;
    v.TabelaItens = QStringLiteral("7");
    // Variable 1 goes to box 1 and variable 2 to box 2, which are indexes 0 and 1 of the form's
    // array.
    v.ExibirCaixa = i + 1;
    v.DigitarAntesImprimir = true;
  }
  TFormImprimir form;
  form.Atualizar();
  ASSERT_FALSE(form.ComboBoxVarPrjCaixa[0]->isEditable());
  // Now typed into: the fill gives the box a new edit box.
  Projeto.VarPrj[1].ConteudoEstilo = 2;
  // The edit box made by this second fill did not exist at the first one, so a filter installed
  // only once would miss it.
  form.Atualizar();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const struct {
    int caixa;
    const char* teclas;
    const char* texto;
    int avisos;
  } casos[] = {{0, "1a-2 x+", "1-2+", 3}, {1, "a1 b", "a1 b", 0}};
  for (const auto& c : casos) {
    QComboBox* caixa = form.ComboBoxVarPrjCaixa[c.caixa];
    ASSERT_TRUE(caixa->isEditable());
    caixa->setEditText(QString());
    mensagens->caixas.clear();
    QTest::keyClicks(caixa, QString::fromUtf8(c.teclas));
    EXPECT_EQ(caixa->currentText(), QString::fromUtf8(c.texto)) << c.caixa;
    EXPECT_EQ(mensagens->caixas.size(), c.avisos) << c.caixa;
  }
  mensagens->caixas.clear();
  // The key now goes straight to the inner edit box, where the focus is when a person types, and
  // not through the combo box.
  QTest::keyClicks(form.ComboBoxVarPrjCaixa[0]->lineEdit(), QStringLiteral("z"));
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_EQ(mensagens->caixas[0].texto, QStringLiteral("Tipo de Conteúdo = INTEIRO (18 DÍGITOS NO MÁXIMO) !"));
  EXPECT_EQ(form.ComboBoxVarPrjCaixa[0]->currentText(), QStringLiteral("1-2+"));
}

TEST_F(FormImprimirTest, SemPessoaOPadraoEImprimirQuandoHaOQue) {
  // The variable is set only while this object lives, so the other tests still open the real
  // window.
  const VariavelAmbiente log("DRAVELT_MENSAGENS", QFile::encodeName(dir.filePath("mensagens.txt")));
  TFormImprimir form;
  form.Atualizar();
  // No answer is queued in this test, so each message takes its default button: Cancelar with
  // nothing selected makes Exibir return false, and Ok with records selected makes it return true.
  EXPECT_FALSE(form.Exibir(TFormImprimir::PaginaRegistros()));  // nothing selected
  form.ButtonMoverTodosSel->click();
  EXPECT_TRUE(form.Exibir(TFormImprimir::PaginaOpcoes()));
  ASSERT_EQ(mensagens->caixas.size(), 2);
  EXPECT_EQ(mensagens->caixas[0].botaoPadrao(), BotaoMensagem::Cancelar);
  EXPECT_EQ(mensagens->caixas[1].botaoPadrao(), BotaoMensagem::Ok);
  EXPECT_TRUE(mensagens->caixas[1].texto.startsWith(QStringLiteral("Opções de Impressão\r\rREGISTROS SELECIONADOS")));
  // The page asked for is selected even though the window is never opened.
  EXPECT_EQ(form.PageControlImprimir->currentIndex(), 2);
  EXPECT_FALSE(form.isVisible());
}
