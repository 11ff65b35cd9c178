#include "engine/ambiente/Shell.h"
#include "engine/imagens/CacheImagens.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>

#include "engine/comum/CodigosProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/DescricaoImagem.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/MensagensComuns.h"
#include "engine/comum/FlagErguida.h"
#include "engine/comum/LeiturasArquivo.h"
#include "engine/imagens/DecodificacaoAdiante.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/Jpeg.h"
#include "engine/imagens/LeituraQt.h"
#include "engine/projeto/Avisos.h"
#include "engine/projeto/Projeto.h"
#include "platform/JpegOriginal.h"

TCacheImagens CacheImagens;

namespace {

// True while the cache reads a file.
bool FlagPictureLoadFromFile = false;

// A load that takes this long (just under nine seconds) is told once: the
// picture is very large or its folder is slow to reach.
constexpr qint64 LentidaoMs = 8999;

struct Arquivo {
  QString caminho;
  qint64 modificado = 0;
  qint64 tamanho = -1;
};

// The file's own stamp, without the conversion to local time that a
// QDateTime of the modification would make (glibc checks the zone's file at
// each one, once per picture drawn).
Arquivo Examinar(const QString& caminho) {
  const CarimboArquivo carimbo = FuncCarimboArquivo(caminho);
  if (carimbo.tamanho < 0) return {caminho, 0, -1};
  return {caminho, carimbo.modificacao / 1000000, carimbo.tamanho};
}

bool MesmoArquivo(const TCacheImagem& s, const Arquivo& a) {
  return s.Acessos > 0 && s.Caminho == a.caminho && s.Modificado == a.modificado && s.Tamanho == a.tamanho;
}

bool EhPng(const QString& caminho) { return caminho.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive); }

TBitmap LerArquivo(const QString& caminho, QSize alvo, bool adiarPixels) {
  // BMP as Windows reads it, by its own format whatever the file holds;
  // PNG files, which Windows' bitmap class did not read, are read too.
  TBitmap b;
  switch (FuncTipoImagem(caminho)) {
    case 0:
      ProcCarregarImagemQt(b, caminho, "bmp");
      return b;
    case 1: ProcCarregarJpeg(b, caminho, alvo, adiarPixels); return b;
    default:
      if (!EhPng(caminho)) throw ErroImagem(FuncMensagemImagemDesconhecida(caminho));
      ProcCarregarImagemQt(b, caminho, "png");
      return b;
  }
}

void Diagnosticar(const QString& evento, const TCacheImagem& slot, int numero) {
  if (!FuncChaveDiagnostico(QStringLiteral("IMG"), QString())) return;
  FuncChaveDiagnostico(QStringLiteral("IMG"), QStringLiteral("%1 !\r\rARQUIVO: \"%2\"\rINDEXADOR: %3\rACESSOS: %4")
                                                  .arg(evento, slot.Chave())
                                                  .arg(numero)
                                                  .arg(slot.Acessos));
}

// The bitmap with its pixels, for a caller that needs them.
void ComPixels(TBitmap& bitmap, bool adiarPixels) {
  if (!adiarPixels && FuncJpegAdiado(bitmap.Imagem)) bitmap.Imagem = FuncPixelsJpeg(bitmap.Imagem);
}

}  // namespace

QString TCacheImagem::Chave() const {
  if (Caminho.isEmpty()) return {};
  const QString hora = Tamanho < 0 ? QString() : FuncTextoDataHora(QDateTime::fromMSecsSinceEpoch(Modificado));
  return FuncMaiusculas(Caminho + QStringLiteral(" - ") + hora);
}

