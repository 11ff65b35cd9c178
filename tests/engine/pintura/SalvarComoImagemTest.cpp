// Save As picture: the size from the options window, the drawing of the
// current side as an export, JPEG and bitmap files read back by independent
// readers, and the dialog's answers.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "AmbientePintura.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/imagens/Bitmap.h"
#include "engine/imagens/Jpeg.h"
#include "engine/pintura/SalvarComoImagem.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

// The save dialog and the options window, answered from lists; each request
// is kept.
struct Roteiro {
  QStringList arquivos;
  QList<TOpcoesSalvarComoImagem> opcoes;
  QList<PedidoArquivo> pedidos;
  QList<std::pair<QString, TOpcoesSalvarComoImagem>> janelas;

  Roteiro() {
    dialogo_ = DefinirDialogoSalvarArquivo([this](const PedidoArquivo& p) -> std::optional<QString> {
      pedidos << p;
      if (arquivos.isEmpty()) return std::nullopt;
      return arquivos.takeFirst();
    });
    janela_ = DefinirJanelaSalvarComoImagem(
        [this](const QString& legenda, const TOpcoesSalvarComoImagem& o) -> std::optional<TOpcoesSalvarComoImagem> {
          janelas.push_back({legenda, o});
          if (opcoes.isEmpty()) return std::nullopt;
          return opcoes.takeFirst();
        });
  }
  ~Roteiro() {
    DefinirDialogoSalvarArquivo(std::move(dialogo_));
    DefinirJanelaSalvarComoImagem(std::move(janela_));
  }

 private:
  ServicoDialogoArquivo dialogo_;
  JanelaSalvarComoImagem janela_;
};

// The size djpeg reads from a JPEG file (its PNM header), or (0, 0).
QSize TamanhoDjpeg(const QString& arquivo) {
  QProcess djpeg;
  djpeg.start(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), arquivo});
  if (!djpeg.waitForFinished(30000) || djpeg.exitCode() != 0) return {};
  const QList<QByteArray> partes = djpeg.readAllStandardOutput().left(64).simplified().split(' ');
  if (partes.size() < 3 || partes[0] != "P6") return {};
  return {partes[1].toInt(), partes[2].toInt()};
}

}  // namespace

TEST(SalvarComoImagem, TamanhoDaImagem) {
  struct {
    int opcao, pixels;
    double largura, altura;
    TamanhoExportacao esperado;
  } casos[] = {
      {0, 800, 86.1, 54.7, {800, 508, 800 / 86.1}},   // 54.7 x 800 / 86.1 = 508.25
      {1, 600, 86.1, 54.7, {944, 600, 600 / 54.7}},   // 86.1 x 600 / 54.7 = 944.4
      {0, 800, 0, 54.7, {0, 0, 0}},                   // a card without size gives nothing
  };
  for (const auto& c : casos) EXPECT_EQ(FuncTamanhoExportacao(c.opcao, c.pixels, c.largura, c.altura), c.esperado);
}

// An 86.1 x 54.7 mm card at 800 pixels wide: an 800 x 508 JPEG of the badge.
TEST(SalvarComoImagem, JpegDoCracha) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  Roteiro roteiro;
  const QString arquivo = ambiente.Caminho(QStringLiteral("projeto/Crachá Ana.jpg"));
  roteiro.arquivos << arquivo;
  roteiro.opcoes << TOpcoesSalvarComoImagem{0, QStringLiteral("800")};
  ASSERT_TRUE(FuncSalvarComoImagem());

  ASSERT_EQ(roteiro.pedidos.size(), 1);
  const PedidoArquivo& pedido = roteiro.pedidos[0];
  EXPECT_EQ(pedido.titulo, "Salvar Como Imagem");
  EXPECT_EQ(pedido.filtro, "Imagem Jpeg (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp");
  EXPECT_EQ(pedido.extensaoPadrao, "jpg");
  EXPECT_EQ(pedido.nome, QStringLiteral("Crachá_Teste"));
  EXPECT_EQ(pedido.pasta, ambiente.Caminho(QStringLiteral("projeto")));
  ASSERT_EQ(roteiro.janelas.size(), 1u);
  EXPECT_EQ(roteiro.janelas[0].first, "Salvar Como Imagem - JPEG");
  EXPECT_EQ(roteiro.janelas[0].second, (TOpcoesSalvarComoImagem{0, QStringLiteral("800")}));
  EXPECT_EQ(Projeto.ComoImagem.Opcao, 0);
  EXPECT_EQ(Projeto.ComoImagem.Pixels, 800);

  EXPECT_EQ(TamanhoDjpeg(arquivo), QSize(800, 508));
  TBitmap lido;
  ProcCarregarJpeg(lido, arquivo);
  ProcGuardarTela(lido.Imagem, QStringLiteral("salvar-como-imagem"));
  const QRgb faixa = lido.Imagem.pixel(400, 20);  // the blue band
  EXPECT_LT(qRed(faixa), 40);
  EXPECT_GT(qBlue(faixa), 120);
  EXPECT_TRUE(mensagens->caixas.empty());
}

