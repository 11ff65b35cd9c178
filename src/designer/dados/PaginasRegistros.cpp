// The pages of "Propriedades dos Dados" that set what is done with the
// records: the record list, the edit-mode cap, the filters, print and group
// control, the write-back after printing and the data preferences.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "designer/comum/ControlesNomeados.h"
#include "designer/dados/FormPropriedadesDados.h"

namespace {
// Creates the widgets of each page and returns the page's root, while the controls stay in members
// of the form for the filling code to reach later. Pages start empty: the field combos get no
// items and no check box gets a state here, since both come from the project when the form is
// refreshed. Coluna hands back a new page and, through its reference, that page's vertical layout,
// so one layout variable can serve several pages in turn. The order of radio items and the
// captions of the filter tabs are relied on by the filling code, so they are more than screen
// text.
QWidget* Coluna(QVBoxLayout*& v) {
  auto* pagina = new QWidget;
  v = new QVBoxLayout(pagina);
  return pagina;
}

// The position of the item is the stored filter value: "Não" comes first, so 0 means no filter, 1
// takes the "com" records and 2 the "sem" records. PreencherFiltros depends on this when it tests
// a filter against 0.
QStringList Filtro(const char* com, const char* sem) {
  return {QStringLiteral("Não"), QString::fromUtf8(com), QString::fromUtf8(sem)};
}
}  // namespace

// The field combos are created without items; PreencherCampos lists "<Não>" and the field names in
// them at each refresh.
QWidget* TFormPropriedadesDados::PaginaNavegacao() {
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  ComboBoxConexaoCampoNavegacao = FuncNovoCombo("ComboBoxConexaoCampoNavegacao", {}, true);
  f->addRow(QStringLiteral("Campo de Navegação"), ComboBoxConexaoCampoNavegacao);
  // The array order ties widget to row: entry 0 is "Detalhes 1", and PreencherCampos puts
  // CampoDetalhes1 in the same slot.
  const char* nomes[4] = {"ComboBoxConexaoCampoDetalhes1", "ComboBoxConexaoCampoDetalhes2",
                          "ComboBoxConexaoCampoDetalhes3", "ComboBoxConexaoCampoDetalhes4"};
  for (int i = 0; i < 4; ++i) {
    ComboBoxConexaoCampoDetalhes[i] = FuncNovoCombo(nomes[i], {}, true);
    f->addRow(QStringLiteral("Detalhes %1").arg(i + 1), ComboBoxConexaoCampoDetalhes[i]);
  }
  // Has no value until FuncNovoGrupoRadio sets it, so the row can be added only after that call.
  QWidget* caixa;
  // The chosen position is bound to Crescente in the connection: 0 keeps the file order, 1 is
  // ascending and 2 descending. Reordering the items would change the meaning of saved projects.
  RadioGroupConexaoCrescente = FuncNovoGrupoRadio(
      "RadioGroupConexaoCrescente", QStringLiteral("Ordem da Lista"),
      {QStringLiteral("Ordem do Arquivo"), QStringLiteral("Crescente"), QStringLiteral("Decrescente")}, caixa);
  f->addRow(caixa);
  ComboBoxCampoCopy = FuncNovoCombo("ComboBoxCampoCopy", {}, true);
  f->addRow(QStringLiteral("Campo de Localização"), ComboBoxCampoCopy);
  return pagina;
}

QWidget* TFormPropriedadesDados::PaginaRegistrosEdicao() {
  QVBoxLayout* v;
  QWidget* pagina = Coluna(v);
  QWidget* caixa;
  QStringList itens{QStringLiteral("Todos")};
  for (int n = 100; n <= 500; n += 100) itens << QString::number(n);
  RadioGroupQtdRegEdc = FuncNovoGrupoRadio("RadioGroupQtdRegEdc", QStringLiteral("Registros na Edição"), itens, caixa);
  v->addWidget(caixa);
  return pagina;
}

