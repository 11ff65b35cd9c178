// The program never holds the user nor whoever stops it: the real program on
// the suite's X server, its modal windows minimised and given back by the
// window manager before a print, and stopped by SIGTERM (a desktop's log-out,
// a service manager) while a window of its own would ask a question.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>

#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"
#include "x11/TesteX.h"

namespace {
const QString Imprimir = QStringLiteral("^Imprimir$");
const QString MoverSelecao = QStringLiteral("^Mover Seleção$");

class TerminoX : public TesteX {
 protected:
  // The example open with the real dialogs and boxes, the print dialog over
  // it with every record moved to the selected ones by "Mover Seleção" (F10
  // and its ">>"), which is left open.
  void MoverTodosParaImprimir(ProgramaX& programa) {
    programa.Iniciar(false);
    principal = Janela(TituloPrincipal);
    ASSERT_NE(principal, 0u) << "the main window did not show";
    x->Teclas(QStringLiteral("ctrl+p"));
    imprimir = Janela(Imprimir);
    ASSERT_NE(imprimir, 0u) << "Ctrl+P did not open the print dialog";
    x->Teclas(QStringLiteral("F10"));
    mover = Janela(MoverSelecao);
    ASSERT_NE(mover, 0u) << "F10 did not open \"Mover Seleção\"";
    x->Teclas(QStringLiteral("alt+Right"));  // ">>"
  }

  // Waits for the program to end after a stop; how long it took.
  qint64 Terminou(ProgramaX& programa, int ms) {
    QElapsedTimer t;
    t.start();
    const bool fim = programa.EsperarFim(ms);
    return fim ? t.elapsed() : -1;
  }

  qulonglong principal = 0, imprimir = 0, mover = 0;
};

// "Mover Seleção" minimised and given back by the window manager over the
// print dialog: the two never become each other's transient parent, so the
// box that comes after the job is shown and the program goes on.
TEST_F(TerminoX, ModalDevolvidoPeloGerenciadorNaoPrendeOProgramaAoImprimir) {
  ProgramaX programa(*x);
  ASSERT_NO_FATAL_FAILURE(MoverTodosParaImprimir(programa));

  x->Xdotool({"windowminimize", "--sync", QString::number(mover)});
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(MoverSelecao); }, 10000)) << "not minimised";
  // Given back through the window manager, as a click on its task does.
  x->Xdotool({"windowactivate", "--sync", QString::number(mover)}, 5000);
  ASSERT_TRUE(EsperarAte([&] { return x->JanelaExiste(MoverSelecao); }, 10000)) << "not given back";
  x->Ativar(x->EsperarJanela(MoverSelecao));
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(MoverSelecao); }, 10000));

  // Two pages changed: the dialog shows what was moved, "&Imprimir" with it.
  x->Ativar(x->EsperarJanela(Imprimir));
  x->Teclas(QStringLiteral("alt+o"));
  QThread::msleep(500);
  x->Teclas(QStringLiteral("alt+r"));
  Guardar(x->CapturaEstavel(x->Geometria(imprimir)), QStringLiteral("x11-imprimir-apos-mover-selecao"));
  x->Teclas(QStringLiteral("alt+i"));
  ASSERT_TRUE(EsperarAte([&] { return QFile::exists(programa.Pasta("saida.pdf")); }, 30000)) << "nothing printed";

  // After the job, the program asks (the advice about the pictures'
  // method): the box comes, and so does whatever follows.
  const qulonglong confirme = Janela(QStringLiteral("^Confirme$"), 20000);
  Guardar(x->Captura(), QStringLiteral("x11-caixa-apos-imprimir"));
  ASSERT_NE(confirme, 0u) << "no box after the job: the program is held";
  x->Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(QStringLiteral("^Confirme$")); }, 10000));
  // The print dialog comes back after the run, or the main window is there.
  if (const qulonglong de_novo = x->EsperarJanela(Imprimir, 5000)) {
    x->Ativar(de_novo);
    x->Teclas(QStringLiteral("Escape"));
  }
  x->Ativar(principal);
  x->Teclas(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(programa.EsperarFim()) << "the program did not end";
}

// SIGTERM with the print dialog holding selected records: nobody is asked
// whether to drop them (the question is written where a person reads it,
// answered Yes), the program ends within the few seconds it promises, its
// task slot released, and with 1: it stopped over the user's work.
TEST_F(TerminoX, SinalComRegistrosSelecionadosNaImpressaoEncerraSemPerguntar) {
  ProgramaX programa(*x);
  ASSERT_NO_FATAL_FAILURE(MoverTodosParaImprimir(programa));
  x->Teclas(QStringLiteral("Escape"));
  ASSERT_TRUE(EsperarAte([&] { return !x->JanelaExiste(MoverSelecao); }, 10000));
  ASSERT_TRUE(QFileInfo::exists(programa.PastaTarefa()));

  programa.Sinalizar(SIGTERM);
  const qint64 ms = Terminou(programa, 15000);
  if (ms < 0) Guardar(x->Captura(), QStringLiteral("x11-sinal-imprimir-preso"));
  ASSERT_GE(ms, 0) << "still running 15 s after SIGTERM";
  EXPECT_LT(ms, 9000);
  EXPECT_EQ(programa.CodigoSaida(), 1);
  const QString erros = programa.Erros();
  EXPECT_TRUE(
      erros.contains(QStringLiteral("texto: EXISTEM REGISTROS SELECIONADOS !\\r\\rDESEJA REALMENTE CANCELAR ?\n"
                                    "botões: Sim, Não\npadrão: Sim\nresposta: Sim\n")))
      << erros.toStdString();
  EXPECT_FALSE(QFileInfo::exists(programa.PastaTarefa()));
}

// SIGTERM over a modified project whose save is refused (the file is read
// only): the question to save is answered as the unattended mode answers it,
// the refusal is written down, and the program ends all the same, with 1,
// the project as it was.
TEST_F(TerminoX, SinalComSalvamentoRecusadoEncerraEDizOQueNaoFoiSalvo) {
  ProgramaX programa(*x);
  programa.Iniciar(true);  // the boxes logged, answered by default
  principal = Janela(TituloPrincipal);
  ASSERT_NE(principal, 0u) << "the main window did not show";
  const QByteArray antes = LerArquivo(programa.Projeto());
  // The last component chosen and moved by the keys: the project is modified.
  QThread::msleep(1000);
  x->Teclas(QStringLiteral("End"));
  QThread::msleep(500);
  x->Teclas(QStringLiteral("ctrl+Right"));
  QThread::msleep(1000);
  ASSERT_TRUE(QFile::setPermissions(programa.Projeto(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));

  programa.Sinalizar(SIGTERM);
  const qint64 ms = Terminou(programa, 15000);
  ASSERT_GE(ms, 0) << "still running 15 s after SIGTERM";
  EXPECT_LT(ms, 9000);
  EXPECT_EQ(programa.CodigoSaida(), 1);
  const QStringList textos = programa.Textos();
  ASSERT_GE(textos.size(), 2) << textos.join(" | ").toStdString();
  EXPECT_TRUE(textos[textos.size() - 2].startsWith(QStringLiteral("PROJETO ALTERADO !")))
      << textos.join(" | ").toStdString();
  EXPECT_EQ(textos.last(), QStringLiteral("REMOVA ATRIBUTO \"SOMENTE LEITURA\" !\\r\\r") + programa.Projeto());
  EXPECT_EQ(LerArquivo(programa.Projeto()), antes);
  EXPECT_FALSE(QFileInfo::exists(programa.PastaTarefa()));
}
}  // namespace
