#pragma once
// "&Digitar Variáveis do Projeto ...": the variables with a typing order,
// asked one by one in that order (1..10) in the typed-variables prompt;
// a value the length rules refuse is asked again. False when cancelled.
// When a value changed the data are read again and every window refreshed.
bool ProcDigitarVariaveisProjeto();
