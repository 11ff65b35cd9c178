// The side painter on a badge: the four paint modes and the hide rules,
// every kind of component, the no-record cross, what it writes back into the
// records and the layout table, an aborted print job and re-entry.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "AmbientePintura.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/ObjetosTrabalho.h"
#include "engine/desenho/Tela.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/pintura/EstadoPintura.h"
#include "engine/pintura/GanchosPintura.h"
#include "engine/projeto/Projeto.h"
#include "support/TestSupport.h"

namespace {

constexpr double Escala = 10;  // pixels per mm: 861 x 547 for the card
const QSize TamanhoCartao(862, 548);
constexpr QRgb Preto = qRgb(0, 0, 0);
constexpr QRgb Lima = qRgb(0, 255, 0);
constexpr QRgb Vermelho = qRgb(255, 0, 0);
constexpr QRgb Pele = qRgb(230, 190, 160);
constexpr QRgb AzulFaixa = qRgb(0, 51, 153);

// The first copy's rectangle of a component in the last drawing.
QRect Retangulo(int k) {
  const TLayoutComponente& e = LayoutComponentes[k];
  return QRect(e.Left, e.Top, e.Width, e.Height);
}

QString LerComZbar(const QImage& imagem) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("barras.png"));
  imagem.save(arquivo);
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), arquivo});
  zbar.waitForFinished(60000);
  return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

QImage Desenhar(int modo) {
  return FuncDesenharLado(1, modo, TamanhoCartao, Escala, Projeto.Conexao.NavegaDados);
}

}  // namespace

// What each mode shows of the badge, as the table of paint modes says.
TEST(AreaTrabalho, CrachaNosQuatroModos) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  struct Caso {
    const char* nome;
    int modo;
    bool editar;
    const char* tipo;      // TIPO of the record
    bool rascunho;         // hidden when exported, previewed and printed
    bool visitante;        // hidden then too, unless the record is a visitor's
    bool tarja;            // the stripe's box
    bool trilhas;          // its track lines
    bool marcadores;       // region and hide markers of the editor
  } casos[] = {
      {"design", 0, false, "FUNCIONARIO", true, true, true, true, false},
      {"edicao", 0, true, "FUNCIONARIO", true, true, true, true, true},
      {"exportar", 1, false, "FUNCIONARIO", false, false, true, false, false},
      {"modelo", 2, false, "FUNCIONARIO", false, false, true, false, false},
      {"impressora", 3, false, "FUNCIONARIO", false, false, false, false, false},
      {"impressora-visitante", 3, false, "VISITANTE", false, true, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    FlagModoEditar = c.editar;
    ProcRegistroAna(QString::fromUtf8(c.tipo));
    const QImage imagem = Desenhar(c.modo);
    ProcGuardarTela(imagem, QStringLiteral("cracha-%1").arg(QString::fromUtf8(c.nome)));

    EXPECT_GT(FuncPixelsDaCor(imagem, Retangulo(Faixa).adjusted(2, 2, -2, -2), AzulFaixa), 8000);
    EXPECT_GT(FuncPixelsDaCor(imagem, Retangulo(Foto), Pele), 2000);
    EXPECT_GT(FuncPixelsDaCor(imagem, Retangulo(Nome), Preto), 500);
    EXPECT_EQ(FuncPixelsDaCor(imagem, Retangulo(Rascunho), Vermelho) > 50, c.rascunho);
    EXPECT_EQ(FuncPixelsNaoBrancos(imagem, Retangulo(Visitante)) > 50, c.visitante);
    const QRect tarja = Retangulo(Tarja);
    EXPECT_EQ(FuncPixelsDaCor(imagem, tarja, Preto) > tarja.width() * tarja.height() / 2, c.tarja);
    EXPECT_EQ(FuncPixelsDaCor(imagem, tarja, Lima) > 100, c.trilhas);
    // The region's dotted outline inverts the white card: black dots on its
    // top edge, away from everything else.
    const QRect regiao = Retangulo(Regiao);
    EXPECT_EQ(FuncPixelsNaoBrancos(imagem, QRect(regiao.left() + 300, regiao.top(), 200, 1)) > 20, c.marcadores);
  }
  FlagModoEditar = false;
  for (const auto& caixa : mensagens->caixas) ADD_FAILURE() << caixa.texto.toStdString();
}

