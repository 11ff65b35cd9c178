// What the real dravelt binary puts on the badges of the shipped example
// when it prints from the command line ("/C:IE2", every record, to the
// built-in "PDF" printer), read back with pdftotext, and the boxes it shows
// on the way: the program variables of a text-file project, the records a
// condition over an empty field leaves out, and the magnetic stripe's
// tracks, each one told whole before the next.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include "designer/support/ArquivosPrograma.h"
#include "designer/support/InstalacaoPrograma.h"
#include "support/TestSupport.h"

namespace {

class ConteudoImpressaoPrograma : public ::testing::Test {
 protected:
  void SetUp() override {
    exemplo_ = inst_.Pasta("Crachá");
    ASSERT_NO_FATAL_FAILURE(CopiarExemploCracha(exemplo_));
  }

  QString Projeto() const { return exemplo_ + "/Crachá.vqp"; }

  // The project file with one text replaced (its bytes as the file holds
  // them, Windows-1252) or lines added after "[Geral]".
  void Trocar(const QByteArray& de, const QByteArray& para) {
    QByteArray dados = LerArquivo(Projeto());
    ASSERT_TRUE(dados.contains(de)) << de.constData();
    dados.replace(de, para);
    ASSERT_TRUE(GravarArquivo(Projeto(), dados));
  }

  // Prints the example to its end; the exit code, -1 when it did not end.
  int Imprimir(const QStringList& extras = {}) {
    auto p = inst_.Iniciar(QStringList{"/C:IE2", "/P:" + Projeto()} + extras);
    if (!p->waitForFinished(120000)) {
      p->kill();
      p->waitForFinished();
      return -1;
    }
    return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
  }

  // The text of the printed pages, as a person reads it.
  QString TextoPdf() const {
    QProcess p;
    p.start("pdftotext", {"-layout", inst_.Pasta("saida.pdf"), "-"});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The font's ligatures ("ﬁ") read as their letters.
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
  }

  Instalacao inst_;
  QString exemplo_;
};

}  // namespace

// "[NT]" names the data connection's table; a text-file project has none
// (its table is "<Não>"), and the badge reads "Indefinido".
TEST_F(ConteudoImpressaoPrograma, TabelaDeProjetoDeArquivoTextoIndefinida) {
  Trocar("Texto=CRACH\xC1 DE IDENTIFICA\xC7\xC3O\r\n", "Texto=TABELA [NT] FIM\r\n");
  ASSERT_EQ(Imprimir(), 0) << inst_.Textos().join(" | ").toStdString();
  const QString texto = TextoPdf();
  EXPECT_EQ(texto.count(QStringLiteral("TABELA Indefinido FIM")), 12) << texto.toStdString();
}