// The page returned is the tab widget itself. The variable v is pointed at a new layout by each
// Coluna call, so a tab's widgets must all be added before the next call.
QWidget* TFormPropriedadesDados::PaginaFiltros() {
  PageControlFiltros = new QTabWidget;
  PageControlFiltros->setObjectName(QStringLiteral("PageControlFiltros"));
  QVBoxLayout* v;

  QWidget* condicoes = Coluna(v);
  CheckBoxFiltroCondicoesAtv =
      FuncNovoCheckBox("CheckBoxFiltroCondicoesAtv", QStringLiteral("Executar Condições Lógicas"));
  MemoFiltroCondicoesTxt = FuncNovoMemo("MemoFiltroCondicoesTxt");
  // The form receives this memo's events first, through its own eventFilter.
  MemoFiltroCondicoesTxt->installEventFilter(this);
  MemoFiltroCondicoesTrd = FuncNovoMemo("MemoFiltroCondicoesTrd");
  // Output only: PreencherCondicoes writes the evaluated lines here, and typing belongs in the
  // "Informado" memo.
  MemoFiltroCondicoesTrd->setReadOnly(true);
  auto* abas = new QTabWidget;
  abas->addTab(MemoFiltroCondicoesTxt, QStringLiteral("Informado"));
  abas->addTab(MemoFiltroCondicoesTrd, QStringLiteral("Traduzido"));
  PanelFiltroCondicoesTxt = FuncNovoPainel("PanelFiltroCondicoesTxt");
  // Keeps the coloured result strip visible even while it has no text.
  PanelFiltroCondicoesTxt->setMinimumHeight(22);
  StatusBarFiltroCondicoesTxt = new QLabel;
  StatusBarFiltroCondicoesTxt->setObjectName(QStringLiteral("StatusBarFiltroCondicoesTxt"));
  v->addWidget(CheckBoxFiltroCondicoesAtv);
  // The stretch of 1 gives the memos the spare height; the other rows keep their natural size.
  v->addWidget(abas, 1);
  v->addWidget(PanelFiltroCondicoesTxt);
  v->addWidget(StatusBarFiltroCondicoesTxt);
  PageControlFiltros->addTab(condicoes, QStringLiteral("Condições Lógicas"));

  QWidget* obrigatorios = Coluna(v);
  CheckBoxCampoPreenchidoExecutar =
      FuncNovoCheckBox("CheckBoxCampoPreenchidoExecutar", QStringLiteral("Executar Campos Obrigatórios"));
  CheckListBoxCampoPreenchidoLista = new QListWidget;
  CheckListBoxCampoPreenchidoLista->setObjectName(QStringLiteral("CheckListBoxCampoPreenchidoLista"));
  ButtonMarcarTodos = new QPushButton(QStringLiteral("Marcar Todos"));
  ButtonDesmarcarTodos = new QPushButton(QStringLiteral("Desmarcar Todos"));
  PanelCampoPreenchidoStatus = FuncNovoPainel("PanelCampoPreenchidoStatus");
  // The same minimum height as the strip of the conditions tab, for the same reason.
  PanelCampoPreenchidoStatus->setMinimumHeight(22);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(ButtonMarcarTodos);
  botoes->addWidget(ButtonDesmarcarTodos);
  v->addWidget(CheckBoxCampoPreenchidoExecutar);
  v->addWidget(CheckListBoxCampoPreenchidoLista, 1);
  v->addLayout(botoes);
  v->addWidget(PanelCampoPreenchidoStatus);
  PageControlFiltros->addTab(obrigatorios, QStringLiteral("Campos Obrigatórios"));

  QWidget* unicos = Coluna(v);
  CheckBoxCpoUniExe = FuncNovoCheckBox("CheckBoxCpoUniExe", QStringLiteral("Executar Campos Únicos"));
  v->addWidget(CheckBoxCpoUniExe);
  const char* nomes[3] = {"ComboBoxCpoUniNom1", "ComboBoxCpoUniNom2", "ComboBoxCpoUniNom3"};
  // The assignment inside the call both keeps the combo in its member and places it. Slot 0 is the
  // one whose colour PreencherCampos checks when the unique-field filter is on.
  for (int i = 0; i < 3; ++i) v->addWidget(ComboBoxCpoUniNom[i] = FuncNovoCombo(nomes[i], {}, true));
  v->addStretch();
  PageControlFiltros->addTab(unicos, QStringLiteral("Campos Únicos"));

  // Reused for three groups, so each box has to be placed before the next FuncNovoGrupoRadio call
  // overwrites the pointer.
  QWidget* caixa;
  RadioGroupFiltroCampoVezes =
      FuncNovoGrupoRadio("RadioGroupFiltroCampoVezes", QStringLiteral("Campo Vezes"),
                         Filtro("Registros com \"Quantidade Maior que Zero\"",
                                "Registros com \"Quantidade Menor ou Igual a Zero\""),
                         caixa);
  // PreencherFiltros finds this tab, "Tarja Magnética" and "Imagens e Fotos" by comparing the
  // caption text. A caption changed here must be changed there too, or the tab is no longer shown
  // and hidden with its data.
  PageControlFiltros->addTab(caixa, QStringLiteral("Campo Vezes"));
  RadioGroupFiltroTrilhas =
      FuncNovoGrupoRadio("RadioGroupFiltroTrilhas", QStringLiteral("Tarja Magnética"),
                         Filtro("Registros com \"Todas Trilhas Magnéticas Válidas\"",
                                "Registros com \"Alguma Trilha Magnética Inválida\""),
                         caixa);
  PageControlFiltros->addTab(caixa, QStringLiteral("Tarja Magnética"));
  // Unlike the two groups before it, this one shares its tab with a check box, so it needs a
  // column page instead of being the tab itself.
  QWidget* imagens = Coluna(v);
  RadioGroupFiltroImagens =
      FuncNovoGrupoRadio("RadioGroupFiltroImagens", QStringLiteral("Imagens e Fotos"),
                         Filtro("Registros com \"Todas Imagens e Fotos Vinculadas\"",
                                "Registros com \"Alguma Imagem ou Foto Desvinculada\""),
                         caixa);
  CheckBoxVldImgAll = FuncNovoCheckBox(
      "CheckBoxVldImgAll", QStringLiteral("Somente verificar quando todos os outros filtros estiverem corretos "
                                          "(otimizar renovar dados)"));
  v->addWidget(caixa);
  v->addWidget(CheckBoxVldImgAll);
  PageControlFiltros->addTab(imagens, QStringLiteral("Imagens e Fotos"));
  return PageControlFiltros;
}