// The height option; letters in the pixel box count as 600; a bitmap file.
TEST(SalvarComoImagem, BitmapPelaAltura) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  Projeto.ComoImagem = {1, 300};
  Roteiro roteiro;
  const QString arquivo = ambiente.Caminho(QStringLiteral("projeto/cracha.BMP"));
  roteiro.opcoes << TOpcoesSalvarComoImagem{1, QStringLiteral("seiscentos")};
  ASSERT_TRUE(FuncSalvarImagemLado(arquivo, QStringLiteral("Salvar Como Imagem")));
  EXPECT_EQ(roteiro.janelas[0].first, "Salvar Como Imagem - BITMAP");
  EXPECT_EQ(roteiro.janelas[0].second, (TOpcoesSalvarComoImagem{1, QStringLiteral("300")}));
  EXPECT_EQ(Projeto.ComoImagem.Pixels, 600);
  const QImage lido(arquivo, "BMP");
  EXPECT_EQ(lido.size(), QSize(944, 600));
  EXPECT_TRUE(mensagens->caixas.empty());
}

// What stops the command, and what asks again.
TEST(SalvarComoImagem, RespostasDoDialogo) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  {
    // Another extension is refused.
    Roteiro roteiro;
    EXPECT_FALSE(FuncSalvarImagemLado(ambiente.Caminho(QStringLiteral("projeto/x.png")), QStringLiteral("T")));
    ASSERT_EQ(mensagens->caixas.size(), 1);
    EXPECT_EQ(mensagens->caixas.takeFirst().texto, QStringLiteral("EXTENSÃO DO ARQUIVO INVÁLIDA !"));
    EXPECT_TRUE(roteiro.janelas.empty());
  }
  {
    // A size of no pixels asks again; Cancel ends the command.
    Roteiro roteiro;
    roteiro.opcoes << TOpcoesSalvarComoImagem{0, QStringLiteral("0")};
    EXPECT_FALSE(FuncSalvarImagemLado(ambiente.Caminho(QStringLiteral("projeto/x.jpg")), QStringLiteral("T")));
    EXPECT_EQ(roteiro.janelas.size(), 2u);
    EXPECT_FALSE(QFile::exists(ambiente.Caminho(QStringLiteral("projeto/x.jpg"))));
  }
  {
    // An existing file is replaced only when confirmed; No shows the dialog again.
    const QString existente = ambiente.Caminho(QStringLiteral("projeto/existe.jpg"));
    ASSERT_TRUE(GravarArquivo(existente, "antigo"));
    Roteiro roteiro;
    roteiro.arquivos << existente << existente;
    roteiro.opcoes << TOpcoesSalvarComoImagem{0, QStringLiteral("200")};
    mensagens->Responder(BotaoMensagem::Nao);
    mensagens->Responder(BotaoMensagem::Sim);
    EXPECT_TRUE(FuncSalvarComoImagem());
    EXPECT_EQ(roteiro.pedidos.size(), 2);
    ASSERT_EQ(mensagens->caixas.size(), 2);
    EXPECT_TRUE(mensagens->caixas[0].texto.startsWith(QStringLiteral("JÁ EXISTE !")));
    EXPECT_EQ(TamanhoDjpeg(existente), QSize(200, 127));
    mensagens->caixas.clear();
  }
  {
    // A folder that does not exist: the failure is told, nothing is saved.
    Roteiro roteiro;
    roteiro.opcoes << TOpcoesSalvarComoImagem{0, QStringLiteral("100")};
    const QString arquivo = ambiente.Caminho(QStringLiteral("nenhuma/pasta/x.jpg"));
    EXPECT_FALSE(FuncSalvarImagemLado(arquivo, QStringLiteral("T")));
    ASSERT_EQ(mensagens->caixas.size(), 1);
    EXPECT_TRUE(mensagens->caixas[0].texto.startsWith(QStringLiteral("SALVAR COMO IMAGEM FALHOU !\r\rARQUIVO: ")))
        << mensagens->caixas[0].texto.toStdString();
  }
  {
    // Cancelling the save dialog ends the command at once.
    Roteiro roteiro;
    EXPECT_FALSE(FuncSalvarComoImagem());
    EXPECT_TRUE(roteiro.janelas.empty());
  }
}
