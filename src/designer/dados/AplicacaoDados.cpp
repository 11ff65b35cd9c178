// Applying "Propriedades dos Dados": the check, the controls written into the
// project, the data read again and the source reconnected.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <algorithm>

#include "designer/comum/EstatisticaMemo.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/dados/FormPropriedadesDados.h"
#include "designer/comum/JanelaPrincipal.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/MensagensComuns.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/banco/ConexoesDados.h"
#include "production/dados/EdicaoCampo.h"

namespace {

QString Texto(const QComboBox* c) { return c->currentText().trimmed(); }
QString Texto(const QLineEdit* e) { return e->text().trimmed(); }

// The memo's lines, each trimmed, the blank ones dropped.
QStringList Linhas(const QPlainTextEdit* m) { return FuncRemoverLinhasVazias(m->toPlainText().split(u'\n')); }

// A separator or delimiter as written; empty is the list's first item.
QString SeparadorOuNao(const QComboBox* c) {
  const QString t = Texto(c);
  return t.isEmpty() ? c->itemText(0) : t;
}

// Stores a value that closes the database connection when it changes.
template <typename T>
void Trocar(T& alvo, const T& novo, bool& fechar) {
  // An equal value returns without lowering fechar, so a run of calls sharing one flag tells at
  // the end whether at least one value changed.
  if (alvo == novo) return;
  alvo = novo;
  fechar = true;
}

}  // namespace

// Concerns only a database source with the driver installation checked. The driver name must
// contain "(*." and ")": "Excel (*.xls)" passes, "Excel" brings the warning.
bool TFormPropriedadesDados::FuncValidarPropriedadesDados() {
  if (!FuncDadosBancoDados() || !CheckBoxInsOdbcAtv->isChecked()) return true;
  const QString driver = EditInsOdbcDrv->text();
  if (driver.contains(QStringLiteral("(*.")) && driver.contains(u')')) return true;
  ProcAviso(FuncMensagemGuia(QStringLiteral("Instalar Driver ODBC"),
                             QStringLiteral("\"Nome do Driver\" FALTA EXTENSÃO (*.XXX)")));
  return false;
}

