// Applying "Propriedades dos Campos de Dados", and its field and function
// commands.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>

#include "designer/comum/PerguntaTexto.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/dados/FormIncluirFuncao.h"
#include "designer/dados/FormPropriedadesCampos.h"
#include "designer/dados/InclusaoCampo.h"
#include "engine/comum/Dialogos.h"
#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/RenomearReferencia.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "platform/IniFile.h"
#include "production/dados/EdicaoCampo.h"

// Switching the edit functions on for a field without any opens the picker
// at once.
void TFormPropriedadesCampos::AplicarSeLivre() {
  if (FlagAplicarNao > 0) return;
  const int k = Campo();
  // Read before the apply, which overwrites ExeFunEdc from the check box; afterwards the switch
  // from off to on could no longer be seen.
  const bool editava = k > 0 && Projeto.Campos[k].ExeFunEdc;
  if (!FuncAplicarPropriedadesCampos()) return;
  ProcProjetoAlterado(true);
  // Looked up again because the apply has refreshed the dialog in between.
  const int agora = Campo();
  if (!editava && agora > 0 && Projeto.Campos[agora].ExeFunEdc && Projeto.Campos[agora].Edicao.FuncaoFinal == 0)
    ButtonEdicaoIncluirClick();
}

bool TFormPropriedadesCampos::FuncAplicarPropriedadesCampos() {
  // Cleared on every way out, so only this apply's refill reports.
  flagErroParametro_ = true;
  const auto limpar = qScopeGuard([this] { flagErroParametro_ = false; });
  if (FuncAplicarNao(true)) return false;
  const int k = Campo();
  if (k == 0) return false;
  {
    // The lock lives to the closing brace: it covers the writing of the field, while the renewal
    // of the data and the refill below run without it.
    const TravaAplicar trava;
    TPropriedadesCampo& c = Projeto.Campos[k];
    c.CopiarDe = ComboBoxCamposColarCampo->currentText().trimmed();
    // A combo without a selection gives -1, stored as 0.
    c.Ordem = std::max(0, ComboBoxCamposOrdem->currentIndex());
    c.Posicao = FuncNumeroEdit(EditCamposPosicao);
    c.Tamanho = FuncNumeroEdit(EditCamposTamanho);
    c.ExeFunEdc = CheckBoxExeFunEdc->isChecked();
    c.Imagem.Captura = CheckBoxCaptura->isChecked();
    c.DigGrvExe = CheckBoxDigGrvExe->isChecked();
    c.NaoVldTab = CheckBoxNaoVldTab->isChecked();
    AplicarPaginas(c);
    // The copy is what ProcGravarPropriedadesDados puts back into Ordem when the text style
    // returns to 0 and no field has an order left.
    if (FuncDadosTextoOrdemManual()) c.OrdemBak = c.Ordem;
    c.Edicao.ConteudoInicial = EditSimulaConteudoIni->text();
    c.Edicao.NaoEdtVaz = CheckBoxNaoEdtVaz->isChecked();
    c.Edicao.NaoEdtZer = CheckBoxNaoEdtZer->isChecked();
    // Parameters keep their blanks: stored in braces when they have them.
    if (funcao_ >= 1 && funcao_ <= c.Edicao.FuncaoFinal) {
      // Functions are numbered from 1; a funcao_ of 0 or past FuncaoFinal skips the parameters.
      const int tipo = c.Edicao.Funcoes[funcao_].TipoFuncao;
      IniFile ini;
      ini.Load(FuncArquivoIniFuncao(FuncNomeFuncaoEdicao(tipo)));
      // Writes at most six parameters: a function with two stores 1 and 2, one with eight would
      // stop at 6.
      for (int n = 1; n <= FuncParametroFinal(tipo) && n <= 6; ++n) ProcGravarParametroFuncao(n, ini);
    }
  }
  ProcReiniciarDadosAtualizar();
  ProcAtualizarPropriedadesCampos(campo_);
  return true;
}

