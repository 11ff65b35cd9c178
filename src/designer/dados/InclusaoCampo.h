#pragma once
// Adding a data field to the project, as the data fields dialog, the field
// wizard, the field import and the main window do.

#include <QString>

// True when a data field has that name (trimmed, case ignored); with avisar
// the warning "CAMPO DE DADOS JÁ EXISTE ! (%S)" is shown then.
bool FuncCampoDadosExiste(const QString& nome, bool avisar);

// Adds a data field. With 200 fields the warning "MÁXIMO INCLUÍDO ! (200)"
// and false. An empty name is asked ("Incluir Campo de Dados" / "Nome do
// Campo de Dados"), again while blank or in use; Cancel gives false. A name
// given is taken as it is. The new field takes the column after the highest
// one of the fields that copy no other, the position after their last
// character, size 1. The data fields window is refilled for it and, with
// aplicar, applies.
bool FuncIncluirCampo(const QString& nome, bool aplicar);
