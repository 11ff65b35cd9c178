// The main window's state as a pure function of the situation: a table of
// project states and what the actions, menus and panels show; then the
// offscreen window showing the same state.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include <memory>

#include "designer/support/JanelaTeste.h"
#include "designer/principal/EstadoPrincipal.h"
#include "designer/comum/TabelaAcoes.h"
#include "designer/dados/Dados.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"

namespace {
// A situation over a project record of its own: edit mode, and (aberto) a
// card with two components on the front, text data, complete paper.
struct Caso {
  // A record of its own keeps these tests off the global Projeto. s.projeto is a bare pointer into
  // it, so a situation taken from a Caso must not outlive it, and the unique_ptr stops a Caso from
  // being copied with its pointer still aimed at the first one's record.
  std::unique_ptr<TProjeto> projeto = std::make_unique<TProjeto>();
  TSituacaoPrincipal s;

  explicit Caso(bool aberto = true) {
    TProjeto& p = *projeto;
    p.LadoAtual = 1;
    p.EstiloProjetoMidia = 1;
    s.projeto = projeto.get();
    s.modoEditar = s.modoOperar = true;
    s.tituloAplicacao = FuncProdutoVersao() + " - Editar [1:0]";
    // The closed case ends here, with the edit flags and the application title set; what follows
    // in the situation keeps its default value.
    if (!aberto) return;
    p.Lados[1].ComponenteFinal = 2;
    p.Lados[1].ComponenteAtual = 2;
    p.Lados[1].Componentes[1].Nome = QStringLiteral("Cartão");
    p.Lados[1].Componentes[2].Tipo = TipoComponenteTexto;
    p.Lados[1].Componentes[2].Nome = QStringLiteral("Nome");
    // The value picks the source of the records: 0 fixed data, 1 a text file, 2 a database. The
    // data panel and the holder of Ctrl+F5 and Ctrl+F9 both depend on it.
    p.EstiloProjetoDados = 1;
    p.CampoFinal = 1;
    p.Conexao.Selecao = QStringLiteral("Nome");
    s.tituloProjeto = QStringLiteral("/p/cracha.vqp");
    s.papelValido = true;
    s.dadosLegiveis = true;
    s.arquivoDadosExiste = true;
    // The marks and the focus count from 0 while components count from 1: entry 0 is the card,
    // Componentes[1], and entry 1 the text component. Focus 1 therefore agrees with
    // ComponenteAtual 2.
    s.marcados = {false, true};
    s.focoLista = 1;
  }
  TProjeto& p() { return *projeto; }
  // Worked out anew at each call, so a test may change s or the project between two calls and
  // compare the results.
  TEstadoPrincipal Estado() const { return FuncEstadoPrincipal(s); }
  void Registros(int n, int selecionado) {
    s.navegacao.clear();
    for (int i = 1; i <= n; ++i)
      s.navegacao.append(QStringLiteral("Registro %1 : %2").arg(i).arg(i + 1, 5, 10, QLatin1Char('0')));
    s.navegacaoSelecionada = selecionado;
    s.primeiraLinhaContada = 2;
    s.ultimaLinhaContada = n + 1;
  }
};

// Commands and menus share the one map, so a MenuItem name works here too. A name that is not in
// the map gives a default entry instead of an error, so check the spelling when a test expects
// false.
bool Habilitada(const TEstadoPrincipal& e, const char* nome) { return e.acoes.value(QLatin1String(nome)).habilitada; }
TEstadoPainel Painel(const TEstadoPrincipal& e, const char* nome) { return e.paineis.value(QLatin1String(nome)); }
}  // namespace

