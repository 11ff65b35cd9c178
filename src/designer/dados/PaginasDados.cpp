// The pages of "Propriedades dos Dados" that set where the data come from:
// the automatic connection steps, the text file, the database, its SQL
// command and the query of the data.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>

#include "designer/comum/ControlesNomeados.h"
#include "designer/dados/FormPropriedadesDados.h"
#include "production/banco/DriverOdbc.h"

namespace {
// Returns the new page and hands its layout back through f. A method that builds several pages
// reuses the same f, so the rows of one page must all be added before the next call, or they would
// land on the wrong page.
QWidget* Formulario(QFormLayout*& f) {
  auto* pagina = new QWidget;
  f = new QFormLayout(pagina);
  return pagina;
}
}  // namespace

// Builds three forms as tabs of an inner tab control and returns that control as the page. Each
// form starts with the check box that turns its step on: run an import command, create an ODBC
// connection, install an ODBC driver.
QWidget* TFormPropriedadesDados::PaginaConexaoAutomatica() {
  PageControlConexaoAutomatica = new QTabWidget;
  PageControlConexaoAutomatica->setObjectName(QStringLiteral("PageControlConexaoAutomatica"));
  QFormLayout* f;

  QWidget* comando = Formulario(f);
  CheckBoxConexaoCmdTxtAtv =
      FuncNovoCheckBox("CheckBoxConexaoCmdTxtAtv", QStringLiteral("Executar Comando de Importação"));
  EditConexaoCmdTxtExe = FuncNovoEdit("EditConexaoCmdTxtExe");
  EditConexaoCmdTxtPar = FuncNovoEdit("EditConexaoCmdTxtPar");
  f->addRow(CheckBoxConexaoCmdTxtAtv);
  ButtonSelecionarPrograma = FuncNovoBotaoAuxiliar("ButtonSelecionarPrograma", QStringLiteral("Selecionar"));
  // The edit and its button share the field side of the row, so both must exist before this call.
  // The other rows with a "Selecionar" button are built the same way.
  f->addRow(QStringLiteral("Programa"), FuncComBotao(EditConexaoCmdTxtExe, ButtonSelecionarPrograma));
  // The %1 is meant for the user to read: no arg() is applied to this text, so it is shown as it
  // stands. It gets a row of its own, with the box below, because it is too long for a row title.
  f->addRow(new QLabel(QStringLiteral("Parâmetros (use %1 para indicar o local do nome do arquivo de dados)")));
  f->addRow(EditConexaoCmdTxtPar);
  PageControlConexaoAutomatica->addTab(comando, QStringLiteral("Comando de Importação"));

  QWidget* criar = Formulario(f);
  CheckBoxCfgOdbcAtv = FuncNovoCheckBox("CheckBoxCfgOdbcAtv", QStringLiteral("Criar Conexão ODBC"));
  QStringList tipos;
  // The entries are added in the order of the type numbers 0 to 3, so the index of the combo
  // equals the number given to FuncTipoBancoOdbc. Another entry before or between them would break
  // that match.
  for (int t = 0; t <= 3; ++t) tipos << FuncTipoBancoOdbc(t);
  ComboBoxCfgOdbcDrv = FuncNovoCombo("ComboBoxCfgOdbcDrv", tipos);
  EditCfgOdbcArq = FuncNovoEdit("EditCfgOdbcArq");
  // Kept in a member, unlike the rows titled with a plain string, so that other methods of the
  // form can reach this title.
  LabelCfgOdbcArq = new QLabel(QStringLiteral("Arquivo do Banco de Dados"));
  LabelCfgOdbcArq->setObjectName(QStringLiteral("LabelCfgOdbcArq"));
  // Section and key start with no entries, unlike the type above, so nothing is selected in them
  // until they are filled.
  ComboBoxCfgOdbcSec = FuncNovoCombo("ComboBoxCfgOdbcSec");
  ComboBoxCfgOdbcChv = FuncNovoCombo("ComboBoxCfgOdbcChv");
  LabelDriverInstalado = FuncNovoPainel("LabelDriverInstalado");
  // Keeps the height of the row even while the panel has nothing to show.
  LabelDriverInstalado->setMinimumHeight(22);
  f->addRow(CheckBoxCfgOdbcAtv);
  f->addRow(QStringLiteral("Tipo"), ComboBoxCfgOdbcDrv);
  ButtonSelecionarCfgOdbcArq = FuncNovoBotaoAuxiliar("ButtonSelecionarCfgOdbcArq", QStringLiteral("Selecionar"));
  f->addRow(LabelCfgOdbcArq, FuncComBotao(EditCfgOdbcArq, ButtonSelecionarCfgOdbcArq));
  f->addRow(QStringLiteral("Seção"), ComboBoxCfgOdbcSec);
  f->addRow(QStringLiteral("Chave"), ComboBoxCfgOdbcChv);
  f->addRow(LabelDriverInstalado);
  PageControlConexaoAutomatica->addTab(criar, QStringLiteral("Criar Conexão ODBC"));

  QWidget* instalar = Formulario(f);
  CheckBoxInsOdbcAtv = FuncNovoCheckBox("CheckBoxInsOdbcAtv", QStringLiteral("Instalar Driver ODBC"));
  EditInsOdbcDrv = FuncNovoEdit("EditInsOdbcDrv");
  EditInsOdbcArq = FuncNovoEdit("EditInsOdbcArq");
  EditInsOdbcSet = FuncNovoEdit("EditInsOdbcSet");
  f->addRow(CheckBoxInsOdbcAtv);
  f->addRow(QStringLiteral("Nome do Driver"), EditInsOdbcDrv);
  ButtonSelecionarInsOdbcArq = FuncNovoBotaoAuxiliar("ButtonSelecionarInsOdbcArq", QStringLiteral("Selecionar"));
  ButtonSelecionarInsOdbcSet = FuncNovoBotaoAuxiliar("ButtonSelecionarInsOdbcSet", QStringLiteral("Selecionar"));
  f->addRow(QStringLiteral("Biblioteca do Driver"), FuncComBotao(EditInsOdbcArq, ButtonSelecionarInsOdbcArq));
  f->addRow(QStringLiteral("Biblioteca de Configuração"), FuncComBotao(EditInsOdbcSet, ButtonSelecionarInsOdbcSet));
  PageControlConexaoAutomatica->addTab(instalar, QStringLiteral("Instalar Driver ODBC"));
  return PageControlConexaoAutomatica;
}

