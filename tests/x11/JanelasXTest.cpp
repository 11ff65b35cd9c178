// What a user meets in the windows, each on its own: the real program on the
// suite's X server, its windows opened by their menus and keys, what is
// shown read back from pictures of the screen. Alt and a letter with the
// focus on the record list opens the menu, not a record; the dialogs open at
// the size of what they show in the project's style, and the print dialog's
// lists follow the window; the program ends as its last window closes.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include "platform/IniFile.h"
#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"
#include "x11/TesteX.h"

namespace {

// The columns at the right of the picture and the rows at its bottom where
// nothing but the window's background is drawn (the few pixels of its edge
// left aside).
[[maybe_unused]] QSize Sobra(const QImage& imagem) {
  const int borda = 2;
  const QRgb fundo = imagem.pixel(imagem.width() - 1 - borda, imagem.height() - 1 - borda);
  const auto colunaVazia = [&](int xx) {
    for (int y = borda; y < imagem.height() - borda; ++y)
      if (imagem.pixel(xx, y) != fundo) return false;
    return true;
  };
  const auto linhaVazia = [&](int y) {
    for (int xx = borda; xx < imagem.width() - borda; ++xx)
      if (imagem.pixel(xx, y) != fundo) return false;
    return true;
  };
  int colunas = 0, linhas = 0;
  while (colunas < imagem.width() - 2 * borda && colunaVazia(imagem.width() - 1 - borda - colunas)) ++colunas;
  while (linhas < imagem.height() - 2 * borda && linhaVazia(imagem.height() - 1 - borda - linhas)) ++linhas;
  return {colunas, linhas};
}

class JanelasX : public TesteX {
 protected:
  // Where a word (accents and case aside) is read inside the rectangle of
  // the screen, in screen pixels; read again until it is there.
  QRect Palavra(const QRect& area, const QString& palavra, int ms = 10000) {
    QRect achada;
    const QString procurada = SemAcentos(palavra).toLower();
    EsperarAte(
        [&] {
          for (const ServidorX::Palavra& p : x->LerPalavras(x->CapturaEstavel(area)))
            if (SemAcentos(p.texto).toLower().contains(procurada)) {
              achada = p.lugar.translated(area.topLeft());
              return true;
            }
          return false;
        },
        ms);
    return achada;
  }
};

}  // namespace

// The record list given the focus (a click opens it, Escape closes it and
// leaves the focus there): Alt and a letter never picks a record by that
// letter, whether a menu answers it or not; Alt+P and P open the "Projeto"
// menu and its "Propriedades do Projeto". The record shown stays the first.
TEST_F(JanelasX, AltComFocoNaListaDeRegistrosAbreOMenu) {
  ProgramaX programa(*x);
  const qulonglong principal = AbrirExemplo(programa);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  const QRect j = x->Geometria(principal);
  // The record list, painted lime as it holds the records, in the bottom
  // bars: its row found from the bottom of the window.
  const QImage janela = x->CapturaEstavel(j);
  QPoint lista;
  for (int y = janela.height() - 1; y > janela.height() / 2 && lista.isNull(); --y) {
    const QColor c = janela.pixelColor(janela.width() / 2, y);
    if (c.green() > 200 && c.red() < 160 && c.blue() < 160) lista = j.topLeft() + QPoint(janela.width() / 2, y - 4);
  }
  ASSERT_FALSE(lista.isNull()) << "the record list is not shown";
  const QRect baixo(j.left(), lista.y() - 20, j.width(), 40);
  const QString antes = x->LerTexto(x->CapturaEstavel(baixo));
  x->Clicar(lista);
  x->Teclas(QStringLiteral("Escape"));
  // No menu or command answers Alt+I: the record of "Inês" is not chosen for
  // its first letter either.
  x->Teclas(QStringLiteral("alt+i"));
  const QString aposI = x->LerTexto(x->CapturaEstavel(baixo));
  Guardar(x->CapturaEstavel(j), QStringLiteral("x11-alt-i-na-lista-de-registros"));
  EXPECT_TRUE(aposI.contains(QLatin1String("10234571")))
      << "Alt+I chose a record: " << antes.toStdString() << " -> " << aposI.toStdString();
  x->Teclas(QStringLiteral("alt+p"));
  x->Teclas(QStringLiteral("p"));
  const qulonglong propriedades = x->EsperarJanela(QStringLiteral("^Propriedades do Projeto$"), 8000);
  Guardar(x->CapturaEstavel(QRect(QPoint(0, 0), x->Tela())), QStringLiteral("x11-alt-na-lista-de-registros"));
  EXPECT_NE(propriedades, 0u) << "Alt+P did not open the menu";
  if (propriedades) {
    x->Teclas(QStringLiteral("Escape"));
    EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Propriedades do Projeto$")); }, 5000);
  }
  x->Ativar(principal);
  const QString depois = x->LerTexto(x->CapturaEstavel(baixo));
  EXPECT_TRUE(depois.contains(QLatin1String("10234571")))
      << "the list left the first record: " << antes.toStdString() << " -> " << depois.toStdString();
  Sair(programa, principal);
}

