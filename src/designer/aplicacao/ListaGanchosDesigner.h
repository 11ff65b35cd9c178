/*
 * Constant table describing the designer's hooks: each row gives the hook's name, the function
 * that installs it with its header, the usual installer, and its kind and layer.
 */
#pragma once
// Every hook of the designer, with who installs it (the rules of
// engine/comum/ListaGanchosMotor.h).

#include "engine/comum/RegistroGanchos.h"

// The Costura rows are replaced by tests and otherwise have a default; being inline, the table is
// one object however many sources include it.
inline constexpr TGanchoListado ListaGanchosDesigner[] = {
    {"AntesMudarComponente", "DefinirAntesMudarComponente (designer/comum/ListaComponentes.h)",
     "the component properties window while it exists", TipoGancho::Ocasiao, CamadaGancho::Designer},
    {"CriacaoJanelasLongas", "DefinirCriacaoJanelasLongas (designer/janelas/JanelasLongas.h)",
     "ProcCriarJanelasLongas, in the print modes", TipoGancho::Ocasiao, CamadaGancho::Designer},
    {"JanelasComandos", "DefinirJanelasComandos (designer/comandos/JanelasComandos.h)",
     "tests (the program's windows otherwise)", TipoGancho::Costura, CamadaGancho::Designer},
    {"PerguntarTexto", "DefinirPerguntarTexto (designer/comum/PerguntaTexto.h)", "tests (the input box otherwise)",
     TipoGancho::Costura, CamadaGancho::Designer},
};