// Lays out the text file settings: the file, its style, the range of lines to read and the
// characters that separate and enclose the values. It only creates controls; no stored value is
// loaded and no click is connected here.
QWidget* TFormPropriedadesDados::PaginaArquivoTexto() {
  QFormLayout* f;
  QWidget* pagina = Formulario(f);
  CheckBoxConexaoTextoConectar =
      FuncNovoCheckBox("CheckBoxConexaoTextoConectar", QStringLiteral("Conectar Arquivo de Dados"));
  EditConexaoArquivo = FuncNovoEdit("EditConexaoArquivo");
  // The style is known by its index: 0 without names, 1 with names in the first line, 2 for fixed
  // columns. A new style belongs at the end, so that these numbers stay as they are.
  ComboBoxEstTexto = FuncNovoCombo("ComboBoxEstTexto", {QStringLiteral("Sem Nomes dos Campos"),
                                                        QStringLiteral("Com Nomes dos Campos na Primeira Linha"),
                                                        QStringLiteral("Fixo / Colunado")});
  PanelEstTexto = FuncNovoPainel("PanelEstTexto");
  PanelEstTexto->setMinimumHeight(22);
  // The form's eventFilter then sees the events of this panel before the panel does, and can stop
  // them by returning true.
  PanelEstTexto->installEventFilter(this);
  // The arrow in the last two entries points to the number box placed beside the combo; the first
  // entry has no arrow as it needs no number. The final line below follows the same pattern.
  ComboBoxArqTxtLinIniEst = FuncNovoCombo("ComboBoxArqTxtLinIniEst",
                                          {QStringLiteral("Primeira Linha"), QStringLiteral("Especificar Linha Inicial ->"),
                                           QStringLiteral("Desprezar Linhas Iniciais ->")});
  EditArqTxtLinIniNum = FuncNovoEdit("EditArqTxtLinIniNum");
  ComboBoxArqTxtLinFimEst = FuncNovoCombo("ComboBoxArqTxtLinFimEst",
                                          {QStringLiteral("Última Linha"), QStringLiteral("Especificar Linha Final ->"),
                                           QStringLiteral("Desprezar Linhas Finais ->")});
  EditArqTxtLinFimNum = FuncNovoEdit("EditArqTxtLinFimNum");
  ComboBoxSepCampo = FuncNovoCombo("ComboBoxSepCampo",
                                   {QStringLiteral("Não"), QStringLiteral("Espaço"), QStringLiteral("Tabulação"),
                                    QStringLiteral(";"), QStringLiteral(",")},
                                   true);
  ComboBoxDlmTexto =
      FuncNovoCombo("ComboBoxDlmTexto", {QStringLiteral("Não"), QStringLiteral("\""), QStringLiteral("'")}, true);
  // The titles of separator and delimiter are members, so they can be changed along with their
  // combos. They get no object name and cannot be found by one.
  LabelSepCampo = new QLabel(QStringLiteral("Separador dos Campos"));
  LabelDlmTexto = new QLabel(QStringLiteral("Delimitador de Texto"));
  auto* inicio = new QHBoxLayout;
  // The stretches 2 and 1 give the combo about two thirds of the row and the number box the rest.
  inicio->addWidget(ComboBoxArqTxtLinIniEst, 2);
  inicio->addWidget(EditArqTxtLinIniNum, 1);
  auto* fim = new QHBoxLayout;
  fim->addWidget(ComboBoxArqTxtLinFimEst, 2);
  fim->addWidget(EditArqTxtLinFimNum, 1);
  f->addRow(CheckBoxConexaoTextoConectar);
  ButtonSelecionarArquivo = FuncNovoBotaoAuxiliar("ButtonSelecionarArquivo", QStringLiteral("Selecionar"));
  ButtonAbrirArquivoDados = FuncNovoBotaoAuxiliar("ButtonAbrirArquivoDados", QStringLiteral("Abrir Arquivo de Dados"));
  f->addRow(QStringLiteral("Arquivo de Dados"), FuncComBotao(EditConexaoArquivo, ButtonSelecionarArquivo));
  // The empty title puts the button in the field column, under the file box. A row added without a
  // title, as the style panel below, spans both columns.
  f->addRow(QString(), ButtonAbrirArquivoDados);
  f->addRow(QStringLiteral("Estilo do Arquivo"), ComboBoxEstTexto);
  f->addRow(PanelEstTexto);
  f->addRow(QStringLiteral("Linha Inicial"), inicio);
  f->addRow(QStringLiteral("Linha Final"), fim);
  f->addRow(LabelSepCampo, ComboBoxSepCampo);
  f->addRow(LabelDlmTexto, ComboBoxDlmTexto);
  return pagina;
}

