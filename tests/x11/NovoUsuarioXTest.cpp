// A new user at the designer: the real program on the suite's X server,
// driven by keys and the mouse through what a first day brings: a new card
// project made step by step, the data dialog, the windows' places from one
// start to the next and the smart-card control window.
#include <gtest/gtest.h>

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <memory>

#include "platform/IniFile.h"
#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"
#include "x11/TesteX.h"

namespace {
const QRgb AreaTrabalho = qRgb(0, 128, 192);

// Where tesseract reads a word on a part of the screen: the first word that
// holds the text (or, with anterior, the word read just before it), in screen
// pixels; empty when none.
QRect RetanguloPalavra(const ServidorX& x, const QImage& tela, const QRect& area, const QString& palavra,
                       bool anterior = false) {
  QRect antes;
  for (const ServidorX::Palavra& p : x.LerPalavras(tela.copy(area))) {
    const QRect r = p.lugar.translated(area.topLeft());
    if (p.texto.contains(palavra)) return anterior ? antes : r;
    antes = r;
  }
  return {};
}

// The middle of that word; null when none.
QPoint LocalizarPalavra(const ServidorX& x, const QImage& tela, const QRect& area, const QString& palavra) {
  const QRect r = RetanguloPalavra(x, tela, area, palavra);
  return r.isEmpty() ? QPoint() : r.center();
}

// The dark pixels of a check box's square, left of its caption's first word:
// a tick adds many.
int PixelsEscuros(const QImage& tela, const QRect& legenda) {
  int escuros = 0;
  for (int y = legenda.center().y() - 8; y <= legenda.center().y() + 8; ++y)
    for (int x = legenda.left() - 24; x < legenda.left() - 2; ++x) escuros += qGray(tela.pixel(x, y)) < 110;
  return escuros;
}

// The card on a picture of the main window: the part of the design view
// that is not the work area's colour, from the view's top-left corner.
QRect CartaoNaTela(const QImage& tela, const QRect& janela) {
  QRect caixa;
  for (int y = janela.top(); y <= janela.bottom(); ++y) {
    int qtd = 0, esquerda = -1, direita = -1;
    for (int x = janela.left(); x <= janela.right(); ++x)
      if (tela.pixel(x, y) == AreaTrabalho) {
        ++qtd;
        if (esquerda < 0) esquerda = x;
        direita = x;
      }
    if (qtd >= 200) caixa |= QRect(QPoint(esquerda, y), QPoint(direita, y));
  }
  if (caixa.isEmpty()) return {};
  // Along the view's row a quarter down and its column a quarter across,
  // the run of pixels that are not the work area.
  const auto corrida = [&](QPoint inicio, QPoint passo) {
    QPoint p = inicio;
    while (caixa.contains(p) && tela.pixel(p) == AreaTrabalho) p += passo;
    const QPoint comeco = p;
    while (caixa.contains(p) && tela.pixel(p) != AreaTrabalho) p += passo;
    return std::pair<QPoint, QPoint>(comeco, p - passo);
  };
  const auto [esq, dir] = corrida(QPoint(caixa.left(), caixa.top() + 40), QPoint(1, 0));
  const auto [topo, baixo] = corrida(QPoint(esq.x() + 40, caixa.top()), QPoint(0, 1));
  return QRect(QPoint(esq.x(), topo.y()), QPoint(dir.x(), baixo.y()));
}

class NovoUsuarioX : public TesteX {
 protected:
  // The window whose title matches, shown and active.
  qulonglong Janela(const QString& titulo) {
    const qulonglong j = x->EsperarJanela(titulo);
    EXPECT_NE(j, 0u) << "no window " << titulo.toStdString();
    if (!j) Guardar(x->Captura(), QStringLiteral("x11-novo-usuario-falha"));
    if (j) {
      EsperarAte([&] { return x->Geometria(j).width() > 0; }, 5000);
      x->Ativar(j);
    }
    return j;
  }

  // Clicks the word that a window shows.
  bool ClicarPalavra(qulonglong janela, const QString& palavra) {
    const QRect r = x->Geometria(janela);
    x->CapturaEstavel(r);
    const QPoint p = LocalizarPalavra(*x, x->Captura(), r, palavra);
    EXPECT_FALSE(p.isNull()) << "\"" << palavra.toStdString() << "\" is not shown";
    if (p.isNull()) return false;
    x->Clicar(p);
    return true;
  }

