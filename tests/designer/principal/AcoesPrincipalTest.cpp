// The main window's commands: every action with its caption, shortcut and
// busy gate as the command list gives them, the menus in their order, the
// shared Ctrl+F5 and Ctrl+F9, and the commands a print run must not reach.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include "designer/support/JanelaTeste.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/comum/TabelaAcoes.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/Projeto.h"

namespace {
struct AcaoEsperada {
  const char* nome;
  const char* legenda;
  const char* atalho;  // "" none
  PortaoAcao portao;
};
using P = PortaoAcao;

// The command list, transcribed as the user sees it.
const AcaoEsperada Esperadas[] = {
    {"ActionNovoProjeto", "&Novo Projeto ...", "Ctrl+N", P::Sim},
    {"ActionAbrirProjeto", "&Abrir Projeto ...", "Ctrl+A", P::Sim},
    {"ActionAbrirProjetoDesconectar", "Abrir Projeto Dados &Desconectados ...", "", P::Sim},
    {"ActionFecharProjeto", "&Fechar Projeto", "Ctrl+F", P::Sim},
    {"ActionSalvarProjeto", "&Salvar Projeto", "Ctrl+S", P::Sim},
    {"ActionSalvarComoProjeto", "Salvar Como &Projeto ...", "Ctrl+Alt+S", P::Sim},
    {"ActionSalvarComoImagem", "Salvar Como I&magem ...", "Ctrl+Alt+I", P::Nao},
    {"ActionImprimir", "&Imprimir ...", "Ctrl+P", P::NoComando},
    {"ActionImprimirAtual", "Imprimir At&ual ...", "F7", P::NoComando},
    {"ActionImprimirSpoolPCL", "Imprimir Spool PC&L ...", "Ctrl+F7", P::Nao},
    {"ActionVisualizarModelo", "&Visualizar Modelo ...", "Ctrl+Alt+P", P::Nao},
    {"ActionConfigurarImpressao", "&Configurar Impressão ...", "", P::Nao},
    {"ActionMedidasProjetoImpressora", "&Medidas Projeto/Impressora", "", P::Nao},
    {"ActionSair", "Sai&r", "Ctrl+Q", P::Nao},
    {"ActionCaminhosPastas", "&Caminhos das Pastas ...", "F6", P::Nao},
    {"ActionErrosProjeto", "&Erros do Projeto ...", "Ctrl+E", P::Nao},  // the menu entry's
    {"ActionPropriedadesProjeto", "&Propriedades do Projeto ...", "", P::Sim},
    {"ActionIncluirComponente", "&Incluir Componente ...", "Ctrl+Ins", P::Sim},
    {"ActionExcluirComponente", "&Excluir Componente ...", "Ctrl+Del", P::Sim},
    {"ActionRenomearComponente", "&Renomear Componente ...", "Ctrl+R", P::Sim},
    {"ActionIncluirRegiaoTexto", "Incluir Região de Te&xto ...", "", P::Nao},
    {"ActionIncluirDesenhoCorte", "Incluir Desen&ho de Corte ...", "", P::Nao},
    {"ActionDestravarXY", "De&stravar X/Y do Componente ...", "", P::Nao},
    {"ActionDestravarLarguraAltura", "Destravar &Largura/Altura do Componente ...", "", P::Nao},
    {"ActionMoverSobreComponente", "Mo&ver Sobre Outro Componente ...", "", P::Nao},
    {"ActionVincularXYComponente", "Vincular X/Y Outro &Componente ...", "", P::Nao},
    {"ActionExibirCamposDados", "Exibir Camp&o do Componente ...", "Shift+F11", P::Nao},
    {"ActionAbrirImagemComponente", "A&brir Imagem do Componente ...", "", P::Sim},
    {"ActionCopiarImagemComponente", "&Copiar Imagem do Componente", "", P::Sim},
    {"ActionMarcarTodosComponentes", "&Marcar Todos Componentes", "Ctrl+M", P::Sim},
    {"ActionDesmarcarTodosComponentes", "&Desmarcar Todos Componentes", "Ctrl+D", P::Sim},
    {"ActionAssistenteComponentes", "&Assistente de Componentes ...", "Ctrl+Shift+F11", P::Nao},
    {"ActionPropriedadesComponentes", "&Propriedades dos Componentes ...", "F11", P::Sim},
    {"ActionImportarCamposDados", "&Importar Campos de Dados ...", "", P::Nao},
    {"ActionAssistenteCamposDados", "&Assistente de Campos de Dados ...", "", P::Nao},
    {"ActionPropriedadesCampos", "&Propriedades dos Campos de Dados ...", "Ctrl+F11", P::Sim},
    {"ActionPropriedadesVariaveis", "&Propriedades das Variáveis do Projeto ...", "Ctrl+F12", P::Sim},
    {"ActionPrimeiroRegistro", "Pri&meiro Registro", "Ctrl+F3", P::Sim},
    {"ActionRegistroAnterior", "Registro A&nterior", "F3", P::Sim},
    {"ActionRegistroPosterior", "Registro Po&sterior", "F4", P::Sim},
    {"ActionUltimoRegistro", "Úl&timo Registro", "Ctrl+F4", P::Sim},
    {"ActionUltimoImpresso", "Último &Impresso", "Shift+F4", P::Nao},
    {"ActionPosicionarDados", "P&osicionar Dados ...", "F8", P::Nao},
    {"ActionLocalizarDados", "Locali&zar Dados ...", "Ctrl+F8", P::Nao},
    {"ActionVisualizarDados", "&Visualizar Dados ...", "Shift+F8", P::Sim},
    {"ActionCapturarImagens", "&Capturar Imagens ...", "F9", P::Sim},
    {"ActionAjustarImagens", "A&justar Imagens ...", "Ctrl+J", P::Sim},
    {"ActionDigitarVariaveisProjeto", "&Digitar Variáveis do Projeto ...", "F12", P::Nao},
    {"ActionDigitarGravarCampos", "Digitar e &Gravar Campos ...", "Shift+F12", P::Nao},
    // Ctrl+F5 and Ctrl+F9 belong to the enabled one of each pair: for the
    // fixture's text data file, the data file's commands.
    {"ActionSelecionarArquivoDados", "Selecionar Arq&uivo de Dados ...", "Ctrl+F5", P::Nao},
    {"ActionSelecionarBancoDados", "Selecionar Banco d&e Dados ...", "", P::Nao},
    {"ActionSelecionarNomeTabela", "Selecionar Nome da Tabe&la ...", "Shift+F5", P::Nao},
    {"ActionAbrirArquivoDados", "Abrir &Arquivo de Dados ...", "Ctrl+F9", P::Sim},
    {"ActionAbrirBancoDados", "Abrir &Banco de Dados ...", "Shift+F9", P::Sim},
    {"ActionRenovarDados", "&Renovar Dados", "F5", P::ProprioTeste},
    {"ActionPropriedadesDados", "&Propriedades dos Dados ...", "", P::Sim},
    {"ActionGerarRelatorios", "&Gerar Relatórios ...", "Ctrl+G", P::Nao},
    {"ActionODBCAdministrator", "&ODBC Administrator ...", "", P::Sim},
    {"ActionBDEAdministrator", "&BDE Administrator ...", "", P::Sim},
    {"ActionExibirCamposVariaveis", "&Exibir Campos e Variáveis ...", "F2", P::Nao},
    {"ActionPreferenciasAplicativo", "&Preferências do Aplicativo ...", "", P::Sim},
    {"ActionTopicosAjuda", "&Tópicos da Ajuda ...", "F1", P::Nao},
    {"ActionInformacoesSistema", "&Informações do Sistema ...", "", P::Nao},
    {"ActionControleSmartCard", "&Controle do SmartCard ...", "", P::Nao},
    {"ActionPropriedadesSmartCard", "&Propriedades do SmartCard ...", "", P::Sim},
    // Captions the state sets: the card medium and the unlocked state.
    {"ActionPropriedadesPapel", "&Propriedades do Cartão ...", "", P::Sim},
    {"ActionTravarTodosComponentes", "&Travar Todos Componentes ...", "Ctrl+T", P::Sim},
};

class AcoesPrincipalTest : public JanelaPrincipalTeste {
 protected:
  // The names of the commands that ran while the spy listened.
  QStringList Executadas(QSignalSpy& espiao) {
    QStringList nomes;
    for (const QList<QVariant>& a : espiao) nomes << a.at(0).toString();
    espiao.clear();
    return nomes;
  }
  void Ativar() {
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
  }
};

// What a menu shows, "-" for a separator and "name >" for a submenu.
QStringList Entradas(const QMenu* menu) {
  QStringList r;
  for (const QAction* a : menu->actions())
    r << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->text() + QStringLiteral(" >") : a->text());
  return r;
}
}  // namespace

