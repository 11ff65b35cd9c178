// The dialogs of an unattended run: no person is there, so each one is
// cancelled, and its record goes to the message log as a box's would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "designer/aplicacao/ServicosJanela.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/sessao/SenhaProjeto.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "support/TestSupport.h"

TEST(ServicosJanela, DialogosSemPessoaSaoCanceladosERegistrados) {
  QTemporaryDir dir;
  const QString log = dir.filePath("mensagens.txt");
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
         return FuncInformarPasta("Pasta das &Fotos ...", pasta);
       }},
      {"Senha do Projeto", [] { return FuncConferirSenhaProjeto("segredo", false); }},
  };
  for (const auto& c : casos) {
    QFile::remove(log);
    RoteiroMensagens r;
    EXPECT_FALSE(c.pedir()) << c.titulo;
    EXPECT_TRUE(r->caixas.isEmpty()) << c.titulo;  // a cancelled dialog is no error
    const QStringList linhas = QString::fromUtf8(LerArquivo(log)).split('\n');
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
  QTimer::singleShot(0, [&] {
    auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    for (const QAbstractButton* b : dialogo->findChildren<QAbstractButton*>()) textos << b->text();
    for (const QLabel* l : dialogo->findChildren<QLabel*>()) textos << l->text();
    dialogo->reject();
  });
  PedidoArquivo p;
  p.titulo = "Abrir Projeto";
  p.pasta = dir.path();
  p.filtro = "Projeto (*.vqp)|*.vqp";
  EXPECT_FALSE(FuncDialogoAbrirArquivo(p).has_value());
  EXPECT_TRUE(textos.contains(QStringLiteral("Cancelar"))) << textos.join(" | ").toStdString();
  EXPECT_TRUE(textos.contains(QStringLiteral("&Abrir"))) << textos.join(" | ").toStdString();
  EXPECT_FALSE(textos.contains(QStringLiteral("Cancel")));
  EXPECT_FALSE(textos.contains(QStringLiteral("Look in:")));
  DefinirDialogoAbrirArquivo({});
  DefinirDialogoPasta({});
  DefinirDialogoSenha({});
  DefinirJanelaErrosProjeto({});
}
