// Cancel in the printing window of a run from the command line ("/C:IE2"),
// the real program on the suite's X server with its boxes logged and
// answered from DRAVELT_RESPOSTAS: the question "DESEJA CANCELAR IMPRESSÃO ?"
// answered Sim stops the run at the job being drawn, as a person's Sim
// does, and answered Não lets it print everything; either way the run ends
// with 0, what the operator chose.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "platform/IniFile.h"
#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"
#include "x11/TesteX.h"

namespace {

class ImprimindoX : public TesteX {
 protected:
  // The example with n records and a printer job a page: of ten badges, or
  // with umPorPagina of one.
  static void Preparar(ProgramaX& programa, int registros, bool umPorPagina) {
    QByteArray dados = "NOME,CARGO,MATRICULA,FOTO\r\n";
    for (int i = 1; i <= registros; ++i)
      dados += "Pessoa " + QByteArray::number(100000 + i) + ",Cargo," + QByteArray::number(50000000 + i) + ",foto" +
               QByteArray::number(1 + i % 5) + ".jpg\r\n";
    const QString pasta = QFileInfo(programa.Projeto()).absolutePath();
    ASSERT_TRUE(GravarArquivo(pasta + "/funcionarios.txt", dados));
    IniFile ini(pasta + "/Crachá.ini");
    ini.WriteString("Geral", "QuebraSpool", "1");
    ASSERT_TRUE(ini.UpdateFile());
    if (umPorPagina) {
      IniFile projeto(programa.Projeto());
      projeto.WriteString("Geral", "Papel.Carreiras.X", "1");
      projeto.WriteString("Geral", "Papel.Carreiras.Y", "1");
      ASSERT_TRUE(projeto.UpdateFile());
    }
  }

  static int Pdfs(const ProgramaX& programa) {
    return int(QDir(programa.Pasta(".")).entryList({"saida*.pdf"}, QDir::Files).size());
  }

  static int Perguntas(const ProgramaX& programa) {
    return int(programa.Textos().filter(QStringLiteral("DESEJA CANCELAR IMPRESSÃO ?")).size());
  }

  // One click on the printing window's Cancel once it shows; the number of
  // PDFs there were when the question was in the log (-1: never).
  static int Cancelar(ProgramaX& programa) {
    const qulonglong janela = x->EsperarJanela(QStringLiteral("^Imprimindo$"), 120000);
    EXPECT_NE(janela, 0u) << programa.Textos().join('|').toStdString();
    if (!janela) return -1;
    // The window widens to its longest line with its first updates: its
    // place once it has kept it a while.
    QRect r, antes;
    const bool parada = EsperarAte(
        [&] {
          antes = r;
          QThread::msleep(300);
          r = x->Geometria(janela);
          return r.height() > 20 && r == antes;
        },
        10000);
    if (!parada) return -1;
    // The button ends the first row, 6 pixels in from the window's edges,
    // beside the text of 24 pixels high.
    x->Clicar(QPoint(r.right() - 30, r.top() + 6 + 12));
    int pdfs = -1;
    EsperarAte(
        [&] {
          if (Perguntas(programa) == 0) return !programa.Rodando();
          pdfs = Pdfs(programa);
          return true;
        },
        20000);
    return pdfs;
  }
};

// Sim stops the run at the job being drawn when it was answered: that job
// is dropped, the ones before it are delivered, and the run ends with 0.
TEST_F(ImprimindoX, CancelarRespondidoSimParaNoTrabalhoEmCurso) {
  ProgramaX programa(*x);
  ASSERT_NO_FATAL_FAILURE(Preparar(programa, 600, true));
  programa.Iniciar(true, {"Sim"}, QStringLiteral("/C:IE2"));
  const int antes = Cancelar(programa);
  ASSERT_GE(antes, 0) << "the question was never asked";
  ASSERT_TRUE(programa.EsperarFim(120000));
  EXPECT_EQ(Perguntas(programa), 1);
  EXPECT_LE(Pdfs(programa), antes + 1) << "PDFs when the question was answered: " << antes;
  EXPECT_EQ(programa.CodigoSaida(), 0) << programa.Textos().join('|').toStdString();
}

// Não lets the run print everything, and the answer is no document's.
TEST_F(ImprimindoX, CancelarRespondidoNaoImprimeTudoETerminaComZero) {
  ProgramaX programa(*x);
  ASSERT_NO_FATAL_FAILURE(Preparar(programa, 1000, false));
  programa.Iniciar(true, {"Não"}, QStringLiteral("/C:IE2"));
  ASSERT_GE(Cancelar(programa), 0) << "the question was never asked";
  ASSERT_TRUE(programa.EsperarFim(120000));
  EXPECT_EQ(Perguntas(programa), 1);
  EXPECT_EQ(programa.CodigoSaida(), 0) << programa.Textos().join('|').toStdString();
  EXPECT_EQ(Pdfs(programa), 100);
}

}  // namespace