  // Answers the box of that title with the keys, when one comes.
  void Responder(const QString& titulo, const QString& teclas, int ms = 4000) {
    const qulonglong caixa = x->EsperarJanela(titulo, ms);
    if (!caixa) return;
    x->Ativar(caixa);
    x->Teclas(teclas);
    EsperarAte([&] { return !x->JanelaExiste(titulo); }, 5000);
  }

  // Waits for a window to close.
  bool Fechada(const QString& titulo) {
    return EsperarAte([&] { return !x->JanelaExiste(titulo); }, 10000);
  }
};

// "Novo Projeto" for a PVC card, one per sheet, from a text data file: the
// standard CR80 size and the landscape orientation the sequence suggests give
// a card 86 mm wide and 54 mm tall on the canvas, in the printer set-up and
// in the PDF; the components the wizard makes are moved by the mouse and the
// keys right away.
TEST_F(NovoUsuarioX, NovoCartaoCR80DeitadoEEditavelLogoAposOAssistente) {
  ProgramaX programa(*x);
  // The user's suggestion for new projects: a single card from a text file.
  {
    IniFile ini(programa.Pasta(QStringLiteral("Dravelt/Programas/dravelt[0].ini")));
    ini.WriteInteger("FormPreferenciasAplicativo", "RadioGroupAplEstiloProjetoMidia", 1);
    ini.WriteInteger("FormPreferenciasAplicativo", "RadioGroupAplEstiloProjetoForma", 1);
    ini.WriteInteger("FormPreferenciasAplicativo", "RadioGroupAplEstiloProjetoDados", 1);
    ini.UpdateFile();
  }
  const QString pasta = programa.Pasta(QStringLiteral("Projetos/Novo"));
  QDir().mkpath(pasta);
  GravarArquivo(pasta + "/pessoas.txt", "NOME;CARGO\r\nAna Souza;Analista\r\nBruno Lima;Gerente\r\n");
  programa.Iniciar(false);
  qulonglong principal = Janela(TituloPrincipal);
  ASSERT_NE(principal, 0u);

  x->Teclas(QStringLiteral("ctrl+n"));
  ASSERT_NE(Janela(QStringLiteral("^Pasta Novo Projeto")), 0u);
  x->Xdotool({"type", "--delay", "20", pasta});
  x->Teclas(QStringLiteral("Return"));
  ASSERT_NE(Janela(QStringLiteral("^Confirme")), 0u);
  x->Teclas(QStringLiteral("alt+s"));
  ASSERT_NE(Janela(QStringLiteral("^Propriedades do Projeto")), 0u);
  x->Teclas(QStringLiteral("alt+o"));
  ASSERT_NE(Janela(QStringLiteral("^Caminhos das Pastas")), 0u);
  x->Teclas(QStringLiteral("alt+o"));

  // The card's size: the standard CR80 card.
  const qulonglong papel = Janela(QStringLiteral("^Propriedades do Cartão"));
  ASSERT_NE(papel, 0u);
  ASSERT_TRUE(ClicarPalavra(papel, QStringLiteral("Tamanhos")));
  ASSERT_NE(Janela(QStringLiteral("^Tamanhos Padr")), 0u);
  x->Teclas(QStringLiteral("End"));
  Guardar(x->CapturaEstavel(x->Geometria(x->EsperarJanela(QStringLiteral("^Tamanhos Padr")))),
          QStringLiteral("x11-novo-tamanhos-padroes"));
  x->Teclas(QStringLiteral("alt+s"));
  ASSERT_TRUE(Fechada(QStringLiteral("^Tamanhos Padr")));
  x->Ativar(papel);
  const QImage imagemPapel = x->CapturaEstavel(x->Geometria(papel));
  Guardar(imagemPapel, QStringLiteral("x11-novo-papel"));
  // A single card has no gaps between cards: no caption of them either.
  const QString textoPapel = x->LerTexto(imagemPapel);
  EXPECT_FALSE(textoPapel.contains(QLatin1String("Margem Horizontal"))) << textoPapel.toStdString();
  EXPECT_FALSE(textoPapel.contains(QLatin1String("Margem Vertical"))) << textoPapel.toStdString();
  x->Teclas(QStringLiteral("alt+o"));
  // The orientation page, as the sequence fills it for a single card: once
  // the dialog shows it (the button's click takes a moment), and with the
  // dialog active again for the next key.
  EsperarAte([&] { return x->JanelaExiste(QStringLiteral("^Propriedades do Cartão")); }, 5000);
  EsperarAte([&] { return x->Captura(x->Geometria(papel)) != imagemPapel; }, 5000);
  Guardar(x->CapturaEstavel(x->Geometria(papel)), QStringLiteral("x11-novo-orientacao"));
  x->Ativar(papel);
  x->Teclas(QStringLiteral("alt+o"));

  // The data file, connected, its fields imported.
  const qulonglong dados = Janela(QStringLiteral("^Propriedades dos Dados"));
  ASSERT_NE(dados, 0u);
  ASSERT_TRUE(ClicarPalavra(dados, QStringLiteral("Selecionar")));
  ASSERT_NE(Janela(QStringLiteral("^Arquivo de Dados")), 0u);
  x->Xdotool({"type", "--delay", "20", pasta + "/pessoas.txt"});
  x->Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(Fechada(QStringLiteral("^Arquivo de Dados")));
  // The file chosen is connected: its fields can be imported at once. On
  // a loaded machine the key can reach the dialog before it is the active
  // window again after the chooser (nothing takes it then): it is pressed
  // once more when the next window has not come.
  x->Ativar(dados);
  x->Teclas(QStringLiteral("alt+o"));
  if (!x->EsperarJanela(QStringLiteral("^Importar Campos"), 5000)) {
    Guardar(x->Captura(), QStringLiteral("x11-novo-continuar-sem-resposta"));
    x->Ativar(dados);
    x->Teclas(QStringLiteral("alt+o"));
  }
  ASSERT_NE(Janela(QStringLiteral("^Importar Campos")), 0u);
  x->Teclas(QStringLiteral("alt+m"));
  QThread::msleep(500);
  x->Teclas(QStringLiteral("alt+i"));
  // The user has just asked for the import: Enter confirms it.
  ASSERT_NE(Janela(QStringLiteral("^Confirme")), 0u);
  x->Teclas(QStringLiteral("Return"));
  ASSERT_NE(Janela(QStringLiteral("^Propriedades dos Campos")), 0u);
  x->Teclas(QStringLiteral("alt+o"));
  ASSERT_NE(Janela(QStringLiteral("^Propriedades dos Dados")), 0u);
  x->Teclas(QStringLiteral("alt+o"));
  ASSERT_NE(Janela(QStringLiteral("^Salvar Como Projeto")), 0u);
  x->Xdotool({"type", "--delay", "20", "Novo"});
  x->Teclas(QStringLiteral("Return"));
  const QString projeto = pasta + "/Novo.vqp";
  ASSERT_TRUE(EsperarAte([&] { return QFile::exists(projeto); }, 10000));

  // The wizard: a text of the first field.
  const qulonglong assistente = Janela(QStringLiteral("^Assistente de Componentes"));
  ASSERT_NE(assistente, 0u);
  ASSERT_TRUE(ClicarPalavra(assistente, QStringLiteral("Texto")));
  ASSERT_TRUE(ClicarPalavra(assistente, QStringLiteral("Executar")));
  ASSERT_NE(Janela(QStringLiteral("^Confirme")), 0u);
  x->Teclas(QStringLiteral("alt+s"));
  ASSERT_NE(Janela(QStringLiteral("^Aviso")), 0u);
  x->Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(Fechada(QStringLiteral("^Assistente de Componentes")));

  // The card lies: 86 mm wide, 54 mm tall.
  principal = Janela(TituloPrincipal);
  QRect cartao;
  QImage tela;
  EsperarAte([&] {
    tela = x->Captura();
    cartao = CartaoNaTela(tela, x->Geometria(principal));
    return cartao.width() > cartao.height() && cartao.height() > 100;
  }, 15000);
  Guardar(tela.copy(x->Geometria(principal)), QStringLiteral("x11-novo-cartao"));
  ASSERT_GT(cartao.height(), 100) << "no card drawn";
  EXPECT_NEAR(double(cartao.width()) / cartao.height(), 86.0 / 54, 0.03)
      << "card drawn " << cartao.width() << " x " << cartao.height() << " pixels";
  const double escala = cartao.width() / 86.0;
  const auto ponto = [&](double xmm, double ymm) {
    return cartao.topLeft() + QPoint(int(xmm * escala), int(ymm * escala));
  };

  // The wizard's text, where the wizard laid it (saved first to read its
  // place): nudged 1 mm with Ctrl+Right, then dragged 20 mm down, and saved.
  x->Teclas(QStringLiteral("ctrl+s"));
  ASSERT_TRUE(EsperarAte([&] { return IniFile(projeto).SectionExists("Lado1Componente2"); }, 15000))
      << "the project with the wizard's text was not saved";
  const IniFile posto(projeto);
  const double x0 = posto.ReadInteger("Lado1Componente2", "AlinhamentoX.Valor", 0) / 1000.0;
  const double y0 = posto.ReadInteger("Lado1Componente2", "AlinhamentoY.Valor", 0) / 1000.0;
  const QDateTime gravado = QFileInfo(projeto).lastModified();
  x->Clicar(ponto(x0 + 7, y0 + 2));
  x->Teclas(QStringLiteral("ctrl+Right"));
  x->Arrastar(ponto(x0 + 8, y0 + 2), ponto(x0 + 8, y0 + 2) + QPoint(0, int(20 * escala)));
  x->Teclas(QStringLiteral("ctrl+s"));
  ASSERT_TRUE(EsperarAte([&] { return QFileInfo(projeto).lastModified() != gravado; }, 15000))
      << "the project was not saved again";
  const IniFile salvo(projeto);
  EXPECT_NEAR(salvo.ReadInteger("Lado1Componente2", "AlinhamentoX.Valor", 0), x0 * 1000 + 1000, 1) << "not nudged";
  EXPECT_NEAR(salvo.ReadInteger("Lado1Componente2", "AlinhamentoY.Valor", 0), y0 * 1000 + 20000, 600)
      << "not dragged";
  EXPECT_EQ(salvo.ReadInteger("Geral", "Papel.TamanhoPerfil.X", 0), 54000);
  EXPECT_EQ(salvo.ReadInteger("Geral", "Papel.TamanhoPerfil.Y", 0), 86000);
  EXPECT_EQ(salvo.ReadInteger("Lado1", "Orientacao", 0), 1);

  // The printer set-up shows the sheet the PDF will have.
  x->Ativar(principal);
  x->Teclas(QStringLiteral("alt+a"));
  x->Teclas(QStringLiteral("c"));
  const qulonglong configurar = Janela(QStringLiteral("^Configurar Impress"));
  ASSERT_NE(configurar, 0u);
  const QImage dialogo = x->CapturaEstavel(x->Geometria(configurar));
  Guardar(dialogo, QStringLiteral("x11-novo-configurar-impressao"));
  const QString texto = x->LerTexto(dialogo);
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("86[.,]00 ?mm x 54[.,]00 ?mm"))))
      << texto.toStdString();
  EXPECT_TRUE(texto.contains(QLatin1String("Paisagem"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QLatin1String("Carta"))) << texto.toStdString();
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(Fechada(QStringLiteral("^Configurar Impress")));

  // "Imprimir Atual" on the built-in PDF printer: one page of 86 x 54 mm.
  x->Ativar(principal);
  x->Teclas(QStringLiteral("F7"));
  // The set-up and the print dialogs the new project asks for, accepted.
  for (const char* titulo : {"^Configurar Impress", "^Imprimir"}) {
    const qulonglong j = x->EsperarJanela(QString::fromUtf8(titulo), 8000);
    if (!j) continue;
    x->Ativar(j);
    x->Teclas(QStringLiteral("Return"));
  }
  const QString pdf = programa.Pasta(QStringLiteral("saida.pdf"));
  ASSERT_TRUE(EsperarAte([&] { return QFile::exists(pdf) && QFile(pdf).size() > 0; }, 30000)) << "nothing printed";
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  info.waitForFinished(30000);
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
          .match(QString::fromUtf8(info.readAllStandardOutput()));
  ASSERT_TRUE(m.hasMatch());
  EXPECT_NEAR(m.captured(1).toDouble() * 25.4 / 72, 86, 0.5);
  EXPECT_NEAR(m.captured(2).toDouble() * 25.4 / 72, 54, 0.5);

  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  if (const qulonglong j = x->EsperarJanela(QStringLiteral("^Confirme"), 3000)) {
    x->Ativar(j);
    x->Teclas(QStringLiteral("alt+n"));
  }
  EXPECT_TRUE(programa.EsperarFim());
}

