// The magnetic stripe through the printer: a card page drawn to PDF holds
// each written track's start sequence, upper-cased content and end sequence
// at the front position's offsets, read back with poppler; faulty printer
// settings are told track by track and the tracks written all the same; the
// track content.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

#include "engine/ambiente/Shell.h"
#include "engine/desenho/Tela.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "production/smartcard/ImpressoraSmartCard.h"
#include "production/tarja/ConteudoTrilha.h"
#include "production/tarja/ImpressaoTarja.h"
#include "support/InstalacaoTeste.h"
#include "support/TestSupport.h"

namespace {

constexpr double PontosMm = 300 / 25.43;  // the "PDF" printer's dots per mm

class ImpressaoTarjaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcZerarProjeto();
    // A two-sided card whose stripe is on the back; the back's positions
    // differ from the front's, which the stripe must use.
    Projeto.EstiloProjetoLados = 1;
    for (int lado : {1, 2}) {
      Projeto.Lados[lado].ComponenteFinal = 1;
      Projeto.Lados[lado].Componentes[1].Nome = "Cartão";
    }
    Projeto.Lados[1].Posicoes[2] = {20.0, 30.0};
    Projeto.Lados[2].Posicoes[2] = {120.0, 150.0};
    TLado& verso = Projeto.Lados[2];
    verso.ComponenteFinal = 2;
    TPropriedadesComponente& c = verso.Componentes[2];
    c.Tipo = TipoComponenteTarjaMagnetica;
    c.Nome = "Tarja";
    c.TarMag.TarMagImp = "Evolis Mag";
    c.TarMag.TarMagMac = 1;
    c.TarMag.Trilhas[1] = {true, false, "", "José da Silva", 0, 0, 0};
    c.TarMag.Trilhas[3] = {true, false, "", "12345", 0, 1, 8};  // zeros on the left to 8
  }
  void TearDown() override { ProcZerarProjeto(); }
  void Configuracao(const QByteArray& ini) { GravarArquivo(dir.filePath("Impressoras/evolis mag.INI"), ini); }

  InstalacaoTeste dir;
  RoteiroMensagens mensagens;
};

struct Palavra {
  QString texto;
  double x = 0, y = 0;  // top-left corner, printer dots
  double altura = 0;    // points
};

QList<Palavra> PalavrasPdf(const QString& pdf) {
  QProcess texto;
  texto.start("pdftotext", {"-bbox", pdf, "-"});
  EXPECT_TRUE(texto.waitForFinished(30000));
  const QString html = QString::fromUtf8(texto.readAllStandardOutput());
  static const QRegularExpression palavra(R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)<)re");
  QList<Palavra> r;
  for (const QRegularExpressionMatch& m : palavra.globalMatch(html))
    r << Palavra{m.captured(4), m.captured(1).toDouble() * 300 / 72, m.captured(2).toDouble() * 300 / 72,
                 m.captured(3).toDouble() - m.captured(2).toDouble()};
  return r;
}

}  // namespace

TEST_F(ImpressaoTarjaTest, TrilhasNaPaginaPdfNasDistanciasDaPosicaoDaFrente) {
  // Track 1 between start and end sequences ("%B" .. "?"), track 3 in a font
  // the printer has, with ";" before its digits and a blank inside MagIni.
  Configuracao("[Trilha1]\r\nMagFun=2\r\nMagIni=25 42\r\nMagFim=3F\r\n"
               "[Trilha3]\r\nMagFun=1\r\nMagFon=DejaVu Sans Mono\r\nMagIni=3B\r\nMagFim=3f\r\n");
  const QString pdf = dir.filePath("cartao.pdf");
  {
    QPdfWriter escritor(pdf);
    escritor.setResolution(300);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&escritor);
    Tela tela(p, 300);
    ASSERT_TRUE(ProcImprimirTarja(tela, 2));
  }
  EXPECT_TRUE(mensagens->caixas.isEmpty());
  const QList<Palavra> palavras = PalavrasPdf(pdf);
  QStringList textos;
  for (const Palavra& w : palavras) textos << w.texto;
  ASSERT_EQ(textos, QStringList({"%BJOSE", "DA", "SILVA?", ";00012345?"}));
  const double x = std::nearbyint((20 + 3) * PontosMm);
  EXPECT_NEAR(palavras[0].x, x, 3);
  EXPECT_NEAR(palavras[0].y, std::nearbyint((30 + 3 * 1) * PontosMm), 6);
  EXPECT_NEAR(palavras[3].x, x, 3);
  EXPECT_NEAR(palavras[3].y, std::nearbyint((30 + 3 * 3) * PontosMm), 6);
  for (const Palavra& w : palavras) EXPECT_NEAR(w.altura, 6.8, 1) << qPrintable(w.texto);  // a 6-point line
}

