// The print dialog's two record lists: each shows its half of the print
// selection, its marks are the list's selected rows, and every move goes
// through the selection's own routines, then both lists and the dialog are
// shown again. The lists are filled only while the dialog is shown.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "designer/comum/CoresControles.h"
#include "designer/comum/PerguntaTexto.h"
#include "designer/impressao/FormImprimir.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "production/controle/SelecaoImpressao.h"
#include "production/impressao/SelecaoImprimir.h"

namespace {
const char* const TituloDisponiveis = "REGISTROS DISPONÍVEIS";
const char* const TituloSelecionados = "REGISTROS SELECIONADOS";

// A list of entries without marks, as the print-control selection leaves it.
void Preencher(TListaSelecao& lista, const TEntradasNavegacao& entradas) {
  lista.Limpar();
  lista.Entradas = entradas;
  lista.Marcados = QList<bool>(entradas.size(), false);
}
bool MesmasEntradas(const QListWidget* lista, const TListaSelecao& modelo) {
  if (lista->count() != modelo.Quantidade()) return false;
  for (int i = 0; i < modelo.Quantidade(); ++i)
    if (lista->item(i)->text() != modelo.Entradas[i]) return false;
  return true;
}
}  // namespace

void TFormImprimir::MostrarLista(QListWidget* lista, QLabel* label, TListaSelecao& modelo, const QString& titulo,
                                 bool conferir) {
  if (conferir) {
    ProcConferirListaSelecao(modelo);
    const QSignalBlocker quieto(lista);
    // A list widget holds an item object per entry: a dialog that is not
    // shown (a print mode without it, a run of a million records) holds
    // none, and its lists are filled when it is shown (showEvent).
    if (!isVisible()) {
      lista->clear();
    } else {
      if (!MesmasEntradas(lista, modelo)) {
        lista->clear();
        lista->addItems(modelo.Entradas.Lista());
      }
      for (int i = 0; i < modelo.Quantidade(); ++i) lista->item(i)->setSelected(modelo.Marcados[i]);
      if (modelo.Atual >= 0 && modelo.Atual < lista->count())
        lista->setCurrentRow(modelo.Atual, QItemSelectionModel::NoUpdate);
    }
  }
  bool completa = false;
  label->setText(FuncStatusListaSelecao(modelo, titulo, &completa));
  if (modelo.Quantidade() == 0) ProcPintarControle(label, CorEstado::Vermelho);
  else ProcPintarControle(label, completa ? CorEstado::Lima : CorEstado::Amarelo);
  lista->setEnabled(modelo.Quantidade() > 0);
}

void TFormImprimir::LerMarcas(QListWidget* lista, TListaSelecao& modelo) {
  if (lista->count() != modelo.Quantidade()) return;
  for (int i = 0; i < modelo.Quantidade(); ++i) modelo.Marcados[i] = lista->item(i)->isSelected();
  if (lista->currentRow() >= 0) modelo.Atual = lista->currentRow();
}

// The operator's marks go to the selection at once, so the buttons and the
// status follow them (the lists themselves stay as the operator left them).
void TFormImprimir::MarcasAlteradas() {
  LerMarcas(ListBoxDis, SelecaoImprimir.Disponiveis);
  LerMarcas(ListBoxSel, SelecaoImprimir.Selecionados);
  AtualizarListas(false);
}

void TFormImprimir::AtualizarListas(bool conferir) {
  MostrarLista(ListBoxDis, LabelDis, SelecaoImprimir.Disponiveis, QString::fromUtf8(TituloDisponiveis), conferir);
  MostrarLista(ListBoxSel, LabelSel, SelecaoImprimir.Selecionados, QString::fromUtf8(TituloSelecionados), conferir);
  // The print-only modes print what was chosen for them: nothing moves.
  const bool mover = !FuncModoImprimirIE23();
  const TSelecaoImprimir& s = SelecaoImprimir;
  ButtonMoverTodosSel->setEnabled(mover && s.Disponiveis.Quantidade() > 0);
  ButtonMoverMarcadosSel->setEnabled(mover && s.Disponiveis.QuantidadeMarcados() > 0);
  ButtonMoverTodosDis->setEnabled(mover && s.Selecionados.Quantidade() > 0);
  ButtonMoverMarcadosDis->setEnabled(mover && s.Selecionados.QuantidadeMarcados() > 0);
  ButtonCtlImpSel->setEnabled(s.Disponiveis.Quantidade() > 0);
}

void TFormImprimir::AposMover() {
  Status(QString());
  Atualizar();
}

void TFormImprimir::DefinirSelecao(const TEntradasNavegacao& disponiveis, const TEntradasNavegacao& selecionados) {
  if (disponiveis == SelecaoImprimir.Disponiveis.Entradas && selecionados == SelecaoImprimir.Selecionados.Entradas)
    return;
  Preencher(SelecaoImprimir.Disponiveis, disponiveis);
  Preencher(SelecaoImprimir.Selecionados, selecionados);
}

void TFormImprimir::MoverMarcados(bool paraSelecionados) {
  QPushButton* botao = paraSelecionados ? ButtonMoverMarcadosSel : ButtonMoverMarcadosDis;
  LerMarcas(ListBoxDis, SelecaoImprimir.Disponiveis);
  LerMarcas(ListBoxSel, SelecaoImprimir.Selecionados);
  AtualizarListas(false);
  if (!botao->isEnabled()) {
    ProcBipe();
    return;
  }
  if (paraSelecionados) ProcMoverMarcados(SelecaoImprimir.Disponiveis, SelecaoImprimir.Selecionados);
  else ProcMoverMarcados(SelecaoImprimir.Selecionados, SelecaoImprimir.Disponiveis);
  AposMover();
}

void TFormImprimir::MoverTodos(bool paraSelecionados) {
  if (paraSelecionados) ProcMoverTodos(SelecaoImprimir.Disponiveis, SelecaoImprimir.Selecionados, false);
  else ProcMoverTodos(SelecaoImprimir.Selecionados, SelecaoImprimir.Disponiveis, false);
  AposMover();
}

// "Selecionar &Não Impressos": how many of the available entries not yet
// printed go to the selected list.
void TFormImprimir::SelecionarNaoImpressos() {
  const QString legenda = ButtonCtlImpSel->text().remove(u'&');
  if (!FuncConfirmar(legenda.toUpper() + QStringLiteral(" ?"), 1)) return;
  std::optional<int> quantidade;
  while (!quantidade) {
    const std::optional<QString> resposta =
        FuncPerguntarTexto(legenda, QStringLiteral("Tecle Enter para Todos ou Informe a Quantidade"), QString());
    if (!resposta) return;
    quantidade = FuncQuantidadeNaoImpressos(*resposta);
  }
  Status(QStringLiteral("Selecionando Não Impressos ..."));
  TEntradasNavegacao disponiveis = SelecaoImprimir.Disponiveis.Entradas;
  TEntradasNavegacao selecionados = SelecaoImprimir.Selecionados.Entradas, levados;
  FuncSelecionarNaoImpressos(disponiveis, selecionados, *quantidade, &levados);
  if (levados.isEmpty()) {
    DefinirSelecao(disponiveis, selecionados);
  } else {
    // As a move of marked entries: the entries taken go in marked.
    Preencher(SelecaoImprimir.Disponiveis, disponiveis);
    ProcReceberLevados(SelecaoImprimir.Selecionados, selecionados, levados);
  }
  AposMover();
}
