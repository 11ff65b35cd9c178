// The designer as a user drives it: the real program on a real X server with
// a window manager, started with "/C:EDT" and the shipped example, driven by
// keys and the mouse. The X server and the window manager start once for the
// suite, the program twice: once with its message boxes logged (the editing,
// the canvas, the property windows) and once with the real boxes and
// choosers on the screen (the find dialog and the file chooser).
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <memory>

#include "platform/IniFile.h"
#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"

namespace {
// The example's card and where its components lie on it, in mm.
constexpr double LarguraCartao = 85, AlturaCartao = 54;
constexpr int Origem = 7;   // the side is drawn this many pixels into the design view
constexpr int Margem = 15;  // pixels the zoom keeps free around the side
const QRgb CorAreaTrabalho = qRgb(0, 128, 192);
const QString TituloPrincipal = QStringLiteral("^Dravelt .* - Editar \\[[0-9]+:[0-9]+\\] \\[");  // with the project

void Guardar(const QImage& imagem, const QString& nome) {
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  EXPECT_TRUE(imagem.save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/%1.png").arg(nome)));
}

// The design view on a picture of the main window: the work-area colour
// fills it around the side. Its rows are those with a long stretch of that
// colour, its width the farthest such pixels on them.
QRect CaixaDesenho(const QImage& tela, const QRect& janela) {
  QRect caixa;
  for (int y = janela.top(); y <= janela.bottom(); ++y) {
    int qtd = 0, esquerda = -1, direita = -1;
    for (int x = janela.left(); x <= janela.right(); ++x)
      if (tela.pixel(x, y) == CorAreaTrabalho) {
        ++qtd;
        if (esquerda < 0) esquerda = x;
        direita = x;
      }
    if (qtd >= 200) caixa |= QRect(QPoint(esquerda, y), QPoint(direita, y));
  }
  return caixa;
}

// The card as the zoom draws it for a design view of this size.
struct Cartao {
  QRect caixa;
  double escala = 0;
  QRect retangulo;
  QPoint Ponto(double xmm, double ymm) const {
    return retangulo.topLeft() + QPoint(int(std::lround(xmm * escala)), int(std::lround(ymm * escala)));
  }
};

Cartao CartaoEsperado(const QRect& caixa) {
  Cartao c;
  c.caixa = caixa;
  c.escala = std::min(double(caixa.height() - Margem) / AlturaCartao, double(caixa.width() - Margem) / LarguraCartao);
  c.retangulo = QRect(caixa.topLeft() + QPoint(Origem, Origem),
                      QSize(int(std::lround(LarguraCartao * c.escala)), int(std::lround(AlturaCartao * c.escala))));
  return c;
}

// The card drawn where and as large as that zoom puts it: just inside its
// right and bottom edges the card, just outside them the work area (a
// quarter along each edge, away from the grips).
bool CartaoPreenche(const QImage& tela, const Cartao& c) {
  const QRect& r = c.retangulo;
  if (c.caixa.width() < 100 || c.caixa.height() < 100) return false;
  const int y = r.top() + r.height() / 4, x = r.left() + r.width() / 4;
  const auto fundo = [&](int px, int py) { return tela.pixel(px, py) == CorAreaTrabalho; };
  return !fundo(r.right() - 4, y) && fundo(r.right() + 4, y) && !fundo(x, r.bottom() - 4) && fundo(x, r.bottom() + 4);
}

class DesignerX : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { x = ServidorX::Iniciar(); }
  static void TearDownTestSuite() { ServidorX::Encerrar(); }
  void SetUp() override {
    if (!x) GTEST_SKIP() << "no X server with a window manager: " << ServidorX::Motivo().toStdString();
  }

  // The main window's inside, waited for once the program shows it with the
  // project; the card checked on each picture until it is drawn.
  Cartao EsperarCartao(qulonglong janela, const char* quando) {
    Cartao c;
    QImage tela;
    const bool ok = EsperarAte([&] {
      tela = x->Captura();
      c = CartaoEsperado(CaixaDesenho(tela, x->Geometria(janela)));
      return CartaoPreenche(tela, c);
    }, 20000);
    EXPECT_TRUE(ok) << quando << ": the card is not drawn at the zoom of a design view of " << c.caixa.width() << " x "
                    << c.caixa.height() << " (" << c.retangulo.width() << " x " << c.retangulo.height() << " expected)";
    // The design view itself takes the work area up to the window's right
    // edge (the right ruler is hidden by default).
    const QRect j = x->Geometria(janela);
    EXPECT_LE(j.right() - c.caixa.right(), 2) << quando << ": the design view ends " << j.right() - c.caixa.right()
                                              << " pixels short of the window's edge";
    ultima = tela;
    return c;
  }

  // A window's picture once it has drawn itself: two pictures in a row
  // alike.
  QImage CapturaEstavel(const QRect& r) {
    QImage anterior, atual;
    EsperarAte([&] {
      anterior = atual;
      atual = x->Captura().copy(r);
      return !anterior.isNull() && atual == anterior;
    }, 10000);
    return atual;
  }

  static ServidorX* x;
  QImage ultima;
};
ServidorX* DesignerX::x = nullptr;

TEST_F(DesignerX, EditarLogoAposAbrirDesenharNoTamanhoDaCaixaEJanelasNaturais) {
  ProgramaX programa(*x);
  const QByteArray original = LerArquivo(programa.Projeto());
  programa.Iniciar(true, {"Sim"});  // the question of the delete
  const qulonglong principal = x->EsperarJanela(TituloPrincipal);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  x->Ativar(principal);

  // After the first show, and after the window is made smaller.
  Cartao c = EsperarCartao(principal, "after the first show");
  Guardar(ultima.copy(x->Geometria(principal)), QStringLiteral("x11-janela-principal"));
  x->Teclas(QStringLiteral("alt+F5"));
  x->Xdotool({"windowsize", QString::number(principal), "1400", "860"});
  ASSERT_TRUE(EsperarAte([&] { return x->Geometria(principal).width() == 1400; }, 10000));
  c = EsperarCartao(principal, "after a resize");

  // What the program writes for the example as it is: a nudge there and
  // back, saved. Nothing else of the file may change below.
  x->Clicar(c.Ponto(19, 30));  // "Foto", 4 mm from the left, 30 x 40 mm
  x->Teclas(QStringLiteral("ctrl+Right ctrl+Left ctrl+s"));
  ASSERT_TRUE(EsperarAte([&] { return LerArquivo(programa.Projeto()) != original; }, 15000)) << "nothing was saved";
  QByteArray base;
  EsperarAte([&] {
    const QByteArray agora = LerArquivo(programa.Projeto());
    const bool estavel = agora == base && IniFile::FromBytes(agora).SectionExists("Lado1Componente6");
    base = agora;
    return estavel;
  }, 5000);

  // Without navigating any record: the picture nudged with Ctrl+Right, the
  // name dragged with the mouse, the job title deleted, the project saved.
  x->Clicar(c.Ponto(19, 30));
  x->Teclas(QStringLiteral("ctrl+Right"));
  const QPoint nome = c.Ponto(39, 12.5), arrastado = nome + QPoint(60, 40);
  x->Arrastar(nome, arrastado);
  x->Clicar(c.Ponto(40, 18.5));  // "Cargo"
  x->Teclas(QStringLiteral("ctrl+Delete ctrl+s"));
  ASSERT_TRUE(EsperarAte([&] { return IniFile(programa.Projeto()).ReadInteger("Lado1", "ComponenteFinal", 0) == 5; },
                         15000))
      << "the edited project was not saved";

  // Exactly those changes: "Foto" 1 mm to the right, "Nome" where the mouse
  // left it, "Cargo" gone and "Matrícula" moved up to its place.
  const IniFile antes = IniFile::FromBytes(base), depois(programa.Projeto());
  const double novoX = 37 + 60 / c.escala, novoY = 11 + 40 / c.escala;
  const auto comparar = [&](const QString& secaoAntes, const QString& secaoDepois) {
    QStringList chaves = antes.ReadSection(secaoAntes) + depois.ReadSection(secaoDepois);
    chaves.removeDuplicates();
    for (const QString& chave : chaves) {
      const QString valor = depois.ReadString(secaoDepois, chave, QStringLiteral("<ausente>"));
      QString esperado = antes.ReadString(secaoAntes, chave, QStringLiteral("<ausente>"));
      if (secaoAntes == QLatin1String("Lado1") && chave == QLatin1String("ComponenteFinal")) esperado = QStringLiteral("5");
      if (secaoAntes == QLatin1String("Lado1Componente3") && chave == QLatin1String("AlinhamentoX.Valor"))
        esperado = QString::number(esperado.toInt() + 1000);
      if (secaoAntes == QLatin1String("Lado1Componente4") &&
          (chave == QLatin1String("AlinhamentoX.Valor") || chave == QLatin1String("AlinhamentoY.Valor"))) {
        const double mm = chave == QLatin1String("AlinhamentoX.Valor") ? novoX : novoY;
        EXPECT_NEAR(valor.toInt(), mm * 1000, 2) << chave.toStdString() << " of the dragged name";
        continue;
      }
      EXPECT_EQ(valor, esperado) << "[" << secaoDepois.toStdString() << "] " << chave.toStdString();
    }
  };
  QStringList secoes = antes.ReadSections();
  for (const QString& secao : depois.ReadSections())
    if (!secoes.contains(secao)) secoes.append(secao);
  for (const QString& secao : secoes) {
    if (secao == QLatin1String("Lado1Componente5")) comparar(QStringLiteral("Lado1Componente6"), secao);
    else if (secao != QLatin1String("Lado1Componente6")) comparar(secao, secao);
  }
  EXPECT_EQ(antes.ReadString("Lado1Componente5", "Nome", QString()), QStringLiteral("Cargo"));
  EXPECT_EQ(depois.ReadString("Lado1Componente5", "Nome", QString()), QStringLiteral("Matrícula"));
  EXPECT_FALSE(depois.SectionExists("Lado1Componente6"));
  EXPECT_TRUE(programa.Textos().contains(QStringLiteral("COMPONENTES SELECIONADOS:\\r\\rCARGO\\r\\rEXCLUIR \"1\" COMPONENTES ? (FRENTE)"))) << programa.Textos().join(" | ").toStdString();

  // The project properties open at their own size; maximised, their
  // controls keep their size and place, the extra room stays empty.
  x->Ativar(principal);
  x->Teclas(QStringLiteral("alt+p"));
  x->Teclas(QStringLiteral("p"));
  const qulonglong propriedades = x->EsperarJanela(QStringLiteral("^Propriedades do Projeto$"));
  ASSERT_NE(propriedades, 0u);
  QRect natural;
  EsperarAte([&] { return (natural = x->Geometria(propriedades)).width() > 0; }, 5000);
  EXPECT_LT(natural.height(), x->Tela().height() * 3 / 4) << "opened as large as the screen";
  EXPECT_LT(natural.width(), x->Tela().width() * 3 / 4);
  const QImage antesMaximizar = CapturaEstavel(natural);
  Guardar(antesMaximizar, QStringLiteral("propriedades-projeto"));
  x->Ativar(propriedades);
  x->Teclas(QStringLiteral("alt+F10"));
  QRect maximizada;
  ASSERT_TRUE(EsperarAte([&] { return (maximizada = x->Geometria(propriedades)).height() > natural.height() + 200; }, 20000));
  // Once the window has drawn itself at its new size: the controls where
  // they were, and nothing in the room below them.
  int diferentes = 0, cheios = 0;
  EsperarAte([&] {
    const QImage grande = x->Captura().copy(maximizada);
    diferentes = cheios = 0;
    for (int y = 0; y < natural.height(); ++y)
      for (int xx = 0; xx < natural.width(); ++xx) diferentes += grande.pixel(xx, y) != antesMaximizar.pixel(xx, y);
    const QRgb fundo = grande.pixel(grande.width() - 3, grande.height() - 3);
    for (int y = natural.height() + 8; y < grande.height(); ++y)
      for (int xx = 0; xx < grande.width(); ++xx) cheios += grande.pixel(xx, y) != fundo;
    return diferentes < natural.width() * natural.height() / 100 && cheios == 0;
  }, 20000);
  EXPECT_LT(diferentes, natural.width() * natural.height() / 100) << "the controls moved or grew";
  EXPECT_EQ(cheios, 0) << "controls drawn in the room below their natural place";
  x->Teclas(QStringLiteral("Escape"));
  EXPECT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Propriedades do Projeto$")); }, 5000));

  // The component properties open beside the card they edit.
  x->Ativar(principal);
  c = EsperarCartao(principal, "before the component properties");
  x->Teclas(QStringLiteral("F11"));
  const qulonglong componentes = x->EsperarJanela(QStringLiteral("^Propriedades dos Componentes"));
  ASSERT_NE(componentes, 0u);
  QRect janela;
  EsperarAte([&] { return (janela = x->Geometria(componentes)).width() > 0; }, 5000);
  Guardar(x->Captura(), QStringLiteral("x11-propriedades-componentes"));
  EXPECT_FALSE(janela.intersects(c.retangulo)) << "over the card: " << janela.x() << "," << janela.y() << " "
                                               << janela.width() << "x" << janela.height();
  x->Teclas(QStringLiteral("Escape"));

  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(programa.EsperarFim());
}

TEST_F(DesignerX, DialogosPequenosEEscolhaDeArquivoEmPortugues) {
  ProgramaX programa(*x);
  programa.Iniciar(false);
  const qulonglong principal = x->EsperarJanela(TituloPrincipal);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  x->Ativar(principal);
  EsperarCartao(principal, "after the first show");

  // "Localizar Dados" at its own size.
  x->Teclas(QStringLiteral("ctrl+F8"));
  const qulonglong localizar = x->EsperarJanela(QStringLiteral("^Localizar Dados$"));
  ASSERT_NE(localizar, 0u);
  QRect r;
  EsperarAte([&] { return (r = x->Geometria(localizar)).width() > 0; }, 5000);
  EXPECT_LT(r.height(), 400);
  EXPECT_LT(r.width(), 900);
  Guardar(CapturaEstavel(r), QStringLiteral("localizar-dados"));
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Localizar Dados$")); }, 5000));

  // The file chooser of "Abrir Projeto" speaks Portuguese.
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+a"));
  const qulonglong escolha = x->EsperarJanela(QStringLiteral("^Abrir Projeto$"));
  ASSERT_NE(escolha, 0u);
  EsperarAte([&] { return (r = x->Geometria(escolha)).width() > 0; }, 5000);
  QString texto;
  // Its bottom: the file name and type lines and the two buttons.
  const QRect rodape(r.left(), r.bottom() - 90, r.width(), 90);
  EsperarAte([&] { return (texto = x->LerTexto(CapturaEstavel(rodape))).contains(QLatin1String("Cancelar")); }, 8000);
  Guardar(CapturaEstavel(r), QStringLiteral("escolha-arquivo"));
  EXPECT_TRUE(texto.contains(QLatin1String("Cancelar"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QLatin1String("Look in"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QLatin1String("Files of type"))) << texto.toStdString();
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Abrir Projeto$")); }, 5000));

  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(programa.EsperarFim());
}
// The PCL spool dialog has no menu entry the user sees: Ctrl+F7 in the main
// window opens it, in the edit mode and in the operating mode alike.
TEST_F(DesignerX, CtrlF7AbreOSpoolPclNosDoisModos) {
  for (const char* modo : {"/C:EDT", "/C:PRC"}) {
    SCOPED_TRACE(modo);
    ProgramaX programa(*x);
    programa.Iniciar(false, {}, QString::fromLatin1(modo));  // the dialog stays on the screen
    const QString titulo = QStringLiteral("^Dravelt .* - %1 \\[[0-9]+:[0-9]+\\] \\[")
                               .arg(QLatin1String(modo) == QLatin1String("/C:EDT") ? "Editar" : "Operar");
    const qulonglong principal = x->EsperarJanela(titulo);
    ASSERT_NE(principal, 0u) << "the main window did not show";
    x->Ativar(principal);
    EsperarCartao(principal, "after the first show");
    x->Teclas(QStringLiteral("ctrl+F7"));
    const qulonglong spool = x->EsperarJanela(QStringLiteral("^Imprimir Spool PCL$"), 10000);
    ASSERT_NE(spool, 0u) << "Ctrl+F7 did not open the PCL spool dialog";
    QRect r;
    EsperarAte([&] { return (r = x->Geometria(spool)).width() > 0; }, 5000);
    Guardar(CapturaEstavel(r), QStringLiteral("spool-pcl-%1").arg(QString::fromLatin1(modo).mid(3).toLower()));
    x->Teclas(QStringLiteral("Escape"));
    ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Imprimir Spool PCL$")); }, 5000));
    x->Ativar(principal);
    x->Teclas(QStringLiteral("ctrl+q"));
    EXPECT_TRUE(programa.EsperarFim());
  }
}
}  // namespace