// The windows' places from one start to the next: a dialog the user moved
// comes back there; one not opened in a run writes nothing at the end, so it
// opens centred at its own size the next time, with every tab of its rows
// in full; the data viewer opens beside the main window, not over it.
TEST_F(NovoUsuarioX, LugaresDasJanelasEntreExecucoes) {
  ProgramaX programa(*x);
  const QString ini = programa.Pasta(QStringLiteral("Dravelt/Programas/dravelt[0].ini"));

  // First run: the project properties opened and moved, nothing else.
  programa.Iniciar(true);
  qulonglong principal = Janela(TituloPrincipal);
  ASSERT_NE(principal, 0u);
  x->Teclas(QStringLiteral("alt+p"));
  x->Teclas(QStringLiteral("p"));
  qulonglong projeto = Janela(QStringLiteral("^Propriedades do Projeto"));
  ASSERT_NE(projeto, 0u);
  // One title rule: the program's name and mode are the main window's; a
  // dialog's title is its own.
  EXPECT_EQ(x->Xdotool({"getwindowname", QString::number(projeto)}), QStringLiteral("Propriedades do Projeto"));
  const QString titulo = x->Xdotool({"getwindowname", QString::number(principal)});
  EXPECT_EQ(titulo.count(QLatin1String("Dravelt")), 1) << titulo.toStdString();
  // Moved again while it is not there: a dialog that places itself as it
  // shows may do so after the first move.
  ASSERT_TRUE(EsperarAte(
      [&] {
        if (std::abs(x->Geometria(projeto).left() - 300) < 40) return true;
        x->Xdotool({"windowmove", QString::number(projeto), "300", "200"});
        return false;
      },
      10000));
  const QRect movida = x->Geometria(projeto);
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(Fechada(QStringLiteral("^Propriedades do Projeto")));
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(programa.EsperarFim());
  {
    const IniFile arquivo(ini);
    EXPECT_TRUE(arquivo.ValueExists("/C:EDT:FormPropriedadesProjeto", "PosLef"));
    for (const char* janela : {"FormPropriedadesDados", "FormPropriedadesCampos", "FormPropriedadesPapel",
                               "FormVisualizarDados", "FormControleSmartCard", "FormCaminhosPastas"})
      EXPECT_FALSE(arquivo.ValueExists(QStringLiteral("/C:EDT:") + janela, "PosLef"))
          << janela << " was not shown, yet wrote a place";
  }

  // Second run: the moved dialog where it was left.
  programa.Iniciar(true);
  principal = Janela(TituloPrincipal);
  ASSERT_NE(principal, 0u);
  x->Teclas(QStringLiteral("alt+p"));
  x->Teclas(QStringLiteral("p"));
  projeto = Janela(QStringLiteral("^Propriedades do Projeto"));
  ASSERT_NE(projeto, 0u);
  EXPECT_LE((x->Geometria(projeto).topLeft() - movida.topLeft()).manhattanLength(), 4);
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(Fechada(QStringLiteral("^Propriedades do Projeto")));

  // The data properties, never opened before: centred at their own size,
  // every tab shown in full.
  x->Ativar(principal);
  x->Teclas(QStringLiteral("alt+d"));
  x->Teclas(QStringLiteral("p"));
  const qulonglong dados = Janela(QStringLiteral("^Propriedades dos Dados"));
  ASSERT_NE(dados, 0u);
  const QRect r = x->Geometria(dados);
  const QImage imagem = x->CapturaEstavel(r);
  Guardar(x->Captura(), QStringLiteral("x11-lugares-propriedades-dados"));
  EXPECT_LE(std::abs(r.center().x() - x->Tela().width() / 2), 40) << r.left() << "," << r.top();
  EXPECT_LE(std::abs(r.center().y() - x->Tela().height() / 2), 60) << r.left() << "," << r.top();
  const QString abas = x->LerTexto(imagem.copy(0, 0, imagem.width(), 60));
  for (const char* aba : {"Filtros de Dados", "Controle de Grupo", "Prefer"})
    EXPECT_TRUE(abas.contains(QString::fromUtf8(aba))) << aba << " is cut: " << abas.toStdString();
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(Fechada(QStringLiteral("^Propriedades dos Dados")));

  // The data viewer leaves the main window in sight.
  x->Ativar(principal);
  x->Teclas(QStringLiteral("shift+F8"));
  const qulonglong visualizar = Janela(QStringLiteral("^Visualizar Dados"));
  ASSERT_NE(visualizar, 0u);
  const QRect v = x->Geometria(visualizar);
  Guardar(x->Captura(), QStringLiteral("x11-lugares-visualizar-dados"));
  EXPECT_LT(v.width(), x->Tela().width() * 9 / 10);
  EXPECT_LT(v.height(), x->Tela().height() * 9 / 10);
  EXPECT_GT(v.left(), 0);
  x->Teclas(QStringLiteral("Escape"));
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(programa.EsperarFim());
}