// A condition line over a quoted field that a record leaves empty: the
// element is missing, so the condition fails and the record is not among
// the badges; the records whose state is listed, and no other, are printed.
TEST_F(ConteudoImpressaoPrograma, CondicaoSobreCampoVazioDeixaORegistroDeFora) {
  QByteArray dados = "NOME,CARGO,MATRICULA,FOTO,UF\r\n";
  const char* const linhas[][2] = {
      {"Jo\xC3\xA3o da Silva,Analista de Sistemas,10234571,foto1.jpg", "SP"},
      {"Maria da Concei\xC3\xA7\xC3\xA3o Ara\xC3\xBAjo,Coordenadora,10234588,foto2.jpg", ""},
      {"Ant\xC3\xB4nio Gon\xC3\xA7\x61lves,T\xC3\xA9\x63nico,10234595,foto3.jpg", "BA"},
      {"In\xC3\xAAs Magalh\xC3\xA3\x65s,Gerente,10234601,foto4.jpg", "RJ"}};
  for (const auto& l : linhas) dados += QByteArray(l[0]) + "," + l[1] + "\r\n";
  ASSERT_TRUE(GravarArquivo(exemplo_ + "/funcionarios.txt", dados));
  Trocar("CampoFinal=4\r\n",
         "CampoFinal=5\r\nConexao.FiltroCondicoesAtv=1\r\nConexao.FiltroCondicoesTxt=SE 1 = 1^E \"<UF>\" >> \"SP RJ "
         "MG\"\r\n");
  Trocar("[Campo4]\r\nNome=FOTO\r\n", "[Campo4]\r\nNome=FOTO\r\n[Campo5]\r\nNome=UF\r\n");
  ASSERT_EQ(Imprimir(), 0) << inst_.Textos().join(" | ").toStdString();
  const QString texto = TextoPdf();
  EXPECT_TRUE(texto.contains(QStringLiteral("João da Silva"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Inês Magalhães"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("Antônio"))) << "a state the condition does not list";
  EXPECT_FALSE(texto.contains(QStringLiteral("Maria"))) << "the record without a state was printed";
}

// With "/D:MAG" each written track of the stripe is done whole, in order:
// its settings checked (a wrong one shows its box), its text written, its
// diagnostic shown; then the next track.
TEST_F(ConteudoImpressaoPrograma, DiagnosticoDaTarjaTrilhaPorTrilha) {
  ASSERT_TRUE(
      GravarArquivo(inst_.Pasta("Dravelt/Impressoras/Cartao Mag.ini"),
                    "[Trilha1]\r\nMagFun=2\r\nMagIni=25\r\nMagFim=3F\r\n"
                    "[Trilha2]\r\nMagFun=2\r\nMagIni=3B\r\nMagFim=3F\r\n"));  // no [Trilha3]: its MagFun is wrong
  QFile f(Projeto());
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write(
      "\r\n[Lado1Componente7]\r\nTipo=6\r\nNome=Tarja\r\nTarMagImp=Cartao Mag\r\n"
      "TarMagGrv1=1\r\nTarMagTpo1=1\r\nTarMagCpo1=NOME\r\n"
      "TarMagGrv2=1\r\nTarMagTpo2=1\r\nTarMagCpo2=MATRICULA\r\n"
      "TarMagGrv3=1\r\nTarMagTpo3=1\r\nTarMagCpo3=MATRICULA\r\n");
  f.close();
  EXPECT_EQ(Imprimir({"/D:MAG"}), 2) << inst_.Textos().join(" | ").toStdString();  // printed, with the track's box

  QStringList tarja;  // what the stripe said, in order
  for (const QString& t : inst_.Textos())
    if (t.startsWith(QLatin1String("CHAVE: MAG\\r\\r")) || t.startsWith(QStringLiteral("TARJA MAGNÉTICA !")))
      tarja << t;
  ASSERT_GE(tarja.size(), 4) << inst_.Textos().join(" | ").toStdString();
  const QString secao = QStringLiteral("\\r\\rSEÇÃO: Trilha%1\\r\\r");
  EXPECT_TRUE(tarja[0].contains(secao.arg(1)) && tarja[0].endsWith(QStringLiteral("TEXTO: \"%JOAO DA SILVA?\"")))
      << tarja[0].toStdString();
  EXPECT_TRUE(tarja[1].contains(secao.arg(2)) && tarja[1].endsWith(QStringLiteral("TEXTO: \";10234571?\"")))
      << tarja[1].toStdString();
  EXPECT_EQ(tarja[2], QStringLiteral("TARJA MAGNÉTICA !\\r\\rERRO: CHAVE \"MAGFUN\" NÃO DEFINIDA OU "
                                     "INVÁLIDA\\rIMPRESSORA: CARTAO MAG\\rLADO: 1\\rRECURSO: TRILHA3"));
  EXPECT_TRUE(tarja[3].contains(secao.arg(3)) && tarja[3].endsWith(QStringLiteral("TEXTO: \"10234571\"")))
      << tarja[3].toStdString();
  // Every badge the same way: three diagnostics and one box each.
  EXPECT_EQ(tarja.size(), 12 * 4);
}
