/*
 * Keeps the reopen list as numbered menu captions in one shared array and turns a caption back
 * into a path to test or show it. Switching projects records the new path, rebuilds the array from
 * its old captions and saves the preferences.
 */
#include "engine/ambiente/ListaReabrir.h"

#include <QFileInfo>
#include <QStringList>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/Textos.h"

std::array<QString, QtdReabrir> MenuItemReabrirProjeto;

QString FuncLegendaReabrir(int n, const QString& caminho) {
  if (caminho.trimmed().isEmpty()) return {};
  QString texto = FuncComprimirMacrosPasta(caminho, false);
  // Doubled only after compression, which must match folders against the path's real text; "A&B"
  // ends up as "A&&B".
  texto.replace(QLatin1Char('&'), QLatin1String("&&"));
  return QStringLiteral("&%1 %2").arg(n).arg(texto);
}

QString FuncCaminhoReabrir(int n) {
  QString legenda = MenuItemReabrirProjeto[std::size_t(n - 1)];
  legenda.replace(QLatin1String("&&"), QLatin1String("&"));
  return FuncCaminhoMenuReabrir(legenda, false);
}

QString FuncLegendaMenuReabrir(int n) {
  if (FuncTextoVazio(MenuItemReabrirProjeto[std::size_t(n - 1)])) return {};
  const QString caminho = FuncCaminhoReabrir(n);
  if (caminho.trimmed().isEmpty()) return {};
  return QStringLiteral("&%1 %2").arg(n).arg(QString(caminho).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void ProcAtualizarMenuReabrir() {
  const QString atual = InformacoesSistema.EditArqProjeto.trimmed();
  // Surviving paths are collected before any caption is overwritten, as both use the same array.
  QStringList anteriores;
  for (int n = 1; n <= QtdReabrir; ++n) {
    const QString caminho = FuncCaminhoReabrir(n);
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile() || FuncTextosIguais(caminho, atual)) continue;
    anteriores.append(caminho);
  }
  MenuItemReabrirProjeto[0] = FuncLegendaReabrir(1, atual);
  // Entry 2 takes anteriores[0]; with nine survivors, anteriores[8] is dropped.
  for (int n = 2; n <= QtdReabrir; ++n)
    MenuItemReabrirProjeto[std::size_t(n - 1)] = n - 2 < anteriores.size() ? FuncLegendaReabrir(n, anteriores[n - 2]) : QString();
}

void ProcDefinirArquivoProjeto(const QString& arquivo) {
  if (arquivo == InformacoesSistema.EditArqProjeto) return;
  // Must precede the rebuild, which reads the current path from here; a blank path leaves folder,
  // list and preferences unchanged.
  InformacoesSistema.EditArqProjeto = arquivo;
  if (arquivo.trimmed().isEmpty()) return;
  InformacoesSistema.EditDirProjeto = QFileInfo(arquivo.trimmed()).absolutePath();
  ProcAtualizarMenuReabrir();
  ProcGravarPreferencias();
}

void ProcLimparMenuReabrir() {
  for (QString& legenda : MenuItemReabrirProjeto) legenda.clear();
}
