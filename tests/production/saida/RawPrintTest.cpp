// Raw printer output: the bytes of a document reach the "PDF" printer's print
// file unchanged, failures reach the error handler, and the output ports map
// to devices, files and printers through the ports settings file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "platform/SaidaBruta.h"
#include "production/saida/DestinosSaida.h"
#include "production/saida/RawPrint.h"
#include "support/InstalacaoTeste.h"
#include "support/TestSupport.h"

namespace {

struct Erros {
  QStringList textos;
  TRawPrint::TError Handler() {
    return [this](TRawPrint&, QString& mensagem) { textos << mensagem; };
  }
};

}  // namespace

TEST(RawPrint, BytesChegamAoArquivoSemMudanca) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath("cartao.prn");
  VariavelAmbiente bruto("DRAVELT_BRUTO", arquivo.toUtf8());
  QByteArray esperado;
  for (int i = 0; i < 256; ++i) esperado.append(char(i));
  const QByteArray sequencia("\x1b%-12345X@PJL\r\n\x00\x1b" "E", 17);

  Erros erros;
  TRawPrint raw;
  raw.DeviceName = "PDF";
  raw.OnError = erros.Handler();
  EXPECT_FALSE(raw.Write(quint8(1)));  // before BeginDoc: refused, nothing reported
  EXPECT_FALSE(raw.NewPage());
  ASSERT_TRUE(raw.BeginDoc());
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(raw.Write(quint8(i)));
  ASSERT_TRUE(raw.NewPage());
  ASSERT_TRUE(raw.Write(sequencia));
  EXPECT_TRUE(raw.EndDoc());
  EXPECT_TRUE(raw.EndDoc());  // the second one has nothing to end
  EXPECT_FALSE(raw.Write(quint8(1)));
  EXPECT_TRUE(erros.textos.isEmpty()) << qPrintable(erros.textos.join('\n'));
  EXPECT_EQ(LerArquivo(arquivo), esperado + sequencia);
}

TEST(RawPrint, ImpressoraDesconhecidaVaiAoTratadorDeErros) {
  Erros erros;
  TRawPrint raw;
  EXPECT_EQ(raw.JobName, "RawPrint");
  EXPECT_EQ(raw.DeviceName, "PDF");  // the current printer at creation
  raw.DeviceName = "Impressora Que Nao Existe";
  raw.OnError = erros.Handler();
  EXPECT_FALSE(raw.BeginDoc());
  EXPECT_FALSE(raw.DocumentoAberto());
  ASSERT_EQ(erros.textos.size(), 1);
  EXPECT_TRUE(erros.textos[0].contains("Impressora Que Nao Existe")) << qPrintable(erros.textos[0]);
  EXPECT_FALSE(raw.Write(quint8(1)));
  EXPECT_EQ(erros.textos.size(), 1);

  // The main window's handler shows the text upper-cased in an error box.
  RoteiroMensagens mensagens;
  raw.OnError = ProcErroRawPrint;
  EXPECT_FALSE(raw.BeginDoc());
  ASSERT_EQ(mensagens->caixas.size(), 1);
  EXPECT_EQ(mensagens->caixas[0].titulo, "Erro");
  EXPECT_TRUE(mensagens->caixas[0].texto.contains("IMPRESSORA QUE NAO EXISTE")) << qPrintable(mensagens->caixas[0].texto);
}

TEST(RawPrint, ArquivoQueNaoAbreVaiAoTratadorDeErros) {
  QTemporaryDir dir;
  VariavelAmbiente bruto("DRAVELT_BRUTO", dir.filePath("sem-pasta/cartao.prn").toUtf8());
  Erros erros;
  TRawPrint raw;
  raw.DeviceName = "pdf";
  raw.OnError = erros.Handler();
  EXPECT_FALSE(raw.BeginDoc());
  ASSERT_EQ(erros.textos.size(), 1);
  EXPECT_TRUE(erros.textos[0].contains("sem-pasta/cartao.prn")) << qPrintable(erros.textos[0]);
}

