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

const QString Nao = QStringLiteral("<Não>");

QString OuNao(const QString& texto) { return texto.trimmed().isEmpty() ? Nao : texto; }

// Selects the item of that text (case ignored); an editable box not
// listing it shows the text itself, another its first item.
void Selecionar(QComboBox* combo, const QString& texto) {
  const int i = combo->findText(texto.trimmed(), Qt::MatchFixedString);
  if (i >= 0) combo->setCurrentIndex(i);
  else if (combo->isEditable()) combo->setEditText(texto.trimmed());
  else combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void Listar(QComboBox* combo, const QStringList& itens, const QString& escolha) {
  combo->clear();
  combo->addItems(itens);
  Selecionar(combo, escolha);
}

void Marcar(QButtonGroup* grupo, int id) {
  if (QAbstractButton* b = grupo->button(id)) b->setChecked(true);
}

void MostrarAba(QTabWidget* abas, QWidget* pagina, bool visivel) {
  abas->setTabVisible(abas->indexOf(pagina), visivel);
}

QStringList NomesCampos() {
  QStringList nomes{Nao};
  for (int i = 1; i <= Projeto.CampoFinal; ++i) nomes << Projeto.Campos[i].Nome;
  return nomes;
}

}  // namespace

void TFormPropriedadesDados::ProcAtualizarPropriedadesDados() {
  ++QtdAtualizacoes;
  if (!FuncProjetoAbertoOuNovo()) return;
  const TravaAplicar trava;
  ProcNormalizarPropriedadesDados();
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
  // As the main window's import action: a column of the source that no field has.
  ButtonImportarCampos->setEnabled(FuncCamposDadosImportaveis());
  Marcar(RadioGroupQtdRegEdc, Projeto.QtdRegEdc);  // the cap is kept in hundreds, as the list offers it
  TabControlAtualizarDados->setCurrentIndex(atualizarDados_ - 1);
  CheckBoxAtuDadExe->setChecked(Projeto.AtuDadExe[atualizarDados_]);
  MemoAtuDadSql->setPlainText(Projeto.AtuDadSql[atualizarDados_]);
  MemoAtuDadTrd->clear();
  if (FuncBancoDadosConectado() && Projeto.AtuDadExe[atualizarDados_] &&
      FuncComandoSqlPermitido(Projeto.AtuDadSql[atualizarDados_]))
    if (const auto a = FuncPrepararAtualizacaoSql(atualizarDados_)) MemoAtuDadTrd->setPlainText(a->Texto);
}

void TFormPropriedadesDados::ExibirPaginas() {
  const bool fixos = FuncDadosFixos(), texto = FuncDadosArquivoTexto(), banco = FuncDadosBancoDados();
  const struct {
    const char* legenda;
    bool visivel;
  } paginas[] = {
      {"Cone&xão Automática", !fixos},  {"Arquivo de &Dados Texto", texto}, {"Banco de &Dados", banco},
      {"Comando &SQL", banco},          {"Co&nsulta dos Dados", banco},     {"&Barra de Navegação", !fixos},
      {"&Registros na Edição", !fixos}, {"&Filtros de Dados", !fixos},      {"Controle de &Impressão", !fixos},
      {"Controle de &Grupo", !fixos},   {"Atuali&zar Dados", banco},        {"&Preferências", true},
  };
  QWidget* atual = PageControlPropriedadesDados->currentWidget();
  for (const auto& p : paginas) MostrarAba(PageControlPropriedadesDados, Pagina(QString::fromUtf8(p.legenda)), p.visivel);
  const bool odbc = banco && !Projeto.Conexao.SuporteDBF;
  for (int i = 1; i <= 2; ++i) PageControlConexaoAutomatica->setTabVisible(i, odbc);
  if (fixos) atual = Pagina(QStringLiteral("&Preferências"));
  else if (banco && atual == Pagina(QStringLiteral("Arquivo de &Dados Texto"))) atual = Pagina(QStringLiteral("Banco de &Dados"));
  if (!PageControlPropriedadesDados->isTabVisible(PageControlPropriedadesDados->indexOf(atual)))
    atual = Pagina(QStringLiteral("&Preferências"));
  PageControlPropriedadesDados->setCurrentWidget(atual);
}

