// The window refresh: a nested refresh is dropped, a refresh during a page
// drawing is skipped, the side tabs follow the project, and the component
// list tells where it is and what is marked; a print mode makes the
// property windows only when something asks for one.
#include <QListWidget>
#include <QTabBar>

#include "designer/support/JanelaTeste.h"
#include "designer/aplicacao/CriacaoJanelasLongas.h"
#include "designer/comandos/JanelasComandos.h"
#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {
class AtualizarJanelasTest : public JanelaPrincipalTeste {
 protected:
  QStringList Abas() const {
    QStringList r;
    for (int i = 0; i < janela->TabControlPrincipal->count(); ++i) r << janela->TabControlPrincipal->tabText(i);
    return r;
  }
};
}  // namespace

TEST_F(AtualizarJanelasTest, RefrescoAninhadoEDescartado) {
  AbrirCracha();
  // A window that refreshes while it is being refreshed (its change signal).
  int aninhados = 0;
  bool dentro = false;
  const QMetaObject::Connection c = QObject::connect(janela.get(), &QWidget::windowTitleChanged, [&] {
    ++aninhados;
    dentro = FlagAtualizandoJanela;
    ProcAtualizarJanelas(true);
  });
  janela->setWindowTitle(QStringLiteral("outro"));  // the refresh puts its caption back
  const int antes = FormCaminhosPastas->QtdAtualizacoes;
  ProcAtualizarJanelas(true);
  QObject::disconnect(c);
  EXPECT_GE(aninhados, 1);
  EXPECT_TRUE(dentro);
  EXPECT_EQ(FormCaminhosPastas->QtdAtualizacoes, antes + 1);  // the outer pass only
  EXPECT_FALSE(FlagAtualizandoJanela);
  EXPECT_EQ(FlagAplicarNao, 0);

  // While a page is drawn on the printer nothing is refreshed.
  {
    ImpressaoSimulada impressao;
    impressao.pagina = true;
    ProcAtualizarJanelas(true);
    EXPECT_EQ(FormCaminhosPastas->QtdAtualizacoes, antes + 1);
  }
}

TEST_F(AtualizarJanelasTest, AbasDosLadosSeguemOProjeto) {
  EXPECT_EQ(Abas(), QStringList{QString()});  // no project: one blank tab
  AbrirCracha();
  EXPECT_EQ(Abas(), QStringList({"Frente", "Verso"}));
  EXPECT_EQ(janela->TabControlPrincipal->currentIndex(), 0);

  janela->TabControlPrincipal->setCurrentIndex(1);  // the user picks the back
  EXPECT_EQ(Projeto.LadoAtual, 2);
  EXPECT_EQ(ListaComponentes.Itens, QStringList({"Cartão", "Codigo"}));

  // Front only: the back's components go at the next side update.
  Projeto.EstiloProjetoLados = 0;
  ProcAtualizarLados();
  EXPECT_EQ(Projeto.Lados[2].ComponenteFinal, 0);
  EXPECT_EQ(Projeto.LadoAtual, 1);
  EXPECT_EQ(Abas(), QStringList{"Frente"});

  // Front and back again: the back gets its card, named after the medium.
  Projeto.EstiloProjetoLados = 1;
  Projeto.EstiloProjetoMidia = 0;
  ProcAtualizarLados();
  EXPECT_EQ(Abas(), QStringList({"Frente", "Verso"}));
  ASSERT_EQ(Projeto.Lados[2].ComponenteFinal, 1);
  EXPECT_EQ(Projeto.Lados[2].Componentes[1].Nome, "Etiqueta");
  EXPECT_EQ(Projeto.Lados[1].Componentes[1].Nome, "Etiqueta");

  ProcLimparProjeto();
  Atualizar();
  EXPECT_EQ(Abas(), QStringList{QString()});
}

