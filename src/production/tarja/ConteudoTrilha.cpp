#include "production/tarja/ConteudoTrilha.h"

#include "engine/comum/Ferramentas.h"
#include "engine/comum/Processamento.h"
#include "engine/edicao/FuncoesEdicaoTexto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/FiltrosRegistro.h"

QString FuncConteudoTrilha(int lado, int k, int trilha) {
  const TTarMagTrilha& t = Projeto.Lados[lado].Componentes[k].TarMag.Trilhas[trilha];
  QString r = FuncRestaurarCircunflexo(FuncExpandirConteudo(FuncReferenciaCampo(t.Tpo, t.Cpo, t.Cnt)));
  r = FuncMaiusculas(FuncRetirarAcentos(FuncCompletarConteudo(r, t.Fmt, t.Tam)));
  if (t.Lmp) r.removeIf([trilha](QChar c) { return !FuncCaractereTrilha(trilha, c); });
  return r;
}
