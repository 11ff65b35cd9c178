// The scanner method: the device chosen with the selection, which every
// capture shows (the choice is kept for the run and offered first), then one
// picture acquired from it. "Exibir interface do dispositivo" concerns the
// device's own dialog, which SANE's devices do not have; it never hides the
// list of devices. The library's failures become
// "TWAIN ERROR ! (STATE=%D ERROR=%D)" with the step and the status; a
// cancel ends the capture without a message.
#include <QStringList>

#include "engine/comum/Dialogos.h"
#include "engine/projeto/Projeto.h"
#include "platform/Scanner.h"
#include "production/captura/EstadoCaptura.h"
#include "production/captura/JanelasCaptura.h"
#include "production/captura/MetodosCaptura.h"

namespace {

// The device to use: the selection's answer, or without a selection window
// the one chosen before, else the first; nullopt on cancel or without any
// device.
std::optional<QString> Escolher() {
  const QList<DispositivoScanner> lista = FuncDispositivosScanner();
  if (lista.isEmpty()) {
    ProcErro(QStringLiteral("TWAIN ERROR ! (STATE=%1 ERROR=%2)").arg(3).arg(0));
    return std::nullopt;
  }
  QStringList nomes, descricoes;
  for (const DispositivoScanner& d : lista) {
    nomes << d.nome;
    descricoes << d.descricao;
  }
  const QString atual = nomes.contains(EstadoCaptura.Scanner) ? EstadoCaptura.Scanner : nomes.first();
  const auto escolhido = JanelasCaptura().EscolherScanner(nomes, descricoes, atual);
  if (escolhido) EstadoCaptura.Scanner = *escolhido;
  return escolhido;
}

}  // namespace

bool FuncSelecionarScanner() { return Escolher().has_value(); }

bool FuncCapturarScanner(TPropriedadesCampo&, QImage& imagem) {
  const auto dispositivo = Escolher();
  if (!dispositivo) return false;
  const ResultadoScanner r = FuncDigitalizar(*dispositivo);
  if (!r.carregou) {
    ProcErro(QStringLiteral("FALHA TWAIN.LOADTWAINMODULE !"));
    return false;
  }
  if (r.cancelado) return false;
  if (r.etapa != 0 || r.imagem.isNull()) {
    ProcErro(QStringLiteral("TWAIN ERROR ! (STATE=%1 ERROR=%2)").arg(r.etapa).arg(r.codigo));
    return false;
  }
  imagem = r.imagem;
  return true;
}
