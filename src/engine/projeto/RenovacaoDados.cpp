/*
 * Forwards the engine's data-source calls to a replaceable table of routines, and holds the
 * group-control list. Installing a table hands back the previous one, so a caller can restore it
 * later.
 */
#include "engine/projeto/RenovacaoDados.h"

#include <utility>

#include "engine/comum/RegistroGanchos.h"
#include "engine/projeto/Projeto.h"

QStringList ListaControleGrupo;

namespace {

TRotinasDados& Rotinas() {
  // Built on first use, so other files' static initialisers can reach it safely.
  static TRotinasDados rotinas;
  return rotinas;
}
const EntradaGancho EntradaRotinas("RotinasDados", TipoGancho::Programa, [] {
  const TRotinasDados& r = Rotinas();
  return r.Renovar && r.Reiniciar && r.Normalizar && r.Fechar;
});

}  // namespace

TRotinasDados ProcInstalarRotinasDados(TRotinasDados rotinas) { return std::exchange(Rotinas(), std::move(rotinas)); }

TRotinasDados FuncRotinasDadosSemFonte() {
  // The values follow the field order: Renovar, Reiniciar, Normalizar, Fechar.
  return {[](const QString&, bool) {}, ProcEsquecerRegistroDados, [] {}, ProcEsquecerRegistroDados};
}

void ProcEsquecerRegistroDados() {
  Projeto.RegistroDados = TRegistroDados{};
  Projeto.LinhaRegistro = 0;
  ListaControleGrupo.clear();
}

void ProcRenovarDados(const QString& chave, bool exibir) { Rotinas().Renovar(chave, exibir); }

void ProcReiniciarDados() { Rotinas().Reiniciar(); }

void ProcFecharDados() { Rotinas().Fechar(); }

void ProcNormalizarPropriedadesDados() { Rotinas().Normalizar(); }
