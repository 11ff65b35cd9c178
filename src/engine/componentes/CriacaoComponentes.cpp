/*
 * Adds components to a side of the project record and takes them out again, keeping the side's
 * list gap-free and numbered from 1, with the base at 1. Components refer to each other by name,
 * so creation picks a name the side does not hold before it appends the record and ties it to its
 * origin. Deletion first freezes the dependants where LayoutComponentes says they were drawn, then
 * closes the gap and clears the remaining references. Both mark the project modified on success.
 */
#include "engine/componentes/CriacaoComponentes.h"

#include <algorithm>

#include "engine/comum/Textos.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/componentes/ReferenciasComponente.h"

namespace {
const QString NomesTipos[] = {QString(),
                              QStringLiteral("Grupo"),
                              QStringLiteral("Texto"),
                              QStringLiteral("Imagem"),
                              QStringLiteral("Desenho"),
                              QStringLiteral("Código de Barras"),
                              QStringLiteral("Tarja Magnética"),
                              QStringLiteral("Região")};

// The stored count is clamped so that loops over it stay inside the side's array.
int Qtd(int lado) { return std::clamp<int>(Projeto.Lados[lado].ComponenteFinal, 0, MaxComponentesLado); }

// The card's size: the side's base component as last laid out, else the paper.
std::pair<double, double> TamanhoCartao(const TLado& l) {
  if (l.ComponenteFinal >= 1 && l.Componentes[1].Largura.Calculado > 0 && l.Componentes[1].Altura.Calculado > 0)
    return {l.Componentes[1].Largura.Calculado, l.Componentes[1].Altura.Calculado};
  return {Projeto.Papel.TamanhoPerfil.X, Projeto.Papel.TamanhoPerfil.Y};
}
}  // namespace

QString FuncNomeTipoComponente(int tipo) {
  return tipo >= 1 && tipo <= 7 ? NomesTipos[tipo] : QStringLiteral("?");
}

bool FuncComponenteVinculaDados(int tipo) {
  return tipo == TipoComponenteTexto || tipo == TipoComponenteImagem || tipo == TipoComponenteCodigoBarras;
}

int FuncVagasComponentes() {
  return std::max(0, MaxComponentesProjeto - Qtd(1) - Qtd(2));
}

int FuncIndiceComponente(int lado, const QString& nome) {
  for (int n = 1; n <= Qtd(lado); ++n)
    if (FuncTextosIguais(Projeto.Lados[lado].Componentes[n].Nome, nome)) return n;
  return 0;
}

bool FuncNomeComponenteExiste(int lado, const QString& nome) { return FuncIndiceComponente(lado, nome) > 0; }

// Tries numbered candidates in turn: with "Texto" and "Texto 2" taken, the result is "Texto 3".
// The prefix is joined before the search, so the number follows the whole name, as in "Nome -
// Campo 2". A side holds far fewer components than there are candidates, so a free one turns up
// before the loop ends.
QString FuncNomeUnicoComponente(int lado, int tipo, const QString& baseDada, const QString& prefixo) {
  QString base = baseDada.isEmpty() ? FuncNomeTipoComponente(tipo) : baseDada;
  if (!prefixo.isEmpty()) base = prefixo + QStringLiteral(" - ") + base;
  if (!FuncNomeComponenteExiste(lado, base)) return base;
  QString candidato;
  for (int i = 2; i <= 999; ++i) {
    candidato = QStringLiteral("%1 %2").arg(base).arg(i);
    if (!FuncNomeComponenteExiste(lado, candidato)) break;
  }
  return candidato;
}