// "Campos Únicos" set as a user sets it: the check box ticked, then the field
// chosen in its list. The project's error list waits while the setting is
// being made and reports it when the user applies it unfinished.
TEST_F(NovoUsuarioX, CamposUnicosEscolhidosSemListaDeErrosACadaClique) {
  ProgramaX programa(*x);
  programa.Iniciar(false);
  const qulonglong principal = Janela(TituloPrincipal);
  ASSERT_NE(principal, 0u);
  const QString erros = QStringLiteral("^Erros do Projeto");
  const auto semErros = [&](const char* quando) {
    const bool apareceu = x->EsperarJanela(erros, 2500) != 0;
    EXPECT_FALSE(apareceu) << "the error list came up " << quando;
    if (apareceu) {
      Guardar(x->Captura(), QStringLiteral("x11-campos-unicos-erros"));
      x->Ativar(x->EsperarJanela(erros));
      x->Teclas(QStringLiteral("Return"));
      Fechada(erros);
    }
  };

  x->Teclas(QStringLiteral("alt+d"));
  x->Teclas(QStringLiteral("p"));
  qulonglong dados = Janela(QStringLiteral("^Propriedades dos Dados"));
  ASSERT_NE(dados, 0u);
  ASSERT_TRUE(ClicarPalavra(dados, QStringLiteral("Filtros")));
  ASSERT_TRUE(ClicarPalavra(dados, QStringLiteral("nicos")));
  const QRect r = x->Geometria(dados);
  x->CapturaEstavel(r);
  const QPoint executar = LocalizarPalavra(*x, x->Captura(), r, QStringLiteral("Executar"));
  ASSERT_FALSE(executar.isNull());
  x->Clicar(executar);
  semErros("when the box was ticked");
  // The first field's list, just under the box: opened with its arrow at
  // the right, "NOME" chosen.
  const QPoint seta(r.right() - 30, executar.y() + 28);
  x->Ativar(dados);
  x->Clicar(seta);
  semErros("when the field list was opened");
  QThread::msleep(500);
  Guardar(x->Captura(), QStringLiteral("x11-campos-unicos-lista"));
  x->Xdotool({"type", "--delay", "50", "NOME"});
  x->Teclas(QStringLiteral("Return"));
  semErros("when the field was chosen");
  Guardar(x->CapturaEstavel(x->Geometria(dados)), QStringLiteral("x11-campos-unicos"));
  ASSERT_TRUE(ClicarPalavra(dados, QStringLiteral("OK")));
  semErros("with the setting finished");
  ASSERT_TRUE(Fechada(QStringLiteral("^Propriedades dos Dados")));
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+s"));
  ASSERT_TRUE(EsperarAte([&] { return IniFile(programa.Projeto()).ReadBool("Geral", "CpoUniExe", false); }, 10000));
  EXPECT_EQ(IniFile(programa.Projeto()).ReadString("Geral", "CpoUniNom1", QString()), QStringLiteral("NOME"));

  // The field taken out again and applied: now the list says what is
  // missing.
  x->Teclas(QStringLiteral("alt+d"));
  x->Teclas(QStringLiteral("p"));
  dados = Janela(QStringLiteral("^Propriedades dos Dados"));
  ASSERT_NE(dados, 0u);
  x->Clicar(seta);
  QThread::msleep(500);
  x->Teclas(QStringLiteral("Home Return"));
  semErros("when the field was taken out");
  ASSERT_TRUE(ClicarPalavra(dados, QStringLiteral("OK")));
  const qulonglong lista = x->EsperarJanela(erros, 10000);
  EXPECT_NE(lista, 0u) << "the unfinished setting was applied without a word";
  if (lista) {
    const QRect rl = x->Geometria(lista);
    const QString texto = x->LerTexto(x->CapturaEstavel(rl));
    Guardar(x->Captura(), QStringLiteral("x11-campos-unicos-ao-aplicar"));
    EXPECT_TRUE(texto.contains(QLatin1String("Informado"))) << texto.toStdString();
    x->Ativar(lista);
    x->Teclas(QStringLiteral("Return"));
    EXPECT_TRUE(Fechada(erros));
  }
  if (x->JanelaExiste(QStringLiteral("^Propriedades dos Dados"))) {
    x->Ativar(x->EsperarJanela(QStringLiteral("^Propriedades dos Dados")));
    x->Teclas(QStringLiteral("Escape"));
  }
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  if (const qulonglong j = x->EsperarJanela(QStringLiteral("^Confirme"), 3000)) {
    x->Ativar(j);
    x->Teclas(QStringLiteral("alt+n"));
  }
  EXPECT_TRUE(programa.EsperarFim());
}

