// The component window and the dialogs around it as a new user drives them:
// the real program on the suite's X server, keys and mouse, the words on the
// screen read back to find where to click and what is shown. Edits typed on
// one page kept through page changes, the question when another component
// is chosen, the picture chooser listing the photos, the folder boxes that
// wait for the user's confirmation, every box over the window it comes
// from, and the wizard's components laid apart on the card.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

#include "platform/IniFile.h"
#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"
#include "x11/TesteX.h"

namespace {
const QString TituloComponentes = QStringLiteral("^Propriedades dos Componentes");

class ComponentesX : public TesteX {
 protected:
  // "Propriedades dos Componentes" opened from the main window with F11;
  // 0 when it did not show.
  qulonglong AbrirComponentes() {
    x->Teclas(QStringLiteral("F11"));
    const qulonglong janela = x->EsperarJanela(TituloComponentes);
    if (janela) {
      Esperar(janela);
      x->Ativar(janela);
    }
    return janela;
  }

  QRect Esperar(qulonglong janela) {
    QRect r;
    EsperarAte([&] { return (r = x->Geometria(janela)).width() > 0; }, 5000);
    return r;
  }

  // Where a word (accents and case aside) is read inside the rectangle of
  // the screen, in screen pixels; the first match of the reading order, or
  // the one the filter takes. Read again until it is there.
  // letras: the length of the word read, when it counts (0: any word that
  // holds the one looked for).
  QRect Palavra(const QRect& area, const QString& palavra, const std::function<bool(const QRect&)>& aceita = {},
                int ms = 10000, int letras = 0) {
    QRect achada;
    const QString procurada = SemAcentos(palavra).toLower();
    EsperarAte(
        [&] {
          for (const ServidorX::Palavra& p : x->LerPalavras(x->CapturaEstavel(area)))
            if (SemAcentos(p.texto).toLower().contains(procurada) && (letras == 0 || p.texto.size() == letras)) {
              const QRect r = p.lugar.translated(area.topLeft());
              if (!aceita || aceita(r)) {
                achada = r;
                return true;
              }
            }
          return false;
        },
        ms);
    return achada;
  }

  // The windows from the bottom to the top, as the window manager stacks them.
  QList<qulonglong> Pilha() const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x->Display());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    p.waitForFinished(5000);
    QList<qulonglong> janelas;
    const QString saida = QString::fromLatin1(p.readAllStandardOutput());
    for (const QString& id : saida.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
      janelas << id.trimmed().toULongLong(nullptr, 16);
    return janelas;
  }
  bool Acima(qulonglong de, qulonglong sobre) const {
    const QList<qulonglong> pilha = Pilha();
    return pilha.contains(de) && pilha.contains(sobre) && pilha.indexOf(de) > pilha.indexOf(sobre);
  }
  // The window a box or a dialog says it belongs to.
  qulonglong Dono(qulonglong janela) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x->Display());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xprop"), {"-id", QString::number(janela), "WM_TRANSIENT_FOR"});
    p.waitForFinished(5000);
    return QString::fromLatin1(p.readAllStandardOutput()).section(u'#', 1).trimmed().toULongLong(nullptr, 16);
  }
};

