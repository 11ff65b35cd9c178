#pragma once
// Puts the page-header report behind the side painter's hook: every header
// drawn on a printer page reaches it. The program calls it once at
// start-up.
void ProcInstalarRelatorios();