TEST_F(AcoesPrincipalTest, CadaAcaoComLegendaAtalhoEPortao) {
  AbrirCracha();  // a card: the paper caption is the card's
  EXPECT_EQ(TabelaAcoes().size(), std::size(Esperadas));
  for (const AcaoEsperada& e : Esperadas) {
    SCOPED_TRACE(e.nome);
    const TDefinicaoAcao* d = FuncDefinicaoAcao(QLatin1String(e.nome));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->portao, e.portao);
    QAction* a = Acao(e.nome);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8(e.legenda));
    EXPECT_EQ(a->shortcut(), QKeySequence(QLatin1String(e.atalho)));
    EXPECT_EQ(a->toolTip(), QString::fromUtf8(e.legenda).remove(QStringLiteral(" ...")).remove('&'));
  }
  // The shortcut the database's menu entry carries, while the database can be opened.
  EXPECT_FALSE(Acao("ActionAbrirBancoDados")->shortcuts().contains(QKeySequence("Ctrl+F9")));
}

TEST_F(AcoesPrincipalTest, MenusNaOrdem) {
  QStringList barra;
  for (const QAction* a : janela->menuBar()->actions()) barra << a->text();
  EXPECT_EQ(barra, QStringList({"&Arquivo", "&Projeto", "Car&tão", "&Dados", "&Componentes", "Camp&os", "&Variáveis",
                                "&SmartCard", "&Relatórios", "&Macros", "&Ferramentas", "Aj&uda"}));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemArquivo")),
            QStringList({"&Novo Projeto ...", "-", "&Abrir Projeto ...", "Abrir Projeto R&ecente ... >",
                         "Abrir Projeto Dados &Desconectados ...", "Abrir Arquivo Dados Impor&tados ...",
                         "A&brir Pasta >", "-", "&Fechar Projeto", "-", "&Salvar Projeto", "Salvar Como &Projeto ...",
                         "Salvar Como I&magem ...", "-", "&Imprimir ...", "Imprimir At&ual ...",
                         "Imprimir Spool PC&L ...", "-", "&Configurar Impressão ...", "&Visualizar Modelo ...", "-",
                         "Sai&r"}));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemReabrirProjeto")),
            QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "&Limpar Menu Abrir Projeto Recente ..."}));
  for (int n = 1; n <= 9; ++n)
    EXPECT_EQ(janela->Acao(QString("MenuItemReabrirProjeto%1").arg(n))->shortcut(), QKeySequence(QString("Ctrl+Shift+F%1").arg(n)));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemAbrirPasta")),
            QStringList({"&Projeto ...", "-", "Imagens &Dados ...", "Imagens &Fixas ...", "-", "&Banco de Dados ...",
                         "&Arquivo de Dados ...", "-", "&Exemplos do Programa ...", "&Instalação do Programa ...", "-",
                         "&Temporária do Programa ...", "Temporária do &Windows ..."}));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemProjeto")),
            QStringList({"&Caminhos das Pastas ...", "-", "&Erros do Projeto ...", "-", "&Propriedades do Projeto ..."}));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemDados")),
            QStringList({"Pri&meiro Registro", "Registro A&nterior", "Registro Po&sterior", "Úl&timo Registro", "-",
                         "Último &Impresso", "P&osicionar Dados ...", "Locali&zar Dados ...", "&Visualizar Dados ...",
                         "-", "&Capturar Imagens ...", "A&justar Imagens ...", "-", "&Digitar Variáveis do Projeto ...",
                         "Digitar e &Gravar Campos ...", "-", "Selecionar Arq&uivo de Dados ...",
                         "Selecionar Banco d&e Dados ...", "Selecionar Nome da Tabe&la ...", "-",
                         "Abrir &Arquivo de Dados ...", "Abrir &Banco de Dados ...", "-", "&Renovar Dados", "-",
                         "&Propriedades dos Dados ..."}));
  const QStringList componentes = {
      "&Incluir Componente ...", "&Excluir Componente ...", "&Renomear Componente ...", "-",
      "Incluir Região de Te&xto ...", "Incluir Desen&ho de Corte ...", "-", "De&stravar X/Y do Componente ...",
      "Destravar &Largura/Altura do Componente ...", "-", "Mo&ver Sobre Outro Componente ...",
      "Vincular X/Y Outro &Componente ...", "-", "Exibir Camp&o do Componente ...", "A&brir Imagem do Componente ...",
      "&Copiar Imagem do Componente", "-", "&Marcar Todos Componentes", "&Desmarcar Todos Componentes",
      "&Travar Todos Componentes ...", "-", "&Assistente de Componentes ...", "-", "&Propriedades dos Componentes ..."};
  EXPECT_EQ(Entradas(janela->Menu("MenuItemComponentes")), componentes);
  EXPECT_EQ(Entradas(janela->PopupMenuComponentes), componentes);
  EXPECT_EQ(Entradas(janela->Menu("MenuItemCampos")),
            QStringList({"&Importar Campos de Dados ...", "-", "&Assistente de Campos de Dados ...", "-",
                         "&Propriedades dos Campos de Dados ..."}));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemVariaveis")),
            QStringList({"&Limpar Variáveis do Projeto ...", "-", "&Propriedades das Variáveis do Projeto ..."}));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemSmartCard")),
            QStringList({"&Controle do SmartCard ...", "-", "&Propriedades do SmartCard ..."}));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemRelatorios")), QStringList({"&Gerar Relatórios ..."}));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemFerramentas")),
            QStringList({"&Trocar Lados do Projeto ...", "-", "&Reconectar Base de Dados", "-",
                         "&Controle de Impressão >", "-", "Calcular &DV ...", "&Verificar DV ...", "-",
                         "Testar &Macro de Texto ...", "Testar Expressão &Lógica ...", "-", "&ODBC Administrator ...",
                         "&BDE Administrator ...", "-", "&Exibir Campos e Variáveis ...", "-",
                         "&Preferências do Aplicativo ..."}));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemControleImpressao")),
            QStringList({"Marcar &Atual ...", "Marcar &Todos ...", "-", "&Desmarcar Atual ...", "D&esmarcar Todos ...",
                         "-", "A&brir Arquivo ...", "E&xcluir Arquivo ..."}));
  EXPECT_EQ(Entradas(janela->Menu("MenuItemAjuda")),
            QStringList({"&Tópicos da Ajuda ...", "-", "&Informações do Sistema ...", "-", "&Sobre o Aplicativo ..."}));
  EXPECT_EQ(Entradas(janela->PopupMenuArquivo),
            QStringList({"&Novo Projeto ...", "-", "&Abrir Projeto ...", "Abrir Projeto R&ecente ... >",
                         "Abrir Projeto Dados &Desconectados ...", "-", "&Fechar Projeto", "-", "&Salvar Projeto",
                         "Salvar Como &Projeto ...", "Salvar Como I&magem ...", "-", "&Imprimir ...",
                         "Imprimir At&ual ...", "Imprimir Spool PC&L ...", "-", "&Configurar Impressão ...",
                         "&Visualizar Modelo ...", "-", "Sai&r"}));
  EXPECT_FALSE(Acao("ActionImprimirSpoolPCL")->isVisible());
}

