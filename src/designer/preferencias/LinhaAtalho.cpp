/*
 * Builds a shortcut's arguments one per line for display and joins them into the single command
 * line.
 */
#include "designer/preferencias/LinhaAtalho.h"

#include "engine/comum/Textos.h"

QStringList FuncLinhaAtalho(const QString& programa, int modo, int tarefa, const QString& projeto) {
  // Any modo other than 1 gives "/C:PRC", including the -1 of a combo without a selection.
  QStringList linhas{QStringLiteral("\"%1\"").arg(programa), modo == 1 ? QStringLiteral("/C:IE1") : QStringLiteral("/C:PRC")};
  if (tarefa >= 1 && tarefa <= 9) linhas.append(QStringLiteral("/T:%1").arg(tarefa));
  if (!FuncTextoVazio(projeto)) linhas.append(QStringLiteral("/P:\"%1\"").arg(projeto.trimmed()));
  return linhas;
}

QString FuncTextoLinhaAtalho(const QStringList& linhas) { return linhas.join(QLatin1Char(' ')).trimmed(); }
