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
#include <iterator>
#include <memory>

#include "platform/IniFile.h"
#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"
#include "x11/TesteX.h"

namespace {
// The example's card and where its components lie on it, in mm.
constexpr double LarguraCartao = 85, AlturaCartao = 54;
constexpr int Origem = 7;   // the side is drawn this many pixels into the design view
constexpr int Margem = 15;  // pixels the zoom keeps free around the side
const QRgb CorAreaTrabalho = qRgb(0, 128, 192);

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

class DesignerX : public TesteX {
 protected:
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

  QImage ultima;
};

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
  ASSERT_TRUE(x->Redimensionar(principal, QSize(1400, 860)));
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
  const QImage antesMaximizar = x->CapturaEstavel(natural);
  Guardar(antesMaximizar, QStringLiteral("propriedades-projeto"));
  x->Ativar(propriedades);
  x->Teclas(QStringLiteral("alt+F10"));
  QRect maximizada;
  ASSERT_TRUE(EsperarAte([&] { return (maximizada = x->Geometria(propriedades)).height() > natural.height() + 200; }, 20000));
  // Once the window has drawn itself at its new size: the controls where
  // they were, and nothing in the room below them.
  int diferentes = 0, cheios = 0;
  EsperarAte(
      [&] {
        const QImage grande = x->Captura(maximizada);
        diferentes = cheios = 0;
        for (int y = 0; y < natural.height(); ++y)
          for (int xx = 0; xx < natural.width(); ++xx) diferentes += grande.pixel(xx, y) != antesMaximizar.pixel(xx, y);
        const QRgb fundo = grande.pixel(grande.width() - 3, grande.height() - 3);
        for (int y = natural.height() + 8; y < grande.height(); ++y)
          for (int xx = 0; xx < grande.width(); ++xx) cheios += grande.pixel(xx, y) != fundo;
        return diferentes < natural.width() * natural.height() / 100 && cheios == 0;
      },
      20000);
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
  Guardar(x->CapturaEstavel(r), QStringLiteral("localizar-dados"));
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Localizar Dados$")); }, 5000));

