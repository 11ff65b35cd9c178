// The dialogs of an unattended run: no person is there, so each one is
// cancelled, and its record goes to the message log as a box's would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "designer/aplicacao/ServicosJanela.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/sessao/SenhaProjeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "support/TestSupport.h"

// These tests install the program's dialog services and call them through the same functions the
// program uses. Here DRAVELT_MENSAGENS names a log, so each dialog returns cancelled without a
// script answering it. In the two tests below, installed without that variable, a real QFileDialog
// opens and a queued timer reads it and rejects it. The installed services are process-wide, so
// each test clears the four hooks at its end and the next one starts from its own installation.
TEST(ServicosJanela, DialogosSemPessoaSaoCanceladosERegistrados) {
  QTemporaryDir dir;
  const QString log = dir.filePath("mensagens.txt");
  // The variable is set only around the installation, so the choice of unattended dialogs has to
  // be made inside that call. Left set, it would also reach the later tests, which need the real
  // chooser.
  qputenv("DRAVELT_MENSAGENS", QFile::encodeName(log));
  ProcInstalarServicosJanela();
  qunsetenv("DRAVELT_MENSAGENS");

  struct {
    const char* titulo;
    std::function<bool()> pedir;  // true when the dialog gave an answer
  } casos[] = {
      {"Abrir Projeto",
       [&] {
         PedidoArquivo p;
         p.titulo = "Abrir Projeto";
         p.pasta = dir.path();
         p.nome = "a.vqp";
         return FuncDialogoAbrirArquivo(p).has_value();
       }},
      {"Pasta das Fotos",
       [] {
         QString pasta;
         // The logged title is expected as "Pasta das Fotos": the accelerator mark and the
         // trailing " ..." of the caption are not part of it.
         return FuncInformarPasta("Pasta das &Fotos ...", pasta);
       }},
      {"Senha do Projeto", [] { return FuncConferirSenhaProjeto("segredo", false); }},
  };
  for (const auto& c : casos) {
    // Removing the log each turn leaves one dialog's record in it, which the exact count of pieces
    // below relies on.
    QFile::remove(log);
    RoteiroMensagens r;
    EXPECT_FALSE(c.pedir()) << c.titulo;
    EXPECT_TRUE(r->caixas.isEmpty()) << c.titulo;  // a cancelled dialog is no error
    const QStringList linhas = QString::fromUtf8(LerArquivo(log)).split('\n');
    // Splitting at line breaks gives seven pieces for six breaks, so a second record or a missing
    // line changes the count and stops the test before the indexes are used.
    ASSERT_EQ(linhas.size(), 7) << c.titulo << LerArquivo(log).constData();
    EXPECT_EQ(linhas[0], QString("título: ") + c.titulo);
    EXPECT_TRUE(linhas[1].startsWith("texto: ")) << linhas[1].toStdString();
    EXPECT_EQ(linhas[4], "resposta: Cancelar");
  }
  DefinirDialogoAbrirArquivo({});
  DefinirDialogoPasta({});
  DefinirDialogoSenha({});
  DefinirJanelaErrosProjeto({});
}

// With a person there the real chooser opens, and Qt's own texts in it (its
// buttons and labels) are Portuguese: the program's application object (the
// one this suite runs under) loads Qt's Brazilian Portuguese translations.
TEST(ServicosJanela, EscolhaDeArquivoFalaPortugues) {
  QTemporaryDir dir;
  ProcInstalarServicosJanela();
  QStringList textos;
  // The chooser blocks its caller, so the check is queued first and runs inside the dialog's own
  // event loop. Capturing locals by reference works because the call below returns only after the
  // dialog closes.
  QTimer::singleShot(0, [&] {
    auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    for (const QAbstractButton* b : dialogo->findChildren<QAbstractButton*>()) textos << b->text();
    for (const QLabel* l : dialogo->findChildren<QLabel*>()) textos << l->text();
    // Without this the modal loop would go on waiting for a person and the call below would not
    // return.
    dialogo->reject();
  });
  PedidoArquivo p;
  p.titulo = "Abrir Projeto";
  p.pasta = dir.path();
  p.filtro = "Projeto (*.vqp)|*.vqp";
  EXPECT_FALSE(FuncDialogoAbrirArquivo(p).has_value());
  EXPECT_TRUE(textos.contains(QStringLiteral("Cancelar"))) << textos.join(" | ").toStdString();
  EXPECT_TRUE(textos.contains(QStringLiteral("&Abrir"))) << textos.join(" | ").toStdString();
  // The list is searched for whole strings, so "Cancelar" does not count as "Cancel".
  EXPECT_FALSE(textos.contains(QStringLiteral("Cancel")));
  EXPECT_FALSE(textos.contains(QStringLiteral("Look in:")));
  DefinirDialogoAbrirArquivo({});
  DefinirDialogoPasta({});
  DefinirDialogoSenha({});
  DefinirJanelaErrosProjeto({});
}

