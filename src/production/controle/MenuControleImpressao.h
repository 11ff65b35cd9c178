#pragma once
// The operations of the main window's menu "&Controle de Impressão". The
// menu asks its confirmation first ("%S -> %S ?"); each operation then does
// its work, saves the list and resets the data state with a full refresh, so
// the source is read again (and a deleted file is created again, empty).

void ProcAbrirArquivoControleImpressao();    // "A&brir Arquivo ...": with the desktop's program, no question
void ProcExcluirArquivoControleImpressao();  // "E&xcluir Arquivo ..."
void ProcMarcarAtualControleImpressao();     // "Marcar &Atual ..."
void ProcMarcarTodosControleImpressao();     // "Marcar &Todos ...": every entry of the record list
void ProcDesmarcarAtualControleImpressao();  // "&Desmarcar Atual ..."
void ProcDesmarcarTodosControleImpressao();  // "D&esmarcar Todos ..."
