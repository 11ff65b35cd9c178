#pragma once
// A test seam for the steps of a job's end and of a file rewritten in place:
// with DRAVELT_TESTE_PARAR_EM naming a step ("pdf-gravado", "diario-anotado",
// "pdf-nomeado", "pdf-entregue", "sql-executado", "marcas-anotadas";
// "no-lugar-anotado", "no-lugar-gravado"), the program kills
// itself with SIGKILL the first time it reaches that step, as a kill from
// outside would land there. With DRAVELT_TESTE_FALHAR naming system calls
// (separated by commas: "o_tmpfile", "syncfs"), those calls are answered
// as a file system that lacks them, or a failing disk, answers them (see
// where FuncFalhaTeste is asked). Unset (as for every user) they do
// nothing but compare a name. The tests use them to see what each step
// leaves on the disk.

void ProcPontoParada(const char* passo);
// True when DRAVELT_TESTE_FALHAR names that call.
bool FuncFalhaTeste(const char* chamada);
