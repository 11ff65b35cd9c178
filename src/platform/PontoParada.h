#pragma once
// A test seam for the steps of a job's end and of a file rewritten in place:
// with DRAVELT_TESTE_PARAR_EM naming a step ("pdf-gravado", "diario-anotado",
// "pdf-nomeado", "pdf-entregue", "sql-executado", "marcas-anotadas";
// "no-lugar-anotado", "no-lugar-gravado"), the program kills
// itself with SIGKILL the first time it reaches that step, as a kill from
// outside would land there. Unset (as for every user) it does nothing but
// compare a name. The tests use it to see what each step leaves on the disk.

void ProcPontoParada(const char* passo);
