/*
 * Checks how paths are shortened to folder macros and expanded back, using a throwaway tree that
 * plays the program, project, configuration and temporary folders. The fixture points the program
 * folder, two environment variables and the global project state at that tree, so expected strings
 * are built from its root. Compression and expansion are tested apart with tables, then chained to
 * show that a path survives the round trip. [PP] and [PA] depend on an open project, which the
 * tests set up and clear through globals.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

// The program in <raiz>/Prog/Bin, the project in <raiz>/Prog/Exemplos, the
// Windows folder in <raiz>/cfg and the temporary folder in <raiz>/tmp.
class MacrosPastaTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, but TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(raiz.isValid());
    prog = raiz.path() + QStringLiteral("/Prog");
    for (const char* pasta : {"/Prog/Bin", "/Prog/Exemplos", "/Prog/Modelos", "/tmp", "/cfg"})
      ASSERT_TRUE(QDir().mkpath(raiz.path() + QLatin1String(pasta)));
    DefinirPastaPrograma(prog + QStringLiteral("/Bin"));
    AbrirProjeto(prog + QStringLiteral("/Exemplos/A.vqp"));
  }
  void TearDown() override {
    ProcZerarProjeto();
    InformacoesSistema = TInformacoesSistema{};
    // An empty folder brings back the default, the directory of the running program.
    DefinirPastaPrograma(QString());
  }
  // Reads no file. The path alone decides the macro folders: with <raiz>/Prog/Exemplos/A.vqp, [PP]
  // is <raiz>/Prog/Exemplos and [PA] is <raiz>/Prog.
  static void AbrirProjeto(const QString& arquivo) {
    InformacoesSistema.EditArqProjeto = arquivo;
    Projeto.Lados[1].ComponenteFinal = 1;
  }

  // Must stay declared before the two variables below, whose initialisers call raiz.path();
  // members are built in declaration order.
  QTemporaryDir raiz;
  QString prog;
  VariavelAmbiente xdg{"XDG_CONFIG_HOME", QFile::encodeName(raiz.path() + QStringLiteral("/cfg"))};
  VariavelAmbiente tmpdir{"TMPDIR", QFile::encodeName(raiz.path() + QStringLiteral("/tmp"))};
};

// The closest folder wins: <raiz>/cfg/COMMAND/x.com becomes [WC]/x.com, not [WD]/COMMAND/x.com.
// Blanks at both ends are dropped and the separator after the macro stays as written.
TEST_F(MacrosPastaTest, Comprimir) {
  const QString r = raiz.path();
  const QString cs = FuncComspec();
  struct Caso {
    QString caminho;
    bool comProjeto;
    QString esperado;
  } casos[] = {
      {prog + "/Exemplos/fotos", true, "[PP]/fotos"},
      {prog + "/Modelos/A.vqp", true, "[PA]/Modelos/A.vqp"},
      {prog + "/Modelos/A.vqp", false, "../Modelos/A.vqp"},
      {prog + "/Exemplos/fotos", false, "../Exemplos/fotos"},
      {prog + "/EXEMPLOS/Fotos", true, "[PP]/Fotos"},  // any letter case
      {prog + "/Exemplos\\foto.jpg", true, "[PP]\\foto.jpg"},
      {prog + "/Exemplos", true, "[PP]"},
      {prog + "/Exemplos2/x", true, "[PA]/Exemplos2/x"},  // a longer name is not the folder
      {"  " + prog + "/Bin/tamanhos.ini ", false, "../Bin/tamanhos.ini"},
      {r + "/cfg/COMMAND/x.com", false, "[WC]/x.com"},
      {r + "/cfg/y", false, "[WD]/y"},
      {"/usr/share/fonts", false, "[WS]/fonts"},
      {r + "/tmp/f.txt", false, "[WT]/f.txt"},
      {cs, false, "[CS]"},
      {cs + "ell", false, cs + "ell"},
      {cs + " -c " + prog + "/Exemplos/a.sh", true, "[CS] -c [PP]/a.sh"},
      {"/opt/outro/x", true, "/opt/outro/x"},
  };
  // The project from SetUp is open for all rows, so the flag alone decides between [PA]/Modelos
  // and ../Modelos.
  for (const Caso& c : casos)
    EXPECT_EQ(FuncComprimirMacrosPasta(c.caminho, c.comProjeto), c.esperado) << c.caminho.toStdString();
}

TEST_F(MacrosPastaTest, PrefixoDeOutraPastaNaoEComprimido) {
  // The project in <raiz>/ana must not take <raiz>/anabela: what is left of
  // that path is only inside the project's parent.
  ASSERT_TRUE(QDir().mkpath(raiz.path() + QStringLiteral("/ana")));
  // Replaces the project from SetUp, so [PA] is now <raiz> itself. A bare text match on "/ana"
  // would give "[PP]bela/x.txt".
  AbrirProjeto(raiz.path() + QStringLiteral("/ana/p.vqp"));
  EXPECT_EQ(FuncComprimirMacrosPasta(raiz.path() + QStringLiteral("/anabela/x.txt"), true),
            QStringLiteral("[PA]/anabela/x.txt"));
  EXPECT_EQ(FuncComprimirMacrosPasta(raiz.path() + QStringLiteral("/ana/x.txt"), true), QStringLiteral("[PP]/x.txt"));
}

// The ".." replacement is textual and works on the result of the macros: "[PP]/../x" becomes the
// project folder, a slash, the installation folder and "/x", with no path normalisation.
TEST_F(MacrosPastaTest, Expandir) {
  const QString r = raiz.path();
  const QString pp = prog + "/Exemplos";
  const QString cs = FuncComspec();
  struct Caso {
    QString caminho;
    QString esperado;
  } casos[] = {
      {"[pp]\\x.txt", pp + "\\x.txt"},
      {"[Pp]/x.txt", pp + "/x.txt"},
      {"[PA]/Modelos/A.vqp", prog + "/Modelos/A.vqp"},
      {"[wt]/a", r + "/tmp/a"},
      {"[WD]", r + "/cfg"},
      {"[wc]\\x.com", r + "/cfg/COMMAND\\x.com"},
      {"[WS]/fonts", "/usr/share/fonts"},
      {"[cs] -c [PP]/a.sh", cs + " -c " + pp + "/a.sh"},
      {"../Modelos", prog + "/Modelos"},
      {"D:\\a..b", "D:\\a" + prog + "b"},           // every "..", wherever it stands
      {"[PP]/../x", pp + "/" + prog + "/x"},        // also one a folder brought in
      {"  [PP]/x  ", pp + "/x"},
      {"/opt/x", "/opt/x"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FuncExpandirMacrosPasta(c.caminho, FuncProjetoAberto()), c.esperado) << c.caminho.toStdString();

  for (const QString& p : {pp + "/fotos/a.jpg", prog + "/Modelos/A.vqp", r + "/cfg/COMMAND/x"})
    EXPECT_EQ(FuncExpandirMacrosPasta(FuncComprimirMacrosPasta(p, true), FuncProjetoAberto()), p) << p.toStdString();
}

TEST_F(MacrosPastaTest, SemProjetoAbertoPPEPAFicam) {
  // Without a project the two project macros stay as typed, lower case included, while ".." still
  // expands because it rests on the program folder.
  ProcZerarProjeto();
  EXPECT_EQ(FuncExpandirMacrosPasta(QStringLiteral("[pp]\\x.txt"), FuncProjetoAberto()), QStringLiteral("[pp]\\x.txt"));
  EXPECT_EQ(FuncExpandirMacrosPasta(QStringLiteral("[PA]/y"), FuncProjetoAberto()), QStringLiteral("[PA]/y"));
  EXPECT_EQ(FuncExpandirMacrosPasta(QStringLiteral("../y"), FuncProjetoAberto()), prog + QStringLiteral("/y"));
}

TEST_F(MacrosPastaTest, PastaDoWindowsComVariavelVazia) {
  // Overrides the fixture's value for this test; a variable that is set but empty counts as
  // missing, so the folder falls back to ~/.config.
  VariavelAmbiente vazia("XDG_CONFIG_HOME", QByteArray());
  const QString pessoal = QDir::homePath() + QStringLiteral("/.config");
  EXPECT_EQ(FuncExpandirMacrosPasta(QStringLiteral("[WD]/a"), FuncProjetoAberto()), pessoal + QStringLiteral("/a"));
  EXPECT_EQ(FuncComprimirMacrosPasta(pessoal + QStringLiteral("/COMMAND/b"), false), QStringLiteral("[WC]/b"));
}

// The ampersand, digit and blank are cut off before expansion, and a text with nothing after them
// gives an empty path.
TEST_F(MacrosPastaTest, CaminhoMenuReabrir) {
  EXPECT_EQ(FuncCaminhoMenuReabrir(QStringLiteral("&1 [PP]/A.vqp"), FuncProjetoAberto()), prog + QStringLiteral("/Exemplos/A.vqp"));
  EXPECT_EQ(FuncCaminhoMenuReabrir(QStringLiteral("&1 "), FuncProjetoAberto()), QString());
  EXPECT_EQ(FuncCaminhoMenuReabrir(QStringLiteral("&1"), FuncProjetoAberto()), QString());
  EXPECT_EQ(FuncCaminhoMenuReabrir(QStringLiteral("&2 x"), FuncProjetoAberto()), QStringLiteral("x"));
}

}  // namespace
