// The Windows programs of the defaults are the desktop's here: the ODBC
// administrator's files open in the text editor, a component's picture in
// the picture program, whether by "Padrão Windows" or by the "MSPAINT" of
// the preferences. The commands run from the main window's actions; the
// programs are recorded, never started (support/DesktopTeste.h).
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include "designer/comandos/ApoioComandos.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/projeto/Projeto.h"
#include "support/DesktopTeste.h"

namespace {

class ProgramasDesktopComandosTest : public ComandosTeste {
 protected:
  void TearDown() override {
    Preferencias = TPreferencias{};
    ComandosTeste::TearDown();
  }
  DesktopTeste desktop;
};

TEST_F(ProgramasDesktopComandosTest, OdbcAdministratorAbreOsArquivosNoEditorDeTexto) {
  for (const char* q : {"ODBCManageDataSourcesQ5", "ODBCManageDataSourcesQ4"})
    if (!QStandardPaths::findExecutable(QLatin1String(q)).isEmpty()) GTEST_SKIP() << q << " is installed here";
  VariavelAmbiente casa("HOME", QFile::encodeName(desktop.Pasta("casa")));
  VariavelAmbiente fontes("ODBCINI", QFile::encodeName(desktop.Pasta("casa/.odbc.ini")));
  const QString editor = desktop.Aplicacao("editor", "%F", {"text/plain"});
  Acao("ActionODBCAdministrator")->trigger();
  EXPECT_TRUE((*roteiro)->caixas.isEmpty()) << UltimaCaixa().toStdString();
  EXPECT_EQ(desktop.Iniciados(), (QList<QStringList>{{editor, desktop.Pasta("casa/.odbc.ini")},
                                                     {editor, desktop.Pasta("casa/.odbcinst.ini")}}));
}

TEST_F(ProgramasDesktopComandosTest, AbrirImagemDoComponenteNoProgramaDeImagens) {
  AbrirCracha();
  TLado& frente = Projeto.Lados[1];
  for (int k = 1; k <= frente.ComponenteFinal; ++k)
    if (frente.Componentes[k].Tipo == TipoComponenteImagem) frente.ComponenteAtual = k;
  ASSERT_EQ(frente.Componentes[frente.ComponenteAtual].Tipo, TipoComponenteImagem);
  Atualizar();  // the menu follows the component chosen
  const QString arquivo = PastaTeste(QStringLiteral("Projetos/Exemplo1.bmp"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Programas/VQ_DANIF.BMP"), arquivo));
  const QString imagens = desktop.Aplicacao("imagens", "%U", {"image/bmp"});
  const QStringList esperado{imagens, QUrl::fromLocalFile(arquivo).toString(QUrl::FullyEncoded)};

  // "Padrão Windows": the desktop's program for the picture's type.
  Acao("ActionAbrirImagemComponente")->trigger();
  // "Comando Específico" with the Windows picture editor of the defaults.
  Preferencias.ComboBoxCmdAbrImgMetodo = MetodoComandoEspecifico;
  Preferencias.EditCmdAbrImgComando = QStringLiteral("MSPAINT");
  Preferencias.EditCmdAbrImgParametros = QStringLiteral("%1");
  Acao("ActionAbrirImagemComponente")->trigger();
  // The design view may tell about other pictures; nothing about programs.
  for (const QString& t : roteiro->Textos()) EXPECT_FALSE(t.contains("PROGRAMA")) << t.toStdString();
  EXPECT_EQ(desktop.Iniciados(), (QList<QStringList>{esperado, esperado}));
}

}  // namespace
