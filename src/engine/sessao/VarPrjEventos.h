#pragma once
// Project variables set by an event: every variable whose initialisation
// event is the given one restarts its batch and reuse counters and, unless
// the event is 0, takes its initial content expanded for the current record.
// The events are the items of the variables dialog's "Executar
// Inicialização" list, by number.

void ProcInicializarVarPrjEvento(int evento);

constexpr int EventoAntesDigitarTela = 1;      // "ANTES DE DIGITAR TELA DE IMPRESSÃO"
constexpr int EventoAntesIniciarPagina = 2;    // "ANTES DE INICIAR PÁGINA"
constexpr int EventoDepoisAbrirProjeto = 3;    // "DEPOIS DE ABRIR PROJETO"
constexpr int EventoRegistroCarregado = 4;     // "ANTES DE INICIAR REGISTRO": a record was read and mapped
constexpr int EventoDepoisQuebrarDocumento = 5;  // "DEPOIS DE QUEBRAR ETIQUETA-CARTÃO-DOCUMENTO"
constexpr int EventoDepoisQuebrarPagina = 6;   // "DEPOIS DE QUEBRAR PÁGINA"
constexpr int EventoDepoisDigitarTela = 7;     // "DEPOIS DE DIGITAR TELA DE IMPRESSÃO"
constexpr int EventoDepoisImprimirFrente = 8;  // "DEPOIS DE IMPRIMIR FRENTE"
