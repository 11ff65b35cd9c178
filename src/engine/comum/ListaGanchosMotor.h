/*
 * Holds a constant table that pairs the registered name of each engine hook with the function that
 * sets it, its installer, its kind and a layer. It is data only: reading it installs nothing and
 * registers nothing, since a Gancho enters itself in the register when it is constructed. The two
 * sides meet through the name alone, so a row describes a hook only while its first text equals
 * the name given to that hook's object. Being inline constexpr, the table is one object shared by
 * the sources that include it, and its length follows from its rows.
 */
#pragma once
// Every hook of the engine, with who installs it. A hook of the program is
// installed by the start-up (designer/aplicacao/Inicializacao.cpp) or by the
// window named, in the editing and the print modes alike; a test of the real
// program checks that each is installed there. An occasional hook is
// installed while its window or command runs; a seam only by tests. A table
// of hooks (RotinaGancho members) is one row, under the name its members
// report.

#include "engine/comum/RegistroGanchos.h"

// Rows run in alphabetical order of the name, which makes a duplicate or a gap easy to see. The
// function and installer columns are plain text that the compiler does not check, so renaming a
// routine or moving its header means editing its row by hand. The kind repeats what the hook's own
// object was built with: "Bipe" is constructed with the default kind, Programa, and its row says
// the same. Changing the kind here does not alter what an empty hook does on a call. The layer is
// not that of the declaring header: "Bipe" is declared under engine but listed as Designer.
inline constexpr TGanchoListado ListaGanchosMotor[] = {
    {"AcaoErrosProjeto", "DefinirAcaoErrosProjeto (engine/sessao/VerificacaoProjeto.h)", "the main window",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"AtualizarAcaoSalvar", "DefinirAtualizarAcaoSalvar (engine/sessao/ProtocoloDialogo.h)",
     "ProcInstalarAtualizarJanelas", TipoGancho::Programa, CamadaGancho::Designer},
    {"AtualizarJanelas", "DefinirAtualizarJanelas (engine/sessao/ProtocoloDialogo.h)", "ProcInstalarAtualizarJanelas",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"Bipe", "DefinirBipe (engine/comum/EstadoExecucao.h)", "ProcInstalarAtualizarJanelas", TipoGancho::Programa,
     CamadaGancho::Designer},
    {"ChamadaEdicao", "DefinirChamadaEdicao (engine/linguagem/Expansao.h)", "ProcRegistrarFuncoesEdicao",
     TipoGancho::Programa, CamadaGancho::Motor},
    {"ColunasConsultaDados", "DefinirColunasConsultaDados (engine/desenho/Predicados.h)", "ProcInstalarDados",
     TipoGancho::Programa, CamadaGancho::Producao},
    {"DialogoAbrirArquivo", "DefinirDialogoAbrirArquivo (engine/ambiente/DialogoArquivo.h)",
     "ProcInstalarServicosJanela", TipoGancho::Programa, CamadaGancho::Designer},
    {"DialogoPasta", "DefinirDialogoPasta (engine/ambiente/DialogoArquivo.h)", "ProcInstalarServicosJanela",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"DialogoSalvarArquivo", "DefinirDialogoSalvarArquivo (engine/ambiente/DialogoArquivo.h)",
     "ProcInstalarServicosJanela", TipoGancho::Programa, CamadaGancho::Designer},
    {"DialogoSenha", "DefinirDialogoSenha (engine/sessao/SenhaProjeto.h)", "ProcInstalarSenhaProjeto",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"ImpressaoAbortada", "DefinirImpressaoAbortada (engine/pintura/GanchosPintura.h)", "ProcCriarJanelasImpressao",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"ItensVerificacao", "DefinirItensVerificacao (engine/sessao/VerificacaoProjeto.h)",
     "ProcInstalarVerificacaoProjeto", TipoGancho::Programa, CamadaGancho::Producao},
    {"JanelaErrosProjeto", "DefinirJanelaErrosProjeto (engine/sessao/VerificacaoProjeto.h)",
     "ProcInstalarJanelasProjeto", TipoGancho::Programa, CamadaGancho::Designer},
    {"JanelaPrincipalVisivel", "ProcDefinirJanelaPrincipalVisivel (engine/comum/Progresso.h)", "the main window",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"JanelaSalvarComoImagem", "DefinirJanelaSalvarComoImagem (engine/pintura/SalvarComoImagem.h)",
     "ProcInstalarJanelaSalvarComoImagem", TipoGancho::Programa, CamadaGancho::Designer},
    {"LimparSelecaoDesenho", "DefinirLimparSelecaoDesenho (engine/desenho/Predicados.h)",
     "ProcInstalarAtualizarJanelas", TipoGancho::Programa, CamadaGancho::Designer},
    {"MedidorBitmapTexto", "DefinirMedidorBitmapTexto (engine/desenho/ObjetosTrabalho.h)", "tests", TipoGancho::Costura,
     CamadaGancho::Motor},
    {"PintorLado", "DefinirPintorLado (engine/desenho/BitmapDesenho.h)", "InstalarPintorLado", TipoGancho::Programa,
     CamadaGancho::Motor},
    {"QtdComponentesMarcados", "DefinirQtdComponentesMarcados (engine/componentes/ArrasteComponentes.h)",
     "ProcInstalarAtualizarJanelas", TipoGancho::Programa, CamadaGancho::Designer},
    {"RelatorioCabecalhoPagina", "DefinirRelatorioCabecalhoPagina (engine/pintura/GanchosPintura.h)",
     "ProcInstalarRelatorios", TipoGancho::Programa, CamadaGancho::Producao},
    {"RelogioExpansao", "DefinirRelogioExpansao (engine/linguagem/Expansao.h)", "tests", TipoGancho::Costura,
     CamadaGancho::Motor},
    {"RotinasDados", "ProcInstalarRotinasDados (engine/projeto/RenovacaoDados.h)", "ProcInstalarDados",
     TipoGancho::Programa, CamadaGancho::Producao},
    {"SelecaoImpressora", "DefinirSelecaoImpressora (engine/arquivo/IniProjeto.h)", "InstalarSelecaoImpressora",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"SelecionarLado", "DefinirSelecionarLado (engine/sessao/ProtocoloDialogo.h)", "ProcInstalarAtualizarJanelas",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"SorteioExpansao", "DefinirSorteioExpansao (engine/linguagem/Expansao.h)", "tests", TipoGancho::Costura,
     CamadaGancho::Motor},
    {"StatusDadosIniProjeto", "DefinirStatusDadosIniProjeto (engine/arquivo/IniProjeto.h)", "the main window",
     TipoGancho::Programa, CamadaGancho::Designer},
    {"TerminoImediato", "ProcDefinirTerminoImediato (engine/comum/PedidoTermino.h)", "the start-up",
     TipoGancho::Programa, CamadaGancho::Designer},
};
