/*
 * Maps a component's kind to a fixed mask of page bits, refined by a setting for texts and
 * barcodes; an invalid side or number gives 0.
 */
#include "engine/componentes/PaginasComponente.h"

#include "engine/projeto/Projeto.h"

quint16 FuncPaginasComponente(int lado, int n) {
  if (!FuncProjetoAberto() || lado < 1 || lado > MaxLados) return 0;
  const TLado& l = Projeto.Lados[lado];
  if (n < 1 || n > l.ComponenteFinal) return 0;
  const TPropriedadesComponente& c = l.Componentes[n];
  switch (c.Tipo) {
    // PaginaAparencia, PaginaContorno and PaginaCorFundo; the base gets no placement pages.
    case TipoComponenteBase: return 0x2600;
    case TipoComponenteGrupo: return 0x2180;
    case TipoComponenteTexto: return c.Fonte.SimMet ? 0x7AC3 : 0x72C3;  // effects only for text drawn as a picture
    case TipoComponenteImagem: return 0x3985;
    case TipoComponenteDesenho: return 0x2780;
    // The two masks differ only in 0x0020, PaginaEan14.
    case TipoComponenteCodigoBarras: return c.CodigoBarras.Padrao == 7 ? 0x3BE9 : 0x3BC9;  // 7 is EAN-14
    case TipoComponenteTarjaMagnetica: return 0x0010;
    case TipoComponenteRegiao: return 0x0180;
    default: return 0;
  }
}

quint16 FuncPaginasComponenteAtual() {
  // A current side other than 2 counts as side 1.
  const int lado = Projeto.LadoAtual == 2 ? 2 : 1;
  return FuncPaginasComponente(lado, Projeto.Lados[lado].ComponenteAtual);
}
