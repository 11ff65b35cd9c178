/*
 * Puts one finished bitmap of a component on the canvas, first offering it to the painting over
 * the background and copying it directly when that declines. Printer calls also leave their method
 * in shared state.
 */
#include "engine/pintura/BitmapPintura.h"

#include <QClipboard>
#include <QGuiApplication>

#include "engine/desenho/BitmapDesenho.h"
#include "engine/imagens/PinturaImagem.h"
#include "engine/pintura/ContextoPintura.h"
#include "engine/pintura/EstadoPintura.h"
#include "engine/pintura/FundoComponente.h"
#include "engine/projeto/Projeto.h"
#include "platform/JpegOriginal.h"

void ProcPintarBitmapComponente(TContextoPintura& ctx, int k, const QImage& bitmap, const QRect& destino) {
  const TPropriedadesComponente& c = Projeto.Lados[ctx.lado].Componentes[k];
  if (ctx.Impressora()) {
    (c.Efeitos.Metodo == 0 ? MetodosImpressos.Padrao : MetodosImpressos.Outro) = true;
    MetodosImpressos.Ultimo = c.Efeitos.Metodo;
  }
  if (!FuncPintarSobreFundo(ctx, k, bitmap, destino))
    ProcCopyRectFunction(ctx.tela, bitmap, destino, c.Efeitos, ctx.Impressora());
  // Component 1 is never copied. Each matching call replaces the clipboard's image, so the last
  // one painted stays.
  if (ComponenteCopiarImagem == k && k > 1 && !bitmap.isNull())
    if (QClipboard* area = QGuiApplication::clipboard()) area->setImage(FuncPixelsJpeg(bitmap));
}