TEST_F(AtualizarJanelasTest, StatusDaListaDeComponentes) {
  struct {
    int itens, marcados, posicao;
    const char* texto;
  } casos[] = {{7, 3, 2, "2 de 7 - Componentes Frente - 3 Marcados"},
               {7, 0, 0, "7 - Componentes Frente"},
               {1, 1, 1, "1 de 1 - Componentes Frente - 1 Marcados"}};
  for (const auto& k : casos)
    EXPECT_EQ(FuncTextoStatusLista("Componentes Frente", k.itens, k.marcados, k.posicao), k.texto);
  struct {
    int itens, marcados;
    bool foco, multipla;
    CorEstado cor;
  } cores[] = {{1, 1, true, true, CorEstado::Vermelho},  // fewer than the minimum of 2
               {7, 3, false, true, CorEstado::Cinza},
               {7, 3, true, true, CorEstado::Amarelo},
               {7, 1, true, true, CorEstado::Lima},
               {7, 0, true, true, CorEstado::Cinza},
               {7, 0, true, false, CorEstado::Lima}};
  for (const auto& k : cores) EXPECT_EQ(FuncCorStatusLista(k.itens, 2, k.foco, k.multipla, k.marcados), k.cor);

  // The list of a side of seven components, the second current and three marked.
  AbrirCracha();
  TLado& frente = Projeto.Lados[1];
  frente.ComponenteFinal = 7;
  for (int n = 5; n <= 7; ++n) frente.Componentes[n].Nome = QStringLiteral("Texto%1").arg(n);
  ProcAtualizarListaComponentes();
  ProcSelecionarComponente(2, true);
  ProcMarcarComponenteLista(5, true);
  ProcMarcarComponenteLista(7, true);
  EXPECT_EQ(ListaComponentes.Status, "2 de 7 - Componentes Frente - 3 Marcados");
  EXPECT_EQ(ListaComponentes.Cor, CorEstado::Amarelo);
  EXPECT_TRUE(ListaComponentes.BotaoAgruparHabilitado);  // 2, 5 and 7 are not one run
  EXPECT_TRUE(FuncComponenteMarcado(5));
  EXPECT_FALSE(FuncComponenteMarcado(8));

  // The list keeps its marks by name when it is refilled.
  std::swap(frente.Componentes[5], frente.Componentes[6]);
  ProcAtualizarListaComponentes();
  EXPECT_TRUE(FuncComponenteMarcado(6));
  EXPECT_FALSE(FuncComponenteMarcado(5));

  // "Marcar Todos" marks all but the card; "Desmarcar Todos" leaves the current one.
  Atualizar();
  Acao("ActionMarcarTodosComponentes")->trigger();
  EXPECT_EQ(ListaComponentes.QtdMarcados(), 6);
  EXPECT_FALSE(FuncComponenteMarcado(1));
  Acao("ActionDesmarcarTodosComponentes")->trigger();
  EXPECT_EQ(ListaComponentes.QtdMarcados(), 1);
  EXPECT_TRUE(FuncComponenteMarcado(2));
}

// In a print mode the property windows wait until something asks for one. A
// refresh does not; a command does (macros run commands during a print run),
// and so does a dialog the run opens. They are made once, all together, each
// filled from the project open by then; the smart-card control, which takes
// the card's messages while printing, is there from the start.
TEST_F(AtualizarJanelasTest, JanelasDePropriedadesSobDemanda) {
  TJanelaLonga* const* propriedades[] = {&FormPropriedadesComponentes, &FormInformacoesSistema,
                                         &FormCaminhosPastas,          &FormPropriedadesSmartCard,
                                         &FormPropriedadesDados,       &FormPropriedadesCampos,
                                         &FormPropriedadesPapel,       &FormPropriedadesProjeto,
                                         &FormPropriedadesVariaveis,   &FormExibirCamposVariaveis};
  auto feitas = [&] {
    int n = 0;
    for (TJanelaLonga* const* j : propriedades) n += *j != nullptr;
    return n;
  };
  ProcLiberarJanelasLongas();
  ProcCriarJanelasLongas(true);
  EXPECT_EQ(feitas(), 0);
  EXPECT_NE(FormControleSmartCard, nullptr);
  AbrirCracha();
  ProcAtualizarJanelas(true);
  EXPECT_EQ(feitas(), 0) << "a refresh needs no window";

  FuncExecutorAcao(QStringLiteral("ActionPropriedadesCampos"))();
  ASSERT_EQ(feitas(), 10);
  EXPECT_TRUE(FormPropriedadesCampos->isVisible());
  const auto* campos = FormPropriedadesCampos->findChild<QListWidget*>(QStringLiteral("ListBoxCamposCampo"));
  ASSERT_NE(campos, nullptr);
  EXPECT_FALSE(campos->findItems(QStringLiteral("Setor"), Qt::MatchExactly).isEmpty())
      << "made after the project opened, the window shows its fields";
  const TJanelaLonga* dados = FormPropriedadesDados;
  ProcGarantirJanelasLongas();
  JanelasComandos().PropriedadesCampos();
  EXPECT_EQ(FormPropriedadesDados, dados) << "made once";
  FormPropriedadesCampos->hide();

  // The route of a dialog the run opens, on windows not made yet.
  ProcLiberarJanelasLongas();
  ProcCriarJanelasLongas(true);
  EXPECT_EQ(feitas(), 0);
  JanelasComandos().PropriedadesCampos();
  EXPECT_EQ(feitas(), 10);
  EXPECT_EQ(FormPropriedadesCampos->QtdModal, 1);
}
