// In the suites over the engine, a call to a hook of the program that nothing
// installed fails the test that made it: in the program the hook is always
// there, so a test that reaches it unawares is not testing what the program
// does. A suite runs without the layers above its own, so the hooks those
// layers install (the lists' CamadaGancho) pass quietly in it; and a test may
// name a hook it leaves out on purpose (support/GanchosDispensados.h).
// Every suite starts as the engine alone would run: the project without a
// data source (FuncRotinasDadosSemFonte), until a test installs production's
// data routines.
#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <iterator>

#include <QString>

#include "designer/aplicacao/ListaGanchosDesigner.h"
#include "engine/comum/ListaGanchosMotor.h"
#include "engine/comum/RegistroGanchos.h"
#ifndef DRAVELT_SUITE_SEM_PROJETO
#include "engine/projeto/RenovacaoDados.h"
#endif
#include "production/dados/ListaGanchosProducao.h"
#include "support/GanchosDispensados.h"

namespace {

QMap<QString, int>& Dispensados() {
  static QMap<QString, int> d;
  return d;
}

// The hooks installed by a layer above this suite's (DRAVELT_CAMADA_SUITE).
bool AcimaDaSuite(const QString& nome) {
  const auto acima = [&](const TGanchoListado& g) {
    return nome == QLatin1String(g.nome) && int(g.camada) > DRAVELT_CAMADA_SUITE;
  };
  return std::any_of(std::begin(ListaGanchosMotor), std::end(ListaGanchosMotor), acima) ||
         std::any_of(std::begin(ListaGanchosProducao), std::end(ListaGanchosProducao), acima) ||
         std::any_of(std::begin(ListaGanchosDesigner), std::end(ListaGanchosDesigner), acima);
}

const bool Instalado = [] {
  DefinirAvisoGanchoAusente([](const QString& nome) {
    if (Dispensados().value(nome) > 0 || AcimaDaSuite(nome)) return;
    ADD_FAILURE() << "hook of the program called with nothing installed: " << nome.toStdString();
  });
#ifndef DRAVELT_SUITE_SEM_PROJETO
  ProcInstalarRotinasDados(FuncRotinasDadosSemFonte());
#endif
  return true;
}();

}  // namespace

GanchosDispensados::GanchosDispensados(std::initializer_list<const char*> nomes) : nomes_(nomes) {
  for (const char* n : nomes_) ++Dispensados()[QString::fromLatin1(n)];
}

GanchosDispensados::~GanchosDispensados() {
  for (const char* n : nomes_) --Dispensados()[QString::fromLatin1(n)];
}
