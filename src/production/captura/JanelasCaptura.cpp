/*
 * Keeps the one installed table of window routines, which JanelasCaptura() reads and
 * DefinirJanelasCaptura swaps, returning the previous table so a caller can put it back.
 */
#include "production/captura/JanelasCaptura.h"

#include <utility>

#include "engine/ambiente/Preferencias.h"
#include "engine/comum/RegistroGanchos.h"
#include "production/captura/QuadroVideo.h"

namespace {
TJanelasCaptura& Instaladas() {
  // Built on first use, so it exists even if another file's static initializer asks for it early.
  static TJanelasCaptura janelas;
  return janelas;
}
// The condition holds only when all six routines are installed.
const EntradaGancho EntradaJanelas("JanelasCaptura", TipoGancho::Programa, [] {
  const TJanelasCaptura& j = Instaladas();
  return j.EscolherImagem && j.ExibirCampo && j.Tratar && j.EscolherScanner && j.AbrirEditor && j.CapturarVideo;
});
}  // namespace

TJanelasCaptura DefinirJanelasCaptura(TJanelasCaptura janelas) { return std::exchange(Instaladas(), std::move(janelas)); }

const TJanelasCaptura& JanelasCaptura() { return Instaladas(); }

TJanelasCaptura FuncJanelasCapturaSemJanela() {
  TJanelasCaptura j;
  j.EscolherImagem = [](const QString&) { return QString(); };
  j.ExibirCampo = [](const QString&) {};
  j.Tratar = [](const QString&, const QString&, const QString&) { return TResultadoTratamento::Cancelar; };
  j.EscolherScanner = [](const QStringList&, const QStringList&, const QString& atual) -> std::optional<QString> {
    // Returning the current name, even an empty one, counts as a choice; nullopt would mean
    // cancel.
    return atual;
  };
  j.AbrirEditor = [](const QString&) {};
  j.CapturarVideo = [](TPropriedadesCampo&, const QString& quadro) {
    return FuncGravarQuadroVideo(Preferencias.DirectXIndex, quadro);
  };
  return j;
}
