#pragma once
// Puts the checks of the project check behind the engine's frame
// (engine/sessao/VerificacaoProjeto.h). The program calls it once at
// start-up; test suites call it before they check projects.
void ProcInstalarVerificacaoProjeto();