// The smart-card control window of a project that shows no controls (the
// example with a reader port): "Exibir Controles" stays in the window and
// brings the buttons back; with both boxes on, the next opening shows them
// ticked.
TEST_F(NovoUsuarioX, ControleSmartCardVoltaAosControlesPelaPropriaJanela) {
  ProgramaX programa(*x);
  {
    IniFile projeto(programa.Projeto());
    // A port that no machine has: the reader does not open, and says so.
    projeto.WriteString("Geral", "MfrCanLei", "COM32");
    projeto.UpdateFile();
  }
  const QString titulo = QStringLiteral("^Controle do SmartCard");
  programa.Iniciar(false);
  qulonglong principal = Janela(TituloPrincipal);
  ASSERT_NE(principal, 0u);
  x->Teclas(QStringLiteral("alt+s"));
  x->Teclas(QStringLiteral("c"));
  // The reader that does not open says so as the window shows.
  Responder(QStringLiteral("^Erro"), QStringLiteral("Return"), 10000);
  qulonglong controle = Janela(titulo);
  ASSERT_NE(controle, 0u);
  // The window read once it has its size and its pixels hold still: a
  // picture taken while it still grows cuts the boxes' line at its foot.
  QRect r;
  QImage tela;
  const auto lerJanela = [&](const QString& palavra) {
    QRect achada;
    EsperarAte([&] {
      r = x->Geometria(controle);
      x->CapturaEstavel(r);
      tela = x->Captura();
      if (x->Geometria(controle) != r) return false;
      achada = RetanguloPalavra(*x, tela, r, palavra);
      return !achada.isEmpty();
    }, 15000);
    return achada;
  };
  const QRect controles = lerJanela(QStringLiteral("Controles"));
  Guardar(tela.copy(r), QStringLiteral("x11-smartcard-sem-controles"));
  ASSERT_FALSE(controles.isEmpty()) << "no \"Exibir Controles\" in the window: " << x->LerTexto(tela.copy(r)).toStdString();
  const int desmarcada = PixelsEscuros(tela, RetanguloPalavra(*x, tela, r, QStringLiteral("Controles"), true));
  x->Clicar(controles.center());
  Responder(QStringLiteral("^Confirme"), QStringLiteral("alt+s"));
  // The buttons come back.
  QString texto;
  EsperarAte([&] {
    r = x->Geometria(controle);
    texto = x->LerTexto(x->CapturaEstavel(r));
    return texto.contains(QLatin1String("Terminar Controle"));
  }, 15000);
  Guardar(x->Captura(r), QStringLiteral("x11-smartcard-com-controles"));
  for (const char* botao : {"Abrir Leitor", "Terminar Controle", "Login Chave A"})
    EXPECT_TRUE(texto.contains(QLatin1String(botao))) << botao << " not shown: " << texto.toStdString();
  tela = x->Captura();
  const QRect controlesAgora = RetanguloPalavra(*x, tela, r, QStringLiteral("Controles"));
  ASSERT_FALSE(controlesAgora.isEmpty());
  const int marcada = PixelsEscuros(tela, RetanguloPalavra(*x, tela, r, QStringLiteral("Controles"), true));
  EXPECT_GT(marcada, desmarcada + 8) << "the box does not look ticked";
  // "Exibir Status" on too; the control ended with its own button.
  const QRect status = RetanguloPalavra(*x, tela, r, QStringLiteral("Status"));
  ASSERT_FALSE(status.isEmpty());
  x->Clicar(status.center());
  Responder(QStringLiteral("^Confirme"), QStringLiteral("alt+s"));
  r = x->Geometria(controle);
  ASSERT_TRUE(ClicarPalavra(controle, QStringLiteral("Terminar")));
  ASSERT_TRUE(Fechada(titulo));
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  Responder(QStringLiteral("^Confirme"), QStringLiteral("alt+n"), 3000);
  ASSERT_TRUE(programa.EsperarFim());

  // A project saved with both on, at the next start: the boxes show it from
  // the first picture.
  {
    IniFile projeto(programa.Projeto());
    projeto.WriteBool("Geral", "MfrExbCtl", true);
    projeto.WriteBool("Geral", "MfrExbSts", true);
    projeto.UpdateFile();
  }
  programa.Iniciar(false);
  principal = Janela(TituloPrincipal);
  ASSERT_NE(principal, 0u);
  x->Teclas(QStringLiteral("alt+s"));
  x->Teclas(QStringLiteral("c"));
  // The reader that does not open says so as the window shows.
  Responder(QStringLiteral("^Erro"), QStringLiteral("Return"), 10000);
  controle = Janela(titulo);
  ASSERT_NE(controle, 0u);
  lerJanela(QStringLiteral("Status"));
  Guardar(tela.copy(r), QStringLiteral("x11-smartcard-controles-e-status"));
  for (const char* caixa : {"Controles", "Status"}) {
    const QRect legenda = RetanguloPalavra(*x, tela, r, QString::fromUtf8(caixa), true);
    ASSERT_FALSE(legenda.isEmpty()) << caixa;
    EXPECT_GT(PixelsEscuros(tela, legenda), desmarcada + 8) << "\"Exibir " << caixa << "\" shows unticked";
  }
  ASSERT_TRUE(ClicarPalavra(controle, QStringLiteral("Terminar")));
  ASSERT_TRUE(Fechada(titulo));
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(programa.EsperarFim());
}