// Lays out the database settings: connection, table, login and native access. The combos of
// connection and table start empty, since their names depend on the machine and on the database
// chosen.
QWidget* TFormPropriedadesDados::PaginaBancoDados() {
  QFormLayout* f;
  QWidget* pagina = Formulario(f);
  CheckBoxConexaoBancoConectar =
      FuncNovoCheckBox("CheckBoxConexaoBancoConectar", QStringLiteral("Conectar Banco de Dados"));
  LabelConexaoBancoNome = new QLabel(QStringLiteral("Nome da Conexão ODBC/BDE"));
  LabelConexaoBancoNome->setObjectName(QStringLiteral("LabelConexaoBancoNome"));
  ComboBoxConexaoBancoNome = FuncNovoCombo("ComboBoxConexaoBancoNome", {}, true);
  ComboBoxConexaoBancoTabela = FuncNovoCombo("ComboBoxConexaoBancoTabela", {}, true);
  CheckBoxConexaoBancoLogin = FuncNovoCheckBox("CheckBoxConexaoBancoLogin", QStringLiteral("Login Automático"));
  EditConexaoBancoUsuario = FuncNovoEdit("EditConexaoBancoUsuario");
  EditConexaoBancoSenha = FuncNovoEdit("EditConexaoBancoSenha");
  // The password is typed masked: Qt then refuses to copy or drag it out.
  EditConexaoBancoSenha->setEchoMode(QLineEdit::Password);
  // Asks on-screen keyboards and other input methods not to predict or keep what is typed. The
  // call replaces the whole set of hints instead of adding to it, so a further hint must go into
  // this same list.
  EditConexaoBancoSenha->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
  CheckBoxSuporteDBF = FuncNovoCheckBox(
      "CheckBoxSuporteDBF", QStringLiteral("Executar acesso nativo para dBase/Paradox (não é necessário instalar "
                                           "drivers ou criar conexões ODBC)"));
  f->addRow(CheckBoxConexaoBancoConectar);
  // The folder and table choosers serve native dBase/Paradox access, where
  // the database is a folder and its tables are files.
  ButtonSelecionarPastaDBF = FuncNovoBotaoAuxiliar("ButtonSelecionarPastaDBF", QStringLiteral("Selecionar"));
  // Both buttons of this page read "Selecionar"; the tooltips tell the folder chooser from the
  // table chooser.
  ButtonSelecionarPastaDBF->setToolTip(QStringLiteral("Selecionar Pasta dBase/Paradox"));
  ButtonSelecionarTabelaDBF = FuncNovoBotaoAuxiliar("ButtonSelecionarTabelaDBF", QStringLiteral("Selecionar"));
  ButtonSelecionarTabelaDBF->setToolTip(QStringLiteral("Selecionar Tabela dBase/Paradox"));
  f->addRow(LabelConexaoBancoNome, FuncComBotao(ComboBoxConexaoBancoNome, ButtonSelecionarPastaDBF));
  f->addRow(QStringLiteral("Tabela"), FuncComBotao(ComboBoxConexaoBancoTabela, ButtonSelecionarTabelaDBF));
  f->addRow(CheckBoxConexaoBancoLogin);
  f->addRow(QStringLiteral("Usuário"), EditConexaoBancoUsuario);
  f->addRow(QStringLiteral("Senha"), EditConexaoBancoSenha);
  f->addRow(CheckBoxSuporteDBF);
  // The & makes Alt+O and Alt+B press these two buttons; another shortcut on this page should
  // avoid both letters.
  ButtonOdbcAdministrator = FuncNovoBotaoAuxiliar("ButtonOdbcAdministrator", QStringLiteral("&ODBC Administrator ..."));
  ButtonBdeAdministrator = FuncNovoBotaoAuxiliar("ButtonBdeAdministrator", QStringLiteral("&BDE Administrator ..."));
  auto* administradores = new QHBoxLayout;
  administradores->addWidget(ButtonOdbcAdministrator);
  administradores->addWidget(ButtonBdeAdministrator);
  // Takes up the free width, so the two buttons stay at the left in their own size.
  administradores->addStretch();
  f->addRow(administradores);
  return pagina;
}

