// "Propriedades das Variáveis do Projeto" offscreen: its controls write their
// keys into the saved project (read by Python's configparser) and show them
// after the file is read back; a print box taken from another variable; the
// fill's normalisation; a rename that every "=NAME=" follows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

#include "designer/projeto/FormPropriedadesVariaveis.h"
#include "designer/projeto/ProjetoSalvoTeste.h"
#include "designer/support/DialogoLista.h"
#include "engine/linguagem/Expansao.h"

namespace {

// Drives the variables window on a front-only project, using the list dialog fixture for the
// window, the scripted prompts and the recorded messages. Tests create variables through Incluir,
// change controls and press Aplicar, then look at Projeto.VarPrj, the saved file or the refilled
// controls. Variables are numbered from 1 in the order they are included, and the same number
// names the section in the file. Prompt answers are used in sequence, so a refused name needs
// another one after it.
class FormPropriedadesVariaveisTest : public DialogoLista<TFormPropriedadesVariaveis> {
 protected:
  void PrepararProjeto() override { ProcAbrirProjetoTeste(false); }
  // The name must match exactly one item. The fill is then called directly, so the controls show
  // that variable without depending on what the change of selection sets off.
  void Escolher(const QString& nome) {
    const auto itens = janela->ListBoxVarPrjNome->findItems(nome, Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1);
    janela->ListBoxVarPrjNome->setCurrentItem(itens.first());
    janela->ProcAtualizarPropriedadesVariaveis(nome);
  }
  void Aplicar() { QTest::mouseClick(janela->ButtonAplicar, Qt::LeftButton); }

