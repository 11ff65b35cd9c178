/*
 * Puts the data routines in place once, before the first test runs, and gives each test a known
 * starting state. The project, record list and line index are globals shared by the tests, so a
 * test using both helpers creates DadosLimpos before calling ProjetoDadosTexto, as its constructor
 * clears the project.
 */
#include "production/dados/ApoioDados.h"

#include <gtest/gtest.h>

#include <QDir>

#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "production/dados/IndiceDados.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/InstalacaoDados.h"
#include "production/dados/ListasRegistros.h"
#include "support/TestSupport.h"

namespace {

// The data source's routines stand behind the engine's entry points in
// every test of this suite, as they do in the program.
class AmbienteDados : public ::testing::Environment {
 public:
  void SetUp() override {
    ProcInstalarDados();
    ProcRegistrarFuncoesEdicao();
    FuncPastaTarefa();  // as the program's start-up takes its task slot
  }
};
// Initialised before main, so the environment is registered ahead of RUN_ALL_TESTS; googletest
// owns the object and deletes it.
const auto* const ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteDados);

}  // namespace

QByteArray ExecutarPython(const QString& script, const QStringList& argumentos) {
  return ExecutarScriptPython(QStringLiteral("production/dados/") + script, argumentos);
}

DadosLimpos::DadosLimpos() : pastaAtual_(QDir::currentPath()) {
  ProcLimparLinhaComando();
  ProcLimparProjeto();
  ListaNavegacao = {};
}

// Edit mode is reset only here, so a test that turns it on does not pass it to the next.
DadosLimpos::~DadosLimpos() {
  QDir::setCurrent(pastaAtual_);
  FlagModoEditar = false;
  ProcLimparProjeto();
  ListaNavegacao = {};
  IndiceAtual.Limpar();
}

QString MensagemUnicode(const QString& arquivo) {
  return QStringLiteral("ARQUIVO DE DADOS NO FORMATO UNICODE !\r\rSALVE EM FORMATO PADRÃO TEXTO ASCII !\r\r") + arquivo;
}

QString MensagemRetornoSemAvanco(const QString& arquivo) {
  return QStringLiteral("ARQUIVO DE DADOS NÃO FORMATADO COM <CR><LF> !\r\rSALVE EM FORMATO PADRÃO TEXTO ASCII !\r\r") +
         arquivo;
}

// Fields count from 1: {"Nome", "Doc", "Qtd"} fills Campos[1] to Campos[3] and CampoFinal becomes
// 3.
void ProjetoDadosTexto(const QStringList& campos) {
  ProcZerarProjeto();
  Projeto.EstiloProjetoDados = 1;
  Projeto.Conexao.Conectar = true;
  for (int i = 0; i < campos.size(); ++i) Projeto.Campos[i + 1].Nome = campos[i];
  Projeto.CampoFinal = qint32(campos.size());
}
