#include "production/controle/MenuControleImpressao.h"

#include <QFile>

#include "engine/ambiente/Shell.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/controle/ArquivoControleImpressao.h"
#include "production/controle/ControleImpressao.h"
#include "production/dados/ListasRegistros.h"

namespace {

void ReiniciarDados() {
  ProcReiniciarDados();
  ProcAtualizarJanelas(true);
}

void Todos(void (*operacao)()) {
  const QStringList entradas = ListaNavegacao.Entradas;
  for (const QString& entrada : entradas) {
    ProcRenovarDados(entrada, false);
    operacao();
  }
  ProcGravarControleImpressao();
  ReiniciarDados();
}

void Atual(void (*operacao)()) {
  operacao();
  ProcGravarControleImpressao();
  ReiniciarDados();
}

}  // namespace

void ProcAbrirArquivoControleImpressao() { FuncShellExecute(FuncArquivoControleImpressao(), QString(), true); }

void ProcExcluirArquivoControleImpressao() {
  QFile::remove(FuncArquivoControleImpressao());
  ReiniciarDados();
}

void ProcMarcarAtualControleImpressao() { Atual(ProcMarcarRegistroImpresso); }
void ProcMarcarTodosControleImpressao() { Todos(ProcMarcarRegistroImpresso); }
void ProcDesmarcarAtualControleImpressao() { Atual(ProcDesmarcarRegistroImpresso); }
void ProcDesmarcarTodosControleImpressao() { Todos(ProcDesmarcarRegistroImpresso); }
