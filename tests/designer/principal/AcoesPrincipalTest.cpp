// The main window's commands: the menus in their order with every entry's
// caption, shortcuts and busy gate, against a reviewed dump; the shared
// Ctrl+F5 and Ctrl+F9, and the commands a print run must not reach.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "designer/support/JanelaTeste.h"
#include "designer/principal/ExecucaoAcoes.h"
#include "designer/comum/TabelaAcoes.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/Projeto.h"
#include "support/GanchosDispensados.h"

namespace {
class AcoesPrincipalTest : public JanelaPrincipalTeste {
  // The actions reach the file and folder dialogs too.
  GanchosDispensados dispensados_{"DialogoAbrirArquivo", "DialogoPasta"};

 protected:
  // The names of the commands that ran while the spy listened.
  QStringList Executadas(QSignalSpy& espiao) {
    QStringList nomes;
    for (const QList<QVariant>& a : espiao) nomes << a.at(0).toString();
    espiao.clear();
    return nomes;
  }
  void Ativar() {
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
  }
};

const char* NomePortao(PortaoAcao p) {
  switch (p) {
    case PortaoAcao::Nao: return "Nao";
    case PortaoAcao::Sim: return "Sim";
    case PortaoAcao::NoComando: return "NoComando";
    case PortaoAcao::ProprioTeste: return "ProprioTeste";
  }
  return "?";
}

// One line an entry, indented two spaces a level: its caption ("-" for a
// separator), its shortcuts in brackets and, for a command of the list, its
// busy gate in braces; blanks at the end dropped, as an editor drops them.
QString Linha(const QAction* a, int nivel) {
  QString linha = QString(2 * nivel, u' ') + (a->isSeparator() ? QStringLiteral("-") : a->text());
  QStringList atalhos;
  for (const QKeySequence& k : a->shortcuts()) atalhos << k.toString(QKeySequence::PortableText);
  if (!atalhos.isEmpty()) linha += "  [" + atalhos.join(", ") + "]";
  if (const TDefinicaoAcao* d = FuncDefinicaoAcao(a->objectName()))
    linha += QStringLiteral("  {%1}").arg(QLatin1String(NomePortao(d->portao)));
  while (linha.endsWith(u' ')) linha.chop(1);
  return linha;
}

// A menu's entries and, below each submenu, its own; the commands met are
// added to vistos.
void Despejar(const QMenu* menu, int nivel, QStringList& linhas, QSet<QString>& vistos) {
  for (const QAction* a : menu->actions()) {
    linhas << Linha(a, nivel);
    vistos.insert(a->objectName());
    if (a->menu()) Despejar(a->menu(), nivel + 1, linhas, vistos);
  }
}

// The reviewed dump, without its comment lines.
QString MenusRevisados() {
  QStringList linhas;
  const QByteArray texto = LerArquivo(QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/designer/principal/menus.txt"));
  for (const QString& l : QString::fromUtf8(texto).split(u'\n'))
    if (!l.startsWith(u'#') && !l.isEmpty()) linhas << l;
  return linhas.join(u'\n');
}
}  // namespace

// The menu bar, the two popups and the commands that no menu holds, as the
// user sees them with the fixture card open (the paper's caption is the
// card's; Ctrl+F5 and Ctrl+F9 belong to the text data file's commands),
// against the reviewed dump menus.txt beside this file: a menu, an entry, a
// caption, a shortcut or a busy gate that changes shows there. The window's
// own dump goes to the build folder's screenshots/menus.txt, to compare
// with it.
TEST_F(AcoesPrincipalTest, MenusComoRevisados) {
  AbrirCracha();
  QStringList linhas;
  QSet<QString> vistos;
  for (const QAction* m : janela->menuBar()->actions()) {
    linhas << m->text();
    Despejar(m->menu(), 1, linhas, vistos);
  }
  for (const QMenu* popup : {janela->PopupMenuArquivo, janela->PopupMenuComponentes}) {
    linhas << popup->objectName() + u':';
    Despejar(popup, 1, linhas, vistos);
  }
  // The commands no menu holds (a tool button's alone).
  linhas << QStringLiteral("Fora dos menus:");
  for (const TDefinicaoAcao& d : TabelaAcoes())
    if (const QAction* a = Acao(d.nome); a && !vistos.contains(a->objectName())) linhas << Linha(a, 1);
  const QString despejo = linhas.join(u'\n').replace(PastaTeste(), QStringLiteral("<pasta>"));
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  GravarArquivo(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/menus.txt"), despejo.toUtf8() + '\n');
  EXPECT_EQ(despejo.toStdString(), MenusRevisados().toStdString());

  // The hint of every command is its caption without "&" and " ...";
  // "Capturar Imagens" greyed adds after it why it is.
  for (const TDefinicaoAcao& d : TabelaAcoes()) {
    SCOPED_TRACE(d.nome);
    const QAction* a = Acao(d.nome);
    ASSERT_NE(a, nullptr);
    const QString legenda = QString(a->text()).remove(QStringLiteral(" ...")).remove(u'&');
    if (QLatin1String(d.nome) == QLatin1String("ActionCapturarImagens") && !a->isEnabled())
      EXPECT_TRUE(a->toolTip().startsWith(legenda + QStringLiteral(": "))) << a->toolTip().toStdString();
    else
      EXPECT_EQ(a->toolTip(), legenda);
  }
  // The PCL spool command's entries are there but hidden; the command
  // itself is live, for its shortcut.
  EXPECT_TRUE(Acao("ActionImprimirSpoolPCL")->isVisible());
  EXPECT_TRUE(Acao("ActionImprimirSpoolPCL")->isEnabled());
  int entradas = 0;
  for (const QAction* a : janela->findChildren<QAction*>(QStringLiteral("MenuItemImprimirSpoolPCL"))) {
    EXPECT_FALSE(a->isVisible());
    ++entradas;
  }
  EXPECT_EQ(entradas, 2);  // the File menu's and its popup's
}

TEST_F(AcoesPrincipalTest, CtrlF5ECtrlF9SoParaAAcaoHabilitadaDoPar) {
  AbrirCracha();  // a text data file that exists
  Ativar();
  QSignalSpy espiao(janela.get(), &TFormPrincipal::AcaoExecutada);
  QTest::keyClick(janela.get(), Qt::Key_F5, Qt::ControlModifier);
  QTest::keyClick(janela.get(), Qt::Key_F9, Qt::ControlModifier);
  EXPECT_EQ(Executadas(espiao), QStringList({"ActionSelecionarArquivoDados", "ActionAbrirArquivoDados"}));

  // The same project reading an ODBC database file.
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.CfgOdbcAtv = true;
  Projeto.Conexao.CfgOdbcDrv = 3;
  Projeto.Conexao.CfgOdbcArq = projeto;  // a file that exists
  Atualizar();
  QTest::keyClick(janela.get(), Qt::Key_F5, Qt::ControlModifier);
  QTest::keyClick(janela.get(), Qt::Key_F9, Qt::ControlModifier);
  QTest::keyClick(janela.get(), Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_EQ(Executadas(espiao), QStringList({"ActionSelecionarBancoDados", "ActionAbrirBancoDados", "ActionAbrirBancoDados"}));
  EXPECT_FALSE(Acao("ActionSelecionarArquivoDados")->isEnabled());
  EXPECT_TRUE(Acao("ActionSelecionarArquivoDados")->shortcuts().isEmpty());
}

TEST_F(AcoesPrincipalTest, DuranteAImpressaoAsAcoesProtegidasNadaFazem) {
  AbrirCracha();
  Ativar();
  QSignalSpy espiao(janela.get(), &TFormPrincipal::AcaoExecutada);
  ImpressaoSimulada impressao;
  bool* const flags[] = {&impressao.imprimindo, &impressao.pagina, &FlagJanelaImprimindo};
  for (bool* flag : flags) {
    *flag = true;
    for (const TDefinicaoAcao& d : TabelaAcoes()) {
      if (d.portao != PortaoAcao::Sim) continue;
      SCOPED_TRACE(d.nome);
      Acao(d.nome)->setEnabled(true);  // a shortcut or a macro may still reach it
      Acao(d.nome)->trigger();
    }
    janela->Acao("MenuItemReabrirProjeto1")->trigger();
    QTest::keyClick(janela.get(), Qt::Key_F, Qt::ControlModifier);  // Fechar Projeto
    EXPECT_TRUE(Executadas(espiao).isEmpty());
    EXPECT_TRUE(FuncProjetoAberto());
    *flag = false;
  }

  // What must go on working while a print runs does.
  impressao.imprimindo = true;
  for (const char* n : {"ActionInformacoesSistema", "ActionExibirCamposVariaveis", "ActionCaminhosPastas"})
    Acao(n)->trigger();
  EXPECT_EQ(Executadas(espiao), QStringList({"ActionInformacoesSistema", "ActionExibirCamposVariaveis", "ActionCaminhosPastas"}));
  EXPECT_TRUE(FormInformacoesSistema->isVisible());
  ProcProgressoPosicao(40);
  EXPECT_EQ(janela->ProgressBarPrincipal->value(), 40);
  impressao.imprimindo = false;

  // A hidden main window is busy too.
  janela->hide();
  EXPECT_TRUE(FuncProgramaOcupado());
  EXPECT_FALSE(FuncExecutarAcao(QStringLiteral("ActionFecharProjeto")));
  EXPECT_TRUE(FuncProjetoAberto());
}

// Every command's icon, made only when it is first drawn, shows something
// both as a pixmap and painted, and the window's tool buttons take their
// place for it before any is drawn.
TEST_F(AcoesPrincipalTest, IconesDesenhadosNoPrimeiroUso) {
  int icones = 0;
  for (const QAction* a : janela->findChildren<QAction*>()) {
    const QIcon icone = a->icon();
    if (icone.isNull()) continue;
    SCOPED_TRACE(qPrintable(a->objectName()));
    ++icones;
    QImage pintado(24, 24, QImage::Format_ARGB32_Premultiplied);
    pintado.fill(Qt::transparent);
    {
      QPainter p(&pintado);
      icone.paint(&p, pintado.rect());
    }
    for (const QImage& imagem : {icone.pixmap(24, 24).toImage(), pintado}) {
      ASSERT_FALSE(imagem.isNull());
      int visiveis = 0;
      for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) visiveis += qAlpha(imagem.pixel(x, y)) > 0;
      EXPECT_GT(visiveis, 20);
    }
  }
  EXPECT_GT(icones, 30);
}
