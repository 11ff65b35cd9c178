/*
 * Gives drawing tests a disposable world and two ready-made projects, then turns what is painted
 * into images or a PDF printer that can be checked. Nearly everything passes through the global
 * Projeto: AmbientePintura points it at a temporary folder, a builder fills it, ProcRegistroAna or
 * ProcSemRegistro sets the current record, and FuncDesenharLado paints a side. Both builders zero
 * Projeto first, so record values have to be filled in after them. The pixel counters then judge
 * the picture by colour, without consulting the layout table.
 */
#include "AmbientePintura.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <cmath>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Pastas.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/Tela.h"
#include "engine/edicao/FuncoesEdicao.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/CargaImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/papel/Papel.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/pintura/EstadoPintura.h"
#include "engine/projeto/Projeto.h"
#include "platform/ServicoImpressoras.h"
#include "platform_ui/Impressoras.h"

namespace {

constexpr qint32 Azul = 0x993300;      // Windows RGB: red 0, green 51, blue 153
constexpr qint32 Branco = 0xFFFFFF;
constexpr qint32 Preto = 0x000000;

// A head-and-shoulders picture: a grey background, a skin-coloured face and
// a dark-blue jacket, in flat areas (so JPEG leaves them nearly flat).
QImage Retrato() {
  QImage i(240, 320, QImage::Format_RGB32);
  i.fill(qRgb(200, 200, 200));
  QPainter p(&i);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 40, 90));
  // This circle spans y 220 to 420 while the image ends at 320, so only its upper half shows, as
  // shoulders. The face is painted later and lies wholly above it, ending at y 190.
  p.drawEllipse(QRect(20, 220, 200, 200));
  p.setBrush(QColor(230, 190, 160));
  p.drawEllipse(QRect(70, 60, 100, 130));
  return i;
}

// Overwrites only the Valor of position and size; the styles stay as FuncNovoComponente gave them,
// so a caller that needs another style sets it afterwards.
TPropriedadesComponente Novo(quint8 tipo, const QString& nome, double x, double y, double largura, double altura) {
  TPropriedadesComponente c = FuncNovoComponente(tipo, 86.1, 54.7, 86.1, 54.7);
  c.Nome = nome;
  c.AlinhamentoX.Valor = x;
  c.AlinhamentoY.Valor = y;
  c.Largura.Valor = largura;
  c.Altura.Valor = altura;
  return c;
}

TPropriedadesComponente Texto(const QString& nome, const QString& texto, double x, double y, int pontos,
                              bool negrito = false) {
  TPropriedadesComponente c = Novo(TipoComponenteTexto, nome, x, y, 0, 0);
  c.Texto = texto;
  c.Fonte.TamanhoInformado = pontos;
  c.Fonte.Negrito = negrito;
  return c;
}

// The maximum lets fields be declared in any order: CampoFinal ends as the highest index used,
// which is where ProcSemRegistro stops clearing.
void Campo(int i, const QString& nome) {
  Projeto.Campos[i].Nome = nome;
  Projeto.CampoFinal = std::max(Projeto.CampoFinal, i);
}

}  // namespace

