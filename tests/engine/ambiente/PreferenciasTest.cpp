// The preferences in the per-task settings file: every key of its table
// under its section and name, read back as written, defaults for what is
// missing, and the normalisation of terms, commands and parameters.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/ListaReabrir.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/ambiente/Tarefa.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

namespace {
class PreferenciasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(pasta.filePath("Programas"));
    DefinirPastaPrograma(pasta.filePath("Programas"));
    ModoLinhaComando = "/C:EDT";
    Preferencias = TPreferencias{};
    ProcLimparMenuReabrir();
    InformacoesSistema = TInformacoesSistema{};
  }
  void TearDown() override {
    DefinirPastaPrograma(QString());
    ProcLimparLinhaComando();
    Preferencias = TPreferencias{};
    ProcLimparMenuReabrir();
    InformacoesSistema = TInformacoesSistema{};
  }
  IniFile Arquivo() const { return IniFile(FuncArquivoIniTarefa(TarefaSolicitada)); }

  // Outside the temporary folder, which has a folder macro of its own that
  // would be taken before the installation's "..".
  QTemporaryDir pasta{QStringLiteral(DRAVELT_TREE_DIR "/../teste-XXXXXX")};
  // The temporary folder's macro comes before the installation's "..": keep
  // it off this test's folders, wherever the build folder lies.
  VariavelAmbiente temporaria{"TMPDIR", QFile::encodeName(pasta.filePath("tmp"))};
};
}  // namespace

TEST_F(PreferenciasTest, PadroesDaTabela) {
  const TPreferencias p;
  EXPECT_TRUE(p.CheckBoxExibirReferenciasOrigemXY);
  EXPECT_EQ(p.PanelAreaTrabalhoCorBG, 0xC08000);  // red 0, green 128, blue 192
  EXPECT_EQ(std::vector<bool>({p.CheckBoxExibirReguaSup, p.CheckBoxExibirReguaInf, p.CheckBoxExibirReguaEsq,
                               p.CheckBoxExibirReguaDir}),
            std::vector<bool>({true, false, true, false}));
  EXPECT_EQ(p.PanelReguasDesenhoCorBG, 0xC0C0C0);
  EXPECT_EQ(p.PanelReguasDesenhoCorFG, 0);
  EXPECT_EQ(p.EditCabecalhoPadraoDefine, QStringLiteral("Projeto: [NP] ([LD]) - Data: [C] - Página: [PG]"));
  EXPECT_EQ(p.ComboBoxAplEstiloProjetoDocSim, QStringLiteral("<Não>"));
  EXPECT_EQ(p.EditCmdAbrImgComando, "MSPAINT");
  EXPECT_EQ(p.EditCmdEdtDadComando, "WORDPAD");
  EXPECT_EQ(p.EditCmdEdtDadParametros, "%1");
  EXPECT_TRUE(p.FlagTopicosAjuda);
  EXPECT_FALSE(p.CheckBoxExbMldCom);

  // Nothing stored: reading keeps every default.
  ProcLerPreferencias();
  EXPECT_EQ(Preferencias, TPreferencias{});
}