void TFormPropriedadesCampos::ButtonOkClick() {
  if (FuncAplicarPropriedadesCampos()) {
    ProcProjetoAlterado(true);
    // Checks the project after the apply, so the errors reported concern the values just written.
    FuncVerificarErrosProjeto(false, false);
  }
  accept();
}

void TFormPropriedadesCampos::ButtonIncluirClick() {
  if (FuncAplicarNao(true)) return;
  const int antes = Projeto.CampoFinal;
  // The count is compared as well as the result, because the next line takes the new field to be
  // the one at CampoFinal; with no growth that would be an old field.
  if (!FuncIncluirCampo(QString(), true) || Projeto.CampoFinal == antes) return;
  ProcAtualizarPropriedadesCampos(Projeto.Campos[Projeto.CampoFinal].Nome);
  ProcProjetoAlterado(true);
  ProcReiniciarDadosAtualizar();
}

void TFormPropriedadesCampos::ButtonExcluirClick() {
  if (FuncAplicarNao(true) || Campo() == 0) return;
  if (!FuncConfirmarExclusao(campo_)) return;
  // Taken before the removal, as the row is the only trace of where the field stood in the list.
  const int linha = ListBoxCamposCampo->currentRow();
  // Removes each field of that name, ignoring case and outer blanks. Going down from the end
  // matters: closing a gap moves only fields already examined. With A, B, a and the name "a",
  // index 3 goes first, then 1, and B ends at 1.
  for (int i = Projeto.CampoFinal; i >= 1; --i) {
    if (Projeto.Campos[i].Nome.trimmed().compare(campo_.trimmed(), Qt::CaseInsensitive) != 0) continue;
    for (int j = i; j < Projeto.CampoFinal; ++j) Projeto.Campos[j] = Projeto.Campos[j + 1];
    Projeto.Campos[Projeto.CampoFinal--] = TPropriedadesCampo{};
  }
  // The field that followed, or the one before when it was the last.
  QStringList nomes;
  for (int i = 1; i <= Projeto.CampoFinal; ++i) nomes << Projeto.Campos[i].Nome;
  nomes.sort(Qt::CaseInsensitive);
  // Counts on the list box showing the names in this same order. Removing row 1 of 4 selects the
  // name now at 1; removing row 3, the last, gives min(3, 2) = 2, the new last. With no field left
  // the index is -1 and value() returns an empty name.
  ProcAtualizarPropriedadesCampos(nomes.value(std::min<int>(linha, int(nomes.size()) - 1)));
  ProcProjetoAlterado(true);
  ProcReiniciarDadosAtualizar();
}

void TFormPropriedadesCampos::ButtonRenomearClick() {
  if (FuncAplicarNao(true) || Campo() == 0) return;
  const QString antigo = campo_;
  // Asks again after an empty or taken name; Cancel or the unchanged name leaves without touching
  // anything.
  for (;;) {
    const auto r = FuncPerguntarTexto(QStringLiteral("Renomear Campo de Dados"), QStringLiteral("Nome do Campo de Dados"), antigo);
    if (!r) return;
    const QString novo = r->simplified();
    if (novo.isEmpty()) continue;
    if (novo == antigo) return;
    // A change of case alone skips the existence test, since "foto" to "Foto" would find the field
    // itself and be refused.
    if (novo.compare(antigo, Qt::CaseInsensitive) != 0 && FuncCampoDadosExiste(novo, true)) continue;
    // Passes the name both bare and in angle brackets, as texts refer to a field by the bracketed
    // form: Foto to Imagem also turns "<Foto>" into "<Imagem>".
    ProcRenomearReferencia(ReferenciaCampoDados, antigo, novo, u'<' + antigo + u'>', u'<' + novo + u'>');
    Projeto.Campos[Campo()].Nome = novo;
    ProcAtualizarPropriedadesCampos(novo);
    ProcProjetoAlterado(true);
    ProcReiniciarDadosAtualizar();
    return;
  }
}