TEST_F(AcoesPrincipalTest, CtrlF5ECtrlF9SoParaAAcaoHabilitadaDoPar) {
  AbrirCracha();  // a text data file that exists
  Ativar();
  QSignalSpy espiao(janela.get(), &TFormPrincipal::AcaoExecutada);
  QTest::keyClick(janela.get(), Qt::Key_F5, Qt::ControlModifier);
  QTest::keyClick(janela.get(), Qt::Key_F9, Qt::ControlModifier);
  EXPECT_EQ(Executadas(espiao), QStringList({"ActionSelecionarArquivoDados", "ActionAbrirArquivoDados"}));

  // The same project reading an ODBC database file.
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.CfgOdbcAtv = true;
  Projeto.Conexao.CfgOdbcDrv = 3;
  Projeto.Conexao.CfgOdbcArq = projeto;  // a file that exists
  Atualizar();
  QTest::keyClick(janela.get(), Qt::Key_F5, Qt::ControlModifier);
  QTest::keyClick(janela.get(), Qt::Key_F9, Qt::ControlModifier);
  QTest::keyClick(janela.get(), Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_EQ(Executadas(espiao), QStringList({"ActionSelecionarBancoDados", "ActionAbrirBancoDados", "ActionAbrirBancoDados"}));
  EXPECT_FALSE(Acao("ActionSelecionarArquivoDados")->isEnabled());
  EXPECT_TRUE(Acao("ActionSelecionarArquivoDados")->shortcuts().isEmpty());
}

TEST_F(AcoesPrincipalTest, DuranteAImpressaoAsAcoesProtegidasNadaFazem) {
  AbrirCracha();
  Ativar();
  QSignalSpy espiao(janela.get(), &TFormPrincipal::AcaoExecutada);
  bool* const flags[] = {&FlagImprimindo, &FlagImprimindoPagina, &FlagJanelaImprimindo};
  for (bool* flag : flags) {
    *flag = true;
    for (const TDefinicaoAcao& d : TabelaAcoes()) {
      if (d.portao != PortaoAcao::Sim) continue;
      SCOPED_TRACE(d.nome);
      Acao(d.nome)->setEnabled(true);  // a shortcut or a macro may still reach it
      Acao(d.nome)->trigger();
    }
    janela->Acao("MenuItemReabrirProjeto1")->trigger();
    QTest::keyClick(janela.get(), Qt::Key_F, Qt::ControlModifier);  // Fechar Projeto
    EXPECT_TRUE(Executadas(espiao).isEmpty());
    EXPECT_TRUE(FuncProjetoAberto());
    *flag = false;
  }

  // What must go on working while a print runs does.
  FlagImprimindo = true;
  for (const char* n : {"ActionInformacoesSistema", "ActionExibirCamposVariaveis", "ActionCaminhosPastas"})
    Acao(n)->trigger();
  EXPECT_EQ(Executadas(espiao), QStringList({"ActionInformacoesSistema", "ActionExibirCamposVariaveis", "ActionCaminhosPastas"}));
  EXPECT_TRUE(FormInformacoesSistema->isVisible());
  ProcProgressoPosicao(40);
  EXPECT_EQ(janela->ProgressBarPrincipal->value(), 40);
  FlagImprimindo = false;

  // A hidden main window is busy too.
  janela->hide();
  EXPECT_TRUE(FuncProgramaOcupado());
  EXPECT_FALSE(FuncExecutarAcao(QStringLiteral("ActionFecharProjeto")));
  EXPECT_TRUE(FuncProjetoAberto());
}