  // The file chooser of "Abrir Projeto" speaks Portuguese.
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+a"));
  const qulonglong escolha = x->EsperarJanela(QStringLiteral("^Abrir Projeto$"));
  ASSERT_NE(escolha, 0u);
  EsperarAte([&] { return (r = x->Geometria(escolha)).width() > 0; }, 5000);
  QString texto;
  // Its bottom: the file name and type lines and the two buttons, the
  // buttons read apart (the lines' long boxes keep the reader from the
  // buttons of a wide chooser).
  const QRect rodape(r.left(), r.bottom() - 90, r.width(), 90);
  const auto ler = [&] {
    const QImage imagem = x->CapturaEstavel(rodape);
    const int botoes = imagem.width() - 130;
    return x->LerTexto(imagem.copy(0, 0, botoes, imagem.height())) + QLatin1Char('\n') +
           x->LerTexto(imagem.copy(botoes, 0, imagem.width() - botoes, imagem.height()));
  };
  EsperarAte([&] { return (texto = ler()).contains(QLatin1String("Cancelar")); }, 8000);
  Guardar(x->CapturaEstavel(r), QStringLiteral("escolha-arquivo"));
  EXPECT_TRUE(texto.contains(QLatin1String("Cancelar"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QLatin1String("Look in"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QLatin1String("Files of type"))) << texto.toStdString();
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Abrir Projeto$")); }, 5000));

  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(programa.EsperarFim());
}
// What a save of the example may write otherwise than the file held, and
// the rule that makes it: a section ("*" any, "|" between several), a key, the value written
// (nullptr: the value the rule computes) and the rule. A stored key that
// the save leaves out reads back as the value given in `omitida`; a key the
// save adds holds what the reader assumed while it was absent ("", "0",
// "<Não>" or the default given), unless a rule here gives it another.
constexpr const char* Textos = "Lado1Componente2|Lado1Componente4|Lado1Componente5";
struct Regra {
  const char* secao;
  const char* chave;
  const char* valor;
  const char* regra;
};
const Regra RegrasSalvar[] = {
    // Moved by the user.
    {"Lado1Componente3", "AlinhamentoX.Valor", "5000", "Foto moved 1 mm to the right"},
    // Paper normalisation: a cut-mark thickness and margin not above 0.
    {"Geral", "Papel.MrcCrtVerGro", "200", "cut-mark thickness 0 becomes 0.2 mm"},
    {"Geral", "Papel.MrcCrtHorGro", "200", "cut-mark thickness 0 becomes 0.2 mm"},
    {"Geral", "Papel.MrcCrtVerMar", "5000", "cut-mark margin 0 becomes 5 mm"},
    {"Geral", "Papel.MrcCrtHorMar", "5000", "cut-mark margin 0 becomes 5 mm"},
    // Component normalisation and layout, written back by every drawing.
    {"*", "Moldura.Largura", "200", "a frame width 0 becomes 0.2 mm"},
    {"*", "ComponenteLimitador", "Cartão", "no limiting component: the card"},
    {"Lado1Componente3", "Imagem.Arquivo", "Exemplo1.bmp", "a picture's default file"},
    {"Lado1Componente6", "CodigoBarras.Conteudo", "1234567890", "a barcode's default content"},
    {"Lado1Componente6", "CodigoBarras.AlturaBarras", "200", "bar height 0 becomes 200"},
    {"Lado1Componente6", "CodigoBarras.EAN14MskFmt", "0_00_00000_00000_0", "the default EAN-14 mask"},
    {"Lado1Componente2", "AlinhamentoX.Valor", nullptr, "a centred component's place written back"},
    {Textos, "Largura.Valor", nullptr, "a text's size from its laid-out text"},
    {Textos, "Altura.Valor", nullptr, "a text's size from its laid-out text"},
    {Textos, "Fonte.SimAlt", nullptr, "a text's height from its laid-out text"},
    // Texts whose blanks matter are written between apostrophes.
    {"Lado1Componente2", "Texto", "'CRACHÁ DE IDENTIFICAÇÃO'", "text in apostrophes"},
    // Fields: the order of a text file's fields, the distortion factor the
    // field dialog shows for its field (1.0 while the correction is off).
    {"Campo1", "Ordem", "1", "a field without an order takes its number"},
    {"Campo2", "Ordem", "2", "a field without an order takes its number"},
    {"Campo3", "Ordem", "3", "a field without an order takes its number"},
    {"Campo4", "Ordem", "4", "a field without an order takes its number"},
    {"Campo2", "CorDisFat", "1000", "the distortion factor 1.0 while off"},
    {"Lado1", "CabPagTxt", "Projeto: [NP] ([LD]) - Data: [C] - Página: [PG]", "an empty page header takes the default"},
    // Defaults the reader assumes.
    {"Geral", "MfrVelCom", "9600", "default"},
    {"Geral", "MfrMaxLog", "3", "default"},
    {"Geral", "SalQbrFonNom", "Arial", "default"},
    {"Geral", "SalQbrFonTam", "10", "default"},
    {"Geral", "AssTxtFonNom", "Arial", "default"},
    {"Geral", "AssTxtFonTam", "10", "default"},
    {"Geral", "AssRotFonNom", "Arial", "default"},
    {"Geral", "AssRotFonTam", "8", "default"},
    {"Geral", "AssBoxFunCor", "65535", "default"},
    {"Geral", "Conexao.BancoLogin", "1", "default"},
    {"*", "Imagem.Interfaces", "1", "default"},
    {"Geral", "Conexao.TextoAntes", "[PP]/funcionarios.txt", "absent: the data file"},
    // The companion file's run state.
    {"Geral", "Conexao.NavegaDados", nullptr, "the record on show"},
    {"Geral", "Conexao.ArqTxtLinIniNum", "1", "line numbers are at least 1"},
    {"Geral", "Conexao.ArqTxtLinFimNum", "1", "line numbers are at least 1"},
    {"Geral", "Imprimir.VezesPerfil", "1", "counters the project does not keep"},
    {"Geral", "Imprimir.VezesFolhas", "1", "counters the project does not keep"},
    {"Geral", "MPosAtual", "1", "counters the project does not keep"},
};
// Keys the writer leaves out for their value or their component's kind,
// and what the reader then takes.
const Regra Omitidas[] = {
    {"Lado1Componente1", "Cor.Estilo", "0", "the default"},
    {"Lado1Componente1", "Contorno.Estilo", "0", "the default"},
    {"Lado1Componente3", "Cor.Estilo", nullptr, "not written for a picture"},
    {"Lado1Componente3", "Contorno.Estilo", nullptr, "not written for a picture"},
    {"Lado1Componente6", "CodigoBarras.CorBG", "16777215", "white, the default"},
    {"Lado1Componente6", "CodigoBarras.CorFG", "0", "black, the default"},
};

const Regra* Achar(const Regra* inicio, const Regra* fim, const QString& secao, const QString& chave) {
  for (const Regra* r = inicio; r != fim; ++r)
    if ((QLatin1String(r->secao) == QLatin1String("*") ||
         QString::fromUtf8(r->secao).split(u'|').contains(secao, Qt::CaseInsensitive)) &&
        chave.compare(QString::fromUtf8(r->chave), Qt::CaseInsensitive) == 0)
      return r;
  return nullptr;
}

// The keys of a save that no rule explains, as "[section] key: before ->
// after" ("<ausente>" for a key one of them lacks).
QStringList SemRegra(const IniFile& antes, const IniFile& depois) {
  QStringList secoes = antes.ReadSections();
  for (const QString& secao : depois.ReadSections())
    if (!secoes.contains(secao, Qt::CaseInsensitive)) secoes.append(secao);
  QStringList erros;
  const QString ausente = QStringLiteral("<ausente>");
  for (const QString& secao : secoes) {
    QStringList chaves = antes.ReadSection(secao);
    for (const QString& chave : depois.ReadSection(secao))
      if (!chaves.contains(chave, Qt::CaseInsensitive)) chaves.append(chave);
    for (const QString& chave : chaves) {
      const QString a = antes.ReadString(secao, chave, ausente), d = depois.ReadString(secao, chave, ausente);
      if (a == d) continue;
      bool explicado = false;
      if (const Regra* r = Achar(std::begin(RegrasSalvar), std::end(RegrasSalvar), secao, chave))
        explicado = !r->valor || d == QString::fromUtf8(r->valor);
      else if (d == ausente)
        explicado = [&] {
          const Regra* o = Achar(std::begin(Omitidas), std::end(Omitidas), secao, chave);
          return o && (!o->valor || a == QString::fromUtf8(o->valor));
        }();
      else if (a == ausente)
        explicado = d.isEmpty() || d == QLatin1String("0") || d == QStringLiteral("<Não>");
      if (!explicado) erros << QStringLiteral("[%1] %2: %3 -> %4").arg(secao, chave, a, d);
    }
  }
  return erros;
}

// The shipped example opened, one component moved and saved: every key the
// user stored in the project and in its companion file reads back as it
// was, but the one moved and those a rule of the save rewrites (above).
TEST_F(DesignerX, SalvarOExemploGuardaOQueOUsuarioGravou) {
  ProgramaX programa(*x);
  const QString companheiro = QFileInfo(programa.Projeto()).path() + QStringLiteral("/Crachá.ini");
  const QByteArray original = LerArquivo(programa.Projeto());
  const IniFile projetoAntes = IniFile::FromBytes(original),
                companheiroAntes = IniFile::FromBytes(LerArquivo(companheiro));
  ASSERT_EQ(projetoAntes.ReadString("Geral", "Papel.Papel", QString()), QStringLiteral("Crachás A4 2 x 5"));
  programa.Iniciar(true);
  const qulonglong principal = x->EsperarJanela(TituloPrincipal);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  x->Ativar(principal);
  const Cartao c = EsperarCartao(principal, "after the first show");
  x->Clicar(c.Ponto(19, 30));  // "Foto"
  x->Teclas(QStringLiteral("ctrl+Right ctrl+s"));
  ASSERT_TRUE(EsperarAte([&] { return LerArquivo(programa.Projeto()) != original; }, 15000)) << "nothing was saved";
  QByteArray salvo;
  EsperarAte([&] {
    const QByteArray agora = LerArquivo(programa.Projeto());
    const bool estavel = agora == salvo && IniFile::FromBytes(agora).SectionExists("Lado1Componente6");
    salvo = agora;
    return estavel;
  }, 5000);
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(programa.EsperarFim());
  const IniFile projetoDepois = IniFile::FromBytes(salvo);
  EXPECT_EQ(projetoDepois.ReadString("Lado1Componente3", "AlinhamentoX.Valor", QString()), QStringLiteral("5000"))
      << "the picture did not move";
  EXPECT_EQ(SemRegra(projetoAntes, projetoDepois).join(u'\n').toStdString(), "") << "the project file";
  EXPECT_EQ(SemRegra(companheiroAntes, IniFile(companheiro)).join(u'\n').toStdString(), "") << "the companion file";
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
    Guardar(x->CapturaEstavel(r), QStringLiteral("spool-pcl-%1").arg(QString::fromLatin1(modo).mid(3).toLower()));
    x->Teclas(QStringLiteral("Escape"));
    ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Imprimir Spool PCL$")); }, 5000));
    x->Ativar(principal);
    x->Teclas(QStringLiteral("ctrl+q"));
    EXPECT_TRUE(programa.EsperarFim());
  }
}
}  // namespace
