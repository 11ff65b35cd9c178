// Another instance of the program for the engine suite's multi-process
// task-slot test: takes a slot with its own command line, tells the slot and
// its boxes on standard output ("CAIXA:text" lines, then
// "TAREFA:number:folder", number 0 when it took none), holds the slot until
// its standard input closes, then releases it.
#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "engine/ambiente/Tarefa.h"
#include "platform/Mensagens.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  auto roteiro = std::make_unique<ServicoMensagensRoteiro>();
  const ServicoMensagensRoteiro& caixas = *roteiro;
  DefinirServicoMensagens(std::move(roteiro));

  const QString pasta = FuncPastaTarefa();
  for (const CaixaMensagem& c : caixas.caixas)
    std::printf("CAIXA:%s\n", QString(c.texto).replace(u'\r', QStringLiteral("\\r")).toUtf8().constData());
  std::printf("TAREFA:%d:%s\n", pasta.isEmpty() ? 0 : NumeroTarefa, pasta.toUtf8().constData());
  std::fflush(stdout);
  if (pasta.isEmpty()) return 0;
  for (std::string linha; std::getline(std::cin, linha);) {
  }
  ProcFinalizarTarefa();
  return 0;
}