void TFormPropriedadesDados::PreencherTexto() {
  const TConexao& c = Projeto.Conexao;
  CheckBoxConexaoTextoConectar->setChecked(c.Conectar);
  EditConexaoArquivo->setText(OuNao(c.Arquivo));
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
  const bool delimitado = Projeto.Estilo != 2;
  // A quote is a delimiter, not an empty setting: only a blank one is "Não".
  const auto ouNaoTexto = [](const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("Não") : t; };
  Selecionar(ComboBoxSepCampo, ouNaoTexto(Projeto.Separador));
  Selecionar(ComboBoxDlmTexto, ouNaoTexto(Projeto.Delimitador));
  for (QComboBox* cb : {ComboBoxSepCampo, ComboBoxDlmTexto}) {
    cb->setVisible(delimitado);
    ProcCorOkErroCombo(cb, cb->currentText().trimmed().compare(QStringLiteral("Não"), Qt::CaseInsensitive) != 0);
  }
  LabelSepCampo->setVisible(delimitado);
  LabelDlmTexto->setVisible(delimitado);
  const struct {
    QComboBox* opcao;
    QLineEdit* numero;
    quint8 estilo;
    qint32 valor;
  } linhas[] = {{ComboBoxArqTxtLinIniEst, EditArqTxtLinIniNum, c.ArqTxtLinIniEst, c.ArqTxtLinIniNum},
                {ComboBoxArqTxtLinFimEst, EditArqTxtLinFimNum, c.ArqTxtLinFimEst, c.ArqTxtLinFimNum}};
  for (const auto& l : linhas) {
    l.opcao->setCurrentIndex(std::min<int>(l.estilo, 2));
    ProcPintarControle(l.opcao, l.estilo == 0 ? CorEstado::Lima : CorEstado::Amarelo);
    l.numero->setText(QString::number(l.valor));
    l.numero->setVisible(l.estilo != 0);
  }
  CheckBoxConexaoCmdTxtAtv->setChecked(c.CmdTxtAtv);
  EditConexaoCmdTxtExe->setText(OuNao(c.CmdTxtExe));
  EditConexaoCmdTxtPar->setText(OuNao(c.CmdTxtPar));
}

void TFormPropriedadesDados::PreencherOdbc() {
  const TConexao& c = Projeto.Conexao;
  CheckBoxCfgOdbcAtv->setChecked(c.CfgOdbcAtv);
  ComboBoxCfgOdbcDrv->setCurrentIndex(std::min<int>(c.CfgOdbcDrv, 3));
  EditCfgOdbcArq->setText(OuNao(c.CfgOdbcArq));
  LabelCfgOdbcArq->setText((c.CfgOdbcDrv == 3 ? QStringLiteral("Pasta") : QStringLiteral("Arquivo")) +
                           QStringLiteral(" do Banco de Dados"));
  const QString driver = FuncDriverOdbc(c.CfgOdbcDrv, false);
  LabelDriverInstalado->setText(QStringLiteral("DRIVER DETECTADO -> %1").arg(driver.toUpper()));
  ProcPintarControle(LabelDriverInstalado, FuncTextoVazio(driver) ? CorEstado::Vermelho : CorEstado::Lima);
  const bool secoes = c.CfgOdbcAtv && FuncCfgOdbcArquivoIni();
  ComboBoxCfgOdbcSec->setVisible(secoes);
  ComboBoxCfgOdbcChv->setVisible(secoes);
  if (secoes) ProcListarSecoesOdbc();
  CheckBoxInsOdbcAtv->setChecked(c.InsOdbcAtv);
  const bool completo = c.InsOdbcAtv && !FuncTextoVazio(c.InsOdbcDrv) && !FuncTextoVazio(c.InsOdbcArq) &&
                        !FuncTextoVazio(c.InsOdbcSet);
  const std::pair<QLineEdit*, QString> edits[] = {
      {EditInsOdbcDrv, c.InsOdbcDrv}, {EditInsOdbcArq, c.InsOdbcArq}, {EditInsOdbcSet, c.InsOdbcSet}};
  for (const auto& [edit, valor] : edits) {
    edit->setText(OuNao(valor));
    ProcCorOkErroEdit(edit, completo);
  }
}

