// Pages still without controls: shown with their caption, they fill and
// write nothing.
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/sessao/PaginasComponente.h"

namespace {
// One empty page class stands behind the eight factories below, which differ only in the caption
// and the page constant they pass. As Aplicar does nothing, applying such a page leaves the
// component as it was. The anonymous namespace keeps the class local, so other sources can have
// their own TPaginaVazia.
class TPaginaVazia : public TPaginaComponentes {
 public:
  using TPaginaComponentes::TPaginaComponentes;
  void Preencher(const TContextoPagina&) override {}
  void Aplicar(const TContextoPagina&) override {}
};
}  // namespace

TPaginaComponentes* CriarPaginaCorFundo() { return new TPaginaVazia(QString::fromUtf8("Cor de Fundo"), PaginaCorFundo); }
TPaginaComponentes* CriarPaginaContorno() { return new TPaginaVazia(QString::fromUtf8("Contorno"), PaginaContorno); }
// Goes under PaginaAparencia, not a constant named after its caption.
TPaginaComponentes* CriarPaginaMoldura() { return new TPaginaVazia(QString::fromUtf8("Moldura"), PaginaAparencia); }
TPaginaComponentes* CriarPaginaEfeitos() { return new TPaginaVazia(QString::fromUtf8("Efeitos"), PaginaEfeitos); }
// fromUtf8 decodes the accented caption from the bytes of the literal.
TPaginaComponentes* CriarPaginaCodigoBarrasPadrao() { return new TPaginaVazia(QString::fromUtf8("Padrão"), PaginaCodigoBarras); }
TPaginaComponentes* CriarPaginaEan14() { return new TPaginaVazia(QString::fromUtf8("EAN-14"), PaginaEan14); }
// Shares PaginaTarjaMagnetica with the preferences page below; only the captions tell the two
// apart.
TPaginaComponentes* CriarPaginaTarjaMagnetica() { return new TPaginaVazia(QString::fromUtf8("&Tarja Magnética"), PaginaTarjaMagnetica); }
TPaginaComponentes* CriarPaginaPreferenciasTarja() { return new TPaginaVazia(QString::fromUtf8("&Preferências"), PaginaTarjaMagnetica); }