void TCacheImagens::Carregar(TBitmap& bitmap, const QString& caminho, QSize alvo, bool adiarPixels) {
  if (FlagPictureLoadFromFile) {
    ProcErroInterno(QStringLiteral("FlagPictureLoadFromFile=True"));
    return;
  }
  const Arquivo arquivo = Examinar(caminho);

  // A hit: the same file, decoded at least as large as this target needs.
  for (int n = 0; n < Slots; ++n) {
    TCacheImagem& s = slots_[size_t(n)];
    if (!MesmoArquivo(s, arquivo) || s.Reducao > FuncReducaoJpeg(s.Bitmap.Natural, alvo)) continue;
    ++s.Acessos;
    ComPixels(s.Bitmap, adiarPixels);
    bitmap = s.Bitmap;
    Diagnosticar(QStringLiteral("PEGOU DO CACHE"), s, n + 1);
    return;
  }

  TBitmap lido;
  qint64 duracao = 0;
  {
    // Up for the load alone; boxes are shown only after it, so no window
    // repainting under a box finds the cache busy.
    const FlagErguida carga(FlagPictureLoadFromFile);
    // Decoded ahead by a worker (the print run asks for the next records'
    // photos), or read here.
    if (std::optional<TImagemAdiante> adiante =
            DecodificacaoAdiante.Tomar(arquivo.caminho, arquivo.modificado, arquivo.tamanho, alvo)) {
      if (!adiante->Lida) throw ErroImagem(adiante->Erro);
      lido = std::move(adiante->Bitmap);
      duracao = adiante->DuracaoMs;
      ComPixels(lido, adiarPixels);
    } else {
      QElapsedTimer relogio;
      relogio.start();
      lido = LerArquivo(caminho, alvo, adiarPixels);
      duracao = relogio.elapsed();
    }
  }

  // The same file decoded too small for this target keeps its slot and its
  // uses; otherwise the least used slot, the lowest number among equals.
  auto alvoSlot = std::find_if(slots_.begin(), slots_.end(),
                               [&](const TCacheImagem& s) { return MesmoArquivo(s, arquivo); });
  const bool mesmo = alvoSlot != slots_.end();
  if (!mesmo)
    alvoSlot = std::min_element(slots_.begin(), slots_.end(),
                                [](const TCacheImagem& a, const TCacheImagem& b) { return a.Acessos < b.Acessos; });
  TCacheImagem& s = *alvoSlot;
  s.Acessos = mesmo ? s.Acessos + 1 : 1;
  s.Bitmap = lido;
  s.Caminho = arquivo.caminho;
  s.Modificado = arquivo.modificado;
  s.Tamanho = arquivo.tamanho;
  s.Reducao = FuncTipoImagem(caminho) == 1 ? FuncReducaoJpeg(lido.Natural, alvo) : 1;
  bitmap = std::move(lido);

  if (duracao > LentidaoMs)
    ProcAvisarUmaVez(FuncMaiusculas(
        QStringLiteral("LENTIDÃO NA LEITURA DA IMAGEM !\r\rARQUIVO: \"%1\"\r\rMOTIVO: TALVEZ ALTA RESOLUÇÃO OU "
                       "ACESSO LENTO !")
            .arg(FuncCaminhoMensagem(caminho))));
  Diagnosticar(QStringLiteral("GUARDOU NO CACHE"), s, int(alvoSlot - slots_.begin()) + 1);
}

bool TCacheImagens::Contem(const QString& caminho, QSize alvo) const {
  const Arquivo arquivo = Examinar(caminho);
  return std::any_of(slots_.begin(), slots_.end(), [&](const TCacheImagem& s) {
    return MesmoArquivo(s, arquivo) && s.Reducao <= FuncReducaoJpeg(s.Bitmap.Natural, alvo);
  });
}

void TCacheImagens::Esvaziar() {
  slots_.fill(TCacheImagem{});
  DecodificacaoAdiante.Esvaziar();
}

void ProcCarregarImagemCache(TBitmap& bitmap, const QString& caminho, QSize alvo, bool adiarPixels) {
  CacheImagens.Carregar(bitmap, caminho, alvo, adiarPixels);
}

void ProcEsvaziarCacheImagens() { CacheImagens.Esvaziar(); }