TEST(EstadoPrincipal, SemProjetoTudoDoProjetoDesabilitado) {
  Caso c(false);
  const TEstadoPrincipal e = c.Estado();
  // Only these work without a project (the error list has no lines then).
  const QStringList livres = {"ActionNovoProjeto", "ActionAbrirProjeto", "ActionAbrirProjetoDesconectar", "ActionSair",
                              "ActionODBCAdministrator", "ActionBDEAdministrator",
                              "ActionPreferenciasAplicativo", "ActionTopicosAjuda", "ActionInformacoesSistema",
                              "ActionExibirCamposVariaveis"};
  // This goes through the whole command table, so a command added there is expected to be disabled
  // without a project unless its name is also put in livres.
  for (const TDefinicaoAcao& d : TabelaAcoes())
    EXPECT_EQ(Habilitada(e, d.nome), livres.contains(QLatin1String(d.nome))) << d.nome;
  for (const char* m : {"MenuItemProjeto", "MenuItemPapel", "MenuItemComponentes", "MenuItemDados", "MenuItemCampos",
                        "MenuItemRelatorios", "MenuItemSmartCard", "MenuItemVariaveis", "MenuItemMacros",
                        "MenuItemReabrirProjeto"})
    EXPECT_FALSE(Habilitada(e, m)) << m;
  for (const char* n : {"PanelNavegaDadosOrd", "PanelNavegaDadosLin", "PanelNavegaDadosFil"}) {
    EXPECT_EQ(Painel(e, n).texto, QString()) << n;
    EXPECT_EQ(Painel(e, n).cor, CorEstado::FaceBotao) << n;
  }
  EXPECT_EQ(e.titulo, FuncProdutoVersao() + " - Editar [1:0]");
}

TEST(EstadoPrincipal, ErrosDoProjetoSoComLinhasNaLista) {
  Caso c;
  // The project is open, yet the command stays off until ErrosQtd is above zero; this is why it is
  // missing from the list of commands that work without a project.
  EXPECT_FALSE(Habilitada(c.Estado(), "ActionErrosProjeto"));
  c.p().ErrosQtd = 1;
  EXPECT_TRUE(Habilitada(c.Estado(), "ActionErrosProjeto"));
}

TEST(EstadoPrincipal, IncluirAteDuzentosComponentesNoProjeto) {
  struct {
    int frente, verso;
    // The limit is on the sum of both sides: 150 + 50 = 200 leaves no room, 150 + 49 = 199 still
    // takes one more, and 200 on the front alone is already full.
    bool habilitado;
  } casos[] = {{150, 50, false}, {150, 49, true}, {200, 0, false}, {2, 0, true}};
  for (const auto& k : casos) {
    Caso c;
    c.p().EstiloProjetoLados = 1;
    c.p().Lados[1].ComponenteFinal = k.frente;
    c.p().Lados[2].ComponenteFinal = k.verso;
    EXPECT_EQ(Habilitada(c.Estado(), "ActionIncluirComponente"), k.habilitado) << k.frente << "+" << k.verso;
  }
}

TEST(EstadoPrincipal, PaineisDeNavegacaoEFiltros) {
  struct {
    // selecionado counts from 0 and the panels from 1, so 2 of 7 reads "3 : 7". For the filter
    // panel the rows show which condition wins: no summary gives "Não", an empty list gives
    // "Vazio" even with 5 rejected, otherwise rejected records show as "-12", and none rejected
    // gives "OK".
    int registros, selecionado, rejeitados;
    const char* filtros;  // the active filters' summary
    QString ordem, linha, painelFiltro;
    CorEstado corFiltro;
  } casos[] = {
      {7, 2, 0, "", "3 : 7", "3 : 7", "Filtros : Não", CorEstado::Cinza},
      {7, 2, 12, "Condições Lógicas", "3 : 7", "3 : 7", "Filtros : -12", CorEstado::Amarelo},
      {7, 0, 0, "Campos Únicos", "1 : 7", "1 : 7", "Filtros : OK", CorEstado::Lima},
      {0, -1, 5, "Campos Únicos", "Vazio", "Vazio", "Filtros : Vazio", CorEstado::Vermelho},
  };
  for (const auto& k : casos) {
    Caso c;
    c.Registros(k.registros, k.selecionado);
    c.s.rejeitados = k.rejeitados;
    c.s.resumoFiltros = QString::fromUtf8(k.filtros);
    const TEstadoPrincipal e = c.Estado();
    EXPECT_EQ(Painel(e, "PanelNavegaDadosOrd").texto, k.ordem);
    EXPECT_EQ(Painel(e, "PanelNavegaDadosLin").texto, k.linha);
    EXPECT_EQ(Painel(e, "PanelNavegaDadosFil").texto, k.painelFiltro);
    EXPECT_EQ(Painel(e, "PanelNavegaDadosFil").cor, k.corFiltro) << k.painelFiltro.toStdString();
    // The tip repeats the summary of the active filters; the test on the first character picks the
    // fixed sentence when that summary is empty.
    EXPECT_EQ(Painel(e, "PanelNavegaDadosFil").dica,
              k.filtros[0] ? QString::fromUtf8(k.filtros) : QStringLiteral("Nenhum Filtro de Dados Ativado"));
  }
  // The data status before there are records.
  struct {
    // The rows follow the order of precedence. Fixed data ignores both flags, unreadable data says
    // "Desconectado" even though the file exists, a missing file says "Ausente", and only readable
    // data in an existing file gets as far as "Vazio", since no records were added to the case.
    int dados;
    bool legiveis, existe;
    const char* texto;
    CorEstado cor;
  } status[] = {{0, false, false, "Dados Fixos", CorEstado::FaceBotao},
                {1, false, true, "Desconectado", CorEstado::Vermelho},
                {1, true, false, "Ausente", CorEstado::Vermelho},
                {1, true, true, "Vazio", CorEstado::Vermelho}};
  for (const auto& k : status) {
    Caso c;
    c.p().EstiloProjetoDados = quint8(k.dados);
    c.s.dadosLegiveis = k.legiveis;
    c.s.arquivoDadosExiste = k.existe;
    EXPECT_EQ(Painel(c.Estado(), "PanelNavegaDadosOrd").texto, k.texto);
    EXPECT_EQ(Painel(c.Estado(), "PanelNavegaDadosOrd").cor, k.cor) << k.texto;
  }
  Caso novo(false);
  // The first step of a new project comes before any project is open, so the filter panel, blank
  // in the other case without a project, has this text to show.
  novo.s.novoProjetoPrimeiroPasso = true;
  EXPECT_EQ(Painel(novo.Estado(), "PanelNavegaDadosFil").texto, "Novo Projeto");
}

