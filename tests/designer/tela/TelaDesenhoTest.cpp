// The design view of the main window offscreen: dragging the inside and the
// grips of a component changes its millimetres as the grips say, a drag of
// locked components changes nothing, a text sized along with another
// component gets its font fitted, the arrow keys nudge by their steps, the
// rulers put their marks every 5 mm at the design scale, and a double click
// on the rulers and the bars opens the component properties.
#include <QApplication>
#include <QDir>
#include <QAction>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include "designer/support/JanelaTeste.h"
#include "designer/comum/Lados.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/tela/CaixaDesenho.h"
#include "designer/tela/Reguas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/componentes/ArrasteComponentes.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {
constexpr int Foto = 4;

class TelaDesenhoTest : public JanelaPrincipalTeste {
 protected:
  void SetUp() override {
    JanelaPrincipalTeste::SetUp();
    AbrirCracha();
    // The fixture's picture, given a place and a size of its own.
    TPropriedadesComponente& f = Comp(Foto);
    f.AlinhamentoX.Valor = 50;
    f.AlinhamentoY.Valor = 10;
    f.Largura.Valor = 20;
    f.Altura.Valor = 25;
    f.Altura.Estilo = 0;
    Atualizar();
    caixa = janela->PaintBoxPrincipal;
    escala = caixa->Escala();
    ASSERT_GT(escala, 1);
  }
  TPropriedadesComponente& Comp(int n) { return Projeto.Lados[1].Componentes[n]; }
  QRect Retangulo(int n) const {
    const TLayoutComponente& e = LayoutComponentes[n];
    return QRect(e.Left, e.Top, e.Width, e.Height);
  }
  void Mouse(QEvent::Type tipo, QPoint p, Qt::MouseButton botao, Qt::MouseButtons botoes,
             Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    QMouseEvent evento(tipo, QPointF(p), caixa->mapToGlobal(QPointF(p)), botao, botoes, teclas);
    QApplication::sendEvent(caixa, &evento);
  }
  // Mouse down at de, moved to para in three steps, released there.
  void Arrastar(QPoint de, QPoint para, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    Mouse(QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton, teclas);
    for (int i = 1; i <= 3; ++i)
      Mouse(QEvent::MouseMove, de + (para - de) * i / 3, Qt::NoButton, Qt::LeftButton, teclas);
    Mouse(QEvent::MouseButtonRelease, para, Qt::LeftButton, Qt::NoButton, teclas);
    QCoreApplication::processEvents();
  }
  void Guardar(const QString& nome) {
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    EXPECT_TRUE(janela->grab().toImage().save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/%1.png").arg(nome)));
  }

  TCaixaDesenho* caixa = nullptr;
  double escala = 0;
};
}  // namespace

TEST_F(TelaDesenhoTest, ArrastarMoveEDimensionaEmMilimetros) {
  const QRect r = Retangulo(Foto);
  ASSERT_GT(r.width(), 20);
  // Inside: the picture becomes current and moves 30 x 15 pixels.
  Arrastar(r.center(), r.center() + QPoint(30, 15));
  EXPECT_EQ(FuncComponenteAtual(), Foto);
  EXPECT_NEAR(Comp(Foto).AlinhamentoX.Valor, 50 + 30 / escala, 1e-9);
  EXPECT_NEAR(Comp(Foto).AlinhamentoY.Valor, 10 + 15 / escala, 1e-9);
  EXPECT_DOUBLE_EQ(Comp(Foto).Largura.Valor, 20);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);

  // The bottom-right grip, just outside the corner: only the size grows.
  const double x = Comp(Foto).AlinhamentoX.Valor, largura = Comp(Foto).Largura.Calculado;
  const double altura = Comp(Foto).Altura.Calculado;
  const QRect s = Retangulo(Foto);
  const QPoint alca = s.topLeft() + QPoint(s.width() + 3, s.height() + 3);
  Arrastar(alca, alca + QPoint(-12, 20));
  EXPECT_DOUBLE_EQ(Comp(Foto).AlinhamentoX.Valor, x);
  EXPECT_NEAR(Comp(Foto).Largura.Valor, largura - 12 / escala, 1e-9);
  EXPECT_NEAR(Comp(Foto).Altura.Valor, altura + 20 / escala, 1e-9);

  // Mid-drag picture of the window, the grips and frames over the side.
  const QRect t = Retangulo(Foto);
  Mouse(QEvent::MouseButtonPress, t.center(), Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, t.center() + QPoint(40, 20), Qt::NoButton, Qt::LeftButton);
  QCoreApplication::processEvents();
  Guardar(QStringLiteral("tela-arraste"));
  const QImage tela = caixa->grab().toImage();
  // The moved frame is lime.
  EXPECT_EQ(tela.pixel(t.left() + 40, t.center().y() + 20) & 0xFFFFFF, 0x00FF00u);
  Mouse(QEvent::MouseButtonRelease, t.center() + QPoint(40, 20), Qt::LeftButton, Qt::NoButton);
}

