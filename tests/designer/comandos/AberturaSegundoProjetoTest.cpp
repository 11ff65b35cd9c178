// Opening a second project through the main window checks its fields
// against its own data, never against the records of the project it
// replaces; the check still finds a field its data lack.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTest>

#include "designer/comandos/ApoioComandos.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/dados/ListasRegistros.h"
#include "production/verificacao/InstalacaoVerificacao.h"

namespace {

class AberturaSegundoProjetoTest : public ComandosTeste {
 protected:
  void SetUp() override {
    ComandosTeste::SetUp();
    // No key is held from an earlier test's synthetic events (Ctrl held as
    // the open dialog closes opens the project disconnected).
    QTest::mouseMove(janela.get());
    ProcInstalarVerificacaoProjeto();
    // The error list shown, as its lines.
    DefinirJanelaErrosProjeto([this] {
      QStringList linhas;
      for (int i = 1; i <= Projeto.ErrosQtd; ++i) linhas << Projeto.ErrosLinhas[i];
      listas << linhas.join('\n');
    });
  }
  void TearDown() override {
    DefinirItensVerificacao({});
    DefinirJanelaErrosProjeto({});
    DefinirDialogoAbrirArquivo({});
    ComandosTeste::TearDown();
  }
  // A copy of the open fixture under another name, with its companion file
  // and its own data file.
  QString Copia(const QString& nome, const QByteArray& trocar = {}, const QByteArray& por = {}) {
    const QString destino = PastaTeste("Projetos/" + nome + ".vqp");
    QByteArray vqp = LerArquivo(projeto);
    if (!trocar.isEmpty()) vqp.replace(trocar, por);
    EXPECT_TRUE(GravarArquivo(destino, vqp));
    QFile::copy(QString(projeto).replace(".vqp", ".ini"), QString(destino).replace(".vqp", ".ini"));
    return destino;
  }
  void AbrirPeloMenu(const QString& arquivo) {
    DefinirDialogoAbrirArquivo([arquivo](const PedidoArquivo&) { return std::optional<QString>(arquivo); });
    Acao("ActionAbrirProjeto")->trigger();
    Atualizar();
  }
  QStringList listas;
};

}  // namespace

TEST_F(AberturaSegundoProjetoTest, CamposConferidosComOsDadosDoProprioProjeto) {
  AbrirCracha();
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 3);  // the first project's records
  const QString segundo = Copia("segundo");
  AbrirPeloMenu(segundo);
  ASSERT_EQ(InformacoesSistema.EditArqProjeto, segundo);
  for (const QString& l : listas) EXPECT_FALSE(l.contains("Campo Não Existe")) << l.toStdString();
  EXPECT_EQ(ListaNavegacao.Entradas.size(), 3);  // its own, read after the opening

  // A field that its data lack is still found by the check.
  const QString terceiro = Copia("terceiro", "[Campo2]\r\nNome=Setor", "[Campo2]\r\nNome=Cargo");
  AbrirPeloMenu(terceiro);
  ASSERT_EQ(InformacoesSistema.EditArqProjeto, terceiro);
  listas.clear();
  Acao("ActionErrosProjeto")->trigger();
  ASSERT_EQ(listas.size(), 1);
  EXPECT_TRUE(listas[0].contains("Campo Não Existe na Base de Dados (Cargo)")) << listas[0].toStdString();
  EXPECT_FALSE(listas[0].contains("(Nome)")) << listas[0].toStdString();
}