int ProcCriarComponente(int lado, int origem, quint8 tipo, bool vincular, const QString& referenciaDada,
                        const QString& baseDada) {
  if (FuncAplicarNao(true)) return 0;
  TLado& l = Projeto.Lados[lado];
  if (FuncVagasComponentes() <= 0 || l.ComponenteFinal >= MaxComponentesLado) return 0;
  TravaAplicar trava;
  // "<Não>" counts as no reference, so it neither binds the component nor prefixes its name.
  const QString referencia = referenciaDada == FuncTextoNao() ? QString() : referenciaDada.trimmed();
  const auto [larguraCartao, alturaCartao] = TamanhoCartao(l);
  const bool temOrigem = origem >= 1 && origem <= l.ComponenteFinal;
  const QString nomeOrigem = temOrigem ? l.Componentes[origem].Nome : QString();
  double larguraOrigem = larguraCartao, alturaOrigem = alturaCartao;
  if (temOrigem && l.Componentes[origem].Largura.Calculado > 0) {
    larguraOrigem = l.Componentes[origem].Largura.Calculado;
    alturaOrigem = l.Componentes[origem].Altura.Calculado;
  }
  const bool vinculado = vincular && FuncComponenteVinculaDados(tipo) && !referencia.isEmpty();
  const int n = l.ComponenteFinal + 1;
  TPropriedadesComponente c =
      FuncNovoComponente(tipo, larguraCartao, alturaCartao, larguraOrigem, alturaOrigem, vinculado ? referencia : QString());
  if (tipo == TipoComponenteBase) {
    c.Nome = FuncNomeMidia();
    if (!Projeto.FlagNovoProjeto && lado != 1) l.Orientacao = Projeto.Lados[1].Orientacao;
  } else {
    const QString base = baseDada.isEmpty() && vinculado ? QStringLiteral("Campo") : baseDada;
    c.Nome = FuncNomeUnicoComponente(lado, tipo, base, referencia);
    // Each new component lands 1 mm further than the last one anchored to the same origin.
    int naOrigemX = 0, naOrigemY = 0;
    // Counted per axis and from 2, which leaves out the base's own record. With two components on
    // this origin in X and one in Y, the new one gets X 3 and Y 2.
    for (int k = 2; k < n; ++k) {
      naOrigemX += l.Componentes[k].AlinhamentoX.Componente == nomeOrigem;
      naOrigemY += l.Componentes[k].AlinhamentoY.Componente == nomeOrigem;
    }
    c.AlinhamentoX.Valor = 1 + naOrigemX;
    c.AlinhamentoY.Valor = 1 + naOrigemY;
  }
  l.ComponenteFinal = n;
  l.Componentes[n] = c;
  l.ComponenteAtual = n;
  // The record must already be in slot n, since this call addresses it by number; its empty
  // references take the origin's name.
  if (tipo != TipoComponenteBase) ProcRenomearReferenciasComponente(lado, n, QString(), nomeOrigem);
  trava.Liberar();
  ProcProjetoAlterado(true);
  return n;
}

bool ProcExcluirComponente(int lado, const QString& nomeDado) {
  const QString nome = nomeDado;  // a copy: the records it may come from move
  TLado& l = Projeto.Lados[lado];
  int alvo = 0;
  // Starting at 2 keeps the base from being matched. The comparison is exact, unlike the one in
  // FuncIndiceComponente.
  for (int n = 2; n <= Qtd(lado) && alvo == 0; ++n)
    if (l.Componentes[n].Nome == nome) alvo = n;
  if (alvo == 0) return false;
  const TPropriedadesComponente excluido = l.Componentes[alvo];
  const QString& nomeBase = l.Componentes[1].Nome;
  auto posicao = [&](const QString& origem, bool x) {
    const int k = FuncComponentePorNome(lado, Qtd(lado) + 1, 1, origem);
    return x ? LayoutComponentes[k].X : LayoutComponentes[k].Y;
  };
  // Has to run before the records shift down, because only until then does LayoutComponentes[k]
  // describe component k.
  for (int k = alvo + 1; k <= Qtd(lado); ++k) {
    TPropriedadesComponente& c = l.Componentes[k];
    const TLayoutComponente& e = LayoutComponentes[k];
    struct Eixo {
      TComponenteAlinhaX& alinha;
      const QString& origemExcluido;
      double posicaoDesenhada;
      bool x;
    };
    for (Eixo eixo : {Eixo{c.AlinhamentoX, excluido.AlinhamentoX.Componente, e.X, true},
                      Eixo{c.AlinhamentoY, excluido.AlinhamentoY.Componente, e.Y, false}}) {
      if (eixo.alinha.Componente != nome) continue;
      eixo.alinha.Componente = eixo.origemExcluido.isEmpty() ? nomeBase : eixo.origemExcluido;
      // Drawn at X 30 with its new origin drawn at X 12, a component gets the value 18 and stays
      // put.
      eixo.alinha.Valor = eixo.posicaoDesenhada - posicao(eixo.alinha.Componente, eixo.x);
      eixo.alinha.Estilo = 0;
    }
    for (TComponenteDimensao* d : {&c.Largura, &c.Altura}) {
      if (d->Componente != nome) continue;
      d->Valor = d->Calculado;
      d->Estilo = 0;
    }
    for (TComponenteRepete* r : {&c.RepeticaoX, &c.RepeticaoY})
      if (r->Componente == nome) r->Componente.clear();
  }
  // The count drops last because Qtd reads it: the shift and the reset of the freed slot both need
  // the old one.
  for (int k = alvo; k < Qtd(lado); ++k) l.Componentes[k] = l.Componentes[k + 1];
  l.Componentes[Qtd(lado)] = TPropriedadesComponente();
  --l.ComponenteFinal;
  // If the last component was current, the selection falls back to the one before it: 5 of 5
  // becomes 4.
  l.ComponenteAtual = std::clamp<int>(l.ComponenteAtual, 1, l.ComponenteFinal);
  ProcRenomearReferenciasLado(lado, nome, QString());
  ProcProjetoAlterado(true);
  return true;
}
