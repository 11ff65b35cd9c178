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

#include <utility>

#include "designer/support/JanelaTeste.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/tela/CaixaDesenho.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/SituacaoProjeto.h"
#include "platform/IniFile.h"

namespace {
constexpr int Foto = 4;  // the picture of the fixture's front, drawn last

class EdicaoAposAbrirTest : public JanelaPrincipalTeste {
 protected:
  // The fixture with its picture given a place and a size of its own on
  // the front, opened as the program opens a project.
  void Abrir() {
    const QString origem = CaminhoFixture(QStringLiteral("janela"));
    QDir().mkpath(PastaTeste("Projetos"));
    for (const QString& f : QDir(origem).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(origem + "/" + f, PastaTeste("Projetos/" + f)));
    projeto = PastaTeste(QStringLiteral("Projetos/cracha.vqp"));
    IniFile ini(projeto);
    for (const auto& [chave, valor] : {std::pair{"AlinhamentoX.Valor", 50000}, {"AlinhamentoY.Valor", 10000},
                                       {"Largura.Valor", 20000}, {"Altura.Valor", 25000}, {"Largura.Estilo", 0},
                                       {"Altura.Estilo", 0}})
      ini.WriteInteger(QStringLiteral("Lado1Componente4"), QLatin1String(chave), valor);
    ASSERT_TRUE(ini.UpdateFile());
    ASSERT_TRUE(FuncAbrirProjeto(projeto, false, false));
    Atualizar();
  }

  // A copy of the fixture under another name, with its companion file.
  QString Copia(const QString& nome) {
    const QString destino = PastaTeste("Projetos/" + nome + ".vqp");
    EXPECT_TRUE(QFile::copy(projeto, destino));
    EXPECT_TRUE(QFile::copy(QString(projeto).replace(".vqp", ".ini"), QString(destino).replace(".vqp", ".ini")));
    return destino;
  }

  // A pixel of the component that no later component covers.
  static QPoint PontoSo(int n) {
    const auto retangulo = [](int i) {
      const TLayoutComponente& e = LayoutComponentes[i];
      return QRect(e.Left, e.Top, e.Width, e.Height);
    };
    const QRect r = retangulo(n);
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.right(); ++x) {
        bool livre = true;
        for (int i = n + 1; livre && i <= Projeto.Lados[1].ComponenteFinal; ++i) livre = !retangulo(i).contains(x, y);
        if (livre) return {x, y};
      }
    ADD_FAILURE() << "component " << n << " is covered";
    return r.center();
  }

  // What a user does first: a click on a component, Ctrl+Right.
  void EditarComoUsuario(const QString& caso) {
    SCOPED_TRACE(caso.toStdString());
    EXPECT_EQ(ListaComponentes.Itens.size(), 4);
    EXPECT_EQ(ListaComponentes.Status, QStringLiteral("1 de 4 - Componentes Frente - 1 Marcados"));
    EXPECT_TRUE(Acao("ActionMarcarTodosComponentes")->isEnabled());

    QTest::mouseClick(janela->PaintBoxPrincipal, Qt::LeftButton, Qt::NoModifier, PontoSo(Foto));
    ASSERT_EQ(FuncComponenteAtual(), Foto);
    EXPECT_TRUE(FuncComponenteMarcado(Foto));
    EXPECT_TRUE(Acao("ActionExcluirComponente")->isEnabled());

    const double x = Projeto.Lados[1].Componentes[Foto].AlinhamentoX.Valor;
    QTest::keyClick(janela.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Projeto.Lados[1].Componentes[Foto].AlinhamentoX.Valor, x + 1);
    EXPECT_TRUE(Projeto.FlagProjetoAlterado);
    Projeto.FlagProjetoAlterado = false;  // the next opening asks nothing
  }
};
}  // namespace

TEST_F(EdicaoAposAbrirTest, PrimeiraAberturaReabrirRecenteESegundoProjeto) {
  Abrir();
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
  Abrir();
  Acao("ActionFecharProjeto")->trigger();
  ASSERT_FALSE(FuncProjetoAberto());
  EXPECT_TRUE(ListaComponentes.Itens.isEmpty());
}