TEST_F(TelaDesenhoTest, ArrasteDeTravadosNaoMudaNada) {
  Comp(Foto).TravarComponente.X = Comp(Foto).TravarComponente.Y = true;
  Atualizar();
  Projeto.FlagProjetoAlterado = false;
  const QRect r = Retangulo(Foto);
  Arrastar(r.center(), r.center() + QPoint(30, 15));
  EXPECT_EQ(FuncComponenteAtual(), Foto);
  EXPECT_DOUBLE_EQ(Comp(Foto).AlinhamentoX.Valor, 50);
  EXPECT_DOUBLE_EQ(Comp(Foto).AlinhamentoY.Valor, 10);
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
  // The base component is selected by a click on the card but never moves.
  Arrastar(QPoint(12, 12), QPoint(40, 40));
  EXPECT_EQ(FuncComponenteAtual(), 1);
  EXPECT_DOUBLE_EQ(Comp(1).AlinhamentoX.Valor, 0);
}

TEST_F(TelaDesenhoTest, SetasMovemPelosPassos) {
  const QRect r = Retangulo(Foto);
  Arrastar(r.center(), r.center());  // selects it
  ASSERT_EQ(FuncComponenteAtual(), Foto);
  struct Caso {
    Qt::Key tecla;
    Qt::KeyboardModifiers teclas;
    double dx, dy, dl;
  } casos[] = {
      {Qt::Key_Right, Qt::NoModifier, 0.1, 0, 0},
      {Qt::Key_Right, Qt::ControlModifier, 1, 0, 0},
      {Qt::Key_Left, Qt::AltModifier, -0.5, 0, 0},
      {Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier, 0, 5, 0},
      {Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, 0, 0, 1},
  };
  for (const Caso& c : casos) {
    const double x = Comp(Foto).AlinhamentoX.Valor, y = Comp(Foto).AlinhamentoY.Valor;
    const double l = Comp(Foto).Largura.Valor;
    QTest::keyClick(janela.get(), c.tecla, c.teclas);
    EXPECT_NEAR(Comp(Foto).AlinhamentoX.Valor, x + c.dx, 1e-9) << c.tecla;
    EXPECT_NEAR(Comp(Foto).AlinhamentoY.Valor, y + c.dy, 1e-9);
    EXPECT_NEAR(Comp(Foto).Largura.Valor, l + c.dl, 1e-9);
  }
  // Locked: nothing moves.
  Comp(Foto).TravarComponente.X = true;
  const double x = Comp(Foto).AlinhamentoX.Valor;
  QTest::keyClick(janela.get(), Qt::Key_Right, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Comp(Foto).AlinhamentoX.Valor, x);
  // Home and End choose the first and the last component.
  QTest::keyClick(janela.get(), Qt::Key_Home);
  EXPECT_EQ(FuncComponenteAtual(), 1);
  QTest::keyClick(janela.get(), Qt::Key_End);
  EXPECT_EQ(FuncComponenteAtual(), FuncComponenteFinal(1));
}

