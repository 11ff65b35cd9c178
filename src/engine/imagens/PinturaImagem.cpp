/*
 * Puts a bitmap into a rectangle of a painter according to the component's raster operation,
 * transparent colour and paint method. ProcCopyRectFunction settles whether the pixels must be
 * decoded, rejects empty input and then hands over to the sampling painter or to CopiarEsticado,
 * which reads the Operacoes table. The FuncPinturaUsaFundo and FuncCopiaDireta queries predict
 * which of those paths will be taken, so they must change together with its switch. Masked and
 * inverted bitmaps are derived through one shared memo.
 */
#include "engine/comum/EstadoExecucao.h"
#include "engine/imagens/PinturaImagem.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <array>

#include "engine/ambiente/Shell.h"
#include "engine/comum/Dialogos.h"
#include "engine/desenho/PinturaAmostrada.h"
#include "engine/desenho/Tela.h"
#include "engine/imagens/MemoImagens.h"
#include "platform/JpegOriginal.h"
#include "platform/PaginaGravada.h"

namespace {

// What a raster operation puts in the rectangle: the bitmap, or black or
// white (the constant operations and those of a white brush).
enum class Tinta { Fonte, Preto, Branco };

// One row of the table, whose index is the CopyMode code. With a constant tinta the bitmap is not
// drawn at all; for DstInvert and PatInvert the black is only a carrier, since their mode ignores
// the source colour.
struct OperacaoRaster {
  const char* nome;
  Tinta tinta;
  QPainter::CompositionMode modo;
  bool usaFundo;
};

// Windows' raster operations in the order of the dialog's list. P is the
// canvas brush, white: MERGECOPY (P & S) is the source, PATINVERT (P ^ D)
// inverts the background, PATPAINT (P | ~S | D) and PATCOPY are white.
// NOTSRCCOPY depends on the source alone and is drawn inverted, so every
// device can show it.
constexpr std::array<OperacaoRaster, 16> Operacoes{{
    {"Padrão", Tinta::Fonte, QPainter::CompositionMode_SourceOver, false},
    {"Blackness", Tinta::Preto, QPainter::CompositionMode_Source, false},
    {"DstInvert", Tinta::Preto, QPainter::RasterOp_NotDestination, true},
    {"MergeCopy", Tinta::Fonte, QPainter::CompositionMode_SourceOver, false},
    {"MergePaint", Tinta::Fonte, QPainter::RasterOp_NotSourceOrDestination, true},
    {"NotSrcCopy", Tinta::Fonte, QPainter::RasterOp_NotSource, false},
    {"NotSrcErase", Tinta::Fonte, QPainter::RasterOp_NotSourceAndNotDestination, true},
    {"PatCopy", Tinta::Branco, QPainter::CompositionMode_Source, false},
    {"PatInvert", Tinta::Preto, QPainter::RasterOp_NotDestination, true},
    {"PatPaint", Tinta::Branco, QPainter::CompositionMode_Source, false},
    {"SrcAnd", Tinta::Fonte, QPainter::RasterOp_SourceAndDestination, true},
    {"SrcCopy", Tinta::Fonte, QPainter::CompositionMode_SourceOver, false},
    {"SrcErase", Tinta::Fonte, QPainter::RasterOp_SourceAndNotDestination, true},
    {"SrcInvert", Tinta::Fonte, QPainter::RasterOp_SourceXorDestination, true},
    {"SrcPaint", Tinta::Fonte, QPainter::RasterOp_SourceOrDestination, true},
    {"Whiteness", Tinta::Branco, QPainter::CompositionMode_Source, false},
}};

constexpr std::array<const char*, 5> Metodos{"Padrão", "Caracter Texto", "Cópia Pixels", "Função Windows",
                                             "MoveTo / LineTo"};
// Methods 1, 2 and 4 are the sampling ones (PinturaAmostrada.h).
enum Metodo { MetodoPadrao = 0, MetodoWindows = 3 };

// A code outside 0..15 paints as "Padrão", although FuncNomeOperacaoRaster gives it an empty name.
const OperacaoRaster& Operacao(int codigo) {
  return codigo >= 0 && codigo < int(Operacoes.size()) ? Operacoes[size_t(codigo)] : Operacoes[0];
}

// The red component is in the low byte and the top byte is ignored: 0x00FF8000 gives red 0, green
// 128, blue 255.
QRgb CorWindows(qint32 cor) { return qRgb(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

TMemoImagens& Memo() {
  static TMemoImagens memo;
  return memo;
}

// The bitmap with the pixels of the transparent colour left undrawn.
QImage ComTransparencia(const QImage& bitmap, QRgb transparente) {
  // The colour fills the low 32 bits of the key and bit 32 marks a masked copy; Invertida uses bit
  // 33 instead, so the two kinds cannot be confused for the same bitmap.
  return Memo().Obter(bitmap, quint64(transparente) | 1ull << 32, [transparente](const QImage& b) {
    QImage r = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < r.height(); ++y) {
      QRgb* linha = reinterpret_cast<QRgb*>(r.scanLine(y));
      // Alpha is left out of the comparison and the match is exact: a pixel one step away from the
      // colour stays drawn. Zero is a fully transparent pixel.
      for (int x = 0; x < r.width(); ++x)
        if ((linha[x] & 0xFFFFFF) == (transparente & 0xFFFFFF)) linha[x] = 0;
    }
    return r;
  });
}

QImage Invertida(const QImage& bitmap) {
  return Memo().Obter(bitmap, 2ull << 32, [](const QImage& b) {
    // The conversion makes the inversion act on colour values instead of palette indexes; the
    // bitmap passed in keeps its own pixels.
    QImage r = b.convertToFormat(QImage::Format_RGB32);
    r.invertPixels();
    return r;
  });
}

// A stretched copy with the raster operation (methods 0 and 3).
void CopiarEsticado(QPainter& pintor, const QImage& bitmap, const QRect& destino, const OperacaoRaster& op,
                    bool suave) {
  // The save and restore keep the composition mode and the smoothing hint from reaching whatever
  // is drawn next.
  pintor.save();
  pintor.setCompositionMode(op.modo);
  if (op.tinta == Tinta::Preto) {
    pintor.fillRect(destino, Qt::black);
  } else if (op.tinta == Tinta::Branco) {
    pintor.fillRect(destino, Qt::white);
  } else {
    const bool inverter = op.modo == QPainter::RasterOp_NotSource;
    // The mode set above must be replaced here, because NotSource applied to the already inverted
    // bitmap would give the original back.
    if (inverter) pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, suave);
    pintor.drawImage(destino, inverter ? Invertida(bitmap) : bitmap);
  }
  pintor.restore();
}

void MensagensPendentes(bool impressora) {
  if (impressora) ProcProcessarMensagensDesenho();
}

}  // namespace

