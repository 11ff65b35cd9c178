#pragma once
// Installs the windows that the engine asks for through its hooks: the open
// dialog, the folder prompt and the project-password prompt. In an
// unattended run (DRAVELT_MENSAGENS) every such request is cancelled instead
// of waiting for a person, and written to the message log.

void ProcInstalarServicosJanela();
