/*
 * Finishes a two-click command: a component name stored in the project waits until a release on
 * the canvas supplies the other component. ProcConcluirEscolhaPendente clears the wait, makes the
 * waiting component current again and passes both numbers to the move or the link. In both helpers
 * c is the waiting component and d the clicked one.
 */
#include "designer/tela/EscolhaPendente.h"

#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/comum/AuxiliaresComandos.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/componentes/OrdemComponentes.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
void Cancelado(const QString& dica) { ProcAviso(FuncMaiusculas(QStringLiteral("%1 CANCELADO !").arg(dica))); }

// Moving c takes it out of the order first. With c = 5 and d = 2 the target is 3; with c = 2 and d
// = 5 the clicked one slips to 4, so 5 is the place right after it.
void MoverSobre(int lado, int c, int d) {
  const QString dica = FuncDicaAcao(QStringLiteral("ActionMoverSobreComponente"));
  if (c == d) return Cancelado(dica);
  const QString& nome = Projeto.Lados[lado].Componentes[d].Nome;
  if (!FuncConfirmar(FuncMaiusculas(QStringLiteral("%1 \"%2\" ?").arg(dica, nome)), 1)) return;
  // Right after the clicked one, so it is drawn over it.
  ProcMoverOrdemComponente(lado, d < c ? d + 1 : d);
  ProcAtualizarLados();
}

void VincularXY(int lado, int c, int d) {
  const QString dica = FuncDicaAcao(QStringLiteral("ActionVincularXYComponente"));
  if (c == d) return Cancelado(dica);
  // A link may only point to a component earlier in the order.
  if (c < d) return ProcAviso(FuncMaiusculas(QStringLiteral("PARA \"%1\" CLIQUE COMPONENTE ANTERIOR !").arg(dica)));
  const QString& nome = Projeto.Lados[lado].Componentes[d].Nome;
  if (!FuncConfirmar(FuncMaiusculas(QStringLiteral("%1 \"%2\" ?").arg(dica, nome)), 1)) return;
  ProcVincularXY(lado, c, d);
  ProcProjetoAlterado(true);
}
}  // namespace

void ProcConcluirEscolhaPendente() {
  if (!FlagModoEditar) return;
  const bool mover = !Projeto.MoverPendente.isEmpty();
  const QString pendente = mover ? Projeto.MoverPendente : Projeto.VincularPendente;
  if (pendente.isEmpty()) return;
  // Cleared before any check or question, so a cancelled or refused pick does not stay waiting.
  Projeto.MoverPendente.clear();
  Projeto.VincularPendente.clear();
  const int lado = FuncLadoAtual();
  // Must be read before ProcSelecionarComponente makes the waiting component current.
  const int d = FuncComponenteAtual();
  const int c = FuncIndiceComponente(lado, pendente);
  if (c < 1 || d < 1) return;
  ProcSelecionarComponente(c, true);
  if (mover) MoverSobre(lado, c, d);
  else VincularXY(lado, c, d);
  ProcAtualizarJanelas(true);
}