// The example settings file shipped in "Impressoras" works as it is with the
// built-in "PDF" printer: every track between its sentinels, no error, and
// the card-printer commands of its "Comandos" section.
TEST_F(ImpressaoTarjaTest, ExemploDaPastaImpressorasGravaAsTrilhasNoPdf) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELT_TREE_DIR "/Impressoras/Exemplo PDF.ini"),
                          dir.filePath("Impressoras/Exemplo PDF.ini")));
  Projeto.Lados[2].Componentes[2].TarMag.TarMagImp = "Exemplo PDF";
  const QString pdf = dir.filePath("cartao.pdf");
  {
    QPdfWriter escritor(pdf);
    escritor.setResolution(300);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&escritor);
    Tela tela(p, 300);
    ASSERT_TRUE(ProcImprimirTarja(tela, 2));
  }
  EXPECT_TRUE(mensagens->caixas.isEmpty()) << (mensagens->caixas.isEmpty() ? "" : qPrintable(mensagens->caixas[0].texto));
  QStringList textos;
  for (const Palavra& w : PalavrasPdf(pdf)) textos << w.texto;
  EXPECT_EQ(textos, QStringList({"%JOSE", "DA", "SILVA?", ";00012345?"}));
  const IniFile exemplo(dir.filePath("Impressoras/Exemplo PDF.ini"));
  for (const char* chave : {"InpCrt", "OutCrt", "RejCrt"})
    EXPECT_EQ(FuncBytesComandoImpressora(exemplo.ReadString("Comandos", chave, QString())).size(), 3) << chave;
}

