#include "engine/componentes/ReferenciasComponente.h"

#include <algorithm>
#include <array>

#include "engine/projeto/Projeto.h"

QString FuncTextoNao() { return QStringLiteral("<Não>"); }

namespace {
bool Vazio(const QString& texto) { return texto.trimmed().isEmpty() || texto == FuncTextoNao(); }

// The references of a component to other components of its side, besides
// its X and Y origins.
std::array<QString*, 13> OutrasReferencias(TPropriedadesComponente& c) {
  return {&c.TextoQuebra,          &c.AbreviarNomes,        &c.ComponenteLimitador, &c.Largura.Componente,
          &c.Altura.Componente,    &c.RepeticaoX.Componente, &c.RepeticaoY.Componente, &c.Cor.Pintar,
          &c.Contorno.Pintar,      &c.Moldura.Pintar,       &c.Fonte.Pintar,         &c.Fonte.Origem,
          &c.Fonte.TamanhoComponente};
}

int QtdComponentes(int lado) { return std::clamp<int>(Projeto.Lados[lado].ComponenteFinal, 0, MaxComponentesLado); }
}  // namespace

void ProcRenomearReferenciasComponente(int lado, int n, const QString& antigoDado, const QString& novoDado) {
  // Copies first: the names may be this record's own.
  const QString antigo = Vazio(antigoDado) ? QString() : QString(antigoDado);
  const QString novo = Vazio(novoDado) ? QString() : novoDado;
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[n];
  auto limpar = [](QString& texto) {
    if (Vazio(texto)) texto.clear();
  };
  limpar(c.Nome);
  limpar(c.Texto);
  limpar(c.AlinhamentoX.Componente);
  limpar(c.AlinhamentoY.Componente);
  for (QString* ref : OutrasReferencias(c)) limpar(*ref);

  for (QString* origem : {&c.AlinhamentoX.Componente, &c.AlinhamentoY.Componente})
    if (*origem == antigo) *origem = novo;
  if (antigo.isEmpty()) return;
  if (c.Nome == antigo && !novo.isEmpty()) c.Nome = novo;
  if (c.Texto == antigo && !novo.isEmpty()) c.Texto = novo;
  for (QString* ref : OutrasReferencias(c))
    if (*ref == antigo) *ref = novo;
}

void ProcRenomearReferenciasLado(int lado, const QString& antigoDado, const QString& novoDado) {
  // Copies: the names may be a record's own, which the rename changes.
  const QString antigo = antigoDado, novo = novoDado;
  for (int n = 1; n <= QtdComponentes(lado); ++n) ProcRenomearReferenciasComponente(lado, n, antigo, novo);
}

QStringList FuncComponentesAnteriores(int lado, const QVector<int>& marcados, bool comNao, TiposComponente tipos,
                                      bool comCores) {
  QStringList lista;
  if (comNao) lista << FuncTextoNao();
  if (comCores) {
    const qint32 cores[] = {Projeto.Cor01, Projeto.Cor02, Projeto.Cor03, Projeto.Cor04, Projeto.Cor05,
                            Projeto.Cor06, Projeto.Cor07, Projeto.Cor08, Projeto.Cor09, Projeto.Cor10};
    for (int i = 0; i < 10; ++i)
      if ((cores[i] & 0xFFFFFF) != 0xFFFFFF) lista << QStringLiteral("Cor%1").arg(i + 1, 2, 10, QLatin1Char('0'));
  }
  // Only what is drawn before every marked component may be its origin: the
  // first marked one bounds the list, so no marked component is offered to
  // itself or to one drawn before it.
  int limite = QtdComponentes(lado) + 1;
  for (int n : marcados)
    if (n >= 1) limite = std::min(limite, n);
  if (marcados.isEmpty()) limite = 1;
  const TLado& l = Projeto.Lados[lado];
  for (int n = 1; n < limite; ++n) {
    const TPropriedadesComponente& c = l.Componentes[n];
    if (tipos == 0 || (tipos & (TiposComponente(1) << c.Tipo))) lista << c.Nome;
  }
  if (lista.isEmpty()) lista << FuncTextoNao();
  return lista;
}

QString FuncEntradaComponenteAnterior(const QStringList& lista, const QString& valor) {
  return lista.contains(valor) ? valor : FuncTextoNao();
}
