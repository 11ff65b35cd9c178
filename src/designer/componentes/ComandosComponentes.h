#pragma once
// The main window's commands that bring components in and take them out:
// "Incluir Componente", "Excluir Componente", "Incluir Região de Texto",
// "Incluir Desenho de Corte" and the component wizard. The work on the
// project record is the engine's (engine/componentes/CriacaoComponentes.h); these
// ask, show the dialogs and refresh the windows.

#include <QString>

#include "designer/comum/AuxiliaresComandos.h"

void ActionIncluirComponenteExecute();
void ActionExcluirComponenteExecute();
void ActionIncluirRegiaoTextoExecute();
void ActionIncluirDesenhoCorteExecute();
void ActionAssistenteComponentesExecute();

// Creates a component of a kind at the end of a side, on the side's base
// component, and refreshes the side lists.
void ProcCriarComponente(int lado, quint8 tipo);
// Makes origem current, creates one component of the kind on it and makes
// the new one current, the others unmarked; its number, 0 when refused.
int ProcIncluirComponenteRapido(int origem, quint8 tipo);