TEST_F(ImpressaoTarjaTest, ConfiguracaoInvalidaDizCadaTrilhaEAGravaAssimMesmo) {
  const QString base = "[Trilha1]\r\nMagFun=2\r\nMagIni=25 42\r\n";
  const struct {
    const char* trilha3;  // settings of track 3; nullptr: no settings file at all
    QStringList erros;    // the ERRO line of each box
  } casos[] = {
      {nullptr, {"CHAVE \"MAGFUN\" NÃO DEFINIDA OU INVÁLIDA", "CHAVE \"MAGFUN\" NÃO DEFINIDA OU INVÁLIDA"}},
      {"MagFun=1\r\n", {"CHAVE \"MAGFON\" NÃO DEFINIDA OU INVÁLIDA"}},
      {"MagFun=1\r\nMagFon=Fonte Que Ninguem Instalou\r\n", {"FONTE \"FONTE QUE NINGUEM INSTALOU\" NÃO SUPORTADA"}},
      {"MagFun=2\r\nMagIni=2 5 4\r\n", {"CHAVE \"MAGINI\" NÃO DEFINIDA OU INVÁLIDA"}},  // odd digits: empty
      {"MagFun=3\r\nMagIni=25\r\n", {"CHAVE \"MAGFUN\" NÃO DEFINIDA OU INVÁLIDA"}},
  };
  for (const auto& c : casos) {
    QFile::remove(dir.filePath("Impressoras/evolis mag.INI"));
    if (c.trilha3) Configuracao((base + "[Trilha3]\r\n" + c.trilha3).toUtf8());
    mensagens->caixas.clear();
    QImage pagina(800, 800, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    {
      QPainter p(&pagina);
      Tela tela(p, 300);
      EXPECT_FALSE(ProcImprimirTarja(tela, 2)) << c.erros[0].toStdString();
    }
    QStringList erros;
    for (const CaixaMensagem& m : mensagens->caixas) {
      // A font the system lacks is also told once, as a notice.
      if (m.titulo != "Erro") continue;
      EXPECT_TRUE(m.texto.startsWith(QStringLiteral("TARJA MAGNÉTICA !\r\rERRO: "))) << qPrintable(m.texto);
      EXPECT_TRUE(m.texto.contains("\rIMPRESSORA: EVOLIS MAG\rLADO: 2\rRECURSO: TRILHA")) << qPrintable(m.texto);
      erros << m.texto.section("ERRO: ", 1).section('\r', 0, 0);
    }
    EXPECT_EQ(erros, c.erros);
    // Each track is written all the same (in "Arial" when the font is blank,
    // without a start sequence that is wrong): the page is not blank.
    const QImage mono = pagina.convertToFormat(QImage::Format_Mono);
    bool tinta = false;
    for (int y = 0; y < mono.height() && !tinta; ++y)
      for (int x = 0; x < mono.width() && !tinta; ++x) tinta = mono.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(tinta) << c.erros[0].toStdString();
  }
}

TEST_F(ImpressaoTarjaTest, ConteudoDaTrilha) {
  const struct {
    const char* conteudo;
    quint8 fmt;
    int tam;
    bool limpar;
    int trilha;
    const char* esperado;
  } casos[] = {
      {"ação-7", 0, 0, false, 2, "ACAO-7"},     // accents out, upper-cased
      {"ab-12", 1, 8, true, 2, "00012"},        // filled, then what track 2 refuses removed
      {"ab-12", 4, 7, true, 1, "AB-12  "},      // track 1 takes letters, "-" and blanks
      {"x¤y", 0, 0, false, 1, "X^Y"},           // the escaped caret comes back
  };
  for (const auto& c : casos) {
    Projeto.Lados[2].Componentes[2].TarMag.Trilhas[c.trilha] = {true, c.limpar, "", QString::fromUtf8(c.conteudo), 0,
                                                                c.fmt, c.tam};
    EXPECT_EQ(FuncConteudoTrilha(2, 2, c.trilha), QString::fromUtf8(c.esperado)) << c.conteudo;
  }
}

TEST_F(ImpressaoTarjaTest, TrilhasGravadasParaOFiltro) {
  const std::vector<TTrilhaRegistro> trilhas = FuncTrilhasRegistro();
  ASSERT_EQ(trilhas.size(), 2u);
  EXPECT_EQ(trilhas[0].Trilha, 1);
  EXPECT_EQ(trilhas[0].Conteudo, "JOSE DA SILVA");
  EXPECT_EQ(trilhas[1].Trilha, 3);
  EXPECT_EQ(trilhas[1].Conteudo, "00012345");
  Projeto.Lados[2].Componentes[2].Tipo = TipoComponenteTexto;
  EXPECT_TRUE(FuncTrilhasRegistro().empty());
}

TEST_F(ImpressaoTarjaTest, DiagnosticoMagMostraCadaTrilha) {
  Configuracao("[Trilha1]\r\nMagFun=2\r\nMagIni=25 42\r\n[Trilha3]\r\nMagFun=2\r\nMagIni=3B\r\nMagFim=3F\r\n");
  DefinirArgumentosLinhaComando({"/P:x.vqp", "/d:mag"});
  QImage pagina(800, 800, QImage::Format_RGB32);
  {
    QPainter p(&pagina);
    Tela tela(p, 300);
    EXPECT_TRUE(ProcImprimirTarja(tela, 2));
  }
  RestaurarArgumentosLinhaComando();
  ASSERT_EQ(mensagens->caixas.size(), 2);
  EXPECT_EQ(mensagens->caixas[1].titulo, QStringLiteral("Diagnóstico"));
  const QString esperado = QStringLiteral("IMPRESSORA: %1\r\rSEÇÃO: Trilha3\r\rFONTE: Arial\r\rTEXTO: \";00012345?\"")
                               .arg(dir.filePath("Impressoras/evolis mag.INI"));
  EXPECT_TRUE(mensagens->caixas[1].texto.endsWith(esperado)) << qPrintable(mensagens->caixas[1].texto);
}