TEST(EstadoPrincipal, NavegacaoHabilitaPelaPosicao) {
  struct {
    int registros, selecionado;
    // The commands go in pairs: first and previous need a record before the selected one, next and
    // last need one after it. With 3 records, position 0 turns off the first pair and position 2
    // the second; a single record turns off both, while ActionPosicionarDados stays on.
    bool anterior, posterior;
  } casos[] = {{3, 0, false, true}, {3, 1, true, true}, {3, 2, true, false}, {1, 0, false, false}};
  for (const auto& k : casos) {
    Caso c;
    c.Registros(k.registros, k.selecionado);
    const TEstadoPrincipal e = c.Estado();
    EXPECT_EQ(Habilitada(e, "ActionPrimeiroRegistro"), k.anterior);
    EXPECT_EQ(Habilitada(e, "ActionRegistroAnterior"), k.anterior);
    EXPECT_EQ(Habilitada(e, "ActionRegistroPosterior"), k.posterior);
    EXPECT_EQ(Habilitada(e, "ActionUltimoRegistro"), k.posterior);
    EXPECT_TRUE(Habilitada(e, "ActionPosicionarDados"));
  }
}

TEST(EstadoPrincipal, LegendasQueMudam) {
  struct {
    int midia;
    const char* papel;
    const char* menu;
  } midias[] = {{0, "&Propriedades da Etiqueta ...", "E&tiqueta"},
                {1, "&Propriedades do Cartão ...", "Car&tão"},
                {2, "&Propriedades do Documento ...", "Documen&to"}};
  for (const auto& k : midias) {
    Caso c;
    c.p().EstiloProjetoMidia = quint8(k.midia);
    const TEstadoPrincipal e = c.Estado();
    EXPECT_EQ(e.acoes.value("ActionPropriedadesPapel").legenda, QString::fromUtf8(k.papel));
    // The tip is derived from the caption, so "&Propriedades do Cartão ..." must give
    // "Propriedades do Cartão", without the mnemonic mark and the trailing dots.
    EXPECT_EQ(e.acoes.value("ActionPropriedadesPapel").dica, QString::fromUtf8(k.papel).remove(" ...").remove('&'));
    EXPECT_EQ(e.acoes.value("MenuItemPapel").legenda, QString::fromUtf8(k.menu));
  }
  Caso c;
  // The title shows the project's path in full but only the file name of the data, so
  // "/p/dados.txt" ends up as "[dados.txt]".
  c.p().Conexao.Arquivo = QStringLiteral("/p/dados.txt");
  c.p().TravarComponentes.Todos = true;
  c.p().MoverPendente = QStringLiteral("Nome");
  const TEstadoPrincipal e = c.Estado();
  EXPECT_EQ(e.acoes.value("ActionTravarTodosComponentes").legenda, "Des&travar Todos Componentes ...");
  EXPECT_EQ(e.acoes.value("ActionTravarTodosComponentes").dica, "Destravar Todos Componentes");
  EXPECT_TRUE(e.acoes.value("ActionTravarTodosComponentes").marcada);
  EXPECT_TRUE(e.acoes.value("ActionMoverSobreComponente").marcada);
  EXPECT_FALSE(e.acoes.value("ActionVincularXYComponente").marcada);
  EXPECT_TRUE(Painel(e, "PanelTravarProjTodos").visivel);
  EXPECT_EQ(e.titulo, FuncProdutoVersao() + " - Editar [1:0] [/p/cracha.vqp] [dados.txt]");
}

