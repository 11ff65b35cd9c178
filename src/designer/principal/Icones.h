#pragma once
// The pictures of the main window's commands: the style's standard icons
// where one fits, otherwise a small drawn sign on a coloured tile.

#include <QIcon>
#include <QString>

QIcon FuncIconeAcao(const QString& nome);
