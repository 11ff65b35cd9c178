/*
 * Holds the data source's run state. A reset makes the next renewal prepare and rebuild but keeps
 * the line counts and FlagReindexar; closing replaces the whole state and the record list.
 */
#include "production/dados/EstadoDados.h"

#include "production/dados/ListasRegistros.h"

TEstadoDados EstadoDados;
TIndiceDados IndiceAtual;

void ProcReiniciarEstadoDados() {
  EstadoDados.RegistroCarregado.clear();
  EstadoDados.FlagRecarregarRegistro = false;
  EstadoDados.FlagDadosPreparados = false;
  EstadoDados.FlagReconstruirListas = true;
  EstadoDados.FlagLeituraRecusada = EstadoDados.FlagTrocaAvisada = false;
  EstadoDados.Guardadas.Limpar();
}

void ProcFecharEstadoDados() {
  EstadoDados = TEstadoDados{};
  ListaNavegacao = TListaNavegacao{};
}
