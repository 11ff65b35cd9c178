#pragma once
// The fonts installed on the machine, as fontconfig knows them (the list
// "fc-list : family" prints): each font's first family name, once.

#include <QStringList>

QStringList FuncFamiliasFontesSistema();
