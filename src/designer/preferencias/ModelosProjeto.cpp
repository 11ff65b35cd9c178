#include "designer/preferencias/ModelosProjeto.h"

#include <QDir>

#include <memory>

#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/arquivo/EstiloProjeto.h"
#include "engine/projeto/Projeto.h"

QStringList FuncModelosProjeto(int midia, int forma) {
  QStringList nomes;
  const QDir pasta(FuncPastaModelos());
  // A record of its own for each file: reading a model's style must not
  // touch the open project.
  const auto estilo = std::make_unique<TProjeto>();
  for (const QFileInfo& arquivo : pasta.entryInfoList({QStringLiteral("*.vqp")}, QDir::Files)) {
    *estilo = TProjeto{};
    ProcLerEstiloPapel(*estilo, arquivo.filePath(), true, false);
    if (estilo->EstiloProjetoMidia == midia && estilo->EstiloProjetoForma == forma) nomes.append(arquivo.completeBaseName());
  }
  nomes.sort(Qt::CaseInsensitive);
  nomes.prepend(QString::fromUtf8(ModeloNenhum));
  return nomes;
}