// The two flags give three levels: editing with both set, operating with modoOperar alone, and
// neither. Operating brings back the variables menu and the folder paths, but the paper menu needs
// editing. Visibility alone is checked here, not whether an entry is enabled.
TEST(EstadoPrincipal, ModoDeExecucaoMostraEEsconde) {
  Caso c;
  c.s.modoEditar = c.s.modoOperar = false;  // /C:VSL
  TEstadoPrincipal e = c.Estado();
  for (const char* n : {"MenuItemPapel", "MenuItemCampos", "MenuItemVariaveis", "MenuItemTrocarLados",
                        "ActionNovoProjeto", "ActionSalvarProjeto", "ActionSalvarComoProjeto", "ActionCaminhosPastas",
                        "ActionPropriedadesComponentes", "ActionCapturarImagens", "ActionSelecionarArquivoDados"})
    EXPECT_FALSE(e.acoes.value(n).visivel) << n;
  for (const char* n : {"ActionImprimir", "ActionVisualizarModelo", "ActionGerarRelatorios", "MenuItemDados"})
    EXPECT_TRUE(e.acoes.value(n).visivel) << n;
  EXPECT_FALSE(e.barraComponentes);
  c.s.modoOperar = true;  // /C:PRC
  e = c.Estado();
  EXPECT_TRUE(e.acoes.value("MenuItemVariaveis").visivel);
  EXPECT_TRUE(e.acoes.value("ActionCaminhosPastas").visivel);
  EXPECT_FALSE(e.acoes.value("MenuItemPapel").visivel);
}

// Qt triggers neither of two enabled actions that hold the same shortcut, so Ctrl+F5 and Ctrl+F9
// must each sit on one command of their pair, the one that fits the project's data. The other
// one's list has to lose the key.
TEST(EstadoPrincipal, AtalhosCompartilhados) {
  Caso texto;
  TEstadoPrincipal e = texto.Estado();
  EXPECT_EQ(e.acoes.value("ActionSelecionarArquivoDados").atalhos, QStringList{"Ctrl+F5"});
  EXPECT_TRUE(e.acoes.value("ActionSelecionarBancoDados").atalhos.isEmpty());
  EXPECT_EQ(e.acoes.value("ActionAbrirArquivoDados").atalhos, QStringList{"Ctrl+F9"});
  EXPECT_EQ(e.acoes.value("ActionAbrirBancoDados").atalhos, QStringList{"Shift+F9"});
  texto.s.parametroDados = true;  // /A: fixes the data file
  EXPECT_TRUE(texto.Estado().acoes.value("ActionSelecionarArquivoDados").atalhos.isEmpty());

  Caso banco;
  banco.p().EstiloProjetoDados = 2;
  banco.p().Conexao.SuporteDBF = true;
  banco.s.bancoArquivoExiste = true;
  e = banco.Estado();
  EXPECT_EQ(e.acoes.value("ActionSelecionarBancoDados").atalhos, QStringList{"Ctrl+F5"});
  // The lists are compared in order. Shift+F9 belongs to this command with text data too, and
  // Ctrl+F9 is added after it when the database file can be opened.
  EXPECT_EQ(e.acoes.value("ActionAbrirBancoDados").atalhos, QStringList({"Shift+F9", "Ctrl+F9"}));
  EXPECT_TRUE(e.acoes.value("ActionAbrirArquivoDados").atalhos.isEmpty());
}

