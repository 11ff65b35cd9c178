// Under "Informado" the "+ ou -" of X and Y and the factor and "+ ou -" of
// the size last: typed on the component window's pages (opened by the main
// window's page buttons) and applied, they move and size the component,
// stay in their boxes after every refresh, follow a drag without a jump, and
// come back from the saved file.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "designer/support/JanelaTeste.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/janelas/JanelasLongas.h"
#include "designer/propriedades/FormPropriedadesComponentes.h"
#include "designer/tela/CaixaDesenho.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
constexpr int Foto = 4;  // the fixture's picture

class InformadoSomaFatorTest : public JanelaPrincipalTeste {
 protected:
  void SetUp() override {
    JanelaPrincipalTeste::SetUp();
    AbrirCracha();
    ProcSelecionarLado(1);
    // The picture placed and sized by hand: 18 x 24 mm at 45 x 12 mm.
    TPropriedadesComponente& f = Comp();
    f.Largura.Estilo = f.Altura.Estilo = 0;
    f.Largura.Valor = 18;
    f.Altura.Valor = 24;
    f.AlinhamentoX.Valor = 45;
    f.AlinhamentoY.Valor = 12;
    ProcSelecionarComponente(Foto, true);
    Atualizar();
  }
  static TPropriedadesComponente& Comp() { return Projeto.Lados[1].Componentes[Foto]; }
  // Opens the page by its button, types into its boxes, applies.
  void Digitar(const char* botao, std::initializer_list<std::pair<const char*, const char*>> caixas) {
    QToolButton* pagina = janela->BotoesPagina.value(QLatin1String(botao));
    ASSERT_NE(pagina, nullptr) << botao;
    ASSERT_TRUE(pagina->isEnabled()) << botao;
    pagina->click();
    auto* form = dynamic_cast<TFormPropriedadesComponentes*>(FormPropriedadesComponentes);
    ASSERT_NE(form, nullptr);
    for (const auto& [nome, texto] : caixas) {
      auto* caixa = form->findChild<QLineEdit*>(QLatin1String(nome));
      ASSERT_NE(caixa, nullptr) << nome;
      caixa->setText(QString::fromUtf8(texto));
    }
    form->ButtonAplicar->click();
    ProcAtualizarJanelas(true);
    QCoreApplication::processEvents();
  }
  // Mouse down at de on the canvas, moved to para, released there.
  void Arrastar(QPoint de, QPoint para) {
    QWidget* caixa = janela->PaintBoxPrincipal;
    auto mouse = [caixa](QEvent::Type tipo, QPoint p, Qt::MouseButton botao, Qt::MouseButtons botoes) {
      QMouseEvent e(tipo, QPointF(p), caixa->mapToGlobal(QPointF(p)), botao, botoes, Qt::NoModifier);
      QApplication::sendEvent(caixa, &e);
    };
    mouse(QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 3; ++i) mouse(QEvent::MouseMove, de + (para - de) * i / 3, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, para, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
  }
  QString Caixa(const char* nome) const {
    return FormPropriedadesComponentes->findChild<QLineEdit*>(QLatin1String(nome))->text();
  }
};
}  // namespace

TEST_F(InformadoSomaFatorTest, SomaEFatorDuramENaoAcumulam) {
  Digitar("ToolButtonX", {{"EditAlinhaXSomar", "5"}});
  Digitar("ToolButtonLargura", {{"EditLarguraFator", "2"}, {"EditLarguraSomar", "1"}});
  for (int vez = 0; vez < 3; ++vez) Atualizar();  // each drawing normalises and lays out again
  EXPECT_DOUBLE_EQ(Comp().AlinhamentoX.Somar, 5);
  EXPECT_DOUBLE_EQ(Comp().AlinhamentoX.Valor, 45);
  EXPECT_NEAR(LayoutComponentes[Foto].X, 50, 1e-9);
  EXPECT_DOUBLE_EQ(Comp().Largura.Fator, 2);
  EXPECT_DOUBLE_EQ(Comp().Largura.Somar, 1);
  EXPECT_NEAR(Comp().Largura.Calculado, 2 * 18 + 1, 1e-9);
  janela->BotoesPagina.value("ToolButtonX")->click();
  EXPECT_EQ(Caixa("EditAlinhaXSomar"), "5,00mm");
  EXPECT_EQ(Caixa("EditAlinhaXValor"), "45,00mm");

  // Dragged 30 pixels to the right: it moves that much, no more.
  const TLayoutComponente e = LayoutComponentes[Foto];
  const double escala = janela->PaintBoxPrincipal->Escala();
  const QPoint centro(e.Left + e.Width / 2, e.Top + e.Height / 2);
  Arrastar(centro, centro + QPoint(30, 0));
  Atualizar();
  EXPECT_NEAR(LayoutComponentes[Foto].X, 50 + 30 / escala, 1e-6);
  EXPECT_DOUBLE_EQ(Comp().AlinhamentoX.Somar, 5);
  EXPECT_NEAR(Comp().Largura.Calculado, 37, 1e-9);

  // Saved and read back.
  ASSERT_TRUE(Acao("ActionSalvarProjeto")->isEnabled());
  Acao("ActionSalvarProjeto")->trigger();
  ASSERT_TRUE(FuncAbrirProjeto(projeto, false, false));
  EXPECT_DOUBLE_EQ(Projeto.Lados[1].Componentes[Foto].AlinhamentoX.Somar, 5);
  EXPECT_DOUBLE_EQ(Projeto.Lados[1].Componentes[Foto].Largura.Fator, 2);
  EXPECT_DOUBLE_EQ(Projeto.Lados[1].Componentes[Foto].Largura.Somar, 1);
}
