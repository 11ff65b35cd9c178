#pragma once
// The environment variables that name files for a run without a person
// (DRAVELT_PDF, DRAVELT_BRUTO, DRAVELT_MENSAGENS, DRAVELT_RESPOSTAS) are
// written relative to the folder the program is started in, as any command
// line's file names are. The program changes into a project's folder when it
// opens one, so a relative name read later would land there: the names are
// made absolute once, at start-up, before anything reads them or changes
// folder (and the programs the run starts inherit them so).

// Call first thing in main.
void ProcFixarCaminhosAmbiente();