// Typed on "Fixo ou Mesclado" of "&Texto", a size typed on "&Fonte": each
// page shows what was typed after a visit to the other, and "&Aplicar"
// writes both. Typed again and another component chosen in the list: the
// question comes over the component window, and Yes applies it.
TEST_F(ComponentesX, EdicoesFicamAteAplicarEPerguntaAoMudarDeComponente) {
  ProgramaX programa(*x);
  const qulonglong principal = AbrirExemplo(programa, false);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  const qulonglong componentes = AbrirComponentes();
  ASSERT_NE(componentes, 0u);
  QRect j = x->Geometria(componentes);
  // The list has the focus: the title, then its text page.
  x->Teclas(QStringLiteral("Home Down alt+t"));
  QRect memo = Palavra(j, QStringLiteral("IDENTIFICA"));
  ASSERT_FALSE(memo.isNull()) << "the title's text is not shown";
  x->Clicar(memo.center());
  x->Teclas(QStringLiteral("ctrl+a"));
  x->Xdotool({"type", "--delay", "30", "NOVO TITULO"});
  x->Teclas(QStringLiteral("alt+f"));
  const QRect tamanho = Palavra(j, QStringLiteral("Tamanho"));
  ASSERT_FALSE(tamanho.isNull()) << "the font page is not shown";
  x->Clicar(QPoint(tamanho.right() + 80, tamanho.center().y()));
  x->Teclas(QStringLiteral("ctrl+a 1 4 alt+t"));
  j = x->Geometria(componentes);
  const QImage texto = x->CapturaEstavel(j);
  Guardar(texto, QStringLiteral("x11-componentes-texto-apos-fonte"));
  const QString lido = x->LerTexto(texto);
  EXPECT_TRUE(lido.contains(QLatin1String("NOVO TITULO")))
      << "the typed text was lost on a visit to Fonte: " << lido.toStdString();
  EXPECT_FALSE(lido.contains(QLatin1String("IDENTIFICA"))) << lido.toStdString();
  x->Teclas(QStringLiteral("alt+a"));

  // Typed again, then "Foto" chosen in the list.
  x->Ativar(componentes);
  x->Teclas(QStringLiteral("alt+t"));
  memo = Palavra(j, QStringLiteral("NOVO"), [&](const QRect& r) { return r.left() > j.left() + 240; });
  ASSERT_FALSE(memo.isNull());
  x->Clicar(memo.center());
  x->Teclas(QStringLiteral("ctrl+a"));
  x->Xdotool({"type", "--delay", "30", "OUTRO TITULO"});
  const QRect foto = Palavra(j, QStringLiteral("Foto"), [&](const QRect& r) { return r.left() < j.left() + 240; });
  ASSERT_FALSE(foto.isNull());
  x->Clicar(foto.center());
  const qulonglong pergunta = x->EsperarJanela(QStringLiteral("^Confirme"), 10000);
  ASSERT_NE(pergunta, 0u) << "no question about the edit not applied";
  const QRect caixa = Esperar(pergunta);
  EXPECT_TRUE(Acima(pergunta, componentes)) << "the question opened under the component window";
  EXPECT_EQ(Dono(pergunta), componentes) << "the question does not belong to the component window";
  const QImage tela = x->CapturaEstavel(QRect(QPoint(0, 0), x->Tela()));
  Guardar(tela, QStringLiteral("x11-componentes-pergunta-aplicar"));
  EXPECT_TRUE(x->LerTexto(tela.copy(caixa)).contains(QLatin1String("APLICAR")))
      << x->LerTexto(tela.copy(caixa)).toStdString();
  x->Teclas(QStringLiteral("Return"));

  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+s"));
  // The project file keeps a text with blanks between quotes.
  const auto salvo = [&] {
    return IniFile(programa.Projeto()).ReadString("Lado1Componente2", "Texto", QString()).remove(u'\'');
  };
  ASSERT_TRUE(EsperarAte([&] { return salvo() == QLatin1String("OUTRO TITULO"); }, 15000))
      << "saved: " << salvo().toStdString();
  EXPECT_EQ(IniFile(programa.Projeto()).ReadInteger("Lado1Componente2", "Fonte.TamanhoInformado", 0), 14)
      << "the font size typed with the text was not applied";
  Sair(programa, principal);
}

