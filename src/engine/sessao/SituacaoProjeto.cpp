/*
 * Derives its answers from the project record without changing it, replacing an invalid side by 1
 * and an out-of-range component by 0, which callers can test as "none".
 */
#include "engine/sessao/SituacaoProjeto.h"

#include <QFileInfo>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/projeto/Projeto.h"

int FuncLadoAtual() { return Projeto.LadoAtual == 2 ? 2 : 1; }

int FuncComponenteAtual() {
  const TLado& lado = Projeto.Lados[FuncLadoAtual()];
  return lado.ComponenteAtual >= 1 && lado.ComponenteAtual <= lado.ComponenteFinal ? lado.ComponenteAtual : 0;
}

bool FuncLadoTemAjusteImagem(const TProjeto& p) {
  const TLado& lado = p.Lados[p.LadoAtual == 2 ? 2 : 1];
  for (int n = 1; n <= lado.ComponenteFinal; ++n)
    if (lado.Componentes[n].Imagem.Ajustar) return true;
  return false;
}

bool FuncTransformarImagemFundo() {
  const int n = FuncComponenteAtual();
  if (n == 0) return false;
  const TPropriedadesComponente& c = Projeto.Lados[FuncLadoAtual()].Componentes[n];
  if (c.Tipo != TipoComponenteImagem) return false;
  // The position counts too: the same centred and stretched picture in third place is not taken as
  // the background.
  const bool fundo = n <= 2 && c.AlinhamentoX.Estilo == 1 && c.AlinhamentoY.Estilo == 1 && c.Largura.Estilo == 2 &&
                     c.Altura.Estilo == 2;
  return !fundo;
}

QString FuncNomeProjetoLado(int lado) {
  QString nome = QFileInfo(InformacoesSistema.EditArqProjeto.trimmed()).completeBaseName();
  // The last extension is already gone here: "a.b.xyz" gives "a.b", which becomes "a_b".
  nome = nome.replace(QLatin1Char('.'), QLatin1Char('_')).trimmed();
  if (FuncVersoTemComponentes() && Projeto.Imprimir.ImprimirMetodo == 0)
    nome = QStringLiteral("%1 (%2)").arg(nome, FuncNomeLado(lado));
  return nome;
}
