/*
 * Decides which effect settings count and restores their defaults. Method 0 allows the raster
 * operation and, with a plain copy, the transparent colour; method 3 allows only the operation,
 * other methods only the colour. After a restore both tests hold.
 */
#include "engine/projeto/EfeitosComponente.h"

namespace {
constexpr quint8 MetodoCopiaSistema = 3;
constexpr quint8 ModoCopiaFonte = 11;  // SRCCOPY, the same as the default 0
constexpr qint32 CorBranca = 0xFFFFFF;
}  // namespace

bool FuncTextoComoImagem(const TPropriedadesComponente& c) {
  return c.Tipo == TipoComponenteTexto && c.Fonte.SimMet;
}

bool FuncEfeitosModoHabilitado(const TComponenteEfeitos& e) {
  return e.Metodo == 0 || e.Metodo == MetodoCopiaSistema;
}

bool FuncEfeitosTransparenteHabilitado(const TComponenteEfeitos& e) {
  return e.Metodo != MetodoCopiaSistema && (e.CopyMode == 0 || e.CopyMode == ModoCopiaFonte);
}

void ProcRestaurarEfeitos(TComponenteEfeitos& e) {
  e.Metodo = 0;
  e.CopyMode = 0;
  e.Espelho = 0;
  e.Transparente = false;
  e.TransparenteCor = CorBranca;
}