QString FuncNomeOperacaoRaster(int codigo) {
  return codigo >= 0 && codigo < int(Operacoes.size()) ? QString::fromUtf8(Operacoes[size_t(codigo)].nome) : QString();
}

QString FuncNomeMetodoPintura(int metodo) {
  return metodo >= 0 && metodo < int(Metodos.size()) ? QString::fromUtf8(Metodos[size_t(metodo)]) : QString();
}

bool FuncOperacaoRasterUsaFundo(int codigo) { return Operacao(codigo).usaFundo; }

namespace {
// Decides whether Efeitos.Metodo counts at all; when false, callers use method 0.
bool PorMetodo(bool impressora) { return impressora || FuncChaveDiagnostico(QStringLiteral("VID"), QString()); }
}  // namespace

// Method 0 with a transparent colour masks the bitmap and drops the raster operation, while method
// 3 ignores the transparent colour. So SrcAnd with Transparente set needs the background under
// method 3 but not under method 0.
bool FuncPinturaUsaFundo(const TComponenteEfeitos& efeitos, bool impressora) {
  if (!FuncOperacaoRasterUsaFundo(efeitos.CopyMode)) return false;
  const int metodo = PorMetodo(impressora) ? int(efeitos.Metodo) : int(MetodoPadrao);
  return metodo == MetodoWindows || (metodo == MetodoPadrao && !efeitos.Transparente);
}