// The record list of the bottom bar follows the main window as it is made
// narrower: it stays in the bar, not in its "»" overflow.
TEST_F(NovoUsuarioX, ListaDeRegistrosFicaNaBarraAoEstreitarAJanela) {
  ProgramaX programa(*x);
  programa.Iniciar(true);
  const qulonglong principal = Janela(TituloPrincipal);
  ASSERT_NE(principal, 0u);
  for (const int largura : {1300, 1000}) {
    ASSERT_TRUE(x->Redimensionar(principal, QSize(largura, 800))) << largura;
    QThread::msleep(3000);
    const QRect j = x->Geometria(principal);
    // The bottom bars: the record list shows the current record's name.
    const QRect barras(j.left(), j.bottom() - 110, j.width(), 110);
    const QImage imagem = x->CapturaEstavel(barras);
    Guardar(imagem, QStringLiteral("x11-barra-registros-%1").arg(largura));
    // The list is the long green strip beside the two green panels of the
    // record's number; in the overflow only the panels are left.
    int maior = 0;
    for (int y = 0; y < imagem.height(); ++y) {
      int corrida = 0;
      for (int xx = 0; xx < imagem.width(); ++xx) {
        const QRgb c = imagem.pixel(xx, y);
        corrida = qGreen(c) > 200 && qRed(c) < 160 && qBlue(c) < 160 ? corrida + 1 : 0;
        maior = std::max(maior, corrida);
      }
    }
    EXPECT_GT(maior, largura / 2) << "the record list is not in the bar at " << largura << " pixels";
  }
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(programa.EsperarFim());
}
}  // namespace
