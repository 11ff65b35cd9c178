// Editing right after a project is opened, before any record is navigated:
// the opening makes its side current in the windows, so the component list
// holds the side's components, a clicked component is marked and nudged by
// the keys, and the component commands are enabled. The same after a
// reopening from the recent list and after a second project is opened with
// the open command.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include "designer/JanelaTeste.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/tela/CaixaDesenho.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
constexpr int Nome = 2;  // a text of the fixture's front

class EdicaoAposAbrirTest : public JanelaPrincipalTeste {
 protected:
  // A copy of the fixture under another name, with its companion file.
  QString Copia(const QString& nome) {
    const QString destino = PastaTeste("Projetos/" + nome + ".vqp");
    EXPECT_TRUE(QFile::copy(projeto, destino));
    EXPECT_TRUE(QFile::copy(QString(projeto).replace(".vqp", ".ini"), QString(destino).replace(".vqp", ".ini")));
    return destino;
  }

  // What a user does first: a click on a component, Ctrl+Right.
  void EditarComoUsuario(const QString& caso) {
    SCOPED_TRACE(caso.toStdString());
    EXPECT_EQ(ListaComponentes.Itens.size(), 4);
    EXPECT_EQ(ListaComponentes.Status, QStringLiteral("1 de 4 - Componentes Frente"));
    EXPECT_TRUE(Acao("ActionMarcarTodosComponentes")->isEnabled());

    const TLayoutComponente& e = LayoutComponentes[Nome];
    const QPoint centro(e.Left + e.Width / 2, e.Top + e.Height / 2);
    QTest::mouseClick(janela->PaintBoxPrincipal, Qt::LeftButton, Qt::NoModifier, centro);
    ASSERT_EQ(FuncComponenteAtual(), Nome);
    EXPECT_TRUE(FuncComponenteMarcado(Nome));
    EXPECT_TRUE(Acao("ActionExcluirComponente")->isEnabled());

    const double x = Projeto.Lados[1].Componentes[Nome].AlinhamentoX.Valor;
    QTest::keyClick(janela.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Projeto.Lados[1].Componentes[Nome].AlinhamentoX.Valor, x + 1);
    EXPECT_TRUE(Projeto.FlagProjetoAlterado);
    Projeto.FlagProjetoAlterado = false;  // the next opening asks nothing
  }
};
}  // namespace

TEST_F(EdicaoAposAbrirTest, PrimeiraAberturaReabrirRecenteESegundoProjeto) {
  AbrirCracha();
  EditarComoUsuario(QStringLiteral("aberto"));

  const QString outro = Copia("outro");
  const ServicoDialogoArquivo anterior =
      DefinirDialogoAbrirArquivo([&](const PedidoArquivo&) { return std::optional<QString>(outro); });
  Acao("ActionAbrirProjeto")->trigger();
  DefinirDialogoAbrirArquivo(anterior);
  ASSERT_EQ(InformacoesSistema.EditArqProjeto, outro);
  EditarComoUsuario(QStringLiteral("segundo projeto"));

  // The first project is second in the recent list.
  janela->Acao("MenuItemReabrirProjeto2")->trigger();
  ASSERT_EQ(InformacoesSistema.EditArqProjeto, projeto);
  EditarComoUsuario(QStringLiteral("reaberto da lista"));
}

TEST_F(EdicaoAposAbrirTest, FecharEsvaziaAListaDeComponentes) {
  AbrirCracha();
  Acao("ActionFecharProjeto")->trigger();
  ASSERT_FALSE(FuncProjetoAberto());
  EXPECT_TRUE(ListaComponentes.Itens.isEmpty());
}
