// The main window's bars: the SQL command bar lists the ".sql" files of the
// project folder as they are now (a renamed file shows its new name at the
// next renewal), and the component status bar keeps each panel's text
// inside its panel.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "designer/support/JanelaTeste.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"

namespace {
class BarrasPrincipalTest : public JanelaPrincipalTeste {
 protected:
  QStringList ComandosSql() const {
    QStringList r;
    for (int i = 0; i < janela->ComboBoxFiltroDados->count(); ++i) r << janela->ComboBoxFiltroDados->itemText(i);
    return r;
  }
};
}  // namespace

TEST_F(BarrasPrincipalTest, ComandosSqlSeguemOsArquivosDaPasta) {
  // The badge fixture with its query taken from a stored file.
  const QString origem = CaminhoFixture(QStringLiteral("janela"));
  QDir().mkpath(PastaTeste("Projetos"));
  for (const QString& f : QDir(origem).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(origem + "/" + f, PastaTeste("Projetos/" + f)));
  QByteArray ini = LerArquivo(PastaTeste("Projetos/cracha.ini"));
  ini.replace("[Geral]\r\n", "[Geral]\r\nConexao.BancoSqlEstilo=2\r\nConexao.FiltrosDadosOpcao=ativos\r\n");
  ASSERT_TRUE(GravarArquivo(PastaTeste("Projetos/cracha.ini"), ini));
  for (const char* nome : {"ativos.sql", "todos.sql"})
    ASSERT_TRUE(GravarArquivo(PastaTeste(QStringLiteral("Projetos/") + nome), "SELECT * FROM pessoas"));
  ASSERT_TRUE(FuncAbrirProjeto(PastaTeste("Projetos/cracha.vqp"), false, false));
  Atualizar();
  EXPECT_EQ(ComandosSql(), QStringList({"<Não>", "ativos", "todos"}));

  // The same count of files, one of them renamed: F5 lists the new name and
  // the choice stays on the file that is still there.
  ASSERT_TRUE(QFile::rename(PastaTeste("Projetos/todos.sql"), PastaTeste("Projetos/inativos.sql")));
  janela->activateWindow();
  QTest::keyClick(janela.get(), Qt::Key_F5);
  EXPECT_EQ(ComandosSql(), QStringList({"<Não>", "ativos", "inativos"}));
  EXPECT_EQ(janela->ComboBoxFiltroDados->currentText(), "ativos");
}

// A component whose name does not fit the first panel: its text is cut
// with "…" inside the panel's frame, leaving the frame's margin clear,
// instead of running up to the border as if it went on into the next panel.
TEST_F(BarrasPrincipalTest, TextoLongoFicaDentroDoPrimeiroPainel) {
  AbrirCracha();
  Projeto.Lados[1].ComponenteAtual = 2;
  Projeto.Lados[1].Componentes[2].Nome = QString(80, u'M');
  Atualizar();
  QLabel* painel = janela->PaineisStatusBarPrincipal[0];
  ASSERT_GT(painel->fontMetrics().horizontalAdvance(painel->text()), painel->contentsRect().width());
  const QImage imagem = painel->grab().toImage();
  // The rightmost column with ink of the text.
  int ultima = -1;
  for (int x = 0; x < imagem.width(); ++x)
    for (int y = painel->contentsRect().top(); y <= painel->contentsRect().bottom(); ++y)
      if (qGray(imagem.pixel(x, y)) < 100) ultima = x;
  EXPECT_GT(ultima, painel->contentsRect().center().x());
  EXPECT_LT(ultima, painel->contentsRect().right() - 1) << "the text runs up to the panel's edge";
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  janela->grab(QRect(0, 0, janela->width(), janela->StatusBarPrincipal->mapTo(janela.get(), QPoint(0, 40)).y()))
      .save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/barra-status-componente.png"));
}
