#include "designer/preferencias/ModelosProjeto.h"

#include <QDir>

#include <memory>

#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/arquivo/EstiloProjeto.h"
#include "engine/comum/LeiturasArquivo.h"
#include "engine/projeto/Projeto.h"

namespace {

struct EstiloModelo {
  int midia = 0;
  int forma = 0;
};

// A model's style, read into a record of its own: reading it must not touch
// the open project. It is kept while the file stays as it was (the windows
// list the models at each refresh).
EstiloModelo LerEstiloModelo(const QString& arquivo) {
  const auto projeto = std::make_unique<TProjeto>();
  ProcLerEstiloPapel(*projeto, arquivo, true, false);
  return {projeto->EstiloProjetoMidia, projeto->EstiloProjetoForma};
}

}  // namespace

QStringList FuncModelosProjeto(int midia, int forma) {
  QStringList nomes;
  const QDir pasta(FuncPastaModelos());
  for (const QFileInfo& arquivo : pasta.entryInfoList({QStringLiteral("*.vqp")}, QDir::Files)) {
    const auto estilo = FuncLeituraArquivo<LerEstiloModelo>(arquivo.filePath());
    if (estilo->midia == midia && estilo->forma == forma) nomes.append(arquivo.completeBaseName());
  }
  nomes.sort(Qt::CaseInsensitive);
  nomes.prepend(QString::fromUtf8(ModeloNenhum));
  return nomes;
}
