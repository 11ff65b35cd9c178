/*
 * Goes through the used variables in index order and, for those tied to the event, stores the
 * expanded initial content as current and marks it defined.
 */
#include "engine/sessao/VarPrjEventos.h"

#include <algorithm>

#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"

void ProcInicializarVarPrjEvento(int evento) {
  for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) {
    TVarPrj& v = Projeto.VarPrj[i];
    if (v.PrcsInicializacao != evento) continue;
    v.ContadorLote = 0;
    v.ContadorReutilizar = 0;
    if (evento == 0) continue;
    v.ConteudoAtual = FuncExpandirConteudo(v.ConteudoInicio);
    v.ConteudoDefinido = true;
  }
}