TEST(EstadoPrincipal, OutrosPaineis) {
  Caso c;
  // The stored 2 shows as 200 in the panel, so this field does not hold the number of records
  // itself.
  c.p().QtdRegEdc = 2;
  c.p().CtlImpExe = true;
  c.p().CtlImpCpo = QStringLiteral("Matricula");
  c.p().MacroAtual = 3;
  c.p().PassoMacro = 7;
  c.p().SenPrjAtv = true;
  c.p().SenPrjTxt = QStringLiteral("SEGREDO");
  c.s.chaveControleImpressao = QStringLiteral("1234");
  c.s.arquivoControleImpressao = QStringLiteral("/p/cracha.ctl");
  TEstadoPrincipal e = c.Estado();
  EXPECT_EQ(Painel(e, "PanelQtdRegEdc").texto, QStringLiteral("Edição : 200"));
  EXPECT_TRUE(Painel(e, "PanelQtdRegEdc").visivel);
  EXPECT_EQ(Painel(e, "PanelStatusCtlImp").texto, QStringLiteral("Impresso : Não"));
  EXPECT_EQ(Painel(e, "PanelStatusCtlImp").cor, CorEstado::Vermelho);
  // The tip joins the control field, the current key and the control file. The field name is put
  // in upper case, "Matricula" becoming MATRICULA.
  EXPECT_EQ(Painel(e, "PanelStatusCtlImp").dica, QStringLiteral("MATRICULA=\"1234\" -> /p/cracha.ctl"));  // the path as it is
  EXPECT_EQ(Painel(e, "PanelStatusMacro").texto, QStringLiteral("Macro 03:07"));
  EXPECT_TRUE(Painel(e, "PanelStatusSenha").visivel);
  EXPECT_EQ(Painel(e, "PanelStatusSenha").cor, CorEstado::Vermelho);
  c.s.registroImpresso = true;
  c.s.senhaConfere = true;
  e = c.Estado();
  EXPECT_EQ(Painel(e, "PanelStatusCtlImp").texto, QStringLiteral("Impresso : Sim"));
  EXPECT_EQ(Painel(e, "PanelStatusSenha").cor, CorEstado::Lima);
  // registroImpresso is still true here, so this shows that an empty key takes precedence: without
  // one the panel says "Mal" rather than "Sim".
  c.s.chaveControleImpressao.clear();
  EXPECT_EQ(Painel(c.Estado(), "PanelStatusCtlImp").texto, QStringLiteral("Impresso : Mal"));
  c.s.modoEditar = false;  // the record limit applies only while designing
  EXPECT_FALSE(Painel(c.Estado(), "PanelQtdRegEdc").visivel);
}

TEST(EstadoPrincipal, ComponentesMarcados) {
  struct {
    // One mark for each component, the card first. Deleting needs a mark and no mark on the card.
    // Marking all is off once everything but the card is marked, as in the third row. Rows one and
    // four have the same single mark: with the focus on it there is nothing to unmark, with the
    // focus elsewhere there is.
    QVector<bool> marcados;
    int foco, atual;
    bool excluir, marcar, desmarcar;
  } casos[] = {
      {{false, true, false}, 1, 2, true, true, false},
      {{true, true, false}, 1, 2, false, true, true},   // the card cannot be deleted
      {{false, true, true}, 1, 2, true, false, true},
      {{false, true, false}, 0, 1, true, true, true},   // one marked, focus on the card that is not
      {{false, false, false}, 0, 1, false, true, false},
  };
  for (const auto& k : casos) {
    Caso c;
    c.p().Lados[1].ComponenteFinal = 3;
    c.p().Lados[1].ComponenteAtual = k.atual;
    c.s.marcados = k.marcados;
    c.s.focoLista = k.foco;
    const TEstadoPrincipal e = c.Estado();
    EXPECT_EQ(Habilitada(e, "ActionExcluirComponente"), k.excluir);
    EXPECT_EQ(Habilitada(e, "ActionMarcarTodosComponentes"), k.marcar);
    EXPECT_EQ(Habilitada(e, "ActionDesmarcarTodosComponentes"), k.desmarcar);
    // Component 1 is the card, which cannot be renamed; 2 and above can.
    EXPECT_EQ(Habilitada(e, "ActionRenomearComponente"), k.atual > 1);
  }
}

