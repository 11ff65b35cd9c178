#pragma once
// Texts that point the user to the menu where a missing data setting is
// made, built from the captions of the menus and pages involved.

#include <QString>

// "CONFIGURE MENU -> CAMPOS / PROPRIEDADES DOS CAMPOS DE DADOS": the project
// has no data fields (also the database import's line for a row without
// any matching column).
QString FuncDicaMenuCampos();
// "CONFIGURE MENU -> DADOS / PROPRIEDADES DOS DADOS / BARRA DE NAVEGAÇÃO /
// CAMPOS DE NAVEGAÇÃO": no navigation field is chosen.
QString FuncDicaMenuNavegacao();
// "Dados / Propriedades dos Dados / Barra de Navegação / Campos de
// Navegação": where the navigation field is chosen, in the menus' own words.
QString FuncCaminhoMenuNavegacao();
