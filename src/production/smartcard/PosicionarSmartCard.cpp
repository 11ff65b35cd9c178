/*
 * Finds the record that belongs to the card just read and makes it current. The card field's value
 * is compared with one data field of each record, loading the records in list order until one
 * matches. The viewer's pages are hidden for the length of the walk, and the entry is selected
 * only after the walk has ended.
 */
#include "production/smartcard/PosicionarSmartCard.h"

#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Progresso.h"
#include "engine/comum/Gancho.h"
#include "engine/projeto/Projeto.h"
#include "production/cartao/CampoCartao.h"
#include "production/dados/EdicaoCampo.h"
#include "production/dados/ListasRegistros.h"
#include "production/navegacao/VarreduraRegistros.h"
#include "production/smartcard/JanelaSmartCard.h"
#include "production/smartcard/LeitorSmartCard.h"

namespace {
const QString Legenda = QStringLiteral("&Posicionar Dados");

// Installed by the data viewer while it is open.
Gancho<void(bool)> PaginasVisualizar{"PaginasVisualizarDados", TipoGancho::Ocasiao};

void ExibirPaginasVisualizar(bool exibir) { PaginasVisualizar(exibir); }
}  // namespace

void DefinirPaginasVisualizarDados(std::function<void(bool exibir)> paginas) {
  PaginasVisualizar.Definir(std::move(paginas));
}

bool FuncPosicionarHabilitado() {
  return !FuncImpressaoAtiva() && FuncCartaoOk() && !FuncTextoVazio(Projeto.MfrLocCrd) &&
         !FuncTextoVazio(Projeto.MfrLocReg) && !ListaNavegacao.Entradas.isEmpty();
}

bool FuncPosicionarDadosSmartCard(bool manual) {
  const int cpo = FuncIndiceCampoSmartCard(Projeto.MfrLocCrd);
  const int campo = FuncIndiceCampo(Projeto.MfrLocReg);
  // Returns before anything is hidden or shown, as does an empty card value, so neither leaves a
  // status behind.
  if (cpo <= 0 || campo <= 0) return false;
  const QString valor = FuncAparar(Projeto.MfrCpo[cpo].ValorLido);
  if (valor.isEmpty()) return false;
  ExibirPaginasVisualizar(false);
  ProcProgressoExibir(FuncTextoCaption(Legenda), false);
  ProcStatusSmartCard(QStringLiteral("%1 (%2)").arg(FuncTextoCaption(Legenda),
                                                   manual ? QStringLiteral("MANUAL") : QStringLiteral("AUTO")),
                      CorSmartCard::Aqua);
  // A copy, so the walk and the index found refer to the same list throughout, even if the
  // navigation list changes meanwhile.
  const TEntradasNavegacao entradas = ListaNavegacao.Entradas;
  int achado = -1;
  {
    // The inner block ends the walk object before the pages return and a record is selected.
    TVarreduraRegistros varredura(entradas);
    for (int i = 0; i < entradas.size() && achado < 0; ++i) {
      varredura.Carregar(i);
      ProcProgressoPercentual(i + 1, entradas.size());
      // ValorEditado belongs to the record just loaded, so Carregar must come first. The loop
      // stops at the first match; with duplicates the earliest entry wins.
      if (FuncTextosIguais(Projeto.Campos[campo].ValorEditado, valor)) achado = i;
    }
  }
  ProcProgressoOcultar();
  // Stands before the test of the result, so the pages return whether or not a record was found.
  ExibirPaginasVisualizar(true);
  if (achado < 0) {
    ProcStatusSmartCard(QStringLiteral("REGISTRO AUSENTE : %1").arg(valor), CorSmartCard::Vermelho, true, true);
    return false;
  }
  FuncSelecionarEntrada(entradas.at(achado));
  ProcNavegarRegistroSmartCard(achado);
  ProcStatusSmartCard(QStringLiteral("REGISTRO OK : %1").arg(valor), CorSmartCard::Lima, true);
  return true;
}