void TFormPropriedadesDados::ProcListarSecoesOdbc() {
  const TSecoesOdbc s = FuncSecoesOdbc(Projeto.Conexao.CfgOdbcArq.trimmed(), Projeto.Conexao.CfgOdbcSec);
  Listar(ComboBoxCfgOdbcSec, s.Secoes, Projeto.Conexao.CfgOdbcSec);
  Projeto.Conexao.CfgOdbcSec = ComboBoxCfgOdbcSec->currentText();
  Listar(ComboBoxCfgOdbcChv, s.Chaves, Projeto.Conexao.CfgOdbcChv);
  Projeto.Conexao.CfgOdbcChv = ComboBoxCfgOdbcChv->currentText();
}

void TFormPropriedadesDados::PreencherBanco() {
  const TConexao& c = Projeto.Conexao;
  CheckBoxConexaoBancoConectar->setChecked(c.BancoConectar);
  LabelConexaoBancoNome->setText(c.SuporteDBF ? QStringLiteral("Pasta do dBase/Paradox")
                                              : QStringLiteral("Nome da Conexão ODBC/BDE"));
  Listar(ComboBoxConexaoBancoNome, ListasBanco.BancosDados, OuNao(c.BancoNome));
  Listar(ComboBoxConexaoBancoTabela, ListasBanco.TabelasBanco, OuNao(c.BancoTabela));
  CheckBoxConexaoBancoLogin->setChecked(c.BancoLogin);
  EditConexaoBancoUsuario->setText(c.BancoUsuario);
  // Masked, and only while the project logs in by itself.
  EditConexaoBancoSenha->setText(c.BancoSenha);
  EditConexaoBancoSenha->setEnabled(c.BancoLogin);
  CheckBoxSuporteDBF->setChecked(c.SuporteDBF);
  CheckBoxSuporteDBF->setEnabled(!c.CfgOdbcAtv);
  ButtonSelecionarPastaDBF->setVisible(c.SuporteDBF);
  ButtonSelecionarTabelaDBF->setVisible(c.SuporteDBF);
  ComboBoxConexaoBancoSqlEstilo->setCurrentIndex(std::min<int>(c.BancoSqlEstilo, 2));
  if (FuncDadosBancoDados()) {
    MemoConexaoBancoSqlComando->setPlainText(FuncComandoSql(false));
    MemoConexaoBancoSqlExecuta->setPlainText(FuncComandoSql(true));
  }
  const bool digitado = c.BancoSqlEstilo == 1;
  MemoConexaoBancoSqlComando->setReadOnly(!digitado);
  ProcPintarControle(MemoConexaoBancoSqlComando, digitado ? CorEstado::Amarelo : CorEstado::Cinza);
}

