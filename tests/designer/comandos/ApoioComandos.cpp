#include "designer/comandos/ApoioComandos.h"

#include <QDir>

#include "engine/ambiente/Tarefa.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/projeto/RenovacaoDados.h"
#include "production/dados/InstalacaoDados.h"
#include "production/dados/ListasRegistros.h"

void ComandosTeste::SetUp() {
  ProcInstalarDados();
  ProcRegistrarFuncoesEdicao();
  FuncPastaTarefa();
  JanelaPrincipalTeste::SetUp();
  anteriores_ = DefinirJanelasComandos({});
}

void ComandosTeste::TearDown() {
  DefinirJanelasComandos(anteriores_);
  JanelaPrincipalTeste::TearDown();
  ListaNavegacao = {};
  ProcInstalarRotinasDados({});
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