// The bars as drawn for the record read back as its number, and the photo
// fills its frame inside the frame lines.
TEST(AreaTrabalho, CodigoDeBarrasEFotoDoRegistro) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  const QImage imagem = Desenhar(ModoPinturaExportar);
  EXPECT_EQ(LerComZbar(imagem.copy(Retangulo(Barras).adjusted(-30, -10, 30, 10))), "004217");
  const QRect foto = Retangulo(Foto);
  EXPECT_EQ(foto, QRect(40, 140, 200, 240));
  EXPECT_EQ(imagem.pixel(foto.topLeft()), Preto);  // the frame lines, 3 pixels wide
  EXPECT_EQ(imagem.pixel(foto.left() + 100, foto.top() + 10), qRgb(200, 200, 200));
  EXPECT_TRUE(mensagens->caixas.empty());
}

// The values the designer shows come from the last drawing.
TEST(AreaTrabalho, GravaValoresCalculadosNosComponentes) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  TLado& frente = Projeto.Lados[1];
  frente.Componentes[Matricula].Fonte.Origem = QStringLiteral("Nome");  // takes Nome's font, not its colour
  frente.Componentes[Nome].Fonte.Cor = 0x0000FF;
  Desenhar(ModoPinturaExportar);

  const TPropriedadesComponente& titulo = frente.Componentes[Titulo];
  const TPropriedadesComponente& nome = frente.Componentes[Nome];
  const TPropriedadesComponente& matricula = frente.Componentes[Matricula];
  EXPECT_EQ(nome.ConteudoExibido, "ANA PAULA DE SOUZA");
  EXPECT_EQ(matricula.ConteudoExibido, QStringLiteral("Matrícula: 004217"));
  EXPECT_EQ(frente.Componentes[Barras].ConteudoExibido, "004217");
  EXPECT_EQ(frente.Componentes[Foto].ConteudoExibido, ambiente.Foto().toUpper());
  EXPECT_EQ(frente.Componentes[Foto].Imagem.ArquivoCarregado, ambiente.Foto());
  EXPECT_EQ(frente.Componentes[Foto].LarguraNatural, 240);  // the photo file's own size
  EXPECT_EQ(frente.Componentes[Foto].AlturaNatural, 320);
  EXPECT_EQ(matricula.Fonte.TamanhoInformado, 12);
  EXPECT_TRUE(matricula.Fonte.Negrito);
  EXPECT_EQ(matricula.Fonte.Cor, 0);
  EXPECT_EQ(nome.Fonte.TamanhoCalculado, 12);
  EXPECT_GT(nome.AlturaLinha, 30);
  EXPECT_NEAR(nome.Fonte.SimAlt, nome.AlturaLinha / Escala, 1e-9);
  // A text is as large as its text; centred in the band by its size.
  EXPECT_GT(titulo.Largura.Calculado, 20);
  EXPECT_NEAR(titulo.AlinhamentoX.Calculado, (86.1 - titulo.Largura.Calculado) / 2, 1e-9);
  EXPECT_NEAR(titulo.AlinhamentoY.Calculado, (12 - titulo.Altura.Calculado) / 2, 0.11);
  // The stripe sits where ISO/IEC 7811 puts it: 5.54 mm above the bottom edge.
  const TPropriedadesComponente& tarja = frente.Componentes[Tarja];
  EXPECT_NEAR(tarja.AlinhamentoY.Calculado, 54.7 - 5.54 - 10.28, 1e-9);
  EXPECT_NEAR(tarja.Largura.Calculado, 86.1, 1e-9);
  // The card is laid out first, at the label size.
  EXPECT_EQ(LayoutComponentes[Cartao].Width, 861);
  EXPECT_EQ(LayoutComponentes[Cartao].Height, 547);
  EXPECT_EQ(Projeto.PosicaoAtual, 1);
  EXPECT_EQ(Projeto.LadoDesenho, 1);
  EXPECT_TRUE(mensagens->caixas.empty());
}

