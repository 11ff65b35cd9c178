// Cancel in the printing window of a run from the command line ("/C:IE2"),
// the real program on the suite's X server with its boxes logged and
// answered from DRAVELT_RESPOSTAS: the question "DESEJA CANCELAR IMPRESSÃO ?"
// answered Sim stops the run after the job being drawn, as a person's Sim
// does, and answered Não lets it print everything; either way the run ends
// with 0, what the operator chose.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/IniFile.h"
#include "support/TestSupport.h"
#include "x11/ProgramaX.h"
#include "x11/ServidorX.h"

namespace {

class ImprimindoX : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { x = ServidorX::Iniciar(); }
  static void TearDownTestSuite() { ServidorX::Encerrar(); }
  void SetUp() override {
    if (!x) GTEST_SKIP() << "no X server with a window manager: " << ServidorX::Motivo().toStdString();
  }

  // The example with n records, one printer job a page of ten.
  static void Preparar(ProgramaX& programa, int registros) {
    QByteArray dados = "NOME,CARGO,MATRICULA,FOTO\r\n";
    for (int i = 1; i <= registros; ++i)
      dados += "Pessoa " + QByteArray::number(100000 + i) + ",Cargo," + QByteArray::number(50000000 + i) + ",foto" +
               QByteArray::number(1 + i % 5) + ".jpg\r\n";
    const QString pasta = QFileInfo(programa.Projeto()).absolutePath();
    ASSERT_TRUE(GravarArquivo(pasta + "/funcionarios.txt", dados));
    IniFile ini(pasta + "/Crachá.ini");
    ini.WriteString("Geral", "QuebraSpool", "1");
    ASSERT_TRUE(ini.UpdateFile());
  }

  static int Pdfs(const ProgramaX& programa) {
    return int(QDir(programa.Pasta(".")).entryList({"saida*.pdf"}, QDir::Files).size());
  }

  // Escape on the printing window once it shows (its Cancel), and the
  // number of PDFs there were when the question was answered.
  static int Cancelar(ProgramaX& programa) {
    const qulonglong janela = x->EsperarJanela(QStringLiteral("^Imprimindo$"), 120000);
    EXPECT_NE(janela, 0u) << programa.Textos().join('|').toStdString();
    if (!janela) return -1;
    int antes = -1;
    // Pressed again until the question is in the log: a key can reach the
    // window before it takes the focus.
    for (int vez = 0; vez < 50 && antes < 0 && programa.Rodando(); ++vez) {
      x->Ativar(janela);
      x->Teclas(QStringLiteral("Escape"));
      EsperarAte(
          [&] {
            if (!programa.Textos().contains(QStringLiteral("DESEJA CANCELAR IMPRESSÃO ?"))) return false;
            antes = Pdfs(programa);
            return true;
          },
          500);
    }
    return antes;
  }

  static ServidorX* x;
};
ServidorX* ImprimindoX::x = nullptr;

TEST_F(ImprimindoX, CancelarRespondidoSimParaDepoisDoTrabalhoEmCurso) {
  ProgramaX programa(*x);
  ASSERT_NO_FATAL_FAILURE(Preparar(programa, 3000));
  programa.Iniciar(true, {"Sim"}, QStringLiteral("/C:IE2"));
  const int antes = Cancelar(programa);
  ASSERT_GE(antes, 0) << "the question was never asked";
  ASSERT_TRUE(programa.EsperarFim(120000));
  EXPECT_EQ(programa.CodigoSaida(), 0) << programa.Textos().join('|').toStdString();
  // At most the job that was being handed to its file when the answer came.
  EXPECT_LE(Pdfs(programa), antes + 1) << "PDFs when the question was answered: " << antes;
  EXPECT_LT(Pdfs(programa), 300);
  EXPECT_EQ(programa.Textos().filter(QStringLiteral("DESEJA CANCELAR IMPRESSÃO ?")).size(), 1);
}

TEST_F(ImprimindoX, CancelarRespondidoNaoImprimeTudoETerminaComZero) {
  ProgramaX programa(*x);
  ASSERT_NO_FATAL_FAILURE(Preparar(programa, 300));
  programa.Iniciar(true, {"Não"}, QStringLiteral("/C:IE2"));
  ASSERT_GE(Cancelar(programa), 0) << "the question was never asked";
  ASSERT_TRUE(programa.EsperarFim(120000));
  EXPECT_EQ(programa.CodigoSaida(), 0) << programa.Textos().join('|').toStdString();
  EXPECT_EQ(Pdfs(programa), 30);
}

}  // namespace