// The picture selector of "Foto" opens over the component window and, in
// the photos' folder, lists the photos under its picture filter.
TEST_F(ComponentesX, EscolhaDaImagemMostraAsFotosPorCimaDaJanela) {
  ProgramaX programa(*x);
  const qulonglong principal = AbrirExemplo(programa, false);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  const qulonglong componentes = AbrirComponentes();
  ASSERT_NE(componentes, 0u);
  const QRect j = x->Geometria(componentes);
  x->Teclas(QStringLiteral("Home Down Down alt+i"));
  const QRect arquivo = Palavra(j, QStringLiteral("Arquivo"));
  ASSERT_FALSE(arquivo.isNull()) << "the picture page is not shown";
  // The file box beside the caption, then the selector after it.
  x->Clicar(QPoint(arquivo.right() + 150, arquivo.center().y()));
  x->Teclas(QStringLiteral("Tab space"));
  const qulonglong escolha = x->EsperarJanela(QStringLiteral("^Arquivo da Imagem"), 10000);
  ASSERT_NE(escolha, 0u) << "the picture chooser did not open";
  EXPECT_TRUE(Acima(escolha, componentes)) << "the chooser opened under the component window";
  x->Xdotool({"type", "--delay", "30", "Fotos/"});
  x->Teclas(QStringLiteral("Return"));
  const QRect r = Esperar(escolha);
  const QRect foto = Palavra(r, QStringLiteral("foto2.jpg"), {}, 8000);
  const QImage imagem = x->CapturaEstavel(r);
  Guardar(imagem, QStringLiteral("x11-escolha-imagem-fotos"));
  const QString texto = x->LerTexto(imagem);
  EXPECT_FALSE(foto.isNull()) << "the photos are not listed: " << texto.toStdString();
  EXPECT_TRUE(texto.contains(QLatin1String("foto5.jpg"))) << texto.toStdString();
  // The name box's completion list may still be open under it (it lists the
  // folder the user typed): Escape closes that list first, as in any file
  // chooser, and then the chooser.
  const auto fechado = [&] { return !x->JanelaExiste(QStringLiteral("^Arquivo da Imagem")); };
  x->Teclas(QStringLiteral("Escape"));
  if (!EsperarAte(fechado, 2000)) x->Teclas(QStringLiteral("Escape"));
  EXPECT_TRUE(EsperarAte(fechado, 5000));
  Sair(programa, principal);
}

// "Caminhos das Pastas" opened over the component window; a folder typed
// into its box colours the box at each key and raises no box until the user
// leaves it, and then only one.
TEST_F(ComponentesX, PastaDigitadaConfereAoSairDaCaixa) {
  ProgramaX programa(*x);
  const qulonglong principal = AbrirExemplo(programa, false);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  const qulonglong componentes = AbrirComponentes();
  ASSERT_NE(componentes, 0u);
  x->Ativar(principal);
  x->Teclas(QStringLiteral("F6"));
  const qulonglong pastas = x->EsperarJanela(QStringLiteral("^Caminhos das Pastas"), 10000);
  ASSERT_NE(pastas, 0u);
  const QRect r = Esperar(pastas);
  EXPECT_TRUE(Acima(pastas, componentes)) << "the folder paths opened under the component window";
  const QRect fixas = Palavra(r, QStringLiteral("Fixas"));
  ASSERT_FALSE(fixas.isNull());
  // The box under its caption.
  x->Clicar(QPoint(fixas.center().x(), fixas.bottom() + 14));
  x->Xdotool({"key", "--clearmodifiers", "End"});
  x->Xdotool({"type", "--delay", "60", "/nada"});
  EsperarAte([] { return false; }, 1500);
  EXPECT_FALSE(x->JanelaExiste(QStringLiteral("^(Aviso|Erro)"))) << "a box while typing";
  Guardar(x->CapturaEstavel(r), QStringLiteral("x11-caminhos-pastas-digitando"));
  x->Teclas(QStringLiteral("Tab"));
  const qulonglong aviso = x->EsperarJanela(QStringLiteral("^Aviso"), 10000);
  ASSERT_NE(aviso, 0u) << "leaving the box did not check the folder";
  const QRect caixa = Esperar(aviso);
  EXPECT_TRUE(Acima(aviso, componentes));
  const QImage tela = x->CapturaEstavel(QRect(QPoint(0, 0), x->Tela()));
  Guardar(tela, QStringLiteral("x11-caminhos-pastas-ao-sair"));
  // Every key typed reached the box: the folder checked is the whole one.
  const QString texto = x->LerTexto(tela.copy(caixa));
  EXPECT_TRUE(texto.contains(QLatin1String("Crachá/nada")) || texto.contains(QLatin1String("/nada")))
      << texto.toStdString();
  x->Teclas(QStringLiteral("Return"));
  EXPECT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Aviso")); }, 5000));
  EXPECT_FALSE(x->JanelaExiste(QStringLiteral("^(Aviso|Erro)")));
  x->Ativar(pastas);
  x->Teclas(QStringLiteral("Escape"));
  EXPECT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Caminhos das Pastas")); }, 5000));
  Sair(programa, principal);
}

