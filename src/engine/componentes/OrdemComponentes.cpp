#include "engine/componentes/OrdemComponentes.h"

#include <algorithm>
#include <utility>

#include "engine/desenho/Geometria.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

void ProcVincularXY(int lado, int n, int origem) {
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[n];
  const QString& nome = Projeto.Lados[lado].Componentes[origem].Nome;
  c.AlinhamentoX.Componente = nome;
  c.AlinhamentoY.Componente = nome;
  c.AlinhamentoX.Valor = FuncValorInformado(c.AlinhamentoX, LayoutComponentes[n].X - LayoutComponentes[origem].X);
  c.AlinhamentoY.Valor = FuncValorInformado(c.AlinhamentoY, LayoutComponentes[n].Y - LayoutComponentes[origem].Y);
}

namespace {
// Component a is about to be drawn before component b (their layout entries
// swap with them): a must no longer be laid out on b.
void SoltarDe(int lado, int a, int b) {
  TLado& l = Projeto.Lados[lado];
  TPropriedadesComponente& c = l.Componentes[a];
  const QString& origem = l.Componentes[b].Nome;
  if (c.AlinhamentoX.Componente == origem || c.AlinhamentoY.Componente == origem) ProcVincularXY(lado, a, 1);
  if (c.Largura.Componente == origem || c.Altura.Componente == origem) {
    c.TravarComponente.Largura = false;
    c.TravarComponente.Altura = false;
    c.Largura.Estilo = 0;
    c.Altura.Estilo = 0;
  }
}
}  // namespace

void ProcMoverOrdemComponente(int lado, int posicao) {
  if (FuncAplicarNao(true)) return;
  TLado& l = Projeto.Lados[lado];
  if (l.ComponenteFinal < 2 || l.ComponenteAtual < 2) return;
  const int alvo = std::clamp<int>(posicao, 2, l.ComponenteFinal);
  while (l.ComponenteAtual != alvo) {
    const int atual = l.ComponenteAtual;
    const int vizinho = atual < alvo ? atual + 1 : atual - 1;
    // The one that ends up first must not be laid out on the other one: the
    // current component when it moves forward, its neighbour when it moves back.
    if (vizinho < atual) SoltarDe(lado, atual, vizinho);
    else SoltarDe(lado, vizinho, atual);
    std::swap(l.Componentes[atual], l.Componentes[vizinho]);
    std::swap(LayoutComponentes[atual], LayoutComponentes[vizinho]);
    l.ComponenteAtual = vizinho;
  }
  ProcProjetoAlterado(true);
}
