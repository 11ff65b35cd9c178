// The reopen list: the open project first, nine entries at most, no
// duplicates, missing files dropped, and paths with "&" kept as written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/ListaReabrir.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "support/TestSupport.h"

namespace {
class ListaReabrirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirPastaPrograma(pasta.filePath("Programas"));
    QDir().mkpath(pasta.filePath("Programas"));
    ModoLinhaComando = "/C:EDT";
    ProcLimparMenuReabrir();
    InformacoesSistema = TInformacoesSistema{};
  }
  void TearDown() override {
    DefinirPastaPrograma(QString());
    ProcLimparLinhaComando();
    ProcLimparMenuReabrir();
    InformacoesSistema = TInformacoesSistema{};
  }

  QString Projeto(const QString& nome) {
    const QString caminho = pasta.filePath(nome);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    EXPECT_TRUE(GravarArquivo(caminho, "[Geral]\r\n"));
    return caminho;
  }
  void Abrir(const QString& caminho) {
    InformacoesSistema.EditArqProjeto.clear();  // an opening closes the project first
    ProcDefinirArquivoProjeto(caminho);
  }
  QStringList Caminhos() const {
    QStringList r;
    for (int n = 1; n <= QtdReabrir; ++n)
      if (!FuncCaminhoReabrir(n).isEmpty()) r << FuncCaminhoReabrir(n);
    return r;
  }

  // Outside the temporary folder, which has a folder macro of its own that
  // would be taken before the installation's "..".
  QTemporaryDir pasta{QStringLiteral(DRAVELT_TREE_DIR "/../teste-XXXXXX")};
  // The temporary folder's macro comes before the installation's "..": keep
  // it off this test's folders, wherever the build folder lies.
  VariavelAmbiente temporaria{"TMPDIR", QFile::encodeName(pasta.filePath("tmp"))};
};
}  // namespace

TEST_F(ListaReabrirTest, AbertoPrimeiroSemRepetir) {
  const QString a = Projeto("a.vqp"), b = Projeto("b.vqp");
  Abrir(a);
  Abrir(b);
  Abrir(a);
  EXPECT_EQ(Caminhos(), QStringList({a, b}));
  // The projects sit in the installation folder, "..".
  EXPECT_EQ(MenuItemReabrirProjeto[0], "&1 ../a.vqp");
  EXPECT_EQ(MenuItemReabrirProjeto[1], "&2 ../b.vqp");
  EXPECT_EQ(InformacoesSistema.EditDirProjeto, pasta.path());
}

TEST_F(ListaReabrirTest, NoveNoMaximoEOMaisAntigoSai) {
  QStringList abertos;
  for (int i = 1; i <= 11; ++i) {
    abertos.prepend(Projeto(QString("p%1.vqp").arg(i)));
    Abrir(abertos.first());
  }
  EXPECT_EQ(Caminhos(), abertos.mid(0, 9));
}

TEST_F(ListaReabrirTest, ArquivoApagadoSaiEOsSeguintesSobem) {
  const QString a = Projeto("a.vqp"), b = Projeto("b.vqp"), c = Projeto("c.vqp"), d = Projeto("d.vqp");
  for (const QString& p : {a, b, c}) Abrir(p);  // c, b, a
  QFile::remove(b);
  Abrir(d);
  EXPECT_EQ(Caminhos(), QStringList({d, c, a}));
}

TEST_F(ListaReabrirTest, EComercialNaPastaMantemOLugar) {
  const QString e = Projeto("P&D/cracha.vqp"), f = Projeto("f.vqp"), g = Projeto("g.vqp");
  Abrir(e);
  EXPECT_EQ(MenuItemReabrirProjeto[0], "&1 ../P&&D/cracha.vqp");  // shown as written
  Abrir(f);
  Abrir(g);
  EXPECT_EQ(Caminhos(), QStringList({g, f, e}));
}

TEST_F(ListaReabrirTest, PastasDoProgramaComprimidasESobrevivemAoArquivo) {
  const QString instalado = Projeto("Exemplos/modelo.vqp");
  Abrir(instalado);
  EXPECT_EQ(MenuItemReabrirProjeto[0], "&1 ../Exemplos/modelo.vqp");  // ".." is the installation folder
  EXPECT_EQ(FuncCaminhoReabrir(1), instalado);

  // ProcDefinirArquivoProjeto saved the preferences: the list comes back in
  // the next run, in the same order.
  const QString outro = Projeto("outro.vqp");
  Abrir(outro);
  const auto lista = MenuItemReabrirProjeto;
  ProcLimparMenuReabrir();
  ProcLerPreferencias();
  EXPECT_EQ(MenuItemReabrirProjeto, lista);
  EXPECT_EQ(Caminhos(), QStringList({outro, instalado}));

  // The same file again changes nothing; an empty one only clears the path.
  ProcDefinirArquivoProjeto(outro);
  ProcDefinirArquivoProjeto(QString());
  EXPECT_EQ(MenuItemReabrirProjeto, lista);
  EXPECT_TRUE(InformacoesSistema.EditArqProjeto.isEmpty());
}
