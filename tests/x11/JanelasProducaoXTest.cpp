// The production windows as an operator uses them: the real program on the
// suite's X server with the shipped example, its windows opened by their
// menus and keys. The print dialog's moves ("Mover Seleção" by a single
// filter, "Selecionar Não Impressos"), the PCL spool to the print file, the
// system information without a project, the variables' increment page.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include "designer/support/ArquivosPrograma.h"
#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"
#include "x11/TesteX.h"

namespace {
const QString Imprimir = QStringLiteral("^Imprimir$");

class JanelasProducaoX : public TesteX {
 protected:
  // The box with this title answered with these keys, once it came.
  bool Responder(const QString& titulo, const QString& teclas, const QString& foto = QString()) {
    const qulonglong caixa = Janela(titulo, 20000);
    if (!caixa) return false;
    if (!foto.isEmpty()) Guardar(x->CapturaEstavel(x->Geometria(caixa)), foto);
    x->Teclas(teclas);
    return EsperarAte([&] { return !x->JanelaExiste(titulo); }, 10000);
  }

  // The example open on the screen with the real boxes, its main window
  // active.
  void Abrir(ProgramaX& programa, bool registrar = false) {
    programa.Iniciar(registrar);
    principal = Janela(TituloPrincipal);
    ASSERT_NE(principal, 0u) << "the main window did not show";
  }

  // The print dialog over it (Ctrl+P).
  void AbrirImprimir() {
    x->Ativar(principal);
    x->Teclas(QStringLiteral("ctrl+p"));
    imprimir = Janela(Imprimir);
    ASSERT_NE(imprimir, 0u) << "Ctrl+P did not open the print dialog";
  }

  // "&Imprimir" of the print dialog and the job to its end: the PDF's text.
  QString ImprimirSelecionados(ProgramaX& programa) {
    x->Ativar(imprimir);
    x->Teclas(QStringLiteral("alt+i"));
    const QString pdf = programa.Pasta("saida.pdf");
    if (!EsperarAte([&] { return QFile::exists(pdf); }, 30000)) return QString();
    // The advice that may follow the job.
    if (x->EsperarJanela(QStringLiteral("^Confirme$"), 5000)) Responder(QStringLiteral("^Confirme$"), "Return");
    return TextoPdf(pdf);
  }