// In the macro editor of "Propriedades do Projeto", a window that stays on
// top, the question for the seconds of a wait and the box that refuses 0
// open over it and belong to it.
TEST_F(ComponentesX, CaixasDoEditorDeMacrosPorCimaDoProjeto) {
  ProgramaX programa(*x);
  const qulonglong principal = AbrirExemplo(programa, false);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  x->Teclas(QStringLiteral("alt+p"));
  x->Teclas(QStringLiteral("p"));
  const qulonglong projeto = x->EsperarJanela(QStringLiteral("^Propriedades do Projeto"), 10000);
  ASSERT_NE(projeto, 0u);
  const QRect r = Esperar(projeto);
  const QRect macros = Palavra(r, QStringLiteral("Macros"));
  ASSERT_FALSE(macros.isNull());
  x->Clicar(macros.center());
  // The command list, its wait command, and "Incluir".
  const QRect lista = Palavra(r, QStringLiteral("CLIQUE"), [&](const QRect& w) { return w.top() > r.top() + r.height() / 2; });
  ASSERT_FALSE(lista.isNull());
  x->Clicar(lista.center());
  const QRect aguardar = Palavra(QRect(QPoint(0, 0), x->Tela()), QStringLiteral("AGUARDAR"));
  ASSERT_FALSE(aguardar.isNull());
  x->Clicar(aguardar.center());
  const QRect incluir = Palavra(r, QStringLiteral("Incluir"));
  ASSERT_FALSE(incluir.isNull());
  x->Clicar(incluir.center());
  const qulonglong segundos = x->EsperarJanela(QStringLiteral("^MACRO"), 10000);
  ASSERT_NE(segundos, 0u) << "the seconds were not asked";
  Esperar(segundos);
  EXPECT_TRUE(Acima(segundos, projeto)) << "the question opened under the project dialog";
  EXPECT_EQ(Dono(segundos), projeto);
  x->Xdotool({"type", "0"});
  x->Teclas(QStringLiteral("Return"));
  const qulonglong erro = x->EsperarJanela(QStringLiteral("^Erro"), 10000);
  ASSERT_NE(erro, 0u);
  const QRect caixa = Esperar(erro);
  EXPECT_TRUE(Acima(erro, projeto)) << "the box opened under the project dialog";
  const QImage tela = x->CapturaEstavel(QRect(QPoint(0, 0), x->Tela()));
  Guardar(tela, QStringLiteral("x11-macro-segundos-por-cima"));
  EXPECT_TRUE(x->LerTexto(tela.copy(caixa)).contains(QLatin1String("SEGUNDOS")))
      << x->LerTexto(tela.copy(caixa)).toStdString();
  x->Teclas(QStringLiteral("Return"));
  // Asked again: cancelled, the dialog answers again.
  const qulonglong deNovo = x->EsperarJanela(QStringLiteral("^MACRO"), 10000);
  ASSERT_NE(deNovo, 0u);
  EXPECT_TRUE(Acima(deNovo, projeto));
  x->Teclas(QStringLiteral("Escape"));
  EXPECT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^MACRO")); }, 5000));
  x->Ativar(projeto);
  x->Teclas(QStringLiteral("Escape"));
  EXPECT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Propriedades do Projeto")); }, 5000));
  // The macro was included: the program asks to save it, and is told not to.
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  const qulonglong salvar = x->EsperarJanela(QStringLiteral("^Confirme"), 10000);
  ASSERT_NE(salvar, 0u);
  x->Teclas(QStringLiteral("alt+n"));
  EXPECT_TRUE(programa.EsperarFim());
}