// Writes the controls into the project without judging them; FuncAplicarPropriedadesDados calls it
// once the check has passed. The old BancoSqlEstilo and Estilo are compared with the new ones
// before being overwritten, so those steps must stay ahead of the assignments.
void TFormPropriedadesDados::ProcGravarPropriedadesDados() {
  TConexao& c = Projeto.Conexao;
  for (QPlainTextEdit* m : {MemoAtuDadSql, MemoFiltroCondicoesTxt}) ProcRemoverLinhasVazias(m);
  const quint8 estiloSql = quint8(std::max(0, ComboBoxConexaoBancoSqlEstilo->currentIndex()));
  // On entering style 1 the memo still holds the text of the former style. The stored command is
  // loaded into it first, with "^" turned into line breaks, so the store further down writes that
  // command back instead of the foreign text.
  if (estiloSql == 1 && c.BancoSqlEstilo != 1)
    MemoConexaoBancoSqlComando->setPlainText(QString(c.BancoSqlComandoInf).replace(u'^', u'\n'));

  const quint8 estilo = quint8(std::max(0, ComboBoxEstTexto->currentIndex()));
  // On the return to style 0 the saved orders come back, but only if every field has order 0: a
  // single order already set keeps all the current ones.
  if (estilo == 0 && Projeto.Estilo != 0) {
    bool semOrdem = true;
    for (int i = 1; i <= Projeto.CampoFinal; ++i) semOrdem = semOrdem && Projeto.Campos[i].Ordem == 0;
    if (semOrdem)
      for (int i = 1; i <= Projeto.CampoFinal; ++i) Projeto.Campos[i].Ordem = Projeto.Campos[i].OrdemBak;
  }
  Projeto.Estilo = estilo;
  Projeto.Separador = SeparadorOuNao(ComboBoxSepCampo);
  Projeto.Delimitador = SeparadorOuNao(ComboBoxDlmTexto);

  AplicarVinculos();
  const std::pair<QString*, QComboBox*> nomes[] = {
      {&Projeto.CpoUniNom1, ComboBoxCpoUniNom[0]},   {&Projeto.CpoUniNom2, ComboBoxCpoUniNom[1]},
      {&Projeto.CpoUniNom3, ComboBoxCpoUniNom[2]},   {&Projeto.CtlImpCpo, ComboBoxCtlImpCpo},
      {&Projeto.CtlGrpCpo, ComboBoxCtlGrpCpo},       {&c.Selecao, ComboBoxConexaoCampoNavegacao},
      {&c.CampoDetalhes1, ComboBoxConexaoCampoDetalhes[0]}, {&c.CampoDetalhes2, ComboBoxConexaoCampoDetalhes[1]},
      {&c.CampoDetalhes3, ComboBoxConexaoCampoDetalhes[2]}, {&c.CampoDetalhes4, ComboBoxConexaoCampoDetalhes[3]},
      {&Projeto.CampoCopy, ComboBoxCampoCopy},
  };
  // Each pair joins a project member to its combo, so a further field name needs just a new row in
  // the table.
  for (const auto& [valor, combo] : nomes) *valor = Texto(combo);
  QStringList condicoes = Linhas(MemoFiltroCondicoesTxt);
  // "^" parts the lines in the stored text, so one inside a condition is replaced first; otherwise
  // it would count as a line end. The lines "A^B" and "C" are stored as "A¤B^C".
  for (QString& l : condicoes) l.replace(u'^', QStringLiteral("¤"));
  c.FiltroCondicoesTxt = condicoes.join(u'^');
  c.BancoSqlEstilo = estiloSql;
  // In the other styles the memo does not hold the user's own command, and the stored one is left
  // as it was.
  if (estiloSql == 1) c.BancoSqlComandoInf = Linhas(MemoConexaoBancoSqlComando).join(u'^');

  // A password is taken as typed: blanks may belong to it.
  bool fechar = false;
  Trocar(c.BancoNome, Texto(ComboBoxConexaoBancoNome), fechar);
  Trocar(c.BancoTabela, Texto(ComboBoxConexaoBancoTabela), fechar);
  Trocar(c.BancoUsuario, Texto(EditConexaoBancoUsuario), fechar);
  Trocar(c.BancoSenha, EditConexaoBancoSenha->text(), fechar);
  Trocar(c.BancoLogin, CheckBoxConexaoBancoLogin->isChecked(), fechar);
  Trocar(c.CfgOdbcDrv, quint8(std::max(0, ComboBoxCfgOdbcDrv->currentIndex())), fechar);
  Trocar(c.CfgOdbcArq, Texto(EditCfgOdbcArq), fechar);
  // isHidden() tells whether the box itself was hidden. isVisible() would also be false while
  // another tab is in front, and the values would then be lost.
  if (c.CfgOdbcAtv && !ComboBoxCfgOdbcSec->isHidden()) {
    Trocar(c.CfgOdbcSec, Texto(ComboBoxCfgOdbcSec), fechar);
    Trocar(c.CfgOdbcChv, Texto(ComboBoxCfgOdbcChv), fechar);
  }
  // Closed once, after all the settings are stored, however many of them changed.
  if (fechar) ProcFecharBancoDados();

  for (int i = 0; i < CheckListBoxCampoPreenchidoLista->count(); ++i) {
    const QListWidgetItem* item = CheckListBoxCampoPreenchidoLista->item(i);
    // An item whose name matches no field gives no index above 0 and is passed over.
    if (const int k = FuncIndiceCampo(item->text()); k > 0) Projeto.Campos[k].Preenchido = item->checkState() == Qt::Checked;
  }
  if (FuncDadosArquivoTexto()) c.TextoAntes = c.Arquivo;
  // Only the entry chosen by atualizarDados_ is on display, so the others keep their values.
  Projeto.AtuDadExe[atualizarDados_] = CheckBoxAtuDadExe->isChecked();
  Projeto.AtuDadSql[atualizarDados_] = MemoAtuDadSql->toPlainText();
}

bool TFormPropriedadesDados::FuncAplicarPropriedadesDados() {
  if (FuncAplicarNao(true)) return false;
  bool valido = false;
  // A new list order or navigation field changes what the record list holds:
  // one more pass applies the controls as the refill left them.
  for (int passe = 0; passe < 3; ++passe) {
    // Kept to compare after the refill. If Selecao goes from A to B in the first pass, the second
    // starts with B, finds no change and ends the loop; the limit of three stops values that keep
    // changing.
    const quint8 ordem = Projeto.Conexao.Crescente;
    const QString navegacao = Projeto.Conexao.Selecao;
    valido = FuncValidarPropriedadesDados();
    if (valido) {
      // Held for the writing and normalizing alone; it is gone before the data are renewed and the
      // dialog refreshed.
      const TravaAplicar trava;
      ProcGravarPropriedadesDados();
      ProcNormalizarPropriedadesDados();
    }
    // Also runs after a failed check, when the project was not written in this pass; the loop then
    // ends and the method returns false.
    ProcReiniciarDadosAtualizar();
    ProcAtualizarPropriedadesDados();
    if (!valido || (ordem == Projeto.Conexao.Crescente && navegacao == Projeto.Conexao.Selecao)) break;
  }
  if (!valido) return false;
  // The page in front decides whether the source is reconnected. The captions are compared whole,
  // "&" included, so a tab renamed in the form must be renamed in this list too.
  const QString ativa = PageControlPropriedadesDados->tabText(PageControlPropriedadesDados->currentIndex());
  for (const char* p : {"Cone&xão Automática", "Arquivo de &Dados Texto", "Banco de &Dados", "Comando &SQL",
                        "&Filtros de Dados"})
    if (ativa == QString::fromUtf8(p)) {
      if (JanelaPrincipal) JanelaPrincipal->ExecutarHandler(QStringLiteral("MenuItemReconectarBaseDados"));
      break;
    }
  ProcProjetoAlterado(true);
  return true;
}
