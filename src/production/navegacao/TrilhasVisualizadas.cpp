/*
 * Fills the three track views in two steps: first each gets its bare caption and defaults, then
 * every written track overwrites the caption, state and text of its own view. Blanks are made
 * visible last, so the check and the character count work on the real content.
 */
#include "production/navegacao/TrilhasVisualizadas.h"

#include "engine/comum/CodigosProjeto.h"
#include "production/tarja/ConteudoTrilha.h"

namespace {
const QChar EspacoVisivel(u'·');
}

std::array<TTrilhaVisualizada, 3> FuncTrilhasVisualizadas(bool espacosVisiveis) {
  std::array<TTrilhaVisualizada, 3> t;
  for (int i = 0; i < 3; ++i) t[i].Rotulo = QStringLiteral("TRILHA &%1").arg(i + 1);
  for (const TTrilhaRegistro& r : FuncTrilhasRegistro()) {
    // Keeps the index below within 0..2: track 3 goes to t[2], track 0 or 4 is passed over.
    if (r.Trilha < 1 || r.Trilha > 3) continue;
    TTrilhaVisualizada& v = t[r.Trilha - 1];
    const QString erro = FuncValidarConteudoTrilha(r.Trilha, r.Conteudo);
    v.Situacao = erro.isEmpty() ? TTrilhaVisualizada::Valida : TTrilhaVisualizada::Invalida;
    v.Rotulo = QStringLiteral("TRILHA &%1 : %2 CARACTERES (MÁXIMO=%3) : %4")
                   .arg(r.Trilha)
                   .arg(r.Conteudo.size())
                   .arg(FuncTrilhaCapacidade(r.Trilha))
                   .arg(erro.isEmpty() ? QStringLiteral("OK") : erro);
    v.Texto = r.Conteudo;
  }
  if (espacosVisiveis)
    for (TTrilhaVisualizada& v : t) v.Texto.replace(QLatin1Char(' '), EspacoVisivel);
  return t;
}

QString FuncLegendaEspacosVisiveis() { return QStringLiteral("Exibir Espaços com \"%1\"").arg(EspacoVisivel); }
