/*
 * Lists the picture components of the project and resolves one of them to a file. The list and the
 * lookup by index both walk CadaImagem, which keeps item i of one the same component as index i of
 * the other.
 */
#include "production/navegacao/ImagensVisualizadas.h"

#include <algorithm>

#include "engine/pintura/ConteudoComponente.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"

QString ImagemVisualizadaEscolhida;

namespace {

// Sides and components count from 1, and both limits are capped to the array sizes. Changing the
// order or the test here changes list and lookup together.
template <typename F>
void CadaImagem(F&& f) {
  for (int lado = 1; lado <= std::min(FuncQuantidadeLados(), MaxLados); ++lado) {
    const TLado& l = Projeto.Lados[lado];
    for (int k = 1; k <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++k)
      if (l.Componentes[k].Tipo == TipoComponenteImagem) f(lado, k);
  }
}

}  // namespace

QStringList FuncItensImagensVisualizadas() {
  QStringList itens;
  CadaImagem([&](int lado, int k) {
    itens.append(QStringLiteral("%1 (%2)").arg(Projeto.Lados[lado].Componentes[k].Nome,
                                               lado == 1 ? QStringLiteral("Frente") : QStringLiteral("Verso")));
  });
  return itens;
}

TImagemVisualizada FuncImagemVisualizada(int i) {
  TImagemVisualizada v;
  int n = 0;
  CadaImagem([&](int lado, int k) {
    // Leaves only this call; the walk goes on, and n has to advance for each picture.
    if (n++ != i) return;
    v.Lado = lado;
    v.Componente = k;
  });
  // Sides start at 1, so 0 means no picture had index i.
  if (v.Lado == 0) return v;
  const TPropriedadesComponente& c = Projeto.Lados[v.Lado].Componentes[v.Componente];
  v.Nome = FuncConteudoComponente(c, c.Imagem.Arquivo, false, Projeto.Conexao.NavegaDados);
  if (v.Nome.endsWith(QLatin1Char('^'))) v.Nome.chop(1);
  TCaixaRastreio caixa;
  v.Caminho = FuncRastrearImagem(v.Nome, &caixa, c.Imagem.SomenteDados, &v.Rastro);
  v.Existe = caixa.Existe;
  return v;
}

int FuncIndiceImagemVisualizada(const QStringList& itens) {
  // A choice no longer listed gives -1 from indexOf, raised to 0 for the first item; an empty list
  // keeps -1.
  return std::max<int>(int(itens.indexOf(ImagemVisualizadaEscolhida)), itens.isEmpty() ? -1 : 0);
}