// The wizard run on every field with a barcode and a text with its label:
// the barcodes lie apart from each other and inside the card.
TEST_F(ComponentesX, AssistenteDispoeComponentesSeparadosNoCartao) {
  ProgramaX programa(*x);
  const qulonglong principal = AbrirExemplo(programa, true);  // its question and notice answered by default
  ASSERT_NE(principal, 0u) << "the main window did not show";
  x->Teclas(QStringLiteral("ctrl+shift+F11"));
  const qulonglong assistente = x->EsperarJanela(QStringLiteral("^Assistente de Componentes"), 10000);
  ASSERT_NE(assistente, 0u);
  const QRect r = Esperar(assistente);
  // The fields' list (the first field shows chosen), all of it marked.
  const QRect nome = Palavra(r, QStringLiteral("NOME"));
  ASSERT_FALSE(nome.isNull());
  x->Clicar(nome.center());
  x->Teclas(QStringLiteral("ctrl+a"));
  // A check box is ticked by a click on its caption; "Texto" alone, not
  // the "Fonte Textos" button below it.
  const auto marcar = [&](const QString& palavra, int letras) {
    const QRect p = Palavra(
        r, palavra, [&](const QRect& w) { return w.left() > nome.right() + 100; }, 10000, letras);
    ASSERT_FALSE(p.isNull()) << palavra.toStdString();
    x->Clicar(p.center());
  };
  marcar(QStringLiteral("Texto"), 5);
  marcar(QStringLiteral("tulo"), 0);
  marcar(QStringLiteral("Barras"), 0);
  Guardar(x->CapturaEstavel(r), QStringLiteral("x11-assistente-escolhas"));
  const QRect executar = Palavra(r, QStringLiteral("Executar"));
  ASSERT_FALSE(executar.isNull());
  x->Clicar(executar.center());
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Assistente de Componentes")); }, 15000));
  x->Ativar(principal);
  EsperarAte([] { return false; }, 1500);
  Guardar(x->CapturaEstavel(x->Geometria(principal)), QStringLiteral("x11-assistente-cartao"));
  x->Teclas(QStringLiteral("ctrl+s"));
  ASSERT_TRUE(
      EsperarAte([&] { return IniFile(programa.Projeto()).ReadInteger("Lado1", "ComponenteFinal", 0) > 6; }, 15000));

  const IniFile projeto(programa.Projeto());
  const double largura = 85, altura = 54;
  QList<QRectF> barras;
  QStringList nomes;
  for (int n = 7; n <= projeto.ReadInteger("Lado1", "ComponenteFinal", 0); ++n) {
    const QString secao = QStringLiteral("Lado1Componente%1").arg(n);
    if (projeto.ReadInteger(secao, "Tipo", 0) != 5) continue;
    const auto mm = [&](const char* chave) { return projeto.ReadInteger(secao, chave, 0) / 1000.0; };
    barras << QRectF(mm("AlinhamentoX.Valor"), mm("AlinhamentoY.Valor"), mm("Largura.Valor"), mm("Altura.Valor"));
    nomes << projeto.ReadString(secao, "Nome", QString());
  }
  ASSERT_EQ(barras.size(), 4);
  for (int i = 0; i < barras.size(); ++i) {
    const QRectF& b = barras[i];
    EXPECT_TRUE(QRectF(0, 0, largura, altura).contains(b))
        << nomes[i].toStdString() << " outside the card at " << b.x() << "," << b.y();
    for (int k = i + 1; k < barras.size(); ++k)
      EXPECT_FALSE(b.intersects(barras[k]))
          << nomes[i].toStdString() << " over " << nomes[k].toStdString() << ": " << b.x() << "," << b.y() << " and "
          << barras[k].x() << "," << barras[k].y();
  }
  Sair(programa, principal);
}
}  // namespace