// A dialog opened in one run in a project of one style, then in the next run
// in a project of another style (the same project file, its style changed
// between the runs): the second time it opens at the size of what it shows,
// no empty band at its right or its bottom where the other style's pages
// were wider or taller.
TEST_F(JanelasX, DialogosAbremNoTamanhoDoEstiloDoProjeto) {
  struct Caso {
    const char* nome;
    const char* teclas;
    const char* titulo;
    const char* chave;  // the style changed between the runs
    int antes, depois;
  } casos[] = {
      {"dados", "alt+d p", "^Propriedades dos Dados", "EstiloProjetoDados", 1, 2},
      {"papel", "alt+t p", "^Propriedades d", "EstiloProjetoForma", 0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ProgramaX programa(*x);
    QRect primeira, segunda;
    for (int vez = 0; vez < 2; ++vez) {
      IniFile ini(programa.Projeto());
      ini.WriteInteger(QStringLiteral("Geral"), QLatin1String(c.chave), vez == 0 ? c.antes : c.depois);
      ini.UpdateFile();
      const qulonglong principal = AbrirExemplo(programa, true);
      ASSERT_NE(principal, 0u) << "the main window did not show";
      x->Teclas(QLatin1String(c.teclas));
      const qulonglong dialogo = Janela(QLatin1String(c.titulo));
      ASSERT_NE(dialogo, 0u) << c.teclas << " did not open the dialog";
      QRect& r = vez == 0 ? primeira : segunda;
      const QImage imagem = x->CapturaEstavel(r = x->Geometria(dialogo));
      Guardar(imagem, QStringLiteral("x11-%1-estilo-%2").arg(QLatin1String(c.nome)).arg(vez + 1));
      const QSize sobra = Sobra(imagem);
      EXPECT_LT(sobra.width(), 40) << "an empty band at the right: " << r.width() << " wide";
      EXPECT_LT(sobra.height(), 40) << "an empty band at the bottom: " << r.height() << " high";
      x->Teclas(QStringLiteral("Escape"));
      EsperarAte([&] { return !x->JanelaExiste(QLatin1String(c.titulo)); }, 5000);
      Sair(programa, principal);
    }
  }
}

// The print dialog made larger: its pages and their lists of records take
// the room (no empty band at the right or the bottom), so the long entries
// can be read in full.
TEST_F(JanelasX, ListasDoDialogoDeImpressaoAcompanhamAJanela) {
  ProgramaX programa(*x);
  const qulonglong principal = AbrirExemplo(programa);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  x->Teclas(QStringLiteral("ctrl+p"));
  const qulonglong imprimir = Janela(QStringLiteral("^Imprimir$"));
  ASSERT_NE(imprimir, 0u) << "Ctrl+P did not open the print dialog";
  const QSize grande(1500, 950);
  ASSERT_TRUE(x->Redimensionar(imprimir, grande));
  QRect r;
  QSize sobra;
  EsperarAte(
      [&] {
        r = x->Geometria(imprimir);
        sobra = Sobra(x->CapturaEstavel(r));
        return r.width() >= grande.width() - 8 && sobra.width() < 40 && sobra.height() < 40;
      },
      10000);
  const QImage imagem = x->CapturaEstavel(r);
  Guardar(imagem, QStringLiteral("x11-imprimir-ampliado"));
  EXPECT_GE(r.width(), grande.width() - 8);
  EXPECT_LT(sobra.width(), 40) << "an empty band at the right of " << r.width() << " pixels";
  EXPECT_LT(sobra.height(), 40) << "an empty band at the bottom of " << r.height() << " pixels";
  // The record list reaches past the middle of the window: the first
  // record's entry is read there whole.
  EXPECT_TRUE(x->LerTexto(imagem).contains(QLatin1String("10234571"))) << x->LerTexto(imagem).toStdString();
  x->Teclas(QStringLiteral("Escape"));
  EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Imprimir$")); }, 5000);
  Sair(programa, principal);
}

// The main window closed by the user (Ctrl+Q, nothing to save): the program
// is gone as the window goes, not seconds after, and ends with success. The
// program runs with its own settings for the checks of its build (none of
// the suite's), as a user starts it.
TEST_F(JanelasX, ProgramaTerminaAoFecharAUltimaJanela) {
  ProgramaX programa(*x);
  const QByteArray opcoes = qgetenv("LSAN_OPTIONS");
  qunsetenv("LSAN_OPTIONS");
  const qulonglong principal = AbrirExemplo(programa);
  if (!opcoes.isEmpty()) qputenv("LSAN_OPTIONS", opcoes);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(TituloPrincipal); }, 10000)) << "the main window stayed";
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(programa.EsperarFim(10000));
  const qint64 ms = t.elapsed();
  Guardar(x->CapturaEstavel(QRect(QPoint(0, 0), x->Tela())), QStringLiteral("x11-depois-de-sair"));
  EXPECT_LT(ms, 1000) << "the program lived on after its last window closed";
  EXPECT_EQ(programa.CodigoSaida(), 0) << programa.Erros().toStdString();
}