// Every chooser of the program lists, under each of its filters, the files
// that filter names: the real chooser opened on a folder that holds one file
// for each pattern (and one no pattern names), each filter chosen in turn.
TEST(ServicosJanela, FiltrosDasEscolhasMostramSeusArquivos) {
  const struct {
    const char* escolha;
    const char* filtro;
  } escolhas[] = {
      {"Abrir Projeto", "Projeto (*.vqp)|*.vqp"},
      {"Arquivo de Dados", "Arquivo Texto (*.txt;*.csv;*.dat)|*.txt;*.csv;*.dat|Todos Arquivos (*.*)|*.*"},
      {"Programa", "Programa (*.exe;*.com;*.bat)|*.exe;*.com;*.bat|Todos Arquivos (*)|*"},
      {"Biblioteca", "Biblioteca (*.so;*.so.*)|*.so;*.so.*|Biblioteca (*.dll)|*.dll"},
      {"Arquivo da Imagem", "Imagem (*.bmp;*.jpg)|*.bmp;*.jpg|Todos Arquivos (*.*)|*.*"},
      {"Salvar Como Imagem", "Imagem Jpeg (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp"},
      {"Arquivo Configuração", "Arquivo Configuração (*.cfg)|*.cfg"},
      {"Banco Excel", "Excel (*.xls)|*.xls|Configurador (*.ini)|*.ini"},
      {"Banco Access", "Access (*.mdb)|*.mdb|Configurador (*.ini)|*.ini"},
      {"Tabela", "Tabela dBase/Paradox (*.dbf;*.db)|*.dbf;*.db"},
      {"Spool", "Spool (*.prn)|*.prn"},
  };
  ProcInstalarServicosJanela();
  for (const auto& e : escolhas) {
    QTemporaryDir dir;
    const QStringList partes = QString::fromUtf8(e.filtro).split(u'|');
    // A file for each pattern ("*.so.*" -> "a.so.1"), and one without an
    // extension that only "every file" lists.
    QStringList arquivos{QStringLiteral("semextensao")};
    // Labels sit at even positions and their patterns at odd ones, so the loop starts at 1 and
    // steps by 2. The catch-all patterns give no file of their own.
    for (int i = 1; i < partes.size(); i += 2)
      for (const QString& padrao : partes[i].split(u';'))
        if (padrao != QLatin1String("*.*") && padrao != QLatin1String("*"))
          arquivos
              << QString(padrao).replace(QLatin1String(".*"), QLatin1String(".1")).replace(u'*', QLatin1String("a"));
    for (const QString& a : arquivos) GravarArquivo(dir.filePath(a), "x");

    QStringList falhas;
    QTimer::singleShot(0, [&] {
      auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialogo, nullptr) << e.escolha;
      const QStringList filtros = dialogo->nameFilters();
      // Each filter takes two parts: the four parts of "Biblioteca" make two filters, and filter 1
      // finds its patterns at partes[3].
      EXPECT_EQ(filtros.size(), partes.size() / 2) << e.escolha << ": " << filtros.join(";;").toStdString();
      auto* vista = dialogo->findChild<QAbstractItemView*>(QStringLiteral("listView"));
      ASSERT_NE(vista, nullptr);
      for (int f = 0; f < filtros.size(); ++f) {
        dialogo->selectNameFilter(filtros[f]);
        QStringList esperados;
        for (const QString& padrao : partes[2 * f + 1].split(u';'))
          for (const QString& a : arquivos)
            if (padrao == QLatin1String("*.*") || padrao == QLatin1String("*") ||
                QRegularExpression(QRegularExpression::wildcardToRegularExpression(padrao)).match(a).hasMatch())
              esperados << a;
        QStringList listados;
        // Qt's file model fills and filters its rows asynchronously, so the view is read again
        // until it agrees or five seconds pass. Both lists are sorted because only their contents
        // matter, not the view's order.
        const bool ok = QTest::qWaitFor(
            [&] {
              listados.clear();
              const QModelIndex raiz = vista->rootIndex();
              for (int r = 0; r < vista->model()->rowCount(raiz); ++r)
                listados << vista->model()->index(r, 0, raiz).data().toString();
              listados.sort();
              esperados.sort();
              // A file matching two patterns of one filter would be expected twice, while the
              // chooser shows it once.
              esperados.removeDuplicates();
              return listados == esperados;
            },
            5000);
        if (!ok)
          falhas << QStringLiteral("%1 / %2: %3 (expected %4)")
                        .arg(QString::fromUtf8(e.escolha), filtros[f], listados.join(','), esperados.join(','));
      }
      dialogo->reject();
    });
    PedidoArquivo p;
    p.titulo = QString::fromUtf8(e.escolha);
    p.pasta = dir.path();
    p.filtro = QString::fromUtf8(e.filtro);
    EXPECT_FALSE(FuncDialogoAbrirArquivo(p).has_value());
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
  }
  // Qt separates patterns by spaces and filters by ";;", and reads the patterns from the
  // parentheses. "*.*" has to become "*", or files without a dot would be left out.
  EXPECT_EQ(FuncFiltroQt("Arquivo Texto (*.txt;*.csv;*.dat)|*.txt;*.csv;*.dat|Todos Arquivos (*.*)|*.*"),
            QStringLiteral("Arquivo Texto (*.txt *.csv *.dat);;Todos Arquivos (*)"));
  DefinirDialogoAbrirArquivo({});
  DefinirDialogoPasta({});
  DefinirDialogoSenha({});
  DefinirJanelaErrosProjeto({});
}
