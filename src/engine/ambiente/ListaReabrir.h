#pragma once
// The list of the last nine projects that the main window's File menu and
// its popup offer for reopening; the first entry is always the open project.
// Each entry is a menu caption: "&" + its number + " " + the path with its
// folder macros compressed (never the project's own) and every "&" of the
// path doubled, so the menu shows it as written. The preferences store the
// captions.

#include <QString>

#include <array>

constexpr int QtdReabrir = 9;
extern std::array<QString, QtdReabrir> MenuItemReabrirProjeto;

// The caption of entry n (1..9) for a path; "" for an empty path.
QString FuncLegendaReabrir(int n, const QString& caminho);
// The path of entry n (1..9): the caption's doubled ampersands made single
// again, then its path after the "&n " prefix, folder macros expanded.
QString FuncCaminhoReabrir(int n);
// The caption that the menus show for entry n: its real path, not the
// stored form with macros ("&n " and the path, every "&" doubled); "" for an
// empty entry.
QString FuncLegendaMenuReabrir(int n);

// Makes a project file the current one. When it differs from the current
// path (exact comparison), it becomes the current path; when it is not
// blank, its folder becomes the last project folder, the list is rebuilt
// with it first and the preferences are saved.
void ProcDefinirArquivoProjeto(const QString& arquivo);

// Rebuilds the list: entries whose file is gone or that name the current
// project are dropped, the rest move up, the current project becomes entry
// 1 and the ninth old entry falls off.
void ProcAtualizarMenuReabrir();

// Empties every entry (the preferences are saved by the caller).
void ProcLimparMenuReabrir();