TEST_F(TelaDesenhoTest, ReguasMarcamACada5mm) {
  QWidget* superior = janela->Reguas[0];
  QWidget* esquerda = janela->Reguas[2];
  ASSERT_TRUE(superior->isVisible());
  ASSERT_TRUE(esquerda->isVisible());
  const QColor frente(Preferencias.PanelReguasDesenhoCorFG & 0xFF, (Preferencias.PanelReguasDesenhoCorFG >> 8) & 0xFF,
                      (Preferencias.PanelReguasDesenhoCorFG >> 16) & 0xFF);
  const QImage sup = superior->grab().toImage();
  const QImage esq = esquerda->grab().toImage();
  const double largura = FuncLadoLargura(), altura = FuncLadoAltura();
  const int marcas = int(std::ceil(largura / 5)) + 1;
  for (int i = 0; i < marcas; ++i) {
    const int x = int(std::lround(i * 5 * escala)) + 7 + esquerda->width();
    for (int y = sup.height() - 6; y < sup.height(); ++y)
      EXPECT_EQ(sup.pixelColor(x, y), frente) << "mark " << i << " y " << y;
    EXPECT_NE(sup.pixelColor(x, sup.height() - 7), frente) << i;  // 6 pixels long
  }
  EXPECT_NE(sup.pixelColor(int(std::lround(2.5 * escala)) + 7 + esquerda->width(), sup.height() - 1), frente);
  // The last mark may lie past the card, beyond a ruler that is as tall as
  // the card's zoom leaves the view.
  for (int i = 0; i <= int(std::ceil(altura / 5)) && int(std::lround(i * 5 * escala)) + 7 < esq.height(); ++i) {
    const int y = int(std::lround(i * 5 * escala)) + 7;
    EXPECT_EQ(esq.pixelColor(esq.width() - 1, y), frente) << i;
    EXPECT_EQ(esq.pixelColor(esq.width() - 6, y), frente) << i;
  }
  EXPECT_EQ(FuncPosicoesMarcasRegua(11, 10, 24), (QVector<int>{31, 81, 131, 181}));
}

// "Vincular X/Y" waits for a click: an earlier component links the waiting
// one where it is drawn, a later one is refused; the wait ends either way.
TEST_F(TelaDesenhoTest, VincularXYPendenteCompletaNoClique) {
  const QRect foto = Retangulo(Foto);
  const TLayoutComponente cartao = LayoutComponentes[1];
  const double x = LayoutComponentes[Foto].X;
  Projeto.VincularPendente = QStringLiteral("Nome");  // component 2, before the picture
  Arrastar(foto.center(), foto.center());
  EXPECT_TRUE(Projeto.VincularPendente.isEmpty());
  EXPECT_EQ(roteiro->Textos().last(), QStringLiteral("PARA \"VINCULAR X/Y OUTRO COMPONENTE\" CLIQUE COMPONENTE ANTERIOR !"));

  Projeto.VincularPendente = QStringLiteral("Foto");
  (*roteiro)->Responder(BotaoMensagem::Sim);
  const QPoint canto(cartao.Left + 3, cartao.Top + cartao.Height - 3);  // the card only, bottom left
  Arrastar(canto, canto);
  EXPECT_EQ(roteiro->Textos().last(), QStringLiteral("VINCULAR X/Y OUTRO COMPONENTE \"CARTÃO\" ?"));
  EXPECT_EQ(Comp(Foto).AlinhamentoX.Componente, QStringLiteral("Cartão"));
  EXPECT_NEAR(Comp(Foto).AlinhamentoX.Valor, x - cartao.X, 1e-9);
  EXPECT_EQ(FuncComponenteAtual(), Foto);
}

// A text marked along with the picture while the picture's right grip is
// dragged: its font becomes the largest that fits the picture's new width, so
// a wider drag gives a larger font and the text, drawn again, fits.
TEST_F(TelaDesenhoTest, TextoDimensionadoComOutroReajustaAFonte) {
  int texto = 0;
  for (int n = 2; n <= FuncComponenteFinal(1) && !texto; ++n)
    if (Comp(n).Tipo == TipoComponenteTexto && !Comp(n).ConteudoExibido.isEmpty()) texto = n;
  ASSERT_GT(texto, 0);
  auto dimensionar = [&](int dx) {
    const QRect r = Retangulo(Foto);
    Arrastar(r.center(), r.center());  // the picture current, alone
    ProcMarcarComponenteLista(texto, true);
    caixa->ProcRedesenharAreaTrabalho();
    const QPoint alca(r.right() + 4, r.top() + r.height() / 2);  // grip 9
    Arrastar(alca, alca + QPoint(dx, 0), Qt::ControlModifier);
    const int largura = r.width() + dx;
    Atualizar();
    EXPECT_LE(LayoutComponentes[texto].Width, largura + 1) << dx;
    return Comp(texto).Fonte.TamanhoInformado;
  };
  const int estreito = dimensionar(-Retangulo(Foto).width() / 2);
  const int largo = dimensionar(200);
  EXPECT_GE(estreito, 1);
  EXPECT_LT(estreito, largo);
  EXPECT_LE(largo, 99);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
}