bool FuncCanvasOperacoesRaster(const QPainter& pintor) {
  // A painter without an engine counts as unable to apply raster operations.
  const QPaintEngine* motor = pintor.paintEngine();
  return motor && motor->type() == QPaintEngine::Raster;
}

// Codes 0, 3 and 11 pass, as does any code outside the table, which falls back to entry 0.
// NotSrcCopy also draws the bitmap but fails on its mode.
bool FuncOperacaoRasterCopia(int codigo) {
  const OperacaoRaster& op = Operacao(codigo);
  return op.tinta == Tinta::Fonte && op.modo == QPainter::CompositionMode_SourceOver;
}

bool FuncCopiaDireta(const TComponenteEfeitos& efeitos, bool impressora) {
  const int metodo = PorMetodo(impressora) ? int(efeitos.Metodo) : int(MetodoPadrao);
  if (metodo == MetodoPinturaCaracter || metodo == MetodoPinturaPixels || metodo == MetodoPinturaLinhas) return false;
  // Method 3 qualifies even with Transparente set, because it paints without the mask.
  return (metodo == MetodoWindows || !efeitos.Transparente) && FuncOperacaoRasterCopia(efeitos.CopyMode);
}

void ProcCopyRectFunction(Tela& tela, const QImage& bitmapDado, const QRect& destino, const TComponenteEfeitos& efeitos,
                          bool impressora) {
  // The sampling, masking and inverting paths need real pixels, so a put-off JPEG stays undecoded
  // only when both conditions hold: a recording painter and a direct copy.
  const QImage bitmap =
      FuncJpegAdiado(bitmapDado) && !(FuncPintorGravador(tela.Painter()) && FuncCopiaDireta(efeitos, impressora))
          ? FuncPixelsJpeg(bitmapDado)
          : bitmapDado;
  MensagensPendentes(impressora);
  // The null test comes first because a null image also has width 0 and would otherwise be
  // reported with the wrong message.
  if (bitmap.isNull()) return ProcErroInterno(QStringLiteral("ProcCopyRectFunction:WBitMap.Empty"));
  if (bitmap.width() == 0) return ProcErroInterno(QStringLiteral("ProcCopyRectFunction:WBitMap.Width=0"));
  if (bitmap.height() == 0) return ProcErroInterno(QStringLiteral("ProcCopyRectFunction:WBitMap.Height=0"));
  // Unlike an empty bitmap, an empty or negative rectangle is skipped without an error.
  if (destino.width() <= 0 || destino.height() <= 0) return;

  QPainter& pintor = tela.Painter();
  const OperacaoRaster& op = Operacao(efeitos.CopyMode);
  switch (const int metodo = PorMetodo(impressora) ? int(efeitos.Metodo) : int(MetodoPadrao)) {
    case MetodoPinturaCaracter:
    case MetodoPinturaPixels:
    case MetodoPinturaLinhas:
      // CopyMode is not passed on, so the raster operation has no effect with these methods.
      ProcPintarAmostrado(tela, bitmap, destino, metodo, efeitos.Transparente, efeitos.TransparenteCor, impressora);
      break;
    case MetodoWindows:
      CopiarEsticado(pintor, bitmap, destino, op, false);  // the bitmap's bits, without transparency
      break;
    default:
      // A transparent bitmap is masked, as Windows does, whatever the operation.
      if (efeitos.Transparente)
        CopiarEsticado(pintor, ComTransparencia(bitmap, CorWindows(efeitos.TransparenteCor)), destino, Operacoes[0],
                       true);
      else
        CopiarEsticado(pintor, bitmap, destino, op, true);
      break;
  }
  MensagensPendentes(impressora);
}

void ProcCopyRectFunction(QPainter& pintor, const QImage& bitmap, const QRect& destino,
                          const TComponenteEfeitos& efeitos, bool impressora) {
  const QPaintDevice* dispositivo = pintor.device();
  // Falls back to 96 dpi when the painter has no device.
  Tela tela(pintor, dispositivo ? dispositivo->logicalDpiY() : 96);
  ProcCopyRectFunction(tela, bitmap, destino, efeitos, impressora);
}
