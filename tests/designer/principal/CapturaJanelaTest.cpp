// Pictures of the main window for a person to look at: with the fixture
// project open on each side, and with no project. They are written into the
// build folder's "screenshots"; the test checks that each shows the window.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTabBar>

#include "designer/support/JanelaTeste.h"
#include "designer/comum/Lados.h"
#include "designer/principal/FormPrincipal.h"
#include "designer/dados/Dados.h"

namespace {
class CapturaJanelaTest : public JanelaPrincipalTeste {
 protected:
  QImage Capturar(const QString& nome) {
    Atualizar();
    const QImage imagem = janela->grab().toImage();
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    EXPECT_TRUE(imagem.save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/%1.png").arg(nome)));
    return imagem;
  }
};

// The share of pixels of a colour (the work area's, the card's white).
double Fracao(const QImage& imagem, QRgb cor) {
  qint64 n = 0;
  for (int y = 0; y < imagem.height(); y += 2)
    for (int x = 0; x < imagem.width(); x += 2) n += (imagem.pixel(x, y) & 0xFFFFFF) == (cor & 0xFFFFFF);
  return double(n) / (double(imagem.width() / 2) * double(imagem.height() / 2));
}
}  // namespace

TEST_F(CapturaJanelaTest, JanelaPrincipalComProjetoFrenteEVerso) {
  const QImage vazia = Capturar(QStringLiteral("janela-sem-projeto"));
  AbrirCracha();
  // The records of the fixture's data file, as the data source lists them.
  ListaNavegacao.Entradas = {"Ana Souza : 00002", "Bruno Lima : 00003", "Carla Dias : 00004"};
  ListaNavegacao.Selecionada = 0;
  EstadoDados.PrimeiraLinhaContada = 2;
  EstadoDados.UltimaLinhaContada = 4;
  const QImage frente = Capturar(QStringLiteral("janela-principal-frente"));
  ProcSelecionarLado(2);
  const QImage verso = Capturar(QStringLiteral("janela-principal-verso"));
  EXPECT_EQ(janela->TabControlPrincipal->currentIndex(), 1);
  for (const QImage& i : {vazia, frente, verso}) EXPECT_EQ(i.size(), janela->size() * janela->devicePixelRatio());
  // The work area's blue around a white card.
  EXPECT_GT(Fracao(frente, qRgb(0, 128, 192)), 0.05);
  EXPECT_GT(Fracao(frente, qRgb(255, 255, 255)), 0.10);
}

TEST_F(CapturaJanelaTest, JanelaDePreferencias) {
  preferencias->Exibir();
  preferencias->resize(620, 460);
  QCoreApplication::processEvents();
  QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
  const QImage imagem = preferencias->grab().toImage();
  EXPECT_TRUE(imagem.save(QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/preferencias.png")));
  EXPECT_FALSE(imagem.isNull());
}