  QTemporaryDir pasta;
};

TEST_F(FormPropriedadesVariaveisTest, ControlesGravamSuasChavesELeemDeVolta) {
  // The blank answer creates nothing and the name is asked again; the second is stored trimmed, as
  // "Lote".
  Incluir({QStringLiteral("  "), QStringLiteral(" Lote ")});
  // A recorded prompt reads title|label|initial text. The last part is empty here, while renaming
  // puts the current name there.
  EXPECT_EQ(perguntas.feitas.first(), QStringLiteral("Incluir Variável do Projeto|Nome da Variável do Projeto|"));
  ASSERT_EQ(janela->VariavelAtual(), 1);
  janela->ComboBoxTipoClasse->setCurrentIndex(1);
  janela->ComboBoxExibirCaixa->setCurrentIndex(2);
  janela->ComboBoxDigitarIndividual->setCurrentIndex(1);
  janela->ComboBoxConteudoEstilo->setCurrentIndex(1);
  janela->ComboBoxPrcsIncremento->setCurrentIndex(4);
  janela->EditConteudoIncremento->setText(QStringLiteral("-5"));
  janela->EditConteudoLimite->setText(QStringLiteral("1000"));
  janela->EditConteudoLote->setText(QStringLiteral("3"));
  janela->EditConteudoBloco->setText(QStringLiteral("0"));  // takes the batch size
  janela->ComboBoxCmpCar->setCurrentIndex(1);
  janela->EditCmpTam->setText(QStringLiteral("6"));
  janela->EditTamMax->setText(QStringLiteral("6"));
  // The table's lines are joined with "^" in the file, so these two become 10^20 and split again
  // when read.
  janela->MemoVarPrjTabelaItens->setPlainText(QStringLiteral("10\n20"));
  Aplicar();
  // No message at all: replacing the block size 0 with the batch size 3 is done silently.
  EXPECT_EQ(mensagens.Textos(), QStringList());
  EXPECT_EQ(janela->EditConteudoBloco->text(), QStringLiteral("3"));

  const QMap<QString, QString> v = FuncSalvarELer(pasta).value(QStringLiteral("VarPrj1"));
  const struct {
    const char* chave;
    const char* valor;
  } casos[] = {
      {"Nome", "Lote"},          {"TipoClasse", "1"},          {"ExibirCaixa", "2"},     {"DigitarIndividual", "1"},
      {"ConteudoEstilo", "1"},   {"PrcsIncremento", "4"},      {"ConteudoIncremento", "-5"},
      {"ConteudoLimite", "1000"}, {"ConteudoLote", "3"},       {"ConteudoBloco", "3"},   {"CmpCar", "1"},
      {"CmpTam", "6"},           {"TamMax", "6"},              {"TabelaItens", "10^20"},
  };
  for (const auto& c : casos) EXPECT_EQ(v.value(QLatin1String(c.chave)), QString::fromUtf8(c.valor)) << c.chave;

  ProcRelerProjeto(pasta.filePath(QStringLiteral("teste.vqp")));
  // An empty name is passed after the reread, and the fill still has to show the variable read
  // from the file.
  janela->ProcAtualizarPropriedadesVariaveis(QString());
  EXPECT_EQ(janela->ComboBoxTipoClasse->currentIndex(), 1);
  // The boxes are listed with two digits, so index 2 reads "02".
  EXPECT_EQ(janela->ComboBoxExibirCaixa->currentText(), QStringLiteral("02"));
  EXPECT_EQ(janela->EditConteudoIncremento->text(), QStringLiteral("-5"));
  EXPECT_EQ(janela->EditTamMax->text(), QStringLiteral("6"));
  EXPECT_EQ(janela->MemoVarPrjTabelaItens->toPlainText(), QStringLiteral("10\n20"));
  EXPECT_TRUE(janela->PageControlVariaveis->isTabVisible(5));

  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-das-variaveis.png")));
}

TEST_F(FormPropriedadesVariaveisTest, CaixaTomadaDeOutraVariavelEDesativada) {
  Incluir({QStringLiteral("A")});
  janela->ComboBoxExibirCaixa->setCurrentIndex(3);
  Aplicar();
  Incluir({QStringLiteral("B")});
  ASSERT_EQ(janela->VariavelAtual(), 2);
  // Box 3 already belongs to A. A print box has one owner, so applying B takes it, sets A back to
  // 0 and tells the user.
  janela->ComboBoxExibirCaixa->setCurrentIndex(3);
  Aplicar();
  EXPECT_EQ(Projeto.VarPrj[1].ExibirCaixa, 0);
  EXPECT_EQ(Projeto.VarPrj[2].ExibirCaixa, 3);
  EXPECT_EQ(mensagens.Textos(),
            QStringList({QStringLiteral("\"Caixa de Impressão\" da variável \"A\" foi desativada porque é igual a \"3\" !")}));
  Escolher(QStringLiteral("A"));
  // A box of 0 is shown as "Não", so the loss is visible when A is chosen again.
  EXPECT_EQ(janela->ComboBoxExibirCaixa->currentText(), QStringLiteral("Não"));
}

// What the user typed is stored; the next fill shows it normalised.
TEST_F(FormPropriedadesVariaveisTest, PreenchimentoNormaliza) {
  Incluir({QStringLiteral("Numero")});
  janela->ComboBoxTipoClasse->setCurrentIndex(1);
  janela->ComboBoxPrcsIncremento->setCurrentIndex(1);
  // Leading zeros go (0042 gives 42), text that is not a whole number gives 0, and a negative
  // number stays. A step of 0 or x is shown as 1, since neither would advance the value; 3 is
  // kept.
  const struct {
    const char* atual;
    const char* passo;
    const char* mostrado;
  } casos[] = {{"0042", "0", "42"}, {"12a", "x", "0"}, {"-7", "3", "-7"}};
  for (const auto& c : casos) {
    janela->EditConteudoAtual->setText(QString::fromUtf8(c.atual));
    janela->EditConteudoIncremento->setText(QString::fromUtf8(c.passo));
    Aplicar();
    EXPECT_EQ(janela->EditConteudoAtual->text(), QString::fromUtf8(c.mostrado)) << c.atual;
    // Only the last row has a valid step, so it alone expects its own 3 back and the others expect
    // 1.
    EXPECT_EQ(janela->EditConteudoIncremento->text(), QString::fromUtf8(c.passo) == QLatin1String("3")
                                                          ? QStringLiteral("3")
                                                          : QStringLiteral("1"));
  }
}

TEST_F(FormPropriedadesVariaveisTest, RenomearMantemAExpansao) {
  Incluir({QStringLiteral("Contador"), });
  Incluir({QStringLiteral("Outra")});
  Escolher(QStringLiteral("Contador"));
  janela->EditConteudoAtual->setText(QStringLiteral("Lote 7"));
  Aplicar();
  // The front's base component serves as the holder of the text that refers to the variable, so
  // the rename has something to follow.
  TPropriedadesComponente& texto = Projeto.Lados[1].Componentes[1];
  // The two spellings differ only in case and both expand to the value, so the rename has to find
  // both as well.
  texto.Texto = QStringLiteral("Nº =Contador= / =contador=");
  const QString antes = FuncExpandirConteudo(texto.Texto);
  EXPECT_EQ(antes, QStringLiteral("Nº Lote 7 / Lote 7"));

  // Cleared so that first() below is the rename's prompt and not the one from the first inclusion.
  perguntas.feitas.clear();
  // "outra" clashes with the existing "Outra" because case is ignored, so the name is asked again.
  // The second answer is trimmed and its inner runs of spaces shrink to one: "Numero do Lote".
  perguntas.respostas = {QStringLiteral("outra"), QStringLiteral("  Numero    do  Lote ")};
  QTest::mouseClick(janela->ButtonRenomear, Qt::LeftButton);
  EXPECT_EQ(perguntas.feitas.first(), QStringLiteral("Renomear Variável do Projeto|Nome da Variável do Projeto|Contador"));
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("VARIÁVEL DO PROJETO JÁ EXISTE ! (OUTRA)")}));
  EXPECT_EQ(Projeto.VarPrj[1].Nome, QStringLiteral("Numero do Lote"));
  EXPECT_EQ(texto.Texto, QStringLiteral("Nº =Numero do Lote= / =Numero do Lote="));
  // The references and the name changed together, so the text still expands to "Nº Lote 7 / Lote
  // 7".
  EXPECT_EQ(FuncExpandirConteudo(texto.Texto), antes);
  EXPECT_EQ(janela->ListBoxVarPrjNome->currentItem()->text(), QStringLiteral("Numero do Lote"));

  // Deleting selects the next in the list.
  mensagens->Responder(BotaoMensagem::Sim);
  // The renamed variable is still selected, so it is the one deleted, leaving one of the two.
  QTest::mouseClick(janela->ButtonExcluir, Qt::LeftButton);
  EXPECT_EQ(Projeto.VarPrjFinal, 1);
  EXPECT_EQ(janela->ListBoxVarPrjNome->currentItem()->text(), QStringLiteral("Outra"));
}

}  // namespace