// The rulers and the bars around the view open the component properties on
// a double click, as the view does; with the command disabled, nothing opens.
TEST_F(TelaDesenhoTest, DuploCliqueNasReguasEBarrasAbrePropriedades) {
  QAction* propriedades = Acao("ActionPropriedadesComponentes");
  ASSERT_TRUE(propriedades->isEnabled());
  QSignalSpy abertas(propriedades, &QAction::triggered);
  QSignalSpy executadas(janela.get(), &TFormPrincipal::AcaoExecutada);
  const char* nomes[] = {"PaintBoxReguaSup", "PaintBoxReguaInf", "PaintBoxReguaEsq", "PaintBoxReguaDir",
                         "ToolBarComponentes1", "ToolBarNavegaDados", "ToolBarDetalheDados", "ToolBarPanelStatus",
                         "ToolBarFiltrosDados", "StatusBarPrincipal"};
  for (const char* nome : nomes) {
    auto* controle = janela->findChild<QWidget*>(QLatin1String(nome));
    ASSERT_NE(controle, nullptr) << nome;
    const int antes = int(abertas.count());
    QTest::mouseDClick(controle, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(abertas.count(), antes + 1) << nome;
  }
  // The rulers lie on the work area, whose own double click opens a project:
  // theirs never reaches it.
  for (const QList<QVariant>& e : executadas) EXPECT_NE(e[0].toString(), QStringLiteral("ActionAbrirProjeto"));
  const int antes = int(abertas.count());
  propriedades->setEnabled(false);
  QTest::mouseDClick(janela->Reguas[0], Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
  EXPECT_EQ(abertas.count(), antes);
}

// A drag cut short by closing the project (the button is let go when no
// project is open any more) leaves nothing behind: in the project opened
// next, the grip of the picture's bottom edge moves nothing but that edge.
TEST_F(TelaDesenhoTest, ArrasteCortadoPeloFechamentoNaoSobrevive) {
  const QRect r = Retangulo(Foto);
  Mouse(QEvent::MouseButtonPress, r.center(), Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, r.center() + QPoint(30, 15), Qt::NoButton, Qt::LeftButton);
  Projeto.FlagProjetoAlterado = false;
  Acao("ActionFecharProjeto")->trigger();
  ASSERT_FALSE(FuncProjetoAberto());
  Mouse(QEvent::MouseButtonRelease, r.center() + QPoint(30, 15), Qt::LeftButton, Qt::NoButton);

  ASSERT_TRUE(FuncAbrirProjeto(projeto, false, false));
  Atualizar();
  for (int n = 1; n < Foto; ++n) QTest::keyClick(janela.get(), Qt::Key_PageDown);
  ASSERT_EQ(FuncComponenteAtual(), Foto);
  const TPropriedadesComponente antes = Comp(Foto);
  // Where the grip is drawn, as the user sees it.
  const QPoint alca = EstadoArraste.Alcas[AlcaInferior - 2].Quadro.center();
  Arrastar(alca, alca + QPoint(0, 10));
  EXPECT_DOUBLE_EQ(Comp(Foto).AlinhamentoX.Valor, antes.AlinhamentoX.Valor);
  EXPECT_DOUBLE_EQ(Comp(Foto).AlinhamentoY.Valor, antes.AlinhamentoY.Valor);
  EXPECT_DOUBLE_EQ(Comp(Foto).Largura.Valor, antes.Largura.Valor);
}
