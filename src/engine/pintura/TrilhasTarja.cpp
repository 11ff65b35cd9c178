/*
 * Builds the content of a magnetic track from the component's settings and checks whether the
 * track can hold it. Cleaning and checking share FuncCaractereTrilha, so a character kept by one
 * is accepted by the other.
 */
#include "engine/pintura/TrilhasTarja.h"

#include "engine/comum/CodigosProjeto.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/edicao/FuncoesEdicaoTexto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"

bool FuncCaractereTrilha(int trilha, QChar caractere) {
  const char16_t c = caractere.unicode();
  if (c >= 48 && c <= 62) return true;
  // Track 1 adds 32 to 47 and 64 to 95; 63 ("?") is taken by no track.
  return trilha == 1 && ((c >= 32 && c <= 47) || (c >= 64 && c <= 95));
}

QString FuncConteudoTrilha(int lado, int k, int trilha) {
  const TTarMagTrilha& t = Projeto.Lados[lado].Componentes[k].TarMag.Trilhas[trilha];
  QString r = FuncExpandirConteudo(FuncReferenciaCampo(t.Tpo, t.Cpo, t.Cnt));
  r = FuncRestaurarCircunflexo(r);
  r = FuncCompletarConteudo(r, t.Fmt, t.Tam);
  // Must precede the cleaning, which would otherwise remove lower-case letters instead of keeping
  // them as capitals.
  r = FuncMaiusculas(FuncRetirarAcentos(r));
  // Comes after the filling, so the result can be shorter than Tam.
  if (t.Lmp) r.removeIf([trilha](QChar c) { return !FuncCaractereTrilha(trilha, c); });
  return r;
}

QString FuncValidarConteudoTrilha(int trilha, const QString& conteudo) {
  // Looked for on its own, since track 1 accepts every character of this marker.
  if (conteudo.contains(QStringLiteral("<NAO>"))) return QStringLiteral("FALTA CAMPO OU VARIÁVEL");
  if (conteudo.isEmpty()) return QStringLiteral("CONTEÚDO VAZIO");
  const int capacidade = FuncTrilhaCapacidade(trilha);
  if (conteudo.size() > capacidade) return QStringLiteral("TAMANHO INVÁLIDO, MÁXIMO %1 CARACTERES").arg(capacidade);
  // Stops at the first bad character, counted from 1: "12A4" on track 2 reports position 3.
  for (qsizetype i = 0; i < conteudo.size(); ++i)
    if (!FuncCaractereTrilha(trilha, conteudo.at(i)))
      return QStringLiteral("\"%1\" INVÁLIDO NA POSIÇÃO %2").arg(conteudo.at(i)).arg(i + 1);
  return {};
}