// "Abrir Projeto" (Ctrl+A) in the example's folder: the list's size, kind
// and date are Portuguese ("kB" or "bytes", the kind in words of its own,
// the date as "dd/MM/yyyy"), never the system's English ("KiB",
// "plain text", "Dec"), and the date's caption is read whole.
TEST_F(JanelasX, EscolhaDeArquivoEmPortugues) {
  ProgramaX programa(*x);
  const qulonglong principal = AbrirExemplo(programa);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  x->Teclas(QStringLiteral("ctrl+a"));
  const qulonglong escolha = Janela(QStringLiteral("^Abrir Projeto"));
  ASSERT_NE(escolha, 0u) << "Ctrl+A did not open the chooser";
  const QRect r = x->Geometria(escolha);
  ASSERT_FALSE(Palavra(r, QStringLiteral("Crach")).isNull()) << "the project is not listed";
  const QImage imagem = x->CapturaEstavel(r);
  Guardar(imagem, QStringLiteral("x11-abrir-projeto-colunas"));
  const QString lido = SemAcentos(x->LerTexto(imagem));
  // The caption whole: three letters after "modifica" ("ção", which the
  // text recognition may read as "cdo" or "cao"), where a cut one has one.
  EXPECT_TRUE(lido.contains(
      QRegularExpression(QStringLiteral("Data de modifica[a-z]{3}"), QRegularExpression::CaseInsensitiveOption)))
      << lido.toStdString();
  EXPECT_TRUE(lido.contains(QRegularExpression(QStringLiteral("[0-9]{2}/[0-9]{2}/[0-9]{4}")))) << lido.toStdString();
  EXPECT_TRUE(lido.contains(QRegularExpression(QStringLiteral("[0-9] (kB|KB|bytes)")))) << lido.toStdString();
  for (const char* ingles : {"KiB", "plain text", "Dec ", "Modified"})
    EXPECT_FALSE(lido.contains(QLatin1String(ingles))) << ingles << ": " << lido.toStdString();
  x->Teclas(QStringLiteral("Escape"));
  EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Abrir Projeto")); }, 5000);
  Sair(programa, principal);
}

// "Incluir Componente" (Ctrl+Insert): the window is wide enough for the
// window manager to show its whole caption, "Incluir Componente - Frente".
TEST_F(JanelasX, LegendaDeIncluirComponenteInteira) {
  ProgramaX programa(*x);
  const qulonglong principal = AbrirExemplo(programa);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  x->Teclas(QStringLiteral("ctrl+Insert"));
  const qulonglong incluir = Janela(QStringLiteral("^Incluir Componente"));
  ASSERT_NE(incluir, 0u) << "Ctrl+Insert did not open the dialog";
  // The window with its frame: the title bar above its inside.
  const QRect r = x->Geometria(incluir).adjusted(-8, -40, 8, 8);
  const QImage imagem = x->CapturaEstavel(r);
  Guardar(imagem, QStringLiteral("x11-incluir-componente-legenda"));
  // The title bar's light letters on its dark gradient, turned dark on light
  // for the reading.
  const int barra = x->Geometria(incluir).top() - r.top();
  QImage titulo = imagem.copy(0, 0, imagem.width(), barra).convertToFormat(QImage::Format_Grayscale8);
  titulo.invertPixels();
  const QString lido = SemAcentos(x->LerTexto(titulo));
  // The middle of the caption is where a narrow window cut it.
  EXPECT_TRUE(lido.contains(QLatin1String("Componente - Frente"))) << lido.toStdString();
  x->Teclas(QStringLiteral("Escape"));
  EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Incluir Componente")); }, 5000);
  Sair(programa, principal);
}

