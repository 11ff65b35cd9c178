#pragma once
// Installs the windows that the engine asks for through its hooks: the open
// dialog, the folder prompt, the project-password prompt and the project's
// error list. In an unattended run (DRAVELT_MENSAGENS) the open dialog and
// the folder prompt are cancelled instead of waiting for a person, the
// password prompt answers from the script, and each is written to the
// message log.

void ProcInstalarServicosJanela();
