// The recent projects in the File menu and its popup: the open project
// first, their order kept across runs, files that are gone dropped, a click
// reopening, and the open dialog starting at the last project.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include "designer/support/JanelaTeste.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/ListaReabrir.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"

namespace {
class MenuReabrirTest : public JanelaPrincipalTeste {
 protected:
  // Copies of the fixture under other names, each with its companion file.
  QString Copia(const QString& nome) {
    const QString destino = PastaTeste("Projetos/" + nome + ".vqp");
    QFile::copy(projeto, destino);
    QFile::copy(QString(projeto).replace(".vqp", ".ini"), QString(destino).replace(".vqp", ".ini"));
    return destino;
  }
  // The visible items of the menu, as paths.
  QStringList Menu(const char* submenu) const {
    QStringList r;
    for (const QAction* a : janela->Menu(QLatin1String(submenu))->actions())
      if (a->isVisible() && !a->objectName().isEmpty() && a->objectName().back().isDigit())
        r << FuncCaminhoMenuReabrir(QString(a->text()).replace("&&", "&"), false);
    return r;
  }
  void Abrir(const QString& arquivo) {
    ASSERT_TRUE(FuncAbrirProjeto(arquivo, true, false));
    Atualizar();
  }
};
}  // namespace

TEST_F(MenuReabrirTest, OrdemEntreExecucoesArquivoAusenteEReabrirPeloMenu) {
  AbrirCracha();
  const QString a = Copia("a"), b = Copia("b"), c = Copia("P&D");
  Abrir(a);
  Abrir(b);
  Abrir(c);
  // Shown as the paths were written (the "&" of "P&D" too), the open project first.
  EXPECT_EQ(Menu("MenuItemReabrirProjeto"), QStringList({c, b, a, projeto}));
  EXPECT_EQ(Menu("MenuItemReabrirProjetoPop"), Menu("MenuItemReabrirProjeto"));
  // The menu shows the real path; the list keeps it with its folder macros
  // (the projects lie in the installation's parent folder, "..").
  ASSERT_NE(FuncComprimirMacrosPasta(c, false), c);
  EXPECT_EQ(MenuItemReabrirProjeto[0], "&1 " + FuncComprimirMacrosPasta(c, false).replace("&", "&&"));
  EXPECT_EQ(janela->Acao("MenuItemReabrirProjeto1")->text(), "&1 " + QString(c).replace("&", "&&"));
  EXPECT_EQ(janela->Acao("MenuItemReabrirProjetoPop2")->text(), "&2 " + b);
  EXPECT_FALSE(janela->Acao("MenuItemReabrirProjeto5")->isVisible());

  // The next run reads the same list in the same order.
  const auto lista = MenuItemReabrirProjeto;
  ProcLimparMenuReabrir();
  ProcLerPreferencias();
  EXPECT_EQ(MenuItemReabrirProjeto, lista);

  // A deleted project leaves the list at the next rebuild; the rest move up.
  QFile::remove(a);
  Abrir(b);
  EXPECT_EQ(Menu("MenuItemReabrirProjeto"), QStringList({b, c, projeto}));

  // The second item reopens its project, which becomes the first.
  janela->Acao("MenuItemReabrirProjeto2")->trigger();
  EXPECT_EQ(InformacoesSistema.EditArqProjeto, c);
  EXPECT_EQ(Menu("MenuItemReabrirProjeto"), QStringList({c, b, projeto}));
  janela->Acao("MenuItemReabrirProjetoPop3")->trigger();
  EXPECT_EQ(InformacoesSistema.EditArqProjeto, projeto);

  // Clearing asks first.
  (*roteiro)->Responder(BotaoMensagem::Sim);
  janela->Acao("MenuItemLimparMenuReabrir")->trigger();
  EXPECT_EQ((*roteiro)->caixas.last().texto, "LIMPAR MENU ABRIR PROJETO RECENTE ?");
  EXPECT_TRUE(Menu("MenuItemReabrirProjeto").isEmpty());
  EXPECT_FALSE(janela->Menu("MenuItemReabrirProjeto")->menuAction()->isEnabled());
  ProcLerPreferencias();
  EXPECT_TRUE(MenuItemReabrirProjeto[0].isEmpty());  // cleared in the file too
}

TEST_F(MenuReabrirTest, NoveEntradasNoMaximo) {
  AbrirCracha();
  QStringList abertos{projeto};
  for (int i = 1; i <= 10; ++i) {
    abertos.prepend(Copia(QString("p%1").arg(i)));
    Abrir(abertos.first());
  }
  EXPECT_EQ(Menu("MenuItemReabrirProjeto"), abertos.mid(0, 9));
}

TEST_F(MenuReabrirTest, DialogoDeAbrirComecaNoUltimoProjeto) {
  AbrirCracha();
  ProcLimparProjeto();  // no project: the last one opened gives folder and name
  PedidoArquivo pedido;
  const ServicoDialogoArquivo anterior = DefinirDialogoAbrirArquivo([&](const PedidoArquivo& p) {
    pedido = p;
    return std::optional<QString>();
  });
  Acao("ActionAbrirProjeto")->trigger();
  DefinirDialogoAbrirArquivo(anterior);
  EXPECT_EQ(pedido.titulo, "Abrir Projeto");
  EXPECT_EQ(QDir(pedido.pasta), QDir(PastaTeste("Projetos")));
  EXPECT_EQ(pedido.nome, "cracha.vqp");
}