void TFormPropriedadesDados::PreencherCampos() {
  const QStringList nomes = NomesCampos();
  const TConexao& c = Projeto.Conexao;
  const auto existe = [](const QString& nome) { return FuncIndiceCampo(nome) > 0; };
  Listar(ComboBoxConexaoCampoNavegacao, nomes, OuNao(c.Selecao));
  ProcCorOkErroCombo(ComboBoxConexaoCampoNavegacao, existe(c.Selecao));
  const QString detalhes[4] = {c.CampoDetalhes1, c.CampoDetalhes2, c.CampoDetalhes3, c.CampoDetalhes4};
  for (int i = 0; i < 4; ++i) Listar(ComboBoxConexaoCampoDetalhes[i], nomes, OuNao(detalhes[i]));
  Marcar(RadioGroupConexaoCrescente, c.Crescente);
  Listar(ComboBoxCampoCopy, nomes, OuNao(Projeto.CampoCopy));
  const QString unicos[3] = {Projeto.CpoUniNom1, Projeto.CpoUniNom2, Projeto.CpoUniNom3};
  for (int i = 0; i < 3; ++i) Listar(ComboBoxCpoUniNom[i], nomes, OuNao(unicos[i]));
  CheckBoxCpoUniExe->setChecked(Projeto.CpoUniExe);
  if (Projeto.CpoUniExe) ProcCorOkErroCombo(ComboBoxCpoUniNom[0], existe(Projeto.CpoUniNom1));
  else ProcPintarControle(ComboBoxCpoUniNom[0], CorEstado::Janela);
  CheckBoxCtlImpExe->setChecked(Projeto.CtlImpExe);
  CheckBoxCtlImpEst->setChecked(Projeto.CtlImpEst);
  CheckBoxCtlImpEst->setEnabled(Projeto.CtlImpExe);
  Listar(ComboBoxCtlImpCpo, nomes, OuNao(Projeto.CtlImpCpo));
  if (Projeto.CtlImpExe) ProcCorOkErroCombo(ComboBoxCtlImpCpo, existe(Projeto.CtlImpCpo));
  else ProcPintarControle(ComboBoxCtlImpCpo, CorEstado::Janela);
  EditCtlImpArq->setText(QFileInfo(FuncArquivoControleImpressao()).fileName());
  CheckBoxCtlGrpExe->setChecked(Projeto.CtlGrpExe);
  Listar(ComboBoxCtlGrpCpo, nomes, OuNao(Projeto.CtlGrpCpo));
  if (Projeto.CtlGrpExe) ProcCorOkErroCombo(ComboBoxCtlGrpCpo, existe(Projeto.CtlGrpCpo));
  else ProcPintarControle(ComboBoxCtlGrpCpo, CorEstado::Janela);
}

// A filter page that is hidden while its filter is on switches the filter
// off, and the data are read again without it.
void TFormPropriedadesDados::PreencherFiltros() {
  TConexao& c = Projeto.Conexao;
  const bool imagens = FuncCamposComImagens(), vezes = !FuncTextoVazio(c.CampoPerfil), tarja = FuncProjetoTemTarja();
  const struct {
    const char* legenda;
    bool visivel;
    quint8& filtro;
  } paginas[] = {{"Imagens e Fotos", imagens, c.FiltroImagem},
                 {"Campo Vezes", vezes, c.FiltroCampoVezes},
                 {"Tarja Magnética", tarja, c.FiltroTrilhas}};
  bool reiniciar = false;
  for (const auto& p : paginas) {
    for (int i = 0; i < PageControlFiltros->count(); ++i)
      if (PageControlFiltros->tabText(i) == QString::fromUtf8(p.legenda)) PageControlFiltros->setTabVisible(i, p.visivel);
    if (!p.visivel && p.filtro != 0) {
      p.filtro = 0;
      reiniciar = true;
    }
  }
  if (reiniciar) ProcReiniciarDados();
  Marcar(RadioGroupFiltroImagens, c.FiltroImagem);
  Marcar(RadioGroupFiltroCampoVezes, c.FiltroCampoVezes);
  Marcar(RadioGroupFiltroTrilhas, c.FiltroTrilhas);
  for (QAbstractButton* b : RadioGroupFiltroCampoVezes->buttons()) b->setEnabled(FuncIndiceCampo(c.CampoPerfil) > 0);
  CheckBoxVldImgAll->setChecked(Projeto.VldImgAll);
  CheckBoxVldImgAll->setEnabled(c.FiltroImagem != 0);
}

