#include "production/dados/EstadoDados.h"

TEstadoDados EstadoDados;
TIndiceDados IndiceAtual;

void ProcReiniciarEstadoDados() {
  EstadoDados.RegistroCarregado.clear();
  EstadoDados.FlagRecarregarRegistro = false;
  EstadoDados.FlagDadosPreparados = false;
  EstadoDados.FlagReconstruirListas = true;
  EstadoDados.FlagLeituraRecusada = EstadoDados.FlagTrocaAvisada = false;
}
