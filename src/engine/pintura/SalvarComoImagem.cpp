/*
 * Saves the current side of the project as a JPEG or bitmap file. The command asks for the file,
 * checks its extension, repeats the options window until the size gives a picture, then draws in
 * memory and writes the result. The options window is a hook set from outside through
 * DefinirJanelaSalvarComoImagem, and its answers go into the project, which presets the next
 * request. Drawing and writing failures travel as ErroImagem to FuncSalvarImagemLado, which shows
 * them and returns false.
 */
#include "engine/pintura/SalvarComoImagem.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>

#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Gancho.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/Tela.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/projeto/Projeto.h"

namespace {

// Any other option value is handled as height.
constexpr int OpcaoLargura = 0;
constexpr int PixelsLarguraPadrao = 800;
constexpr int PixelsAlturaPadrao = 600;
constexpr quint8 MetodoLadoOposto = 0;  // "Lado Oposto (Virar Manualmente)"

Gancho<std::optional<TOpcoesSalvarComoImagem>(const QString&, const TOpcoesSalvarComoImagem&)> Janela{
    "JanelaSalvarComoImagem"};

int PixelsPadrao(int opcao) { return opcao == OpcaoLargura ? PixelsLarguraPadrao : PixelsAlturaPadrao; }

// The dialog's file name: the project's name without folder and extension,
// its dots made underscores, and the side when the back is printed by
// turning the sheet by hand.
QString NomeSugerido() {
  // Only the last extension is dropped, and the remaining dots are replaced: "Cartao.v2.abc" gives
  // "Cartao_v2".
  QString nome = FuncAparar(QFileInfo(InformacoesSistema.EditArqProjeto).completeBaseName().replace(u'.', u'_'));
  if (FuncQuantidadeLados() == 2 && Projeto.Imprimir.ImprimirMetodo == MetodoLadoOposto)
    nome = QStringLiteral("%1 (%2)").arg(nome, FuncNomeLado(FuncLadoAtualValido()));
  return nome;
}

std::optional<QString> EscolherArquivo(const QString& titulo) {
  PedidoArquivo pedido;
  pedido.titulo = titulo;
  pedido.pasta = InformacoesSistema.EditDirProjeto;
  pedido.nome = NomeSugerido();
  pedido.extensaoPadrao = QStringLiteral("jpg");
  pedido.filtro = QStringLiteral("Imagem Jpeg (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp");
  return FuncEscolherArquivoSalvar(pedido);
}

void Gravar(const QImage& imagem, const QString& arquivo, bool bitmap) {
  if (!bitmap) return ProcSalvarJpeg(imagem, arquivo);
  // Written beside the old file and renamed over it only when whole.
  QSaveFile saida(arquivo);
  // The steps run in order and stop at the first failure. Without commit, QSaveFile discards its
  // temporary file and the old picture stays as it was.
  if (!saida.open(QIODevice::WriteOnly) || !imagem.save(&saida, "BMP") || !saida.commit())
    throw ErroImagem(saida.errorString());
}

}  // namespace

JanelaSalvarComoImagem DefinirJanelaSalvarComoImagem(JanelaSalvarComoImagem janela) {
  return Janela.Definir(std::move(janela));
}

TamanhoExportacao FuncTamanhoExportacao(int opcao, int pixels, double largura, double altura) {
  TamanhoExportacao t;
  if (opcao == OpcaoLargura) {
    // Avoids a division by zero. The size returned is all zeros, which the loop in
    // FuncSalvarImagemLado takes as a reason to ask again.
    if (largura <= 0) return t;
    t.Escala = pixels / largura;
    t.Largura = pixels;
    // For a card of 85.6 x 54 mm and 800 pixels of width, the scale is about 9.35 and the height
    // 504.67, cut to 504.
    t.Altura = int(altura * t.Escala);
  } else {
    if (altura <= 0) return t;
    t.Escala = pixels / altura;
    t.Largura = int(largura * t.Escala);
    t.Altura = pixels;
  }
  return t;
}