// Failures are noted with EXPECT because the fatal ASSERT macros return from the function and do
// not compile in a constructor. The folders come first, since the pictures and the photo are
// written into them.
AmbientePintura::AmbientePintura() {
  EXPECT_TRUE(raiz_.isValid());
  QDir raiz(raiz_.path());
  for (const char* pasta : {"Programas", "fotos", "projeto"}) raiz.mkpath(QString::fromUtf8(pasta));
  const QDir dados(QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Programas"));
  for (const QString& nome : dados.entryList({QStringLiteral("VQ_*.BMP")}, QDir::Files))
    EXPECT_TRUE(QFile::copy(dados.filePath(nome), raiz.filePath(QStringLiteral("Programas/") + nome)));
  ProcSalvarJpeg(Retrato(), Foto(), 92);
  DefinirPastaPrograma(Caminho(QStringLiteral("Programas")));
  ProcRegistrarFuncoesEdicao();
  // Must come before the photo folder is set below: that path lives inside Projeto and the reset
  // would take it away.
  ProcZerarProjeto();
  InformacoesSistema.EditArqProjeto = Caminho(QStringLiteral("projeto/Crachá.Teste.vqp"));
  InformacoesSistema.EditDirProjeto = Caminho(QStringLiteral("projeto"));
  Projeto.Conexao.ImagensDadosPasta = Caminho(QStringLiteral("fotos"));
  ProcEsvaziarCacheImagens();
  SituacaoImagens = TSituacaoImagens{};
  FlagModoEditar = false;
  FlagExibirAreaTrabalho = false;
}

// Undoes the global state so that the next test does not inherit this project, its cached pictures
// or its paths. The member raiz_ is destroyed only after this body, so the globals let go of the
// folder first.
AmbientePintura::~AmbientePintura() {
  DefinirPastaPrograma(QString());
  ProcZerarProjeto();
  ProcLimparLayoutComponentes();
  InformacoesSistema = TInformacoesSistema{};
  ProcEsvaziarCacheImagens();
  SituacaoImagens = TSituacaoImagens{};
  FlagModoEditar = false;
}

// Builds the front of the badge from nothing, so calling it again discards any change a test made
// to Projeto. Only the photo folder is carried across the reset, because it belongs to the
// environment and not to the badge.
void ProcMontarCracha() {
  const QString pastaFotos = Projeto.Conexao.ImagensDadosPasta;
  ProcZerarProjeto();
  Projeto.Conexao.ImagensDadosPasta = pastaFotos;
  Projeto.EstiloProjetoMidia = 1;
  Projeto.EstiloProjetoForma = 1;
  Projeto.EstiloProjetoDados = 1;
  Projeto.Conexao.Conectar = true;
  // Set explicitly because a new project of this form otherwise gets an upright card, 54.7 x 86.1;
  // this badge lies flat.
  Projeto.Papel.TamanhoPerfil = {86.1, 54.7};
  Campo(1, QStringLiteral("NOME"));
  Campo(2, QStringLiteral("MATRICULA"));
  Campo(3, QStringLiteral("FOTO"));
  Campo(4, QStringLiteral("TIPO"));

  TLado& frente = Projeto.Lados[1];
  TPropriedadesComponente& cartao = frente.Componentes[Cartao];
  cartao = FuncNovoComponente(TipoComponenteBase, 86.1, 54.7, 86.1, 54.7);
  cartao.Nome = QStringLiteral("Cartão");
  cartao.Contorno.Estilo = 0;
  cartao.Contorno.Largura = 0.3;
  cartao.Contorno.Cor = Preto;

  TPropriedadesComponente faixa = Novo(TipoComponenteDesenho, QStringLiteral("Faixa"), 0, 0, 86.1, 12);
  faixa.Cor.Cor = Azul;
  faixa.Contorno.Estilo = 5;
  faixa.Contorno.CurvaX = faixa.Contorno.CurvaY = 0;
  frente.Componentes[Faixa] = faixa;

  TPropriedadesComponente titulo = Texto(QStringLiteral("Titulo"), QStringLiteral("DRAVELT S.A."), 0, 0, 14, true);
  titulo.Fonte.Cor = Branco;
  // Replaces the whole alignment, including the zero position given by Texto. The name in it must
  // stay equal to the band's Nome above.
  titulo.AlinhamentoX = {1, 0, 0, 0, 0, QStringLiteral("Faixa")};
  titulo.AlinhamentoY = {1, 0, 0, 0, 0, QStringLiteral("Faixa")};
  frente.Componentes[Titulo] = titulo;

  // At 10 pixels per mm this frame is drawn at (40, 140) with 200 x 240 pixels, numbers the
  // picture adjustment test expects literally. The frame is 5:6 and the portrait 3:4, so the two
  // proportions differ on purpose of neither fitting exactly.
  TPropriedadesComponente foto = Novo(TipoComponenteImagem, QStringLiteral("Foto"), 4, 14, 20, 24);
  foto.Altura.Estilo = 0;
  foto.TipoDados = 1;
  foto.Campo = QStringLiteral("FOTO");
  foto.Moldura.Superior = foto.Moldura.Inferior = foto.Moldura.Esquerda = foto.Moldura.Direita = true;
  foto.Moldura.Largura = 0.3;
  frente.Componentes[Foto] = foto;

  TPropriedadesComponente nome = Texto(QStringLiteral("Nome"), QString(), 28, 15, 12, true);
  nome.TipoDados = 1;
  nome.Campo = QStringLiteral("NOME");
  frente.Componentes[Nome] = nome;
  // Unlike the name, which is bound through Campo, the number is embedded in fixed text as a field
  // mark, so the badge exercises both ways of reaching the data.
  frente.Componentes[Matricula] =
      Texto(QStringLiteral("Matricula"), QStringLiteral("Matrícula: <MATRICULA>"), 28, 22, 9);

  TPropriedadesComponente barras = Novo(TipoComponenteCodigoBarras, QStringLiteral("Barras"), 28, 28, 52, 9);
  barras.CodigoBarras.Padrao = 3;  // Code128-B
  barras.CodigoBarras.Conteudo = QStringLiteral("<MATRICULA>");
  barras.CodigoBarras.LeituraHumana = 0;
  frente.Componentes[Barras] = barras;

  TPropriedadesComponente tarja = Novo(TipoComponenteTarjaMagnetica, QStringLiteral("Tarja"), 0, 0, 0, 0);
  tarja.TarMag.TarMagExb = 1;  // along the bottom
  tarja.TarMag.TarMagCoe = 1;  // high coercivity: black
  tarja.TarMag.Trilhas[1].Grv = true;
  // Track 1 takes its content from a text with a field mark, track 2 from a field named directly,
  // hence the different Tpo.
  tarja.TarMag.Trilhas[1].Tpo = 0;
  tarja.TarMag.Trilhas[1].Cnt = QStringLiteral("%<NOME>");
  tarja.TarMag.Trilhas[2].Grv = true;
  tarja.TarMag.Trilhas[2].Tpo = 1;
  tarja.TarMag.Trilhas[2].Cpo = QStringLiteral("MATRICULA");
  frente.Componentes[Tarja] = tarja;

  frente.Componentes[Grupo] = Novo(TipoComponenteGrupo, QStringLiteral("Grupo"), 28, 15, 50, 12);
  frente.Componentes[Regiao] = Novo(TipoComponenteRegiao, QStringLiteral("Regiao"), 28, 14, 55, 13);

  TPropriedadesComponente rascunho = Texto(QStringLiteral("Rascunho"), QStringLiteral("RASCUNHO"), 60, 50, 6);
  rascunho.Fonte.Cor = 0x0000FF;
  rascunho.OcultarImpressao = 1;
  frente.Componentes[Rascunho] = rascunho;

  TPropriedadesComponente visitante = Texto(QStringLiteral("Visitante"), QStringLiteral("VISITANTE"), 4, 49.5, 7, true);
  visitante.Fonte.Cor = 0x0000C0;
  visitante.OcultarImpressao = 1;
  visitante.OcultarCndAtv = true;
  // The comparison is true for every TIPO other than VISITANTE. With TIPO equal to VISITANTE it
  // compares equal texts and is false, so the tipo given to ProcRegistroAna decides the outcome.
  visitante.OcultarCndLst = QStringLiteral("SE('<TIPO>'<>'VISITANTE')");
  frente.Componentes[Visitante] = visitante;

  frente.ComponenteFinal = QtdComponentesCracha;
  // Comes last because it works from the paper set above: it puts the base component of each side
  // at the origin with the label's size.
  ProcAjustarPapelLados();
}

// The indexes match the Campo calls in ProcMontarCracha, so that has to run first. NavegaDados is
// the record key that tests hand to FuncDesenharLado.
void ProcRegistroAna(const QString& tipo) {
  Projeto.Campos[1].ValorEditado = QStringLiteral("ANA PAULA DE SOUZA");
  Projeto.Campos[2].ValorEditado = QStringLiteral("004217");
  Projeto.Campos[3].ValorEditado = QStringLiteral("ANA.jpg");
  Projeto.Campos[4].ValorEditado = tipo;
  Projeto.Conexao.NavegaDados = QStringLiteral("ANA PAULA DE SOUZA : 00001");
}

// Empties the values but keeps the field names, leaving the badge connected with no current
// record.
void ProcSemRegistro() {
  for (int i = 1; i <= Projeto.CampoFinal; ++i) Projeto.Campos[i].ValorEditado.clear();
  Projeto.Conexao.NavegaDados.clear();
}

void ProcMontarFolha3x4() {
  ProcZerarProjeto();
  Projeto.EstiloProjetoMidia = 0;
  Projeto.EstiloProjetoForma = 0;
  Projeto.EstiloProjetoDados = 0;
  TPropriedadesPapel& pp = Projeto.Papel;
  pp.Carreiras = {3, 4};
  // Across, 12 + 3 x 60 + 2 x 6 = 204 of 210 mm; down, 18 + 4 x 40 + 3 x 8 = 202 of 297. The last
  // label therefore starts at 12 + 2 x 66 = 144 and 18 + 3 x 48 = 162.
  pp.TamanhoPapel = {210, 297};
  pp.TamanhoPerfil = {60, 40};
  pp.MargensPerfil = {6, 8};
  pp.MargensPapel = {12, 18};
  pp.LadosMarcas = 3;
  pp.MrcCrtImpExt = true;
  pp.MrcCrtVerEst = pp.MrcCrtHorEst = 0;
  pp.MrcCrtVerGro = pp.MrcCrtHorGro = 0.3;
  pp.MrcCrtVerMar = pp.MrcCrtHorMar = 5;
  pp.MrcCrtVerInc = pp.MrcCrtHorInc = 1;

  TLado& frente = Projeto.Lados[1];
  frente.Componentes[1] = FuncNovoComponente(TipoComponenteBase, 60, 40, 60, 40);
  frente.Componentes[1].Nome = QStringLiteral("Etiqueta");
  TPropriedadesComponente caixa = Novo(TipoComponenteDesenho, QStringLiteral("Caixa"), 3, 3, 54, 10);
  caixa.Contorno.Estilo = 5;
  frente.Componentes[2] = caixa;
  TPropriedadesComponente texto = Texto(QStringLiteral("Texto"), QStringLiteral("Etiqueta [PF]"), 3, 18, 12);
  frente.Componentes[3] = texto;
  frente.ComponenteFinal = 3;
  frente.CabPagImp = true;
  frente.CabPagTxt = QStringLiteral("Folha de etiquetas - [LD]");
  // Lines the header up with the left margin of 12 and starts it inside the 18 mm top margin,
  // above the first row.
  frente.CabPagX = 12;
  frente.CabPagY = 6;
  frente.CabPagFonNom = QStringLiteral("Arial");
  frente.CabPagFonTam = 10;
  ProcAjustarPapelLados();
}

QImage FuncDesenharLado(int lado, int modo, QSize tamanho, double escala, const QString& chave, int posicao,
                        int origemX, int origemY, int clipEsq, int clipSup, bool numero, bool contorno) {
  QImage imagem(tamanho, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, and FuncPixelsNaoBrancos relies on untouched areas
  // being white.
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  Tela tela(p, int(std::nearbyint(escala * 25.5)));
  ProcExibirAreaTrabalho(tela, lado, posicao, clipEsq, clipSup, origemX, origemY, escala, escala, modo, chave, numero,
                         contorno);
  return imagem;
}

void ProcGuardarTela(const QImage& imagem, const QString& nome) {
  const QString pasta = QStringLiteral(DRAVELT_TREE_DIR "/../screenshots");
  QDir().mkpath(pasta);
  EXPECT_TRUE(imagem.save(pasta + u'/' + nome + QStringLiteral(".png"))) << nome.toStdString();
}

int FuncPixelsDaCor(const QImage& imagem, const QRect& area, QRgb cor) {
  int n = 0;
  // Clipping keeps pixel() within the image; an area wholly outside it gives an empty rectangle
  // and a count of 0.
  const QRect r = area.intersected(imagem.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = imagem.pixel(x, y);
      // The tolerance is per channel and wide: looking for grey 200 accepts 140 and up, so white,
      // only 55 away, counts too. Choose colours further apart than that.
      if (std::abs(qRed(p) - qRed(cor)) <= 60 && std::abs(qGreen(p) - qGreen(cor)) <= 60 &&
          std::abs(qBlue(p) - qBlue(cor)) <= 60)
        ++n;
    }
  return n;
}

int FuncPixelsNaoBrancos(const QImage& imagem, const QRect& area) {
  int n = 0;
  const QRect r = area.intersected(imagem.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(imagem.pixel(x, y)) < 235) ++n;
  return n;
}

// Members are initialised in the order the class declares them, so pasta must precede pdf, and pdf
// must precede saida_, whose value is read from it.
CrachaNoPdf::CrachaNoPdf(const QString& arquivo) : pdf(pasta.filePath(arquivo)), saida_("DRAVELT_PDF", pdf.toUtf8()) {
  ProcMontarCracha();
  ProcRegistroAna();
}

double CrachaNoPdf::PontosPorMm() { return ResolucaoPdf / 25.43; }

std::unique_ptr<QPrinter> CrachaNoPdf::Impressora(const QString& trabalho) const {
  return CriarImpressora(QStringLiteral("PDF"), trabalho);
}