void TFormPropriedadesCampos::ButtonEdicaoIncluirClick() {
  const int k = Campo();
  if (k == 0) return;
  TFormIncluirFuncao picker;
  if (picker.exec() != QDialog::Accepted) return;
  const QString nome = picker.FuncaoSelecionada();
  if (nome.isEmpty()) {
    ProcAviso(picker.ListBoxIncluirFuncao->count() == 0 ? QStringLiteral("NÃO HÁ FUNÇÕES DE EDIÇÃO !")
                                                       : QStringLiteral("SELECIONE FUNÇÃO DE EDIÇÃO !"));
    return;
  }
  TEdicaoConteudo& e = Projeto.Campos[k].Edicao;
  // Tested before the increment below, which would otherwise go past the last slot.
  if (e.FuncaoFinal >= MaxFuncoesEdicao) {
    ProcAviso(QStringLiteral("MÁXIMO INCLUÍDO ! (%1)").arg(MaxFuncoesEdicao));
    return;
  }
  TFuncaoEdicao& f = e.Funcoes[++e.FuncaoFinal];
  f = TFuncaoEdicao{};
  f.TipoFuncao = FuncTipoFuncaoEdicao(nome);
  IniFile ini;
  ini.Load(FuncArquivoIniFuncao(nome));
  // Fills the parameters with the defaults of the function's ini file, sections Parametro1
  // onwards; a missing entry becomes an empty text or 0.
  for (int p = 1; p <= MaxParametrosFuncao; ++p) {
    const QString secao = QStringLiteral("Parametro%1").arg(p);
    f.Parametros[p].Texto = ini.ReadString(secao, QStringLiteral("Texto"), QString());
    f.Parametros[p].Index = ini.ReadInteger(secao, QStringLiteral("Index"), 0);
  }
  funcao_ = e.FuncaoFinal;
  // The controls must show the new function before the apply, which writes the parameters of
  // funcao_ back; with the former function still displayed, the defaults just read could be
  // replaced.
  ProcAtualizarFuncoesEdicao(funcao_);
  FuncAplicarPropriedadesCampos();
}

void TFormPropriedadesCampos::ButtonEdicaoExcluirClick() {
  const int k = Campo();
  if (k == 0 || funcao_ == 0) {
    ProcAviso(QStringLiteral("SELECIONE FUNÇÃO DE EDIÇÃO !"));
    return;
  }
  TEdicaoConteudo& e = Projeto.Campos[k].Edicao;
  if (!FuncConfirmarExclusao(FuncNomeFuncaoEdicao(e.Funcoes[funcao_].TipoFuncao))) return;
  // Closes the gap, then resets the freed last slot so that no old parameters linger beyond
  // FuncaoFinal.
  for (int n = funcao_; n < e.FuncaoFinal; ++n) e.Funcoes[n] = e.Funcoes[n + 1];
  e.Funcoes[e.FuncaoFinal--] = TFuncaoEdicao{};
  // Selects the function that moved up, or the new last one: removing 2 of 3 keeps 2, removing 3
  // of 3 selects 2, and removing the only one gives 0, no selection.
  ProcAtualizarFuncoesEdicao(std::min(funcao_, int(e.FuncaoFinal)));
  FuncAplicarPropriedadesCampos();
}

// Swaps the selected function with the one passo places away and selects it at its new place, so
// repeated moves carry the same function along. From function 1 a step of -1 gives 0 and nothing
// happens.
void TFormPropriedadesCampos::MoverFuncao(int passo) {
  const int k = Campo(), outro = funcao_ + passo;
  if (k == 0 || funcao_ == 0) return;
  TEdicaoConteudo& e = Projeto.Campos[k].Edicao;
  if (outro < 1 || outro > e.FuncaoFinal) return;
  std::swap(e.Funcoes[funcao_], e.Funcoes[outro]);
  ProcAtualizarFuncoesEdicao(outro);
  FuncAplicarPropriedadesCampos();
}
