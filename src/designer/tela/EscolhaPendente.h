#pragma once
// The second click of "Vincular X/Y Outro Componente" and "Mover Sobre
// Outro Componente": after a release on the design view in edit mode, the
// component that waits is linked to, or moved over, the one just clicked.
// The wait ends with every such click.

void ProcConcluirEscolhaPendente();