TEST(RawPrint, DoisTrabalhosQueEscolheramOMesmoNomeGuardamCadaUm) {
  // Instances that start a job of one title at once all find "<job>.prn"
  // free in the documents folder. Each job's bytes are kept, the one that
  // ends later under the next free name, and a job abandoned leaves
  // nothing there.
  QTemporaryDir casa;
  VariavelAmbiente home("HOME", casa.path().toUtf8());
  VariavelAmbiente bruto("DRAVELT_BRUTO", QByteArray());
  const QString documentos = casa.filePath("Documents");
  const QString trabalho = QStringLiteral("Cartões");
  DestinoBruto destinos[3];
  for (DestinoBruto& destino : destinos) destino = FuncDestinoImpressora("PDF", trabalho);
  QString erro;
  std::unique_ptr<SaidaBruta> saidas[3];
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(destinos[i].nome, documentos + "/Cartões.prn");
    saidas[i] = CriarSaidaBruta(destinos[i]);
    ASSERT_TRUE(saidas[i]->Iniciar(trabalho, erro)) << qPrintable(erro);
  }
  ASSERT_TRUE(saidas[0]->Escrever("primeiro", 8, erro)) << qPrintable(erro);
  ASSERT_TRUE(saidas[1]->Escrever("segundo", 7, erro)) << qPrintable(erro);
  ASSERT_TRUE(saidas[2]->Escrever("abandonado", 10, erro)) << qPrintable(erro);
  saidas[2]->Abandonar();
  EXPECT_TRUE(saidas[1]->Terminar(erro)) << qPrintable(erro);
  EXPECT_TRUE(saidas[0]->Terminar(erro)) << qPrintable(erro);
  EXPECT_EQ(QDir(documentos).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({"Cartões (2).prn", "Cartões.prn"}));
  EXPECT_EQ(LerArquivo(documentos + "/Cartões.prn"), QByteArray("segundo"));
  EXPECT_EQ(LerArquivo(documentos + "/Cartões (2).prn"), QByteArray("primeiro"));
}

TEST(DestinosSaida, PortasPelasConfiguracoes) {
  InstalacaoTeste inst;  // the ports file lives in its "Impressoras"
  VariavelAmbiente bruto("DRAVELT_BRUTO", QByteArray("/tmp/bruto.prn"));
  VariavelAmbiente home("HOME", inst.dir.path().toUtf8());
  GravarArquivo(inst.dir.filePath("Impressoras/Portas.ini"),
                "[Portas]\r\nlpt2=/srv/saida/lpt2.prn\r\nLPT3=PDF\r\nLPT4=  Zebra Cartoes  \r\n");
  using T = DestinoBruto::Tipo;
  const struct {
    const char* porta;
    DestinoBruto esperado;
  } casos[] = {
      {"LPT1", {T::Caminho, "/dev/lp0"}},                 // no key: the parallel port's device
      {"lpt2", {T::Caminho, "/srv/saida/lpt2.prn"}},      // a path, key and port in any case
      {"LPT3", {T::Caminho, "/tmp/bruto.prn"}},           // the "PDF" printer's print file
      {"LPT4", {T::Fila, "Zebra Cartoes"}},               // a CUPS queue, trimmed
      {"C:\\VQP.PRN", {T::Caminho, inst.dir.filePath("Documents/VQP.PRN")}},
      {"Outra Fila", {T::Fila, "Outra Fila"}},            // not a port: a printer
  };
  for (const auto& c : casos) {
    const DestinoBruto d = FuncDestinoPorta(c.porta, "Trabalho");
    EXPECT_EQ(d.tipo, c.esperado.tipo) << c.porta;
    EXPECT_EQ(d.nome, c.esperado.nome) << c.porta;
  }
  EXPECT_EQ(FuncPortasSaida(), QStringList({"LPT1", "LPT2", "LPT3", "LPT4", "C:\\VQP.PRN"}));
}