// Six copies row by row, each the size plus the gap apart; off the printer
// repeated copies are one pixel larger so neighbours share their border.
TEST(AreaTrabalho, RepeticoesELayout) {
  AmbientePintura ambiente;
  ProcMontarCracha();
  ProcRegistroAna();
  TPropriedadesComponente& grupo = Projeto.Lados[1].Componentes[Grupo];
  grupo.Tipo = TipoComponenteDesenho;
  grupo.Largura.Valor = 5;
  grupo.Altura.Valor = 4;
  grupo.AlinhamentoX.Valor = 60;
  grupo.AlinhamentoY.Valor = 40;
  grupo.RepeticaoX.Vezes = 3;
  grupo.RepeticaoX.Somar = 2;
  grupo.RepeticaoY.Vezes = 2;
  grupo.RepeticaoY.Somar = 1;
  for (int modo : {ModoPinturaExportar, ModoPinturaImpressora}) {
    SCOPED_TRACE(modo);
    Desenhar(modo);
    const TLayoutComponente& e = LayoutComponentes[Grupo];
    const int extra = modo == ModoPinturaImpressora ? 0 : 1;
    EXPECT_EQ(e.Left, 600);
    EXPECT_EQ(e.Top, 400);
    EXPECT_EQ(e.Width, 50 + extra);
    EXPECT_EQ(e.Height, 40 + extra);
    EXPECT_EQ(e.Right, 600 + 2 * 70 + 50 + extra);  // third column
    EXPECT_EQ(e.Bottom, 400 + 50 + 40 + extra);     // second row
    EXPECT_EQ(e.LarguraTotal, 190 + extra);
    EXPECT_EQ(e.AlturaTotal, 90 + extra);
    EXPECT_EQ(e.RepeticoesX, 3);
    EXPECT_EQ(e.RepeticoesY, 2);
  }
}

// Copies that cannot reach the canvas are not drawn, and nothing shows it: a
// small canvas holds exactly the corner of a large one that holds every
// copy, the text that runs out of its narrowed boxes to their left included,
// and the layout entry is the same.
TEST(AreaTrabalho, CopiasForaDaTelaNaoMudamOQueAparece) {
  AmbientePintura ambiente;
  ProcMontarCracha();
  ProcRegistroAna();
  TPropriedadesComponente& nome = Projeto.Lados[1].Componentes[Nome];
  nome.Largura.Estilo = 2;  // "Origem": 5% of the card, far narrower than the name
  nome.Largura.Fator = 0.05;
  nome.Fonte.Justificar = 1;  // "Direita": the name runs out to the left
  nome.RepeticaoX.Vezes = 12;
  nome.RepeticaoX.Somar = 2;
  nome.RepeticaoY.Vezes = 3;
  nome.RepeticaoY.Somar = 1;
  const QImage inteira = Desenhar(ModoPinturaExportar);
  const TLayoutComponente entrada = LayoutComponentes[Nome];
  const QSize canto(400, 250);
  const QImage pequena = FuncDesenharLado(1, ModoPinturaExportar, canto, Escala, Projeto.Conexao.NavegaDados);
  ProcGuardarTela(pequena, QStringLiteral("pintura-copias-canto"));
  EXPECT_EQ(LayoutComponentes[Nome], entrada);
  EXPECT_GT(FuncPixelsNaoBrancos(pequena, QRect(QPoint(0, 0), canto)), 0);
  EXPECT_TRUE(pequena == inteira.copy(QRect(QPoint(0, 0), canto)));
}