TEST_F(PreferenciasTest, GravaCadaChaveNaSuaSecaoELeDeVolta) {
  Preferencias.CheckBoxExibirReguaInf = true;
  Preferencias.PanelAreaTrabalhoCorBG = 0x123456;
  Preferencias.RadioGroupAplEstiloProjetoMidia = 2;
  Preferencias.ComboBoxAplEstiloProjetoCarSim = "CR80";
  Preferencias.ComboBoxCmdAbrImgMetodo = MetodoComandoEspecifico;
  Preferencias.EditCmdAbrImgComando = "/usr/bin/gimp";
  Preferencias.EditNovaImgOld = "foto,fotos";
  Preferencias.FlagTopicosAjuda = false;
  Preferencias.DirectXIndex = 2;
  Preferencias.CheckBoxExbMldCom = true;
  MenuItemReabrirProjeto[0] = "&1 /p/a.vqp";
  InformacoesSistema.EditDirProjeto = FuncPastaInstalacao() + "/Projetos";
  const TPreferencias gravadas = Preferencias;
  ProcGravarPreferencias();

  const IniFile ini = Arquivo();
  struct Caso {
    const char* secao;
    const char* chave;
    QString valor;
  } casos[] = {
      {"FormPreferenciasAplicativo", "CheckBoxExibirReguaInf", "1"},
      {"FormPreferenciasAplicativo", "CheckBoxExibirReguaDir", "0"},
      {"FormPreferenciasAplicativo", "PanelAreaTrabalhoCorBG", QString::number(0x123456)},
      {"FormPreferenciasAplicativo", "RadioGroupAplEstiloProjetoMidia", "2"},
      {"FormPreferenciasAplicativo", "ComboBoxAplEstiloProjetoCarSim", "CR80"},
      {"FormPreferenciasAplicativo", "EditCmdAbrImgComando", "/usr/bin/gimp"},
      {"FormPreferenciasAplicativo", "EditNovaImgOld", "foto,fotos"},
      {"FormPreferenciasAplicativo", "EditCabecalhoPadraoDefine", QStringLiteral("Projeto: [NP] ([LD]) - Data: [C] - Página: [PG]")},
      {"Geral", "FlagTopicosAjuda", "0"},
      {"Geral", "DirectXIndex", "2"},
      {"/C:EDT:FormPrincipal", "CheckBoxExbMldCom", "1"},
      {"/C:EDT:FormPrincipal", "MenuItemReabrirProjeto1", "&1 /p/a.vqp"},
      {"/C:EDT:FormPrincipal", "MenuItemReabrirProjeto9", ""},
      {"/C:EDT:FormInformacoesSistema", "EditDirProjeto", "../Projetos"},  // folder macros compressed
  };
  for (const Caso& c : casos) {
    EXPECT_TRUE(ini.ValueExists(c.secao, c.chave)) << c.secao << " " << c.chave;
    EXPECT_EQ(ini.ReadString(c.secao, c.chave, "?"), c.valor) << c.chave;
  }
  // The reopen list and the window's check box belong to the mode.
  EXPECT_FALSE(ini.SectionExists("/C:PRC:FormPrincipal"));

  Preferencias = TPreferencias{};
  ProcLimparMenuReabrir();
  InformacoesSistema = TInformacoesSistema{};
  ProcLerPreferencias();
  EXPECT_EQ(Preferencias, gravadas);
  EXPECT_EQ(MenuItemReabrirProjeto[0], "&1 /p/a.vqp");
  EXPECT_EQ(InformacoesSistema.EditDirProjeto, FuncPastaInstalacao() + "/Projetos");
  // The last project file is stored for the system-information window, but
  // reading the preferences again (every apply and Cancel) never reopens a
  // closed project's path.
  InformacoesSistema.EditArqProjeto = FuncPastaInstalacao() + "/Projetos/a.vqp";
  ProcGravarPreferencias();
  EXPECT_EQ(Arquivo().ReadString("/C:EDT:FormInformacoesSistema", "EditArqProjeto", "?"), "../Projetos/a.vqp");
  InformacoesSistema.EditArqProjeto.clear();
  ProcLerPreferencias();
  EXPECT_TRUE(InformacoesSistema.EditArqProjeto.isEmpty());

  // Another mode shares the preferences but not the window's keys.
  ModoLinhaComando = "/C:PRC";
  Preferencias = TPreferencias{};
  ProcLimparMenuReabrir();
  ProcLerPreferencias();
  EXPECT_EQ(Preferencias.EditCmdAbrImgComando, "/usr/bin/gimp");
  EXPECT_FALSE(Preferencias.CheckBoxExbMldCom);
  EXPECT_TRUE(MenuItemReabrirProjeto[0].isEmpty());
}

TEST_F(PreferenciasTest, Normalizacao) {
  struct Caso {
    const char* termos;
    const char* esperado;
  } termos[] = {
      {"foto , fotos,  imagens", "foto,fotos,imagens"},  // blanks beside commas removed repeatedly
      {"  a ,   ,b  ", "a,,b"},
      {"sem virgula", "sem virgula"},
  };
  for (const Caso& c : termos) EXPECT_EQ(FuncNormalizarTermos(c.termos), c.esperado) << c.termos;

  TPreferencias p;
  p.EditCabecalhoPadraoDefine = "   ";
  p.EditCmdAbrImgComando = "  ";
  p.EditCmdAbrImgParametros = "/F";  // without "%1"
  p.EditCmdEdtDadComando = "  kate ";
  p.EditCmdEdtDadParametros = "--line 1 \"%1\"";
  p.EditNovaImgNew = "retrato , retratos";
  ProcNormalizarPreferencias(p);
  EXPECT_EQ(p.EditCabecalhoPadraoDefine, QString::fromUtf8(CabecalhoPadrao));
  EXPECT_EQ(p.EditCmdAbrImgComando, "MSPAINT");
  EXPECT_EQ(p.EditCmdAbrImgParametros, "%1");
  EXPECT_EQ(p.EditCmdEdtDadComando, "kate");
  EXPECT_EQ(p.EditCmdEdtDadParametros, "--line 1 \"%1\"");
  EXPECT_EQ(p.EditNovaImgNew, "retrato,retratos");
}

TEST(ModeloSugerido, PorMidiaEForma) {
  TPreferencias p;
  EXPECT_EQ(FuncModeloSugerido(p, 0, 0), &p.ComboBoxAplEstiloProjetoEtiMul);
  EXPECT_EQ(FuncModeloSugerido(p, 1, 1), &p.ComboBoxAplEstiloProjetoCarSim);
  EXPECT_EQ(FuncModeloSugerido(p, 2, 0), &p.ComboBoxAplEstiloProjetoDocMul);
  EXPECT_EQ(FuncModeloSugerido(p, 3, 0), nullptr);
}
