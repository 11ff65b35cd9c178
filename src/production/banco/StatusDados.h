#pragma once
// The state word of the data source that the main window's navigation
// panels show while a source is worked on ("Configurando", "Conectando",
// "Importando", "Comando", "Reindexando", "Renovando", "Navegando",
// "Fechando", "Fechado", "Capturando" ...). The main window installs how it
// is shown, for its whole life.

#include <QString>

#include <functional>

void ProcStatusDados(const QString& palavra);
// Installs the display and gives back the one it replaced.
std::function<void(const QString&)> DefinirStatusDados(std::function<void(const QString&)> exibir);
