#include "designer/provisorias/Dados.h"

#include <algorithm>

#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

void ProcNavegarDados() {
  if (FuncAplicarNao(false)) return;
  const int i = ListaNavegacao.Selecionada;
  if (i < 0 || i >= ListaNavegacao.Entradas.size()) return;
  Projeto.Conexao.NavegaDados = ListaNavegacao.Entradas[i];
  ProcAtualizarJanelas(false);
}

void ProcPosicionarNavegacao(int n) {
  if (ListaNavegacao.Entradas.isEmpty()) return;
  ListaNavegacao.Selecionada = std::clamp(n, 0, int(ListaNavegacao.Entradas.size()) - 1);
}

void ProcNavegarRegistro(int n) {
  if (ListaNavegacao.Entradas.isEmpty()) return;
  ProcPosicionarNavegacao(n);
  EstadoDados.PalavraEstado = QStringLiteral("Navegando");
  ProcNavegarDados();
}

bool FuncBaseDadosConectada() { return false; }