void TFormPropriedadesDados::PreencherCondicoes() {
  const TConexao& c = Projeto.Conexao;
  CheckBoxFiltroCondicoesAtv->setChecked(c.FiltroCondicoesAtv);
  QStringList linhas = c.FiltroCondicoesTxt.split(u'^', Qt::SkipEmptyParts);
  for (QString& l : linhas) l = FuncRestaurarCircunflexo(l);
  MemoFiltroCondicoesTxt->setPlainText(linhas.join(u'\n'));
  const TResultadoCondicoes r = FuncAvaliarCondicoes(c.FiltroCondicoesTxt);
  MemoFiltroCondicoesTrd->setPlainText(r.Linhas.join(u'\n'));
  QString texto = r.Resultado ? QStringLiteral("ACEITAR") : QStringLiteral("IGNORAR");
  CorEstado cor = r.Resultado ? CorEstado::Lima : CorEstado::Vermelho;
  if (r.LinhaErro >= 0) {
    texto += QStringLiteral(" : ") + r.Linhas.value(r.LinhaErro);
    cor = CorEstado::Amarelo;
  }
  PanelFiltroCondicoesTxt->setText(texto);
  ProcPintarControle(PanelFiltroCondicoesTxt, cor);
  ProcEstatisticaMemo(MemoFiltroCondicoesTxt, StatusBarFiltroCondicoesTxt, false);
}

void TFormPropriedadesDados::PreencherPreenchidos() {
  QListWidget* lista = CheckListBoxCampoPreenchidoLista;
  const int anterior = lista->currentRow();
  lista->clear();
  int marcados = 0;
  for (int i = 1; i <= Projeto.CampoFinal; ++i) {
    const TPropriedadesCampo& campo = Projeto.Campos[i];
    if (!FuncTextoVazio(campo.CopiarDe)) continue;
    auto* item = new QListWidgetItem(campo.Nome, lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(campo.Preenchido ? Qt::Checked : Qt::Unchecked);
    marcados += campo.Preenchido ? 1 : 0;
  }
  if (lista->count() > 0) lista->setCurrentRow(std::clamp(anterior, 0, lista->count() - 1));
  CheckBoxCampoPreenchidoExecutar->setChecked(Projeto.PreenchidoExe);
  ProcStatusMarcados(lista, PanelCampoPreenchidoStatus, ButtonMarcarTodos, Projeto.PreenchidoExe, marcados,
                     ButtonDesmarcarTodos);
}

void TFormPropriedadesDados::PreencherConsulta() {
  if (!FuncDadosBancoDados()) return;
  const int colunas = ProcMostrarConsultaDados(DBGridConsultaDados);
  const bool conectados = colunas > 0;
  PanelConsultaDados->setText(conectados ? QStringLiteral("DADOS CONECTADOS - TOTAL LINHAS = %1 - TOTAL COLUNAS = %2")
                                               .arg(DBGridConsultaDados->model()->rowCount())
                                               .arg(colunas)
                                         : QStringLiteral("DADOS DESCONECTADOS"));
  const CorEstado cor = conectados ? CorEstado::Lima : CorEstado::Vermelho;
  ProcPintarControle(PanelConsultaDados, cor);
  ProcPintarControle(DBGridConsultaDados, cor);
}

void TFormPropriedadesDados::PreencherPreferencias() {
  const struct {
    QCheckBox* caixa;
    bool valor;
    bool habilitada;
  } caixas[] = {
      {CheckBoxRenovarAuto, Projeto.RenovarAuto, true},
      {CheckBoxMsgImgAus, Projeto.MsgImgAus, FuncQtdCamposCaptura() == 0},
      {CheckBoxBanDadEsp, Projeto.BanDadEsp, FuncBancoDadosArquivo()},
      {CheckBoxBanDadUso, Projeto.BanDadUso, FuncBancoDadosArquivo()},
      {CheckBoxTraduzPastas, Projeto.TraduzPastas, !FuncDadosFixos()},
      {CheckBoxForcarPastas, Projeto.ForcarPastas, !FuncDadosFixos()},
      {CheckBoxExibirPastas, Projeto.ExibirPastas, !FuncDadosFixos()},
  };
  for (const auto& c : caixas) {
    c.caixa->setChecked(c.valor);
    c.caixa->setEnabled(c.habilitada);
  }
}
