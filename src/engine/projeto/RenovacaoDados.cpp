#include "engine/projeto/RenovacaoDados.h"

#include "engine/comum/RegistroGanchos.h"
#include "engine/projeto/Projeto.h"

QStringList ListaControleGrupo;

namespace {

TRotinasDados& Rotinas() {
  static TRotinasDados rotinas;
  return rotinas;
}
const EntradaGancho EntradaRotinas("RotinasDados", TipoGancho::Programa, [] { return bool(Rotinas().Renovar); });

}  // namespace

void ProcInstalarRotinasDados(TRotinasDados rotinas) { Rotinas() = std::move(rotinas); }

void ProcRenovarDados(const QString& chave, bool exibir) {
  if (Rotinas().Renovar) Rotinas().Renovar(chave, exibir);
}

void ProcReiniciarDados() {
  if (Rotinas().Reiniciar) {
    Rotinas().Reiniciar();
    return;
  }
  Projeto.RegistroDados = TRegistroDados{};
  Projeto.LinhaRegistro = 0;
  ListaControleGrupo.clear();
}

void ProcFecharDados() {
  if (Rotinas().Fechar) Rotinas().Fechar();
  else ProcReiniciarDados();
}

void ProcNormalizarPropriedadesDados() {
  if (Rotinas().Normalizar) Rotinas().Normalizar();
}