  qulonglong principal = 0, imprimir = 0;
};

// "Mover Seleção" with "4 : Filtro Único" and "*trabalho,joão*": the range
// runs from João's badge (it holds "joão") to Lúcia's, a "Médica do
// Trabalho" (her text before the line number ends with it), and ">>" moves
// those two of the range, found by the same rule, and no other; the print
// holds their badges.
TEST_F(JanelasProducaoX, MoverSelecaoPorFiltroUnicoMoveOQueAFaixaAchou) {
  ProgramaX programa(*x);
  Acrescentar(programa.Pasta("Projetos/Crachá/Crachá.ini"), "Geral",
              "MoverFaixaFunIni=3\r\nMoverFaixaMskIni=*trabalho,jo\xE3o*\r\n");
  ASSERT_NO_FATAL_FAILURE(Abrir(programa));
  ASSERT_NO_FATAL_FAILURE(AbrirImprimir());
  x->Teclas(QStringLiteral("F10"));
  const qulonglong mover = Janela(QStringLiteral("^Mover Seleção$"));
  ASSERT_NE(mover, 0u) << "F10 did not open \"Mover Seleção\"";
  const QImage janela = x->CapturaEstavel(x->Geometria(mover));
  Guardar(janela, QStringLiteral("x11-mover-selecao-filtro-unico"));
  EXPECT_TRUE(x->LerTexto(janela).contains(QStringLiteral("1 a 6 de 12"))) << x->LerTexto(janela).toStdString();

  x->Teclas(QStringLiteral("alt+Right"));  // ">>"
  // Nothing to say when something moved: a box here is the refusal.
  const bool recusa = x->EsperarJanela(QStringLiteral("^Aviso$"), 3000) != 0;
  if (recusa) Responder(QStringLiteral("^Aviso$"), "Return", QStringLiteral("x11-mover-selecao-recusa"));
  EXPECT_FALSE(recusa) << "\">>\" moved nothing";
  x->Ativar(mover);
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Mover Seleção$")); }, 10000));
  x->Ativar(imprimir);
  Guardar(x->CapturaEstavel(x->Geometria(imprimir)), QStringLiteral("x11-imprimir-apos-filtro-unico"));

  const QString texto = ImprimirSelecionados(programa);
  EXPECT_TRUE(texto.contains(QStringLiteral("João da Silva"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Lúcia Brandão"))) << texto.toStdString();
  for (const char* fora : {"Maria", "Antônio", "Inês", "José", "Estêvão", "Glória"})
    EXPECT_FALSE(texto.contains(QString::fromUtf8(fora))) << fora << " was moved";
}

// "Selecionar Não Impressos" with print control, 3 asked for: the three
// records not yet printed after João's (printed before) move to the
// selected list marked there, as every move of marked entries leaves them,
// so "&<" takes them all back.
TEST_F(JanelasProducaoX, SelecionarNaoImpressosMarcaOsMovidos) {
  ProgramaX programa(*x);
  Acrescentar(programa.Projeto(), "Geral", "CtlImpExe=1\r\nCtlImpCpo=MATRICULA\r\n");
  ASSERT_TRUE(
      GravarArquivo(programa.Pasta("Projetos/Crachá/Crachá (Controle de Impressão).csv"), "MATRICULA\r\n10234571\r\n"));
  ASSERT_NO_FATAL_FAILURE(Abrir(programa));
  ASSERT_NO_FATAL_FAILURE(AbrirImprimir());
  x->Teclas(QStringLiteral("alt+n"));
  ASSERT_TRUE(Responder(QStringLiteral("^Confirme$"), "alt+s")) << "no question before the selection";
  const qulonglong quantidade = Janela(QStringLiteral("^Selecionar Não Impressos$"), 20000);
  ASSERT_NE(quantidade, 0u) << "no box for the quantity";
  x->Xdotool({"type", "--delay", "50", "3"});
  x->Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(Responder(QStringLiteral("^Aviso$"), "Return", QStringLiteral("x11-nao-impressos-aviso")));

  x->Ativar(imprimir);
  const QImage dialogo = x->CapturaEstavel(x->Geometria(imprimir));
  Guardar(dialogo, QStringLiteral("x11-nao-impressos-selecionados"));
  // The selected list's status: the lime (an unbroken stretch) or yellow
  // label over the right-hand list.
  QRect rotulo;
  for (int y = 0; y < dialogo.height() / 2; ++y)
    for (int xp = dialogo.width() / 2; xp < dialogo.width(); ++xp) {
      const QColor c = dialogo.pixelColor(xp, y);
      if (c.green() > 200 && c.blue() < 100 && (c.red() < 100 || c.red() > 200)) rotulo |= QRect(xp, y, 1, 1);
    }
  ASSERT_TRUE(rotulo.width() > 100) << "no status over the selected list";
  const QString lido = x->LerTexto(dialogo.copy(rotulo));
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("SELECIONADOS.*Item 1 de 3.*?(\\d+) Marcados"),
                                                       QRegularExpression::DotMatchesEverythingOption)
                                        .match(lido);
  ASSERT_TRUE(m.hasMatch()) << lido.toStdString();
  EXPECT_EQ(m.captured(1), QStringLiteral("3")) << lido.toStdString();

  // The marked entries go back together ("&<"): the selected list is empty.
  x->Teclas(QStringLiteral("alt+Left"));
  QThread::msleep(500);
  const QImage depois = x->CapturaEstavel(x->Geometria(imprimir));
  Guardar(depois, QStringLiteral("x11-nao-impressos-de-volta"));
  const QString vazio = x->LerTexto(depois.copy(rotulo));
  EXPECT_TRUE(vazio.contains(QStringLiteral("VAZIO"))) << vazio.toStdString();
}

// The PCL spool to "C:\VQP.PRN", the print file in the documents folder, for
// an account that has no documents folder yet: the folder is made, the file
// holds the macro and the pages, and the run ends "CONCLUÍDO !".
TEST_F(JanelasProducaoX, SpoolPclParaOArquivoCriaAPastaDosDocumentos) {
  ProgramaX programa(*x);
  const QByteArray esc(1, '\x1b');
  const QByteArray macro = esc + "&f1yxS" + "desenho";
  const QByteArray dados = esc + "&l0E" + "pagina 1" + esc + "&l0E" + "pagina 2";
  ASSERT_TRUE(QDir().mkpath(programa.Pasta("spool")));
  ASSERT_TRUE(GravarArquivo(programa.Pasta("spool/dados.prn"), dados));
  ASSERT_TRUE(GravarArquivo(programa.Pasta("spool/macro1.prn"), macro));
  Acrescentar(programa.Pasta("Projetos/Crachá/Crachá.ini"), "Geral",
              "ImpSpoLados=0\r\nImpSpoPorta=C:\\VQP.PRN\r\nImpSpoDados=" + programa.Pasta("spool/dados.prn").toUtf8() +
                  "\r\nImpSpoMacro1=" + programa.Pasta("spool/macro1.prn").toUtf8() + "\r\n");
  const QString documentos = programa.Pasta("casa/Documents");
  ASSERT_FALSE(QFileInfo::exists(documentos));
  ASSERT_NO_FATAL_FAILURE(Abrir(programa));
  x->Teclas(QStringLiteral("ctrl+F7"));
  const qulonglong spool = Janela(QStringLiteral("^Imprimir Spool PCL$"), 10000);
  ASSERT_NE(spool, 0u) << "Ctrl+F7 did not open the PCL spool dialog";
  Guardar(x->CapturaEstavel(x->Geometria(spool)), QStringLiteral("x11-spool-pcl-arquivo"));
  x->Teclas(QStringLiteral("alt+i"));
  ASSERT_TRUE(Responder(QStringLiteral("^Confirme$"), "Return")) << "no question before the run";
  // The run's last word: "CONCLUÍDO !", or the error that stopped it.
  const bool erro = x->EsperarJanela(QStringLiteral("^Erro$"), 5000) != 0;
  if (erro) Responder(QStringLiteral("^Erro$"), "Return", QStringLiteral("x11-spool-pcl-erro"));
  EXPECT_FALSE(erro) << "the run stopped with an error";
  if (!erro) {
    const qulonglong aviso = Janela(QStringLiteral("^Aviso$"), 20000);
    ASSERT_NE(aviso, 0u);
    const QImage caixa = x->CapturaEstavel(x->Geometria(aviso));
    Guardar(caixa, QStringLiteral("x11-spool-pcl-concluido"));
    EXPECT_TRUE(x->LerTexto(caixa).contains(QStringLiteral("CONCLU"))) << x->LerTexto(caixa).toStdString();
    x->Teclas(QStringLiteral("Return"));
  }
  // The macro, then each page calling it.
  const QByteArray chamada = esc + "&f1y3X";
  EXPECT_EQ(LerArquivo(documentos + "/VQP.PRN"),
            macro + esc + "&l0E" + chamada + "pagina 1" + esc + "&l0E" + chamada + "pagina 2");
}

// "Informações do Sistema" after the project was closed: no project page,
// neither as a tab nor drawn over the tab row and the application page.
TEST_F(JanelasProducaoX, InformacoesSemProjetoNaoMostramAPaginaDoProjeto) {
  ProgramaX programa(*x);
  ASSERT_NO_FATAL_FAILURE(Abrir(programa, true));
  x->Teclas(QStringLiteral("ctrl+f"));  // "&Fechar Projeto"
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(TituloPrincipal); }, 15000)) << "the project did not close";
  x->Ativar(principal);
  x->Teclas(QStringLiteral("alt+u"));
  QThread::msleep(500);
  x->Teclas(QStringLiteral("i"));  // "&Informações do Sistema ..."
  const qulonglong info = Janela(QStringLiteral("^Informações do Sistema$"));
  ASSERT_NE(info, 0u) << "the window did not open from the Help menu";
  const QImage janela = x->CapturaEstavel(x->Geometria(info));
  Guardar(janela, QStringLiteral("x11-informacoes-sem-projeto"));
  const QString lido = x->LerTexto(janela);
  EXPECT_TRUE(lido.contains(QStringLiteral("Detalhes Aplicativo"))) << lido.toStdString();
  EXPECT_TRUE(lido.contains(QStringLiteral("PROGRAMA:"))) << lido.toStdString();
  for (const char* projeto : {"Abrir Pasta", "Novo Projeto", "Detalhes Projeto", "Crach"})
    EXPECT_FALSE(lido.contains(QString::fromUtf8(projeto))) << projeto << ":\n" << lido.toStdString();
}

