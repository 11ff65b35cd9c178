#include "designer/projeto/DigitarVariaveis.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "designer/comum/DialogoModal.h"
#include "designer/impressao/FormImprimir.h"
#include "designer/projeto/FormDigitarVariaveis.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/ConteudoVarPrj.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/Mensagens.h"

namespace {

constexpr int MaxOrdemDigitacao = 10;
constexpr int EstiloSelecao = 1;  // picked from the list, no typing

int QtdVarPrj() { return std::clamp<int>(Projeto.VarPrjFinal, 0, MaxVarPrj); }

// Every variable's value joined, an empty one as "?": tells whether typing
// changed anything.
QString Valores() {
  QStringList l;
  for (int i = 1; i <= QtdVarPrj(); ++i)
    l << (Projeto.VarPrj[i].ConteudoAtual.isEmpty() ? QStringLiteral("?") : Projeto.VarPrj[i].ConteudoAtual);
  return l.join(u'|');
}

// The prompt as a print-dialog box of the variable: its name, its style,
// its expanded items, its maximum length and its current value.
void Preparar(TFormDigitarVariaveis& prompt, int indice) {
  const TVarPrj& v = Projeto.VarPrj[indice];
  prompt.LabelInfVarPrj->setText(v.Nome);
  QComboBox* combo = prompt.ComboBoxInfVarPrj;
  combo->clear();
  combo->setEditable(v.ConteudoEstilo != EstiloSelecao);
  if (v.ConteudoEstilo != 0)
    for (const QString& item : v.TabelaItens.split(u'^', Qt::SkipEmptyParts)) combo->addItem(FuncExpandirConteudo(item));
  bool ok = false;
  QString valor;
  ProcNormalizarConteudoVarPrj(indice, v.ConteudoAtual, ok, valor, false, false);
  const int achado = combo->findText(valor);
  if (achado >= 0) combo->setCurrentIndex(achado);
  if (combo->isEditable()) {
    combo->lineEdit()->setMaxLength(v.TamMax > 0 ? v.TamMax : 32767);
    combo->setEditText(valor);
  }
}

}  // namespace

bool ProcDigitarVariaveisProjeto() {
  const QString antes = Valores();
  bool digitou = false;
  TFormDigitarVariaveis prompt;
  for (int ordem = 1; ordem <= MaxOrdemDigitacao; ++ordem) {
    for (int i = 1; i <= QtdVarPrj(); ++i) {
      if (Projeto.VarPrj[i].DigitarIndividual != ordem) continue;
      Preparar(prompt, i);
      prompt.setWindowTitle(QStringLiteral("Digitar Variáveis do Projeto (%1)").arg(ordem, 2, 10, QLatin1Char('0')));
      for (;;) {
        // Unattended, the prompt keeps the values it shows (or the script
        // cancels it).
        const bool semPessoa = ModoMensagensAutomatico();
        if ((semPessoa ? FuncExecutarDialogo(prompt, true) : prompt.exec()) != QDialog::Accepted) return false;
        bool ok = true;
        QString valor;
        ProcNormalizarConteudoVarPrj(i, prompt.ComboBoxInfVarPrj->currentText(), ok, valor, false, true);
        ProcDefinirConteudoVarPrj(Projeto.VarPrj[i], valor);
        digitou = true;
        if (ok) break;
        // A value that no one can type again ends the typing as cancelled.
        if (semPessoa) return false;
      }
    }
  }
  if (digitou && Valores() != antes) {
    ProcReiniciarDadosAtualizar();
    ProcAtualizarJanelasImprimir();
  }
  return true;
}