// Stacks the choice of style over two text boxes: the upper one takes the command, the lower one
// can only be read. The indexes of the style are 0 standard, 1 typed and 2 selected.
QWidget* TFormPropriedadesDados::PaginaComandoSql() {
  auto* pagina = new QWidget;
  auto* v = new QVBoxLayout(pagina);
  ComboBoxConexaoBancoSqlEstilo =
      FuncNovoCombo("ComboBoxConexaoBancoSqlEstilo", {QStringLiteral("Comando SQL -> PADRÃO"),
                                                      QStringLiteral("Comando SQL -> DIGITADO"),
                                                      QStringLiteral("Comando SQL -> SELECIONADO")});
  MemoConexaoBancoSqlComando = FuncNovoMemo("MemoConexaoBancoSqlComando");
  // Key presses and focus changes of the command box pass through the form's eventFilter first;
  // the lower box has no such filter.
  MemoConexaoBancoSqlComando->installEventFilter(this);
  MemoConexaoBancoSqlExecuta = FuncNovoMemo("MemoConexaoBancoSqlExecuta");
  // Read-only still lets the user select and copy the text, and the program can still set it.
  MemoConexaoBancoSqlExecuta->setReadOnly(true);
  v->addWidget(ComboBoxConexaoBancoSqlEstilo);
  // The equal stretches share the height between the two boxes, while the combo keeps its own.
  v->addWidget(MemoConexaoBancoSqlComando, 1);
  v->addWidget(MemoConexaoBancoSqlExecuta, 1);
  return pagina;
}

// Creates the grid without a model, so it has no rows or columns until one is set. The panel below
// it keeps a fixed least height, and the grid takes the rest of the page.
QWidget* TFormPropriedadesDados::PaginaConsultaDados() {
  auto* pagina = new QWidget;
  auto* v = new QVBoxLayout(pagina);
  DBGridConsultaDados = new QTableView;
  DBGridConsultaDados->setObjectName(QStringLiteral("DBGridConsultaDados"));
  // Stops the user from opening a cell for editing, whatever the model would allow, so the query
  // stays a view of the data.
  DBGridConsultaDados->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PanelConsultaDados = FuncNovoPainel("PanelConsultaDados");
  PanelConsultaDados->setMinimumHeight(22);
  v->addWidget(DBGridConsultaDados, 1);
  v->addWidget(PanelConsultaDados);
  return pagina;
}