QImage FuncDesenharLadoExportacao(const TamanhoExportacao& tamanho) {
  QImage imagem(tamanho.Largura, tamanho.Altura, QImage::Format_RGB32);
  // QImage is null when the size is invalid or the memory cannot be had. It is returned before a
  // painter is opened on it, and the caller reports it.
  if (imagem.isNull()) return imagem;
  imagem.fill(Qt::white);
  QPainter p(&imagem);
  // The font resolution follows the picture's scale: about 9.35 pixels per mm gives 238.
  Tela tela(p, int(tamanho.Escala * 25.5));
  ProcExibirAreaTrabalho(tela, FuncLadoAtualValido(), 1, 0, 0, 0, 0, tamanho.Escala, tamanho.Escala,
                         ModoPinturaExportar, Projeto.Conexao.NavegaDados, false, false);
  return imagem;
}

bool FuncSalvarImagemLado(const QString& arquivo, const QString& titulo) {
  // Lower-cased, so "FOTO.BMP" is taken as a bitmap. Only "bmp" and "jpg" pass; "jpeg" is refused.
  const QString extensao = QFileInfo(arquivo).suffix().toLower();
  const bool bitmap = extensao == QLatin1String("bmp");
  if (!bitmap && extensao != QLatin1String("jpg")) {
    ProcErro(QStringLiteral("EXTENSÃO DO ARQUIVO INVÁLIDA !"));
    return false;
  }
  const QString legenda = titulo + (bitmap ? QStringLiteral(" - BITMAP") : QStringLiteral(" - JPEG"));
  TOpcoesSalvarComoImagem opcoes{Projeto.ComoImagem.Opcao, QString::number(Projeto.ComoImagem.Pixels)};
  // A project without a usable number presets 800 pixels for width or 600 for height.
  if (Projeto.ComoImagem.Pixels < 1) opcoes.Pixels = QString::number(PixelsPadrao(opcoes.Opcao));
  // Starts with a zero scale, so the window is shown at least once.
  TamanhoExportacao tamanho;
  // Asked again until the size gives a picture: a card without size or a
  // number below one pixel gives none.
  while (tamanho.Escala <= 0 || tamanho.Largura < 1 || tamanho.Altura < 1) {
    const std::optional<TOpcoesSalvarComoImagem> resposta = Janela(legenda, opcoes);
    if (!resposta) return false;
    opcoes = *resposta;
    bool numero = false;
    int pixels = FuncAparar(opcoes.Pixels).toInt(&numero);
    // Text that is no number falls back to the default, while zero or a negative number is kept,
    // fails the loop's test and brings the window back with what was typed.
    if (!numero) pixels = PixelsPadrao(opcoes.Opcao);
    // Stored before the size is tested, so these answers stay in the project even if the window
    // comes back and is then cancelled.
    Projeto.ComoImagem.Opcao = opcoes.Opcao;
    Projeto.ComoImagem.Pixels = pixels;
    tamanho = FuncTamanhoExportacao(opcoes.Opcao, pixels, FuncLadoLargura(), FuncLadoAltura());
  }
  try {
    const QImage imagem = FuncDesenharLadoExportacao(tamanho);
    // Thrown inside the try so that lack of memory is reported by the same message as a failed
    // write.
    if (imagem.isNull())
      throw ErroImagem(QStringLiteral("SEM MEMÓRIA PARA UMA IMAGEM DE %1 x %2 PIXELS").arg(tamanho.Largura).arg(tamanho.Altura));
    Gravar(imagem, arquivo, bitmap);
  } catch (const ErroImagem& erro) {
    ProcErro(FuncMaiusculas(
        QStringLiteral("SALVAR COMO IMAGEM FALHOU !\r\rARQUIVO: %1\r\rERRO: %2").arg(FuncCaminhoMensagem(arquivo), erro.Mensagem())));
    return false;
  }
  // Success is judged by the file being on disk, not just by the absence of an exception.
  return QFileInfo::exists(arquivo);
}

bool FuncSalvarComoImagem() {
  const QString titulo = QStringLiteral("Salvar Como Imagem");
  const std::optional<QString> arquivo = EscolherArquivo(titulo);
  // A cancelled file dialog ends here with false, before the options window is opened.
  return arquivo && FuncSalvarImagemLado(*arquivo, titulo);
}
