/*
 * Describes the hooks as plain constant data; nothing is installed or called from here. A row
 * gives the hook's name, its setter with the header that declares it, who installs it, its kind
 * and its layer. The setters and installers are only texts, so the compiler does not notice when
 * one of them is renamed or moved: the row has to be changed by hand along with the code. The name
 * is the same text that the Gancho object is built with, as "CargaControleImpressao" is in
 * ListasRegistros.cpp.
 */
#pragma once
// Every hook of production, with who installs it (the rules of
// engine/comum/ListaGanchosMotor.h).

#include "engine/comum/RegistroGanchos.h"

// The rows stand in byte order of their names, capitals before small letters, so "JanelaSmartCard"
// comes before "JanelasCaptura"; a new row goes in its sorted place. Costura marks the hooks that
// tests install, Ocasiao the one that is set only while the data viewer is open, and Programa the
// others. The layer is that of the installer and not of the header: StatusDados is declared in
// production but belongs to Designer, because the main window installs it.
inline constexpr TGanchoListado ListaGanchosProducao[] = {
    {"AbrirRelatorio", "DefinirAbrirRelatorio (production/relatorios/GanchosRelatorio.h)",
     "tests (the desktop's handler otherwise)", TipoGancho::Costura, CamadaGancho::Producao},
    {"AmbienteMacro", "DefinirAmbienteMacro (production/macros/AmbienteMacro.h)",
     "ProcInstalarAmbienteMacro, at start-up and before each macro", TipoGancho::Programa, CamadaGancho::Designer},
    {"AposAbrirProjeto", "DefinirAposAbrirProjeto (production/impressao/JanelasImpressao.h)",
     "ProcCriarJanelasImpressao", TipoGancho::Programa, CamadaGancho::Designer},
    {"CargaControleImpressao", "DefinirCargaControleImpressao (production/dados/ListasRegistros.h)",
     "ProcInstalarControleImpressao", TipoGancho::Programa, CamadaGancho::Producao},
    {"DesenhoDocumentoImpressao", "DefinirDesenhoDocumentoImpressao (production/impressao/ExecucaoImpressao.h)",
     "tests (the side painter otherwise)", TipoGancho::Costura, CamadaGancho::Producao},
    {"DialogoDadosVisivel", "DefinirDialogoDadosVisivel (production/controle/ArquivoControleImpressao.h)",
     "ProcCriarJanelasLongas", TipoGancho::Programa, CamadaGancho::Designer},
    {"DialogosImpressora", "DefinirDialogosImpressora (production/impressao/JanelasImpressao.h)",
     "ProcInstalarDialogosImpressora", TipoGancho::Programa, CamadaGancho::Designer},
    {"FontesFiltros", "ProcDefinirFontesFiltros (production/dados/FiltrosRegistro.h)", "ProcInstalarFontesFiltros",
     TipoGancho::Programa, CamadaGancho::Producao},
    {"JanelaImprimindo", "DefinirJanelaImprimindo (production/impressao/JanelasImpressao.h)",
     "ProcCriarJanelasImpressao", TipoGancho::Programa, CamadaGancho::Designer},
    {"JanelaImprimir", "DefinirJanelaImprimir (production/impressao/JanelasImpressao.h)", "ProcCriarJanelasImpressao",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"JanelaSmartCard", "DefinirJanelaSmartCard (production/smartcard/JanelaSmartCard.h)",
     "the smart-card control window", TipoGancho::Programa, CamadaGancho::Designer},
    {"JanelasCaptura", "DefinirJanelasCaptura (production/captura/JanelasCaptura.h)", "ProcCriarJanelasCaptura",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"PaginasVisualizarDados", "DefinirPaginasVisualizarDados (production/smartcard/PosicionarSmartCard.h)",
     "the data viewer while it is open", TipoGancho::Ocasiao, CamadaGancho::Designer},
    {"PedidoLoginBanco", "DefinirPedidoLoginBanco (production/banco/ConexoesDados.h)", "ProcInstalarLoginBanco",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"RegistroImpressoRelatorio", "DefinirRegistroImpressoRelatorio (production/relatorios/GanchosRelatorio.h)",
     "ProcInstalarControleImpressao", TipoGancho::Programa, CamadaGancho::Producao},
    {"StatusDados", "DefinirStatusDados (production/banco/StatusDados.h)", "the main window", TipoGancho::Programa,
     CamadaGancho::Designer},
    {"StatusImprimir", "DefinirStatusImprimir (production/impressao/JanelasImpressao.h)", "ProcCriarJanelasImpressao",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"TempoSmartCard", "DefinirTempoSmartCard (production/smartcard/TempoSmartCard.h)", "tests", TipoGancho::Costura,
     CamadaGancho::Producao},
};
