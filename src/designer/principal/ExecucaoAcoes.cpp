#include "designer/principal/ExecucaoAcoes.h"

#include "designer/principal/FormPrincipal.h"
#include "designer/comum/TabelaAcoes.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/comum/EstadoExecucao.h"

bool FuncProgramaOcupado() {
  return FuncImpressaoAtiva() || !FormPrincipal || !FormPrincipal->isVisible();
}

static const TabelaExecutores& Executores() {
  static const TabelaExecutores tabela = [] {
    TabelaExecutores t;
    ProcRegistrarAcoesArquivo(t);
    ProcRegistrarAcoesProjeto(t);
    ProcRegistrarAcoesComponentes(t);
    ProcRegistrarAcoesDados(t);
    ProcRegistrarAcoesFerramentas(t);
    // Many commands show or work a property window, which a print mode
    // makes only when first asked for.
    for (ExecutorAcao& executor : t)
      executor = [executor = std::move(executor)] {
        ProcGarantirJanelasLongas();
        executor();
      };
    return t;
  }();
  return tabela;
}

ExecutorAcao FuncExecutorAcao(const QString& nome) { return Executores().value(nome); }

// The reopen items open a project, so they are gated like the open command.
static bool Protegido(const QString& nome) {
  if (const TDefinicaoAcao* d = FuncDefinicaoAcao(nome)) return d->portao == PortaoAcao::Sim;
  return nome.startsWith(QLatin1String("MenuItemReabrirProjeto")) && nome.back().isDigit();
}

bool FuncExecutarAcao(const QString& nome) {
  if (Protegido(nome) && FuncProgramaOcupado()) return false;
  const ExecutorAcao executor = FuncExecutorAcao(nome);
  if (FormPrincipal) emit FormPrincipal->AcaoExecutada(nome);
  if (executor) executor();
  return true;
}
