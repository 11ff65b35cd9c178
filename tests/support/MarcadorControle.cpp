// Another instance printing the same project, for the production suite's
// multi-process print-control test: opens the project of the folder given,
// prints every record whose place in the record list is parte modulo
// partes, one page per record, as the print run marks them (each page's
// mark journaled, the journal merged at the end of the run), and says on
// standard output how many it printed ("IMPRESSOS:n") and every box it was
// shown ("CAIXA:text").
#include <QCoreApplication>

#include <cstdio>
#include <memory>

#include "engine/ambiente/Tarefa.h"
#include "platform/Mensagens.h"
#include "production/controle/ControleImpressao.h"
#include "production/controle/ProjetoControle.h"
#include "production/dados/ListasRegistros.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) return 2;
  auto roteiro = std::make_unique<ServicoMensagensRoteiro>();
  const ServicoMensagensRoteiro& caixas = *roteiro;
  DefinirServicoMensagens(std::move(roteiro));
  if (FuncPastaTarefa().isEmpty()) return 3;
  ProcInstalarProducaoTeste();

  const QString pasta = QString::fromLocal8Bit(argv[1]);
  const int parte = std::atoi(argv[2]);
  const int partes = std::atoi(argv[3]);
  ProcAbrirProjetoControle(pasta);
  int impressos = 0;
  const TEntradasNavegacao entradas = ListaNavegacao.Entradas;
  for (qsizetype i = parte; i < entradas.size(); i += partes) {
    ProcImprimirPagina(entradas.at(i));
    ++impressos;
  }
  ProcConsolidarControleImpressao();
  for (const CaixaMensagem& c : caixas.caixas)
    std::printf("CAIXA:%s\n", QString(c.texto).replace(u'\r', QStringLiteral("\\r")).toUtf8().constData());
  std::printf("IMPRESSOS:%d\n", impressos);
  ProcFinalizarTarefa();
  return 0;
}