// Without a record, outside design editing, a text naming a field has no
// content and draws nothing (nor its frame lines); a side whose components
// draw nothing gets the cross, 2 mm wide.
TEST(AreaTrabalho, SemRegistroCruzEConteudoVazio) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcSemRegistro();
  TLado& frente = Projeto.Lados[1];
  QImage imagem = Desenhar(ModoPinturaExportar);
  EXPECT_TRUE(frente.Componentes[Nome].ConteudoExibido.isEmpty());
  EXPECT_TRUE(frente.Componentes[Barras].ConteudoExibido.isEmpty());
  EXPECT_EQ(FuncPixelsNaoBrancos(imagem, Retangulo(Barras)), 0);
  EXPECT_EQ(FuncPixelsNaoBrancos(imagem, Retangulo(Foto).adjusted(-2, -2, 2, 2)), 0);  // no picture, no frame
  EXPECT_GT(FuncPixelsDaCor(imagem, Retangulo(Titulo), qRgb(255, 255, 255)), 0);
  // The band and the title are drawn, so there is no cross.
  EXPECT_EQ(imagem.pixel(430, 300), qRgb(255, 255, 255));

  // In the editor an empty text shows "?" and the placeholder is drawn.
  FlagModoEditar = true;
  imagem = Desenhar(ModoPinturaDesenho);
  EXPECT_EQ(frente.Componentes[Nome].ConteudoExibido, "?");
  EXPECT_GT(FuncPixelsNaoBrancos(imagem, Retangulo(Foto)), 1000);
  FlagModoEditar = false;

  // Only a square card: its box, then the cross from corner to corner, its
  // pen 2 mm wide: 4 pixels at 2 pixels per mm, 4 x sqrt(2) across a row.
  frente.ComponenteFinal = 1;
  frente.Componentes[1].Contorno.Estilo = 5;
  Projeto.Papel.TamanhoPerfil = {50, 50};
  imagem = FuncDesenharLado(1, ModoPinturaExportar, QSize(110, 110), 2, QString());
  ProcGuardarTela(imagem, QStringLiteral("cartao-sem-registro"));
  int largura = 0;
  for (int x = 0; x < 50; ++x) largura += qGray(imagem.pixel(x, 20)) < 128;
  EXPECT_GE(largura, 5);
  EXPECT_LE(largura, 6);
  EXPECT_LT(qGray(imagem.pixel(50, 50)), 128);
  EXPECT_LT(qGray(imagem.pixel(20, 20)), 128);
  EXPECT_LT(qGray(imagem.pixel(80, 20)), 128);   // the rising diagonal
  EXPECT_GT(qGray(imagem.pixel(105, 105)), 128);  // nothing beyond the card
  // With a record key there is no cross.
  imagem = FuncDesenharLado(1, ModoPinturaExportar, QSize(110, 110), 2, QStringLiteral("ANA : 00001"));
  EXPECT_EQ(FuncPixelsNaoBrancos(imagem, imagem.rect()), 0);
  EXPECT_TRUE(mensagens->caixas.empty());
}

// An inner drawing started while a side is drawn (a window repainting while
// the printer lets messages run) is refused: the internal error names the
// flag and the outer drawing goes on.
TEST(AreaTrabalho, ReentradaEErroInterno) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  bool dentro = false;
  TRotinasDados rotinas = FuncRotinasDadosSemFonte();
  rotinas.Renovar = [&](const QString&, bool) {
    if (dentro) return;
    dentro = true;
    EXPECT_TRUE(FlagExibirAreaTrabalho);
    FuncDesenharLado(1, ModoPinturaDesenho, QSize(10, 10), 1, QString());
  };
  const TRotinasDados anteriores = ProcInstalarRotinasDados(rotinas);
  const QImage imagem = Desenhar(ModoPinturaImpressora);
  ProcInstalarRotinasDados(anteriores);
  ASSERT_EQ(mensagens->caixas.size(), 1u);
  EXPECT_TRUE(mensagens->caixas[0].texto.contains("FlagExibirAreaTrabalho=True"));
  EXPECT_FALSE(FlagExibirAreaTrabalho);
  EXPECT_GT(FuncPixelsDaCor(imagem, Retangulo(Foto), Pele), 2000);

  // Sides and positions outside their ranges draw nothing.
  FuncDesenharLado(3, ModoPinturaExportar, QSize(10, 10), 1, QString());
  FuncDesenharLado(1, ModoPinturaExportar, QSize(10, 10), 1, QString(), 401);
  EXPECT_EQ(mensagens->caixas.size(), 3u);
  EXPECT_FALSE(FlagExibirAreaTrabalho);
}

