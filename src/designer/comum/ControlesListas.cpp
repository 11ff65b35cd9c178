/*
 * Fills combos and lists with project names and keeps the selection in step with a text held by
 * the caller. Names are gathered afresh from the global Projeto, the program variables or the
 * environment each time a combo is listed, then the selection falls back by fixed rules and the
 * caller's text is rewritten to what the box shows.
 */
#include "designer/comum/ControlesListas.h"

#include <QComboBox>
#include <QListWidget>
#include <QProcessEnvironment>

#include "designer/comum/CoresControles.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/Tela.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"

namespace {

const QString Nao = QStringLiteral("<Não>");

QStringList Nomes(TipoListaCampos tipo, bool somenteSemCopia, int campoEditado) {
  QStringList nomes;
  switch (tipo) {
    case TipoListaCampos::CamposDados:
      // Fields count from 1 and CampoFinal is included; the count is capped at MaxCampos. The text
      // variables further down count from 0 instead, with the end excluded.
      for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i) {
        const TPropriedadesCampo& c = Projeto.Campos[i];
        // The default campoEditado of 0 excludes no field, because numbering starts at 1.
        if (somenteSemCopia && (!FuncTextoVazio(c.CopiarDe) || i == campoEditado)) continue;
        nomes << c.Nome;
      }
      break;
    case TipoListaCampos::VariaveisProjeto:
      for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) nomes << Projeto.VarPrj[i].Nome;
      break;
    case TipoListaCampos::VariaveisPrograma:
      nomes = FuncCodigosVarPrograma();
      break;
    case TipoListaCampos::VariaveisTexto:
      for (int i = 0; i < std::min<int>(Projeto.VarTxtQtd, MaxVarTxt); ++i)
        nomes << Projeto.VarTxtLin[i].section(QLatin1Char('='), 0, 0);
      break;
    case TipoListaCampos::VariaveisAmbiente:
      for (const QString& k : QProcessEnvironment::systemEnvironment().keys()) nomes << FuncMaiusculas(k);
      break;
    case TipoListaCampos::CamposSmartCard:
      for (int i = 1; i <= std::min<int>(Projeto.MfrCpoFim, MaxMfrCpo); ++i) nomes << Projeto.MfrCpo[i].MfrCpoNom;
      break;
  }
  return nomes;
}

}  // namespace

QString FuncItemSelecionado(const QListWidget* lista) {
  const QListWidgetItem* item = lista ? lista->currentItem() : nullptr;
  // An item can be current without being selected, so both are asked.
  return item && item->isSelected() ? item->text() : QString();
}

void ProcSelecionarCombo(QComboBox* combo, const QString& texto) {
  if (!combo) return;
  int i = combo->findText(texto);
  if (combo->isEditable()) {
    // An editable box keeps a text that is not among its items; the index moves only when the text
    // is found.
    combo->setEditText(texto);
    if (i >= 0) combo->setCurrentIndex(i);
  } else {
    if (i < 0 && FuncTextoVazio(texto)) i = combo->findText(Nao);
    if (i < 0 && combo->count() > 0) i = 0;
    combo->setCurrentIndex(i);
  }
  // A fixed list with a single item offers no choice, so it is disabled.
  combo->setEnabled(combo->isEditable() || combo->count() > 1);
}

void ProcSelecionarLista(QListWidget* lista, const QString& texto) {
  if (!lista) return;
  const QList<QListWidgetItem*> achados = lista->findItems(texto, Qt::MatchExactly);
  if (!achados.isEmpty())
    lista->setCurrentItem(achados.first());
  else if (lista->count() > 0)
    lista->setCurrentRow(0);
  lista->setEnabled(lista->count() > 0);
}

void ProcListarCamposCombo(QComboBox* combo, QString& nome, bool somenteSemCopia, bool marcado, TipoListaCampos tipo,
                           int campoEditado) {
  if (!combo) return;
  const QStringList nomes = Nomes(tipo, somenteSemCopia, campoEditado);
  combo->clear();
  combo->addItem(Nao);
  combo->addItems(nomes);
  ProcSelecionarCombo(combo, nome);
  // Both tests must be taken before nome is overwritten. In a fixed list an unknown "X" falls back
  // to "<Não>", which is listed, so testing afterwards would lose the red state.
  const bool listado = combo->findText(nome) >= 0, nenhum = FuncTextoVazio(nome);
  nome = combo->currentText();
  if (nenhum) ProcPintarControle(combo, CorEstado::Janela);
  else if (!listado) ProcPintarControle(combo, CorEstado::Vermelho);
  else ProcPintarControle(combo, marcado ? CorEstado::Amarelo : CorEstado::Janela);
}

bool FuncFocar(QWidget* janela, QWidget* controle) {
  if (!janela || !controle || !janela->isVisible() || !controle->isVisible() || !controle->isEnabled() ||
      controle->focusPolicy() == Qt::NoFocus)
    return false;
  controle->setFocus();
  return true;
}
