#include "production/dados/ImagensRegistro.h"

#include <algorithm>

#include "engine/comum/Textos.h"
#include "engine/pintura/ConteudoComponente.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"

namespace {

// The record is loaded but has no navigation entry yet: any key stands for
// "a record", so the content names its fields as a drawing of it would.
const QString RegistroAtual = QStringLiteral("?");

}  // namespace

std::vector<TImagemRegistro> FuncImagensRegistro() {
  std::vector<TImagemRegistro> r;
  for (int lado = 1; lado <= FuncQuantidadeLados(); ++lado) {
    const TLado& l = Projeto.Lados[lado];
    for (int k = 1; k <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++k) {
      const TPropriedadesComponente& c = l.Componentes[k];
      if (c.Tipo != TipoComponenteImagem || c.Imagem.Ausente) continue;
      const QString nome = FuncConteudoComponente(c, c.Imagem.Arquivo, false, RegistroAtual).trimmed();
      TCaixaRastreio achado;
      if (!FuncTextoVazio(nome)) FuncRastrearImagem(nome, &achado, c.Imagem.SomenteDados, nullptr);
      r.push_back({c.Nome, FuncTextoVazio(nome) ? QString() : nome, achado.Existe});
    }
  }
  return r;
}
