#include "designer/provisorias/Comandos.h"

#include "engine/projeto/Projeto.h"
#include "engine/sessao/SituacaoProjeto.h"

void ActionAbrirImagemComponenteExecute() {}
void ActionSelecionarBancoDadosExecute() {}
void ButtonReprocessarClick() {}