namespace {
class EstadoJanelaTest : public JanelaPrincipalTeste {
 protected:
  // Every action and menu of the window shows what the state function gives
  // for the situation now.
  void ConferirJanela() {
    const TEstadoPrincipal e = FuncEstadoPrincipal(FuncLerSituacaoPrincipal());
    for (auto it = e.acoes.cbegin(); it != e.acoes.cend(); ++it) {
      const QAction* a = janela->Acao(it.key());
      // A menu's name finds no action of its own, so its menuAction stands in: that is where Qt
      // keeps a menu's caption, visibility and enabled state.
      if (!a && janela->Menu(it.key())) a = janela->Menu(it.key())->menuAction();
      // A failed ASSERT leaves only this helper, not the test that called it, and needs the helper
      // to return void.
      ASSERT_NE(a, nullptr) << it.key().toStdString();
      // A hidden action is never enabled.
      EXPECT_EQ(a->isEnabled(), it.value().habilitada && it.value().visivel) << it.key().toStdString();
      EXPECT_EQ(a->isVisible(), it.value().visivel) << it.key().toStdString();
      // An empty legenda means the state function gives no caption for this entry, so there is
      // nothing to compare.
      if (!it.value().legenda.isEmpty()) {
        EXPECT_EQ(a->text(), it.value().legenda) << it.key().toStdString();
      }
    }
    for (auto it = e.paineis.cbegin(); it != e.paineis.cend(); ++it) {
      // PanelDetPrjTxt is reached through its own member rather than the map of status panels, and
      // its colour is left out of the comparison below.
      const QLabel* p = it.key() == "PanelDetPrjTxt" ? janela->PanelDetPrjTxt : janela->PaineisStatus.value(it.key());
      ASSERT_NE(p, nullptr) << it.key().toStdString();
      EXPECT_EQ(p->text(), it.value().texto) << it.key().toStdString();
      if (p != janela->PanelDetPrjTxt) {
        EXPECT_EQ(FuncCorControle(p), it.value().cor) << it.key().toStdString();
      }
    }
    EXPECT_EQ(janela->windowTitle(), e.titulo);
  }
};
}  // namespace

TEST_F(EstadoJanelaTest, AJanelaMostraOMesmoEstado) {
  ConferirJanela();  // no project
  EXPECT_FALSE(Acao("ActionFecharProjeto")->isEnabled());
  AbrirCracha();
  ConferirJanela();
  EXPECT_EQ(janela->windowTitle(), FuncTituloAplicacao() + " [" + projeto + "] [cracha.txt]");

  Projeto.Lados[1].ComponenteFinal = 150;
  Projeto.Lados[2].ComponenteFinal = 50;
  ListaNavegacao.Entradas = {"a : 00002", "b : 00003", "c : 00004", "d : 00005", "e : 00006", "f : 00007", "g : 00008"};
  ListaNavegacao.Selecionada = 2;
  EstadoDados.PrimeiraLinhaContada = 2;
  EstadoDados.UltimaLinhaContada = 8;
  EstadoDados.QtdRegistrosRejeitados = 12;
  Projeto.EstiloProjetoMidia = 0;
  // The values above were written straight into the globals; the refresh makes the widgets and the
  // situation that ConferirJanela reads stand for the same data.
  Atualizar();
  ConferirJanela();
  EXPECT_FALSE(Acao("ActionIncluirComponente")->isEnabled());
  EXPECT_EQ(janela->PanelNavegaDadosOrd->text(), "3 : 7");
  EXPECT_EQ(Acao("ActionPropriedadesPapel")->text(), QStringLiteral("&Propriedades da Etiqueta ..."));
  EXPECT_EQ(janela->Menu("MenuItemPapel")->title(), QStringLiteral("E&tiqueta"));
  // These two are globals that outlive the test, so they go back to their defaults to keep the
  // seven entries and the 12 rejected records out of the tests that follow.
  EstadoDados = TEstadoDados{};
  ListaNavegacao = TListaNavegacao{};
}