// The variables' "Incre&mento" page of a variable without an increment
// event: its boxes are hidden, and so are their labels.
TEST_F(JanelasProducaoX, IncrementoDesligadoEscondeCaixasERotulos) {
  ProgramaX programa(*x);
  Acrescentar(programa.Projeto(), "Geral", "VarPrjFinal=1\r\n");
  QFile f(programa.Projeto());
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("\r\n[VarPrj1]\r\nNome=SEQUENCIA\r\n");
  f.close();
  ASSERT_NO_FATAL_FAILURE(Abrir(programa, true));
  x->Teclas(QStringLiteral("ctrl+F12"));
  const qulonglong variaveis = Janela(QStringLiteral("^Propriedades das Variáveis do Projeto$"));
  ASSERT_NE(variaveis, 0u) << "Ctrl+F12 did not open the variables";
  x->Teclas(QStringLiteral("alt+m"));
  QThread::msleep(500);
  const QImage janela = x->CapturaEstavel(x->Geometria(variaveis));
  Guardar(janela, QStringLiteral("x11-variaveis-incremento-desligado"));
  // The labels' column: left of the event's box (red: "NÃO"), from its row
  // down.
  QRect caixa;
  for (int y = 0; y < janela.height(); ++y)
    for (int xp = 0; xp < janela.width(); ++xp) {
      const QColor c = janela.pixelColor(xp, y);
      if (c.red() > 200 && c.green() < 140 && c.blue() < 140) caixa |= QRect(xp, y, 1, 1);
    }
  ASSERT_TRUE(caixa.width() > 100) << "no red box for \"Executar Incremento\"";
  const QRect rotulos = QRect(caixa.left() - 250, caixa.top() - 4, 248, 230).intersected(janela.rect());
  const QString lido = x->LerTexto(janela.copy(rotulos));
  EXPECT_TRUE(lido.contains(QStringLiteral("Executar Incremento"))) << lido.toStdString();
  for (const char* rotulo : {"Conteúdo", "Repetir", "Vezes", "Limitar", "Somar"})
    EXPECT_FALSE(lido.contains(QString::fromUtf8(rotulo))) << rotulo << ":\n" << lido.toStdString();
}
}  // namespace
