// "Propriedades dos Campos de Dados" offscreen: a new field after the others,
// the simulation list following the edit chain on the sample, parameters
// with edge blanks kept through the project file, and the picker of
// functions. A picture goes to the build folder's "screenshots".
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include "designer/comum/PerguntaTexto.h"
#include "designer/dados/FormIncluirFuncao.h"
#include "designer/dados/FormPropriedadesCampos.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "production/dados/ChavesParametro.h"
#include "support/TestSupport.h"

namespace {

TEST(ChavesParametroTest, EnvolveERetira) {
  const struct {
    const char* texto;
    const char* envolvido;
  } casos[] = {{"abc", "abc"}, {"  abc", "{  abc}"}, {"abc ", "{abc }"}, {"", "{}"}, {"{a}b }", "{ab }"}};
  for (const auto& c : casos) {
    EXPECT_EQ(FuncEnvolverChaves(c.texto), QString::fromUtf8(c.envolvido)) << c.texto;
    EXPECT_EQ(FuncRetirarChaves(FuncEnvolverChaves(c.texto)), QString(c.texto).remove('{').remove('}')) << c.texto;
  }
  EXPECT_EQ(FuncRetirarChaves("{x"), QStringLiteral("x"));
}

class FormPropriedadesCamposTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcRegistrarFuncoesEdicao();
    ASSERT_TRUE(FuncCarregarCatalogoFuncoes(QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Funcoes")));
    ProcZerarProjeto();
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.EstiloProjetoDados = 1;
    const char* nomes[] = {"NOME", "CPF", "CARGO"};
    for (int i = 0; i < 3; ++i) {
      TPropriedadesCampo& c = Projeto.Campos[i + 1];
      c.Nome = QString::fromUtf8(nomes[i]);
      c.Ordem = i + 1;
    }
    Projeto.CampoFinal = 3;
    DefinirPerguntarTexto([this](const QString&, const QString&, const QString&) {
      return respostas.isEmpty() ? std::optional<QString>() : std::optional<QString>(respostas.takeFirst());
    });
    janela = std::make_unique<TFormPropriedadesCampos>();
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  }
  void TearDown() override {
    janela.reset();
    DefinirPerguntarTexto({});
    ProcZerarProjeto();
  }
  // Includes a function by name through the picker.
  void IncluirFuncao(const QString& nome) {
    QTimer::singleShot(0, [nome] {
      auto* p = qobject_cast<TFormIncluirFuncao*>(QApplication::activeModalWidget());
      ASSERT_NE(p, nullptr);
      const auto itens = p->ListBoxIncluirFuncao->findItems(nome, Qt::MatchExactly);
      ASSERT_FALSE(itens.isEmpty());
      p->ListBoxIncluirFuncao->setCurrentItem(itens.first());
      QTest::mouseClick(p->ButtonOk, Qt::LeftButton);
    });
    QTest::mouseClick(janela->ButtonEdicaoIncluir, Qt::LeftButton);
  }
  QStringList Simulacao() const {
    QStringList r;
    for (int i = 0; i < janela->ListBoxSimulaFuncoes->count(); ++i) r << janela->ListBoxSimulaFuncoes->item(i)->text();
    return r;
  }

  RoteiroMensagens mensagens;
  QStringList respostas;
  std::unique_ptr<TFormPropriedadesCampos> janela;
};

TEST_F(FormPropriedadesCamposTest, NovoCampoTomaAProximaColuna) {
  respostas = {QStringLiteral("Matrícula")};
  QTest::mouseClick(janela->ButtonIncluir, Qt::LeftButton);
  ASSERT_EQ(Projeto.CampoFinal, 4);
  EXPECT_EQ(Projeto.Campos[4].Nome, QStringLiteral("Matrícula"));
  EXPECT_EQ(Projeto.Campos[4].Ordem, 4);
  EXPECT_EQ(janela->FuncCampoSelecionado(), QStringLiteral("Matrícula"));
  EXPECT_EQ(janela->ComboBoxCamposOrdem->currentText(), QStringLiteral("4"));
}

// The chain runs on the sample in list order; each line shows its result.
TEST_F(FormPropriedadesCamposTest, SimulacaoSegueACadeia) {
  janela->ListBoxCamposCampo->setCurrentRow(janela->ListBoxCamposCampo->row(
      janela->ListBoxCamposCampo->findItems(QStringLiteral("NOME"), Qt::MatchExactly).first()));
  janela->CheckBoxExeFunEdc->click();
  janela->EditSimulaConteudoIni->setText(QStringLiteral("ana maria"));
  emit janela->EditSimulaConteudoIni->editingFinished();
  IncluirFuncao(QStringLiteral("MAIUSC"));
  IncluirFuncao(QStringLiteral("ADDTXT"));
  ASSERT_EQ(Projeto.Campos[1].Edicao.FuncaoFinal, 2);
  // The added text, with its blank in front, after the value.
  janela->ComboBoxEdicaoPar[0]->setEditText(QStringLiteral(" SP"));
  janela->ComboBoxEdicaoPar[1]->setCurrentIndex(1);
  emit janela->ComboBoxEdicaoPar[1]->activated(1);
  EXPECT_EQ(Simulacao(), QStringList({"01 : \"ANA MARIA\" (9 caracteres)", "02 : \"ANA MARIA SP\" (12 caracteres)"}));
  EXPECT_EQ(Projeto.Campos[1].Edicao.Funcoes[2].Parametros[1].Texto, QStringLiteral("{ SP}"));
  EXPECT_EQ(Projeto.Campos[1].Edicao.Funcoes[2].Parametros[2].Index, 1);
  EXPECT_EQ(janela->LabelSimulacao->text(),
            QStringLiteral("Conteúdo Original (9 caracteres) -> Conteúdo Editado (12 caracteres)"));
  // Moving the second function first changes what the chain gives.
  QTest::mouseClick(janela->BitBtnEdicaoAntes, Qt::LeftButton);
  EXPECT_EQ(Simulacao().value(0), QStringLiteral("01 : \"ana maria SP\" (12 caracteres)"));
  janela->PageControlCampos->setCurrentIndex(1);
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().toImage().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-campos-edicao.png")));

  // Saved and read back, the parameter keeps its blank.
  QTemporaryDir dir;
  const QString arquivo = dir.filePath("campos.vqp");
  ASSERT_TRUE(FuncGravarArquivoProjeto(arquivo));
  Projeto.Campos[1].Edicao = TEdicaoConteudo{};
  IniFile ini;
  ASSERT_TRUE(ini.Load(arquivo));
  ProcLerCamposDados(ini);
  EXPECT_EQ(Projeto.Campos[1].Edicao.Funcoes[1].Parametros[1].Texto, QStringLiteral("{ SP}"));
  janela->Atualizar();
  EXPECT_EQ(Simulacao().value(1), QStringLiteral("02 : \"ANA MARIA SP\" (12 caracteres)"));
}

}  // namespace
