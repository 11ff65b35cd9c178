/*
 * Supports the command tests with a ready main window and scripted answers for what the commands
 * ask. Setting up installs the data routines and editing functions, has the base class prepare the
 * window, then empties the table of modal windows; tearing down clears the scripts and restores
 * the table. In between, a test queues its answers or installs handlers first and runs the command
 * after, since the handlers are called while the command runs.
 */
#include "designer/comandos/ApoioComandos.h"

#include <QDir>

#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/dados/InstalacaoDados.h"
#include "production/dados/ListasRegistros.h"

void ComandosTeste::SetUp() {
  ProcInstalarDados();
  ProcRegistrarFuncoesEdicao();
  FuncPastaTarefa();
  JanelaPrincipalTeste::SetUp();
  // The table in force is kept, so a test may install its own as often as it needs and the
  // teardown still restores the first one.
  anteriores_ = DefinirJanelasComandos({});
}

void ComandosTeste::TearDown() {
  DefinirDialogoPasta({});
  DefinirDialogoSalvarArquivo({});
  DefinirJanelasComandos(anteriores_);
  JanelaPrincipalTeste::TearDown();
  ListaNavegacao = {};
  ProcInstalarRotinasDados(FuncRotinasDadosSemFonte());
}

QString ComandosTeste::PastaESalvarComo(bool cancelarPasta) {
  const QString pasta = PastaTeste(QStringLiteral("Novo"));
  QDir().mkpath(pasta);
  // Captured by value: the handler runs after this method has returned and its locals are gone.
  DefinirDialogoPasta([=](const PedidoPasta&) -> std::optional<QString> {
    if (cancelarPasta) return std::nullopt;
    return pasta;
  });
  DefinirDialogoSalvarArquivo([=](const PedidoArquivo& p) -> std::optional<QString> {
    EXPECT_EQ(p.titulo, "Salvar Como Projeto");
    return pasta + "/novo.vqp";
  });
  // Queued only when a folder is chosen; after a cancelled dialog the answer would wait for some
  // unrelated box.
  if (!cancelarPasta) (*roteiro)->Responder(BotaoMensagem::Sim);  // PASTA SELECIONADA ESTÁ CORRETA ?
  return pasta;
}

void ComandosTeste::Responder(const QStringList& respostas) {
  for (const QString& r : respostas) perguntas.respostas.append(r);
}

QString ComandosTeste::UltimaCaixa() const {
  return (*roteiro)->caixas.isEmpty() ? QString() : (*roteiro)->caixas.last().texto;
}

void ComandosTeste::Foto(QWidget* janela, const char* nome) {
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(janela->grab().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/") + QLatin1String(nome)));
}

TJanelasComandos ComandosTeste::CartaoSimples(quint8 estiloDados) {
  TJanelasComandos j;
  j.PropriedadesProjeto = [estiloDados] {
    Projeto.EstiloProjetoMidia = 1;  // Cartão
    Projeto.EstiloProjetoForma = 1;  // Simples
    Projeto.EstiloProjetoDados = estiloDados;
    return true;
  };
  j.CaminhosPastas = [] { return true; };
  j.PropriedadesPapel = [](int) {
    Projeto.Papel.Carreiras = {1, 1};
    Projeto.Papel.TamanhoPerfil = {86, 54};
    return true;
  };
  j.AssistenteComponentes = [] {};
  return j;
}
