/*
 * Puts the program's global state at a known start, builds the windows over a temporary program
 * folder and undoes it all after the test. The fixture owns the main window and the preferences
 * form, while the program reaches them through globals, so they are built and destroyed in a fixed
 * order. AbrirCracha adds a project copied into the same temporary folder. Atualizar brings the
 * windows up to date, at the end of both and whenever a test has changed the state directly.
 */
#include "designer/support/JanelaTeste.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include "designer/aplicacao/AtualizarJanelas.h"
#include "designer/aplicacao/CriacaoJanelasLongas.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/preferencias/FormPreferenciasAplicativo.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/dados/Dados.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/ListaReabrir.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/projeto/Projeto.h"
#include "engine/desenho/Predicados.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/componentes/ArrasteComponentes.h"
#include "engine/sessao/ProtocoloDialogo.h"

void JanelaPrincipalTeste::SetUp() {
  // Made first and released last, so that boxes raised while the windows are built or closed still
  // meet the script.
  roteiro = std::make_unique<RoteiroMensagens>();
  QDir().mkpath(PastaTeste("Programas"));
  // The placeholder pictures live beside the program; the design view draws
  // them for pictures it cannot show.
  const QDir dados(QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Programas"));
  for (const QString& nome : dados.entryList({QStringLiteral("VQ_*.BMP")}, QDir::Files))
    QFile::copy(dados.filePath(nome), PastaTeste("Programas/" + nome));
  DefinirPastaPrograma(PastaTeste("Programas"));
  ProcLimparLinhaComando();
  ModoLinhaComando = QStringLiteral("/C:EDT");
  FlagModoEditar = FlagModoOperar = true;
  // Globals outlive a test within the process; they return to their defaults before any window is
  // built.
  Preferencias = TPreferencias{};
  Preferencias.FlagTopicosAjuda = false;
  ProcLimparMenuReabrir();
  InformacoesSistema = TInformacoesSistema{};
  ListaNavegacao = TListaNavegacao{};
  ListaComponentes = TListaComponentes{};
  ProcInstalarAtualizarJanelas();
  InstalarPintorLado();
  janela = std::make_unique<TFormPrincipal>();
  FormPrincipal = janela.get();
  JanelaPrincipal = janela.get();
  ProcCriarJanelasLongas();
  preferencias = std::make_unique<TFormPreferenciasAplicativo>();
  FormPreferenciasAplicativo = preferencias.get();
  ProcGravarPreferencias();
  ProcLimparProjeto();
  // The normal state comes first because a maximised window would not keep the size asked for.
  janela->setWindowState(Qt::WindowNoState);
  janela->resize(1280, 860);
  janela->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  Atualizar();
}

void JanelaPrincipalTeste::TearDown() {
  DefinirImpressaoEmCurso(nullptr);
  FlagJanelaImprimindo = false;
  Projeto.FlagProjetoAlterado = false;
  ProcLimparProjeto();
  // The reverse of the order in SetUp: preferences, long-lived windows, main window.
  preferencias.reset();
  ProcLiberarJanelasLongas();
  janela.reset();
  // The hooks are emptied once the windows are gone, so none carries over into the next test.
  DefinirAtualizarJanelas(nullptr);
  DefinirSelecionarLado(nullptr);
  DefinirLimparSelecaoDesenho(nullptr);
  DefinirQtdComponentesMarcados(nullptr);
  DefinirAtualizarAcaoSalvar(nullptr);
  ProcLimparLinhaComando();
  DefinirPastaPrograma(QString());
  Preferencias = TPreferencias{};
  ProcLimparMenuReabrir();
  // The opened project's folders were the test's own, gone with it.
  InformacoesSistema = TInformacoesSistema{};
  roteiro.reset();
}

QString JanelaPrincipalTeste::PastaTeste(const QString& relativo) const {
  return relativo.isEmpty() ? dir_.path() : dir_.filePath(relativo);
}

QAction* JanelaPrincipalTeste::Acao(const char* nome) const { return janela->Acao(QLatin1String(nome)); }

void JanelaPrincipalTeste::Atualizar() {
  ProcAtualizarJanelas(false);
  // Delivers the events the refresh left queued, such as repaints, before the test looks at the
  // windows.
  QCoreApplication::processEvents();
}

void JanelaPrincipalTeste::AbrirCracha() {
  const QString origem = CaminhoFixture(QStringLiteral("janela"));
  QDir().mkpath(PastaTeste("Projetos"));
  for (const QString& f : QDir(origem).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(origem + "/" + f, PastaTeste("Projetos/" + f)));
  // Kept in the fixture so that a test can close the project and open it again.
  projeto = PastaTeste(QStringLiteral("Projetos/cracha.vqp"));
  // On failure the first box's text is shown; value(0) gives an empty one when no box came up.
  ASSERT_TRUE(FuncAbrirProjeto(projeto, false, false)) << (*roteiro)->caixas.value(0).texto.toStdString();
  Atualizar();
}
