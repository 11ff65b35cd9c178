/*
 * Holds the state of the component list apart from any control: the names with their parallel
 * marks, the focus, the status text and colour, and two button flags. The list is rebuilt from the
 * current side, marks are set singly or cleared together, and these changes end by recomputing the
 * status. Components count from 1, while Itens, Marcados and Foco count from 0, hence the n - 1 in
 * the code. Selecting a component settles pending edits, makes it current, marks it and then
 * refreshes the windows.
 */
#include "designer/comum/ListaComponentes.h"

#include <algorithm>

#include "engine/comum/Gancho.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SituacaoProjeto.h"

TListaComponentes ListaComponentes;

int TListaComponentes::QtdMarcados() const { return int(std::count(Marcados.cbegin(), Marcados.cend(), true)); }

bool FuncComponenteMarcado(int n) {
  return n >= 1 && n <= ListaComponentes.Itens.size() && ListaComponentes.Marcados[n - 1];
}

QString FuncTextoStatusLista(const QString& texto, int qtdItens, int marcados, int posicao) {
  // The text grows from the inside out: "X" with 5 items, 2 marked and position 3 gives "3 de 5 -
  // X - 2 Marcados".
  QString s = QStringLiteral("%1 - %2").arg(qtdItens).arg(texto);
  if (posicao > 0) s = QStringLiteral("%1 de %2").arg(posicao).arg(s);
  if (marcados > 0) s = QStringLiteral("%1 - %2 Marcados").arg(s).arg(marcados);
  return s;
}

CorEstado FuncCorStatusLista(int qtdItens, int minimo, bool foco, bool multipla, int marcados) {
  // Too few items wins over everything else, then lack of focus. With multiple selection, one mark
  // gives Lima, none Cinza and several Amarelo.
  if (qtdItens < minimo) return CorEstado::Vermelho;
  if (!foco) return CorEstado::Cinza;
  if (!multipla || marcados == 1) return CorEstado::Lima;
  return marcados == 0 ? CorEstado::Cinza : CorEstado::Amarelo;
}

void ProcStatusListaComponentes() {
  TListaComponentes& l = ListaComponentes;
  const int marcados = l.QtdMarcados();
  l.Status = FuncTextoStatusLista(QStringLiteral("Componentes %1").arg(FuncNomeLado(FuncLadoAtual())),
                                  int(l.Itens.size()), marcados, l.Foco + 1);
  l.Cor = FuncCorStatusLista(int(l.Itens.size()), 2, l.Foco >= 0, l.MultiplaSelecao, marcados);
}

// "Agrupar" joins marked components that are not already one run of
// neighbours in the list.
static bool MarcadosContiguos(const QVector<bool>& m) {
  // fim is where the first run of marks ends; a mark found after it means a gap. Marks on 1 and 2
  // are one run, marks on 1 and 3 are not.
  const auto primeiro = std::find(m.cbegin(), m.cend(), true);
  const auto fim = std::find(primeiro, m.cend(), false);
  return std::find(fim, m.cend(), true) == m.cend();
}

void ProcMarcarComponenteLista(int n, bool marcado) {
  TListaComponentes& l = ListaComponentes;
  // A number out of range changes no mark, but the button flags and the status are still
  // recomputed.
  if (n >= 1 && n <= l.Itens.size() && l.Marcados[n - 1] != marcado) l.Marcados[n - 1] = marcado;
  const TLado& lado = Projeto.Lados[FuncLadoAtual()];
  const int atual = FuncComponenteAtual();
  l.BotaoMarcarHabilitado = false;
  for (int i = 1; atual > 0 && i <= l.Itens.size() && i <= lado.ComponenteFinal; ++i)
    if (!l.Marcados[i - 1] && lado.Componentes[i].Tipo == lado.Componentes[atual].Tipo) l.BotaoMarcarHabilitado = true;
  l.BotaoAgruparHabilitado = l.QtdMarcados() >= 2 && !MarcadosContiguos(l.Marcados);
  ProcStatusListaComponentes();
}

void ProcAtualizarListaComponentes() {
  TListaComponentes& l = ListaComponentes;
  // Marks are carried over by name, since numbers may shift. A renamed component loses its mark,
  // and a name that occurs twice is marked in both places.
  QStringList marcados;
  for (int i = 0; i < l.Itens.size(); ++i)
    if (l.Marcados[i]) marcados.append(l.Itens[i]);
  const TLado& lado = Projeto.Lados[FuncLadoAtual()];
  l.Itens.clear();
  for (int n = 1; n <= lado.ComponenteFinal; ++n) l.Itens.append(lado.Componentes[n].Nome);
  l.Marcados = QVector<bool>(l.Itens.size(), false);
  for (int i = 0; i < l.Itens.size(); ++i) l.Marcados[i] = marcados.contains(l.Itens[i]);
  l.Foco = FuncComponenteAtual() - 1;
  ProcStatusListaComponentes();
}

void ProcDesmarcarTodosComponentes() {
  std::fill(ListaComponentes.Marcados.begin(), ListaComponentes.Marcados.end(), false);
  ProcStatusListaComponentes();
}

// Installed by the component window while it exists.
static Gancho<void()> AntesMudarComponente{"AntesMudarComponente", TipoGancho::Ocasiao};

void DefinirAntesMudarComponente(std::function<void()> gancho) { AntesMudarComponente.Definir(std::move(gancho)); }

void ProcAntesMudarComponente() { AntesMudarComponente(); }

void ProcSelecionarComponente(int n, bool desmarcarOutros) {
  if (n != FuncComponenteAtual()) ProcAntesMudarComponente();
  if (desmarcarOutros) std::fill(ListaComponentes.Marcados.begin(), ListaComponentes.Marcados.end(), false);
  ProcDefinirComponenteAtual(FuncLadoAtual(), n);
  ListaComponentes.Foco = FuncComponenteAtual() - 1;
  // This comes after the component is made current, because the flag for the mark button compares
  // types with the current component.
  ProcMarcarComponenteLista(FuncComponenteAtual(), true);
  ProcAtualizarJanelas(true);
}