QWidget* TFormPropriedadesDados::PaginaControleImpressao() {
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  CheckBoxCtlImpExe = FuncNovoCheckBox("CheckBoxCtlImpExe", QStringLiteral("Executar Controle de Impressão"));
  CheckBoxCtlImpEst =
      FuncNovoCheckBox("CheckBoxCtlImpEst", QStringLiteral("Arquivo do Controle de Impressão Restrito ao Ano-Mes-Dia"));
  ComboBoxCtlImpCpo = FuncNovoCombo("ComboBoxCtlImpCpo", {}, true);
  EditCtlImpArq = FuncNovoEdit("EditCtlImpArq");
  // The file name is worked out from the project by FuncArquivoControleImpressao and only
  // displayed.
  EditCtlImpArq->setReadOnly(true);
  // A row given only a widget spans both columns of the form layout.
  f->addRow(CheckBoxCtlImpExe);
  f->addRow(CheckBoxCtlImpEst);
  f->addRow(QStringLiteral("Campo de Controle"), ComboBoxCtlImpCpo);
  f->addRow(QStringLiteral("Arquivo"), EditCtlImpArq);
  return pagina;
}

QWidget* TFormPropriedadesDados::PaginaControleGrupo() {
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  CheckBoxCtlGrpExe = FuncNovoCheckBox("CheckBoxCtlGrpExe", QStringLiteral("Executar Controle de Grupo"));
  // Also filled by PreencherCampos, which colours it by whether the field exists only while group
  // control is on.
  ComboBoxCtlGrpCpo = FuncNovoCombo("ComboBoxCtlGrpCpo", {}, true);
  f->addRow(CheckBoxCtlGrpExe);
  f->addRow(QStringLiteral("Campo de Grupo"), ComboBoxCtlGrpCpo);
  return pagina;
}

