// Pages still without controls: shown with their caption, they fill and
// write nothing.
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/sessao/PaginasComponente.h"

namespace {
// Four factories, for the general, data and picture pages, return an empty page that carries only
// a caption and a page constant and ignores the context on both fill and apply.
class TPaginaVazia : public TPaginaComponentes {
 public:
  using TPaginaComponentes::TPaginaComponentes;
  void Preencher(const TContextoPagina&) override {}
  void Aplicar(const TContextoPagina&) override {}
};
}  // namespace

// The only page here that passes 0 in place of a page constant.
TPaginaComponentes* CriarPaginaGeral() { return new TPaginaVazia(QString::fromUtf8("&Geral"), 0); }
TPaginaComponentes* CriarPaginaDados() { return new TPaginaVazia(QString::fromUtf8("&Dados"), PaginaDados); }
// The picture page and its preferences both pass PaginaImagem.
TPaginaComponentes* CriarPaginaImagem() { return new TPaginaVazia(QString::fromUtf8("&Imagem"), PaginaImagem); }
TPaginaComponentes* CriarPaginaPreferenciasImagem() { return new TPaginaVazia(QString::fromUtf8("&Preferências"), PaginaImagem); }
