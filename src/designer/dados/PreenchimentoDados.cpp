// Filling "Propriedades dos Dados" from the project: which pages the data
// style shows, every control's value and the colours that tell its state.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>

#include "designer/comum/CoresControles.h"
#include "designer/comum/EstatisticaMemo.h"
#include "designer/comum/StatusMarcados.h"
#include "designer/comum/VinculosControles.h"
#include "designer/dados/ConsultaDados.h"
#include "designer/dados/FormPropriedadesDados.h"
#include "designer/dados/SecoesOdbc.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/Predicados.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/banco/ArquivoBancoDados.h"
#include "production/banco/ComandoImportacao.h"
#include "production/banco/ConexoesDados.h"
#include "production/banco/DriverOdbc.h"
#include "production/banco/ListasBanco.h"
#include "production/controle/ArquivoControleImpressao.h"
#include "production/controle/AtualizacaoSql.h"
#include "production/dados/CondicoesLinhas.h"
#include "production/dados/EdicaoCampo.h"

namespace {

// Copies the open project into the controls of the form and colours them by state.
// ProcAtualizarPropriedadesDados is the entry: it normalises the project, refreshes the database
// lists, decides the visible pages, runs one method per page and ends with two tables that bind
// plain controls to project fields. AplicarVinculos uses the same tables in the other direction.
// Filling is not purely reading: hidden filters are switched off and the ODBC section and key are
// written back, so the order of the steps matters.
const QString Nao = QStringLiteral("<Não>");

// Only the test trims; a text that is not blank is returned with its own spaces.
QString OuNao(const QString& texto) { return texto.trimmed().isEmpty() ? Nao : texto; }

// Selects the item of that text (case ignored); an editable box not
// listing it shows the text itself, another its first item.
void Selecionar(QComboBox* combo, const QString& texto) {
  // Without the case-sensitive flag, MatchFixedString compares whole texts and ignores case.
  const int i = combo->findText(texto.trimmed(), Qt::MatchFixedString);
  if (i >= 0) combo->setCurrentIndex(i);
  else if (combo->isEditable()) combo->setEditText(texto.trimmed());
  else combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// Rebuilding the list loses the selection, so the choice is passed along and made again
// afterwards.
void Listar(QComboBox* combo, const QStringList& itens, const QString& escolha) {
  combo->clear();
  combo->addItems(itens);
  Selecionar(combo, escolha);
}

// The tab is found through its page, so callers need not know its position.
void MostrarAba(QTabWidget* abas, QWidget* pagina, bool visivel) {
  abas->setTabVisible(abas->indexOf(pagina), visivel);
}

// With "<Não>" in front, the position in the list equals the field number: field 1 is item 1 and
// item 0 is no field.
QStringList NomesCampos() {
  QStringList nomes{Nao};
  for (int i = 1; i <= Projeto.CampoFinal; ++i) nomes << Projeto.Campos[i].Nome;
  return nomes;
}

using F = TFormPropriedadesDados;

// The plain fields of the project and of its connection. They are filled
// last: a filter page hidden while its filter was on has switched it off.
const TabelaVinculos<F, TProjeto>& VinculosProjeto() {
  // Built at the first call and shared afterwards. A line added here makes the control both shown
  // and applied, since filling and applying read the same table.
  static const TabelaVinculos<F, TProjeto> t = {
      {&F::CheckBoxCpoUniExe, &TProjeto::CpoUniExe},
      {&F::CheckBoxCtlImpExe, &TProjeto::CtlImpExe},
      {&F::CheckBoxCtlImpEst, &TProjeto::CtlImpEst},
      {&F::CheckBoxCtlGrpExe, &TProjeto::CtlGrpExe},
      {&F::CheckBoxVldImgAll, &TProjeto::VldImgAll},
      {&F::CheckBoxCampoPreenchidoExecutar, &TProjeto::PreenchidoExe},
      {&F::CheckBoxRenovarAuto, &TProjeto::RenovarAuto},
      {&F::CheckBoxMsgImgAus, &TProjeto::MsgImgAus},
      {&F::CheckBoxBanDadEsp, &TProjeto::BanDadEsp},
      {&F::CheckBoxBanDadUso, &TProjeto::BanDadUso},
      {&F::CheckBoxTraduzPastas, &TProjeto::TraduzPastas},
      {&F::CheckBoxForcarPastas, &TProjeto::ForcarPastas},
      {&F::CheckBoxExibirPastas, &TProjeto::ExibirPastas},
      {&F::RadioGroupQtdRegEdc, &TProjeto::QtdRegEdc},  // 0 "Todos", 1..5 for 100..500
  };
  return t;
}

const TabelaVinculos<F, TConexao>& VinculosConexao() {
  // Holds only values that copy straight across. Settings such as the login, the table and the
  // ODBC driver are set by their page's method, because other controls depend on them or their
  // lists must be filled first.
  static const TabelaVinculos<F, TConexao> t = {
      {&F::CheckBoxConexaoTextoConectar, &TConexao::Conectar},
      {&F::EditConexaoArquivo, &TConexao::Arquivo, FormaTexto::OuNao},
      {&F::ComboBoxArqTxtLinIniEst, &TConexao::ArqTxtLinIniEst},
      {&F::EditArqTxtLinIniNum, &TConexao::ArqTxtLinIniNum},
      {&F::ComboBoxArqTxtLinFimEst, &TConexao::ArqTxtLinFimEst},
      {&F::EditArqTxtLinFimNum, &TConexao::ArqTxtLinFimNum},
      {&F::CheckBoxConexaoCmdTxtAtv, &TConexao::CmdTxtAtv},
      {&F::EditConexaoCmdTxtExe, &TConexao::CmdTxtExe, FormaTexto::OuNao},
      {&F::EditConexaoCmdTxtPar, &TConexao::CmdTxtPar, FormaTexto::OuNao},
      {&F::CheckBoxCfgOdbcAtv, &TConexao::CfgOdbcAtv},
      {&F::CheckBoxInsOdbcAtv, &TConexao::InsOdbcAtv},
      {&F::EditInsOdbcDrv, &TConexao::InsOdbcDrv, FormaTexto::OuNao},
      {&F::EditInsOdbcArq, &TConexao::InsOdbcArq, FormaTexto::OuNao},
      {&F::EditInsOdbcSet, &TConexao::InsOdbcSet, FormaTexto::OuNao},
      {&F::CheckBoxConexaoBancoConectar, &TConexao::BancoConectar},
      {&F::CheckBoxSuporteDBF, &TConexao::SuporteDBF},
      {&F::RadioGroupConexaoCrescente, &TConexao::Crescente},
      {&F::RadioGroupFiltroImagens, &TConexao::FiltroImagem},
      {&F::RadioGroupFiltroCampoVezes, &TConexao::FiltroCampoVezes},
      {&F::RadioGroupFiltroTrilhas, &TConexao::FiltroTrilhas},
      {&F::CheckBoxFiltroCondicoesAtv, &TConexao::FiltroCondicoesAtv},
  };
  return t;
}

}  // namespace

// Takes the controls back into the project, for the bound fields only.
void TFormPropriedadesDados::AplicarVinculos() {
  ProcAplicarControles(this, VinculosProjeto(), Projeto);
  ProcAplicarControles(this, VinculosConexao(), Projeto.Conexao);
}

void TFormPropriedadesDados::ProcAtualizarPropriedadesDados() {
  // Counts every request, including those that return below because no project is open.
  ++QtdAtualizacoes;
  if (!FuncProjetoAbertoOuNovo()) return;
  // Stays in force until the method ends, so values set by code are not applied back as if the
  // user had entered them.
  const TravaAplicar trava;
  // Runs before anything is shown, so that the pages read the values already put in order.
  ProcNormalizarPropriedadesDados();
  // The lists are renewed before the pages that offer them are filled; other data styles have no
  // use for them.
  if (FuncDadosBancoDados()) {
    ProcListarConexoesDados();
    ProcListarConsultasGravadas();
  }
  ExibirPaginas();
  PreencherTexto();
  PreencherOdbc();
  PreencherBanco();
  PreencherCampos();
  PreencherFiltros();
  PreencherCondicoes();
  PreencherPreenchidos();
  PreencherConsulta();
  PreencherPreferencias();
  ProcPreencherControles(this, VinculosProjeto(), Projeto);
  ProcPreencherControles(this, VinculosConexao(), Projeto.Conexao);
  // As the main window's import action: a column of the source that no field has.
  ButtonImportarCampos->setEnabled(FuncCamposDadosImportaveis());
  // The tab bar counts from 0 and atualizarDados_ from 1.
  TabControlAtualizarDados->setCurrentIndex(atualizarDados_ - 1);
  CheckBoxAtuDadExe->setChecked(Projeto.AtuDadExe[atualizarDados_]);
  MemoAtuDadSql->setPlainText(Projeto.AtuDadSql[atualizarDados_]);
  // Cleared first, so an old translation does not stay when one of the tests below fails.
  MemoAtuDadTrd->clear();
  // The translation needs an open database, the update switched on and a permitted command; even
  // then the preparation may give no result, and the memo stays empty.
  if (FuncBancoDadosConectado() && Projeto.AtuDadExe[atualizarDados_] &&
      FuncComandoSqlPermitido(Projeto.AtuDadSql[atualizarDados_]))
    if (const auto a = FuncPrepararAtualizacaoSql(atualizarDados_)) MemoAtuDadTrd->setPlainText(a->Texto);
}

// Chooses the pages by data style: fixed data leave just the preferences, text and database data
// each add their own. If the page in view is no longer offered, another is selected.
void TFormPropriedadesDados::ExibirPaginas() {
  const bool fixos = FuncDadosFixos(), texto = FuncDadosArquivoTexto(), banco = FuncDadosBancoDados();
  // The captions, with their "&", are the keys by which Pagina finds each page, so they must match
  // the ones given when the tabs were created.
  const struct {
    const char* legenda;
    bool visivel;
  } paginas[] = {
      {"Cone&xão Automática", !fixos},  {"Arquivo de &Dados Texto", texto}, {"Banco de &Dados", banco},
      {"Comando &SQL", banco},          {"Co&nsulta dos Dados", banco},     {"&Barra de Navegação", !fixos},
      {"&Registros na Edição", !fixos}, {"&Filtros de Dados", !fixos},      {"Controle de &Impressão", !fixos},
      {"Controle de &Grupo", !fixos},   {"Atuali&zar Dados", banco},        {"&Preferências", true},
  };
  // Remembered before the tabs change, because hiding the current tab makes the widget move to
  // another.
  QWidget* atual = PageControlPropriedadesDados->currentWidget();
  for (const auto& p : paginas) MostrarAba(PageControlPropriedadesDados, Pagina(QString::fromUtf8(p.legenda)), p.visivel);
  // Tabs 1 and 2 follow the ODBC rule; tab 0 is left as it is.
  for (int i = 1; i <= 2; ++i) PageControlConexaoAutomatica->setTabVisible(i, FuncPaginasOdbcExibidas());
  // Moving to a database takes the user from the text page to its counterpart instead of falling
  // back to the preferences.
  if (fixos) atual = Pagina(QStringLiteral("&Preferências"));
  else if (banco && atual == Pagina(QStringLiteral("Arquivo de &Dados Texto"))) atual = Pagina(QStringLiteral("Banco de &Dados"));
  // The last resort can always be selected, since the preferences page is visible for every data
  // style.
  if (!PageControlPropriedadesDados->isTabVisible(PageControlPropriedadesDados->indexOf(atual)))
    atual = Pagina(QStringLiteral("&Preferências"));
  PageControlPropriedadesDados->setCurrentWidget(atual);
}

void TFormPropriedadesDados::PreencherTexto() {
  const TConexao& c = Projeto.Conexao;
  // Limited to 2 because the resulting position also indexes the three captions below: 0 is
  // without field names, 1 with them and 2 fixed columns.
  ComboBoxEstTexto->setCurrentIndex(std::min<int>(Projeto.Estilo, 2));
  const struct {
    const char* texto;
    CorEstado cor;
  } estilos[] = {{"SEM NOMES DOS CAMPOS", CorEstado::Vermelho},
                 {"COM NOMES DOS CAMPOS", CorEstado::Lima},
                 {"FIXO/COLUNADO", CorEstado::Cinza}};
  const auto& e = estilos[ComboBoxEstTexto->currentIndex()];
  PanelEstTexto->setText(QString::fromUtf8(e.texto));
  ProcPintarControle(PanelEstTexto, e.cor);
  // Fixed columns are cut by position, so the separator and delimiter controls are hidden for
  // style 2.
  const bool delimitado = Projeto.Estilo != 2;
  // A quote is a delimiter, not an empty setting: only a blank one is "Não".
  const auto ouNaoTexto = [](const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("Não") : t; };
  // These two boxes use a plain "Não", not the "<Não>" of the field lists.
  Selecionar(ComboBoxSepCampo, ouNaoTexto(Projeto.Separador));
  Selecionar(ComboBoxDlmTexto, ouNaoTexto(Projeto.Delimitador));
  for (QComboBox* cb : {ComboBoxSepCampo, ComboBoxDlmTexto}) {
    cb->setVisible(delimitado);
    // The state is good when something other than "Não" is chosen, ignoring case and outer spaces.
    ProcCorOkErroCombo(cb, cb->currentText().trimmed().compare(QStringLiteral("Não"), Qt::CaseInsensitive) != 0);
  }
  LabelSepCampo->setVisible(delimitado);
  LabelDlmTexto->setVisible(delimitado);
  const struct {
    QComboBox* opcao;
    QLineEdit* numero;
    quint8 estilo;
  } linhas[] = {{ComboBoxArqTxtLinIniEst, EditArqTxtLinIniNum, c.ArqTxtLinIniEst},
                {ComboBoxArqTxtLinFimEst, EditArqTxtLinFimNum, c.ArqTxtLinFimEst}};
  // Option 0 needs no line number, so it hides the number box and shows green; other options show
  // it and turn yellow.
  for (const auto& l : linhas) {
    ProcPintarControle(l.opcao, l.estilo == 0 ? CorEstado::Lima : CorEstado::Amarelo);
    l.numero->setVisible(l.estilo != 0);
  }
}

void TFormPropriedadesDados::PreencherOdbc() {
  const TConexao& c = Projeto.Conexao;
  // The list ends at position 3, so a larger stored value is shown as 3.
  ComboBoxCfgOdbcDrv->setCurrentIndex(std::min<int>(c.CfgOdbcDrv, 3));
  EditCfgOdbcArq->setText(OuNao(c.CfgOdbcArq));
  // Driver choice 3 works on a folder, the others on a file, and the label says which one to
  // select.
  LabelCfgOdbcArq->setText((c.CfgOdbcDrv == 3 ? QStringLiteral("Pasta") : QStringLiteral("Arquivo")) +
                           QStringLiteral(" do Banco de Dados"));
  const QString driver = FuncDriverOdbc(c.CfgOdbcDrv, false);
  LabelDriverInstalado->setText(QStringLiteral("DRIVER DETECTADO -> %1").arg(driver.toUpper()));
  // An empty name means that no driver was found for the choice.
  ProcPintarControle(LabelDriverInstalado, FuncTextoVazio(driver) ? CorEstado::Vermelho : CorEstado::Lima);
  const bool secoes = c.CfgOdbcAtv && FuncCfgOdbcArquivoIni();
  ComboBoxCfgOdbcSec->setVisible(secoes);
  ComboBoxCfgOdbcChv->setVisible(secoes);
  // Called only while the boxes are in use, because listing also writes to the project.
  if (secoes) ProcListarSecoesOdbc();
  // The three texts are needed together, so they share one colour: a single blank one marks them
  // all.
  const bool completo = c.InsOdbcAtv && !FuncTextoVazio(c.InsOdbcDrv) && !FuncTextoVazio(c.InsOdbcArq) &&
                        !FuncTextoVazio(c.InsOdbcSet);
  for (QLineEdit* edit : {EditInsOdbcDrv, EditInsOdbcArq, EditInsOdbcSet}) ProcCorOkErroEdit(edit, completo);
}

// Lists the sections of the configured file and the keys, then stores what the boxes finally show.
void TFormPropriedadesDados::ProcListarSecoesOdbc() {
  const TSecoesOdbc s = FuncSecoesOdbc(Projeto.Conexao.CfgOdbcArq.trimmed(), Projeto.Conexao.CfgOdbcSec);
  Listar(ComboBoxCfgOdbcSec, s.Secoes, Projeto.Conexao.CfgOdbcSec);
  // When the stored section is no longer in the file, a box that is not editable moves to its
  // first item. Taking the text back keeps the project equal to the screen.
  Projeto.Conexao.CfgOdbcSec = ComboBoxCfgOdbcSec->currentText();
  Listar(ComboBoxCfgOdbcChv, s.Chaves, Projeto.Conexao.CfgOdbcChv);
  Projeto.Conexao.CfgOdbcChv = ComboBoxCfgOdbcChv->currentText();
}

// Fills the connection, login and command controls; which of them can be used depends on the
// dBase/Paradox support, the ODBC setup and the command style.
void TFormPropriedadesDados::PreencherBanco() {
  const TConexao& c = Projeto.Conexao;
  LabelConexaoBancoNome->setText(c.SuporteDBF ? QStringLiteral("Pasta do dBase/Paradox")
                                              : QStringLiteral("Nome da Conexão ODBC/BDE"));
  // The lists may not hold the stored name, for instance before connecting; an editable box still
  // shows it.
  Listar(ComboBoxConexaoBancoNome, ListasBanco.BancosDados, OuNao(c.BancoNome));
  Listar(ComboBoxConexaoBancoTabela, ListasBanco.TabelasBanco, OuNao(c.BancoTabela));
  CheckBoxConexaoBancoLogin->setChecked(c.BancoLogin);
  EditConexaoBancoUsuario->setText(c.BancoUsuario);
  // Masked, and only while the project logs in by itself.
  EditConexaoBancoSenha->setText(c.BancoSenha);
  EditConexaoBancoSenha->setEnabled(c.BancoLogin);
  // The folder support cannot be changed while the ODBC setup is on.
  CheckBoxSuporteDBF->setEnabled(!c.CfgOdbcAtv);
  ButtonSelecionarPastaDBF->setVisible(c.SuporteDBF);
  ButtonSelecionarTabelaDBF->setVisible(c.SuporteDBF);
  // Styles above 2 are shown as the last item of the list.
  ComboBoxConexaoBancoSqlEstilo->setCurrentIndex(std::min<int>(c.BancoSqlEstilo, 2));
  // The command is built only for a database project; for other styles the memos keep their text
  // on a page that is hidden.
  if (FuncDadosBancoDados()) {
    MemoConexaoBancoSqlComando->setPlainText(FuncComandoSql(false));
    MemoConexaoBancoSqlExecuta->setPlainText(FuncComandoSql(true));
  }
  // Only style 1 lets the user type the command. In the others the memo is an output, read-only
  // and grey.
  const bool digitado = c.BancoSqlEstilo == 1;
  MemoConexaoBancoSqlComando->setReadOnly(!digitado);
  ProcPintarControle(MemoConexaoBancoSqlComando, digitado ? CorEstado::Amarelo : CorEstado::Cinza);
}

void TFormPropriedadesDados::PreencherCampos() {
  const QStringList nomes = NomesCampos();
  const TConexao& c = Projeto.Conexao;
  // Field numbers start at 1, so any other result means that no field has the name, "no field
  // chosen" included.
  const auto existe = [](const QString& nome) { return FuncIndiceCampo(nome) > 0; };
  Listar(ComboBoxConexaoCampoNavegacao, nomes, OuNao(c.Selecao));
  // The navigation field is checked at all times, while the later ones are checked only when their
  // function is on.
  ProcCorOkErroCombo(ComboBoxConexaoCampoNavegacao, existe(c.Selecao));
  const QString detalhes[4] = {c.CampoDetalhes1, c.CampoDetalhes2, c.CampoDetalhes3, c.CampoDetalhes4};
  for (int i = 0; i < 4; ++i) Listar(ComboBoxConexaoCampoDetalhes[i], nomes, OuNao(detalhes[i]));
  Listar(ComboBoxCampoCopy, nomes, OuNao(Projeto.CampoCopy));
  const QString unicos[3] = {Projeto.CpoUniNom1, Projeto.CpoUniNom2, Projeto.CpoUniNom3};
  for (int i = 0; i < 3; ++i) Listar(ComboBoxCpoUniNom[i], nomes, OuNao(unicos[i]));
  // Only the first of the three unique fields is required; the second and third are listed without
  // a check.
  if (Projeto.CpoUniExe) ProcCorOkErroCombo(ComboBoxCpoUniNom[0], existe(Projeto.CpoUniNom1));
  else
    ProcPintarControle(ComboBoxCpoUniNom[0], CorEstado::Janela);
  // Restricting the file to the day has a meaning only while print control runs.
  CheckBoxCtlImpEst->setEnabled(Projeto.CtlImpExe);
  Listar(ComboBoxCtlImpCpo, nomes, OuNao(Projeto.CtlImpCpo));
  if (Projeto.CtlImpExe) ProcCorOkErroCombo(ComboBoxCtlImpCpo, existe(Projeto.CtlImpCpo));
  else ProcPintarControle(ComboBoxCtlImpCpo, CorEstado::Janela);
  // Only the name is shown, without its folder.
  EditCtlImpArq->setText(QFileInfo(FuncArquivoControleImpressao()).fileName());
  Listar(ComboBoxCtlGrpCpo, nomes, OuNao(Projeto.CtlGrpCpo));
  if (Projeto.CtlGrpExe) ProcCorOkErroCombo(ComboBoxCtlGrpCpo, existe(Projeto.CtlGrpCpo));
  else ProcPintarControle(ComboBoxCtlGrpCpo, CorEstado::Janela);
}

// A filter page that is hidden while its filter is on switches the filter
// off, and the data are read again without it.
void TFormPropriedadesDados::PreencherFiltros() {
  // Not const, because this method changes the filters of the project.
  TConexao& c = Projeto.Conexao;
  const bool imagens = FuncCamposComImagens(), vezes = !FuncTextoVazio(c.CampoPerfil), tarja = FuncProjetoTemTarja();
  // Each row refers to the filter itself, not to a copy, so clearing it in the loop clears it in
  // the project. The captions must equal those of the tabs made in PaginaFiltros.
  const struct {
    const char* legenda;
    bool visivel;
    quint8& filtro;
  } paginas[] = {{"Imagens e Fotos", imagens, c.FiltroImagem},
                 {"Campo Vezes", vezes, c.FiltroCampoVezes},
                 {"Tarja Magnética", tarja, c.FiltroTrilhas}};
  // The loop only notes that a restart is needed, so the data are restarted once even when several
  // filters go off together.
  bool reiniciar = false;
  for (const auto& p : paginas) {
    for (int i = 0; i < PageControlFiltros->count(); ++i)
      if (PageControlFiltros->tabText(i) == QString::fromUtf8(p.legenda)) PageControlFiltros->setTabVisible(i, p.visivel);
    // A stripe filter of 1 in a project that no longer has a stripe becomes 0 here. Left on, it
    // would go on rejecting records from a page the user cannot see.
    if (!p.visivel && p.filtro != 0) {
      p.filtro = 0;
      reiniciar = true;
    }
  }
  if (reiniciar) ProcReiniciarDados();
  // The page appears as soon as a quantity field is named, but the choices open only if that name
  // is an existing field.
  for (QAbstractButton* b : RadioGroupFiltroCampoVezes->buttons()) b->setEnabled(FuncIndiceCampo(c.CampoPerfil) > 0);
  // Checking pictures last has no effect without a picture filter.
  CheckBoxVldImgAll->setEnabled(c.FiltroImagem != 0);
}

// Shows the conditions as typed, their translation and the resulting verdict.
void TFormPropriedadesDados::PreencherCondicoes() {
  const TConexao& c = Projeto.Conexao;
  // The conditions are stored in one text with "^" between lines, so "A^B" becomes two lines and
  // empty ones are dropped. The split must come before FuncRestaurarCircunflexo, which brings back
  // a "^" belonging to the text and would create false breaks.
  QStringList linhas = c.FiltroCondicoesTxt.split(u'^', Qt::SkipEmptyParts);
  for (QString& l : linhas) l = FuncRestaurarCircunflexo(l);
  MemoFiltroCondicoesTxt->setPlainText(linhas.join(u'\n'));
  // The evaluation takes the stored form, not the lines restored for the memo.
  const TResultadoCondicoes r = FuncAvaliarCondicoes(c.FiltroCondicoesTxt);
  MemoFiltroCondicoesTrd->setPlainText(r.Linhas.join(u'\n'));
  QString texto = r.Resultado ? QStringLiteral("ACEITAR") : QStringLiteral("IGNORAR");
  CorEstado cor = r.Resultado ? CorEstado::Lima : CorEstado::Vermelho;
  // An error overrides the colour of the verdict: the strip turns yellow and quotes the line at
  // fault after "ACEITAR" or "IGNORAR".
  if (r.LinhaErro >= 0) {
    texto += QStringLiteral(" : ") + r.Linhas.value(r.LinhaErro);
    cor = CorEstado::Amarelo;
  }
  PanelFiltroCondicoesTxt->setText(texto);
  ProcPintarControle(PanelFiltroCondicoesTxt, cor);
  ProcEstatisticaMemo(MemoFiltroCondicoesTxt, StatusBarFiltroCondicoesTxt, false);
}

// Rebuilds the check list of required fields, keeping the current row as near as possible to where
// it was.
void TFormPropriedadesDados::PreencherPreenchidos() {
  QListWidget* lista = CheckListBoxCampoPreenchidoLista;
  // Read before clear, which resets the current row.
  const int anterior = lista->currentRow();
  lista->clear();
  int marcados = 0;
  for (int i = 1; i <= Projeto.CampoFinal; ++i) {
    const TPropriedadesCampo& campo = Projeto.Campos[i];
    // Fields that copy another are left out, so a row is not a field number: if field 2 is a copy,
    // the second row holds field 3. Code that reads the list back must take this into account.
    if (!FuncTextoVazio(campo.CopiarDe)) continue;
    // Giving the list to the constructor already adds the item, and the list owns it.
    auto* item = new QListWidgetItem(campo.Nome, lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(campo.Preenchido ? Qt::Checked : Qt::Unchecked);
    marcados += campo.Preenchido ? 1 : 0;
  }
  // The test for an empty list is required, because clamp needs an upper bound not below the lower
  // one. A list cut from 10 rows to 4 with row 8 current selects row 3.
  if (lista->count() > 0) lista->setCurrentRow(std::clamp(anterior, 0, lista->count() - 1));
  ProcStatusMarcados(lista, PanelCampoPreenchidoStatus, ButtonMarcarTodos, Projeto.PreenchidoExe, marcados,
                     ButtonDesmarcarTodos);
}

void TFormPropriedadesDados::PreencherConsulta() {
  // The page is hidden for other data styles, so its grid is not touched.
  if (!FuncDadosBancoDados()) return;
  // The number of columns doubles as the connection state: 0 means there is no data to show.
  const int colunas = ProcMostrarConsultaDados(DBGridConsultaDados);
  const bool conectados = colunas > 0;
  // The grid's model is asked for its rows only when connected.
  PanelConsultaDados->setText(conectados ? QStringLiteral("DADOS CONECTADOS - TOTAL LINHAS = %1 - TOTAL COLUNAS = %2")
                                               .arg(DBGridConsultaDados->model()->rowCount())
                                               .arg(colunas)
                                         : QStringLiteral("DADOS DESCONECTADOS"));
  const CorEstado cor = conectados ? CorEstado::Lima : CorEstado::Vermelho;
  ProcPintarControle(PanelConsultaDados, cor);
  ProcPintarControle(DBGridConsultaDados, cor);
}

// Decides only which preferences can be changed; their values come from the binding table. The
// missing-picture notice is open while the project has no capture fields, the two opening options
// need a database kept in a file, and the folder options need data that are not fixed.
void TFormPropriedadesDados::PreencherPreferencias() {
  const std::pair<QCheckBox*, bool> caixas[] = {
      {CheckBoxRenovarAuto, true},
      {CheckBoxMsgImgAus, FuncQtdCamposCaptura() == 0},
      {CheckBoxBanDadEsp, FuncBancoDadosArquivo()},
      {CheckBoxBanDadUso, FuncBancoDadosArquivo()},
      {CheckBoxTraduzPastas, !FuncDadosFixos()},
      {CheckBoxForcarPastas, !FuncDadosFixos()},
      {CheckBoxExibirPastas, !FuncDadosFixos()},
  };
  for (const auto& [caixa, habilitada] : caixas) caixa->setEnabled(habilitada);
}

// The ODBC tabs belong to a database reached through a connection name; with dBase/Paradox support
// the source is a folder, and they are hidden.
bool FuncPaginasOdbcExibidas() { return FuncDadosBancoDados() && !Projeto.Conexao.SuporteDBF; }