QWidget* TFormPropriedadesDados::PaginaAtualizarDados() {
  QVBoxLayout* v;
  QWidget* pagina = Coluna(v);
  // A bare tab bar with no pages: both moments share the check box and the two memos below, and
  // the form's atualizarDados_ tells which one they show. That number starts at 1, so tab 0 is
  // entry 1 of AtuDadExe and AtuDadSql.
  TabControlAtualizarDados = new QTabBar;
  TabControlAtualizarDados->setObjectName(QStringLiteral("TabControlAtualizarDados"));
  TabControlAtualizarDados->addTab(QStringLiteral("Após Imprimir Registro"));
  TabControlAtualizarDados->addTab(QStringLiteral("Após Gravar SmartCard"));
  CheckBoxAtuDadExe = FuncNovoCheckBox("CheckBoxAtuDadExe", QStringLiteral("Executar Atualização dos Dados"));
  MemoAtuDadSql = FuncNovoMemo("MemoAtuDadSql");
  MemoAtuDadSql->installEventFilter(this);
  MemoAtuDadTrd = FuncNovoMemo("MemoAtuDadTrd");
  // Shows the prepared command for the current data and is never typed in.
  MemoAtuDadTrd->setReadOnly(true);
  v->addWidget(TabControlAtualizarDados);
  v->addWidget(CheckBoxAtuDadExe);
  v->addWidget(MemoAtuDadSql, 1);
  v->addWidget(MemoAtuDadTrd, 1);
  return pagina;
}

QWidget* TFormPropriedadesDados::PaginaPreferencias() {
  QVBoxLayout* v;
  QWidget* pagina = Coluna(v);
  // Pairs each member pointer with its object name and caption, so one loop can create the check
  // boxes and store them in the form. The order of the rows is the order on screen.
  const struct {
    QCheckBox* TFormPropriedadesDados::*caixa;
    const char* nome;
    const char* legenda;
  } caixas[] = {
      {&TFormPropriedadesDados::CheckBoxRenovarAuto, "CheckBoxRenovarAuto", "Renovar dados quando voltar para a tarefa"},
      {&TFormPropriedadesDados::CheckBoxMsgImgAus, "CheckBoxMsgImgAus", "Não exibir aviso de imagem ausente ou vazia"},
      {&TFormPropriedadesDados::CheckBoxBanDadEsp, "CheckBoxBanDadEsp",
       "Quando acionar \"Abrir Banco de Dados\" -> Não esperar teclas CTRL+SHIFT para reconectar"},
      {&TFormPropriedadesDados::CheckBoxBanDadUso, "CheckBoxBanDadUso",
       "Quando acionar \"Abrir Banco de Dados\" -> Não verificar se o arquivo está bloqueado por outra tarefa"},
      {&TFormPropriedadesDados::CheckBoxTraduzPastas, "CheckBoxTraduzPastas",
       "Quando selecionar base de dados -> traduzir \"Caminhos das Pastas / Pasta Imagens Dados\""},
      {&TFormPropriedadesDados::CheckBoxForcarPastas, "CheckBoxForcarPastas",
       "Quando selecionar base de dados -> assumir \"Caminhos das Pastas / Pasta Imagens Dados\""},
      {&TFormPropriedadesDados::CheckBoxExibirPastas, "CheckBoxExibirPastas",
       "Quando selecionar base de dados -> exibir \"Caminhos das Pastas\""},
  };
  for (const auto& c : caixas) {
    // The member has to be set before the next line reads it back to place the check box. Captions
    // hold accented letters, hence the UTF-8 decoding.
    this->*c.caixa = FuncNovoCheckBox(c.nome, QString::fromUtf8(c.legenda));
    v->addWidget(this->*c.caixa);
  }
  // Takes up the height left over, which keeps the check boxes together at the top.
  v->addStretch();
  return pagina;
}