// An aborted job stops the components; the page furniture is still drawn.
TEST(AreaTrabalho, TrabalhoAbortadoENovaPagina) {
  AmbientePintura ambiente;
  ProcMontarCracha();
  ProcRegistroAna();
  Projeto.ImpMldDrv = true;  // the printer page frame
  int componentes = 0;
  auto anterior = DefinirImpressaoAbortada([&] { return ++componentes > 12; });  // after a few checks
  const QImage imagem = Desenhar(ModoPinturaImpressora);
  DefinirImpressaoAbortada(std::move(anterior));
  EXPECT_EQ(FuncPixelsDaCor(imagem, Retangulo(Barras), Preto), 0);  // never reached
  EXPECT_EQ(imagem.pixel(0, 300), Preto);                          // the page frame, at the canvas's edge
  EXPECT_EQ(imagem.pixel(861, 300), Preto);
}

// The design view draws through the installed painter, into the design
// bitmap that the painter releases the work bitmaps around.
TEST(AreaTrabalho, VisaoDeProjetoPeloPintorInstalado) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  InstalarPintorLado();
  Projeto.Lados[1].ComponenteAtual = Foto;
  ProcAtualizarBitmapDesenho(600, 400, 0x808080, Projeto.Conexao.NavegaDados);
  DefinirPintorLado({});
  ASSERT_EQ(BitmapDesenho.size(), QSize(600, 400));
  ProcGuardarTela(BitmapDesenho, QStringLiteral("visao-de-projeto"));
  EXPECT_EQ(BitmapDesenho.pixel(2, 2), qRgb(128, 128, 128));
  EXPECT_GT(FuncPixelsDaCor(BitmapDesenho, Retangulo(Foto), Pele), 500);
  EXPECT_EQ(RetanguloComponente.Left, LayoutComponentes[Foto].Left);
  EXPECT_GE(RetanguloComponente.Left, 7);
  EXPECT_TRUE(mensagens->caixas.empty());
  BitmapDesenho = QImage();
}

// On the printer every picture-like bitmap records its paint method for the
// print run's notice.
TEST(AreaTrabalho, MetodosDePinturaParaAImpressao) {
  AmbientePintura ambiente;
  ProcMontarCracha();
  ProcRegistroAna();
  ProcLimparMetodosImpressos();
  Desenhar(ModoPinturaExportar);
  EXPECT_EQ(MetodosImpressos.Ultimo, -1);
  Desenhar(ModoPinturaImpressora);
  EXPECT_TRUE(MetodosImpressos.Padrao);
  EXPECT_FALSE(MetodosImpressos.Outro);
  Projeto.Lados[1].Componentes[Barras].Efeitos.Metodo = 2;
  Desenhar(ModoPinturaImpressora);
  EXPECT_TRUE(MetodosImpressos.Outro);
  EXPECT_EQ(MetodosImpressos.Ultimo, 2);  // the barcode is the last picture drawn
  ProcLimparMetodosImpressos();
}

// "Copiar Imagem do Componente": the chosen component's picture goes to the
// clipboard as it is painted; components with a hide rule and the markers
// are left out of that drawing.
TEST(AreaTrabalho, CopiarImagemDoComponente) {
  AmbientePintura ambiente;
  RoteiroMensagens mensagens;
  ProcMontarCracha();
  ProcRegistroAna();
  FlagModoEditar = true;
  QGuiApplication::clipboard()->clear();
  ComponenteCopiarImagem = Barras;
  const QImage imagem = Desenhar(ModoPinturaDesenho);
  ComponenteCopiarImagem = 0;
  FlagModoEditar = false;
  const QImage copiada = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copiada.size(), QSize(Projeto.Lados[1].Componentes[Barras].LarguraNatural,
                                  Projeto.Lados[1].Componentes[Barras].AlturaNatural));
  EXPECT_EQ(FuncPixelsDaCor(imagem, Retangulo(Rascunho), Vermelho), 0);
  const QRect regiao = Retangulo(Regiao);
  EXPECT_EQ(FuncPixelsNaoBrancos(imagem, QRect(regiao.left() + 300, regiao.top(), 200, 1)), 0);
  EXPECT_TRUE(mensagens->caixas.empty());
}
