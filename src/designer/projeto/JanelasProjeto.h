#pragma once
// The project's own windows behind the engine's hooks: the password prompt
// "Senha do Projeto" and the error list "Erros do Projeto".
void ProcInstalarJanelasProjeto();