// The example has a photo field without "Executar Captura de Imagens":
// "Capturar Imagens" is greyed, and its button's hint in the bar of the
// data commands says why (no field captures pictures) and where that is set.
TEST_F(JanelasX, CapturarImagensDesabilitadoDizPorque) {
  ProgramaX programa(*x);
  const qulonglong principal = AbrirExemplo(programa);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  const QRect j = x->Geometria(principal);
  // The bar of the data commands lies just above the record list, painted
  // lime, found from the bottom of the window.
  const QImage janela = x->CapturaEstavel(j);
  int linhaLista = -1;
  for (int y = janela.height() - 1; y > janela.height() / 2 && linhaLista < 0; --y) {
    const QColor c = janela.pixelColor(janela.width() / 2, y);
    if (c.green() > 200 && c.red() < 160 && c.blue() < 160) linhaLista = y;
  }
  ASSERT_GE(linhaLista, 0) << "the record list is not shown";
  // The list's row spans about 20 pixels; the bar's buttons are the row
  // above it.
  const int y = j.top() + linhaLista - 20 - 16;
  QString dica;
  QImage tela;
  for (int xx = j.left() + 12; xx < j.left() + 700 && !dica.contains(QLatin1String("Capturar")); xx += 22) {
    x->Xdotool({"mousemove", QString::number(xx), QString::number(y)});
    QThread::msleep(1300);
    tela = x->Captura(QRect(j.left(), y - 90, 1200, 180));
    dica = SemAcentos(x->LerTexto(tela));
  }
  Guardar(tela, QStringLiteral("x11-capturar-imagens-dica"));
  ASSERT_TRUE(dica.contains(QLatin1String("Capturar"))) << "no hint of \"Capturar Imagens\" was read";
  EXPECT_TRUE(dica.contains(QLatin1String("nenhum campo"))) << dica.toStdString();
  EXPECT_TRUE(dica.contains(QLatin1String("Captura de Imagens"))) << dica.toStdString();
  x->Xdotool({"mousemove", QString::number(j.center().x()), QString::number(j.center().y())});
  Sair(programa, principal);
}

// No navigation field chosen: every record of the list reads the red
// "CONFIGURE MENU -> ..." text, and the hint of the navigation panel beside
// it says why, in words of its own, instead of repeating that text.
TEST_F(JanelasX, PainelDeNavegacaoDizPorqueSemCampoDeNavegacao) {
  ProgramaX programa(*x);
  IniFile ini(programa.Projeto());
  ini.WriteString(QStringLiteral("Geral"), QStringLiteral("Conexao.Selecao"), QString());
  ini.UpdateFile();
  programa.Iniciar(true);
  const qulonglong principal = x->EsperarJanela(TituloPrincipal);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  x->Ativar(principal);
  const QRect j = x->Geometria(principal);
  // The panel, lime as the list holds records, at the left of the list's row.
  QPoint painel;
  EsperarAte(
      [&] {
        const QImage janela = x->Captura(j);
        for (int y = janela.height() - 1; y > janela.height() / 2 && painel.isNull(); --y) {
          const QColor c = janela.pixelColor(30, y);
          if (c.green() > 200 && c.red() < 160 && c.blue() < 160) painel = j.topLeft() + QPoint(30, y - 6);
        }
        return !painel.isNull();
      },
      20000);
  ASSERT_FALSE(painel.isNull()) << "the navigation panel is not shown";
  x->Xdotool({"mousemove", QString::number(painel.x()), QString::number(painel.y())});
  QString dica;
  QImage tela;
  EsperarAte(
      [&] {
        tela = x->CapturaEstavel(QRect(j.left(), painel.y() - 90, 1400, 180));
        dica = SemAcentos(x->LerTexto(tela));
        return dica.contains(QLatin1String("Ordem de Navegacao"));
      },
      10000);
  Guardar(tela, QStringLiteral("x11-painel-navegacao-dica"));
  EXPECT_TRUE(dica.contains(QLatin1String("Nenhum campo de navegacao escolhido"))) << dica.toStdString();
  // The list's entry shows the red text, once; the hint does not again.
  EXPECT_EQ(dica.count(QLatin1String("CONFIGURE MENU")), 1) << dica.toStdString();
  x->Xdotool({"mousemove", QString::number(j.center().x()), QString::number(j.center().y())});
  Sair(programa, principal);
}
